// Whole processes, the way a user meets the command-line solver: pentomino-solve --count on a
// grid file against the reference search built as a program of its own (reference-count) and
// against a plain C first-empty-cell counter (bitmask-count), run in turn on the same board, so
// that all see the same machine; and the floor of them all, a C program that only starts.
#include "bench/solver/boards.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The boards' grid files and the reference's piece file, written once per run into a folder
// of its own, removed at exit.
class InputFiles {
public:
    InputFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pentomino-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_folder = pattern;
        std::ofstream pieces(m_folder / "pieces.txt");
        for (const solver::Shape& shape : benchPieces()) {
            for (const solver::Cell& c : shape)
                pieces << c.x << ',' << c.y << ' ';
            pieces << '\n';
        }
    }
    ~InputFiles() { std::filesystem::remove_all(m_folder); }

    std::string grid(const std::string& name, const std::vector<std::string>& rows)
    {
        const std::filesystem::path path = m_folder / (name + ".txt");
        if (!std::filesystem::exists(path)) {
            std::ofstream out(path);
            for (const std::string& row : rows)
                out << row << '\n';
        }
        return path.string();
    }
    std::string pieces() const { return (m_folder / "pieces.txt").string(); }

private:
    std::filesystem::path m_folder;
};

InputFiles& inputs()
{
    static InputFiles files;
    return files;
}

// Runs the program with its output thrown away; false when it failed.
bool runOnce(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measure(benchmark::State& state, const std::vector<std::string>& args)
{
    for (auto _ : state) {
        if (!runOnce(args)) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}

// PENTOMINO_SOLVE names another build of pentomino-solve to measure, an older one for instance.
std::string solvePath()
{
    const char* other = std::getenv("PENTOMINO_SOLVE");
    return other != nullptr && *other != '\0' ? other : SOLVE_PATH;
}

void countProcess(benchmark::State& state, const char* name, const std::vector<std::string>& rows)
{
    measure(state, {solvePath(), "--count", "--file", inputs().grid(name, rows)});
}

void referenceProcess(benchmark::State& state, const char* name, const std::vector<std::string>& rows)
{
    measure(state, {REFERENCE_PATH, inputs().grid(name, rows), inputs().pieces()});
}

void bitmaskProcess(benchmark::State& state, const char* name, const std::vector<std::string>& rows)
{
    measure(state, {BITMASK_PATH, inputs().grid(name, rows), inputs().pieces()});
}

void bareProcess(benchmark::State& state)
{
    measure(state, {BARE_PATH});
}

void helpProcess(benchmark::State& state)
{
    measure(state, {solvePath(), "--help"});
}

#define PROCESS_PAIR(name, rows)                                                                             \
    BENCHMARK_CAPTURE(countProcess, name, #name, rows)->Unit(benchmark::kMillisecond)->UseRealTime();        \
    BENCHMARK_CAPTURE(referenceProcess, name, #name, rows)->Unit(benchmark::kMillisecond)->UseRealTime();    \
    BENCHMARK_CAPTURE(bitmaskProcess, name, #name, rows)->Unit(benchmark::kMillisecond)->UseRealTime()

BENCHMARK(bareProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(helpProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

PROCESS_PAIR(Rectangle6x10, rectangle(10, 6));
PROCESS_PAIR(Rectangle5x12, rectangle(12, 5));
PROCESS_PAIR(Rectangle4x15, rectangle(15, 4));
PROCESS_PAIR(Rectangle3x20, rectangle(20, 3));
PROCESS_PAIR(SquareLessCentre, squareLessCentre());

} // namespace
