// Whole-process start-up on the offscreen platform: the game to its first painted board against
// a bare Qt window, one with controls like the game's and the game's own window without its
// start-up, wall time and peak memory (maxrss, reported as counters).
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Runs the program once; returns its peak resident size in KiB, or -1 when it failed.
long runOnce(const char* path)
{
    char* argv[] = {const_cast<char*>(path), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void measure(benchmark::State& state, const char* path)
{
    long peak = 0;
    for (auto _ : state) {
        const long rss = runOnce(path);
        if (rss < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        peak = std::max(peak, rss);
    }
    state.counters["peak_kib"] = double(peak);
}

void BM_StartupBareQt(benchmark::State& state)
{
    measure(state, BARE_PATH);
}
void BM_StartupBareQtControls(benchmark::State& state)
{
    measure(state, CONTROLS_PATH);
}
void BM_GameWindowWithoutStartUp(benchmark::State& state)
{
    measure(state, WINDOW_PATH);
}
void BM_StartupToFirstPaint(benchmark::State& state)
{
    measure(state, PROBE_PATH);
}

BENCHMARK(BM_StartupBareQt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupBareQtControls)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameWindowWithoutStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
