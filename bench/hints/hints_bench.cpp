// Speed of the questions behind the hint and the status line, each asked of every state of a
// corpus (bench/hints/board_corpus.h: 120 states for each of the 100 figures, 0 to 11 pieces
// placed, half dead ends, fixed seed). Each benchmark reports one statistic over the states,
// as manual time: the median, the 99th percentile or the worst. The enumeration of a figure's
// tilings, done once per set-up, is measured once per run for every figure, and its number of
// tilings checked against the solver's count (a difference fails those benchmarks).
#include "board_corpus.h"

#include "play/completion_text.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr uint64_t Seed = 20261221;
constexpr int StatesPerFigure = 120;

const std::vector<CorpusFigure>& figures()
{
    static const std::vector<CorpusFigure> all = CorpusFigures();
    return all;
}

const std::vector<CorpusState>& corpus()
{
    static const std::vector<CorpusState> states = [] {
        std::vector<CorpusState> c = MakeCorpus(figures(), StatesPerFigure, Seed);
        size_t completable = 0;
        for (const CorpusState& s : c)
            completable += s.completable ? 1 : 0;
        std::fprintf(stderr, "corpus: %zu states over %zu figures, %zu completable, %zu dead ends\n",
                     c.size(), figures().size(), completable, c.size() - completable);
        std::vector<std::pair<double, size_t>> slowest;
        for (size_t f = 0; f < figures().size(); ++f)
            slowest.push_back({figures()[f].buildSeconds, f});
        std::sort(slowest.rbegin(), slowest.rend());
        for (size_t i = 0; i < 5 && i < slowest.size(); ++i)
            std::fprintf(stderr, "enumeration: figure %zu, %zu tilings, %.1f ms\n", slowest[i].second,
                         figures()[slowest[i].second].index.tilingCount(), slowest[i].first * 1e3);
        return c;
    }();
    return states;
}

enum class Question { Solvable, Count, Hint };
enum class Statistic { Median, P99, Worst };

double pick(std::vector<double> seconds, Statistic statistic)
{
    std::sort(seconds.begin(), seconds.end());
    switch (statistic) {
    case Statistic::Median:
        return seconds[seconds.size() / 2];
    case Statistic::P99:
        return seconds[std::min(seconds.size() - 1, seconds.size() * 99 / 100)];
    case Statistic::Worst:
        break;
    }
    return seconds.back();
}

// One answer per state, timed state by state.
std::vector<double> timeQuestion(Question question)
{
    std::vector<double> seconds;
    seconds.reserve(corpus().size());
    uint64_t sink = 0;
    for (const CorpusState& s : corpus()) {
        const solver::CompletionIndex& index = figures()[s.figure].index;
        const auto start = std::chrono::steady_clock::now();
        switch (question) {
        case Question::Solvable:
            sink += index.completable(s.placed) ? 1 : 0;
            break;
        case Question::Count:
            sink += index.countCompletions(s.placed, CompletionCountCap);
            break;
        case Question::Hint:
            if (index.completable(s.placed)) {
                const auto next = index.nextPiece(s.placed);
                sink += next ? next->cells : 0;
            } else {
                const auto blocking = index.blockingPieces(s.placed);
                sink += blocking ? blocking->size() : 0;
            }
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        seconds.push_back(std::chrono::duration<double>(end - start).count());
    }
    benchmark::DoNotOptimize(sink);
    return seconds;
}

void BM_Question(benchmark::State& state, Question question, Statistic statistic)
{
    corpus();
    for (auto _ : state)
        state.SetIterationTime(pick(timeQuestion(question), statistic));
    state.counters["states"] = double(corpus().size());
}

// Where in the list the figures lie whose number of tilings differs from the solver's count.
const std::string& wrongCounts()
{
    static const std::string wrong = [] {
        std::string names;
        for (size_t f = 0; f < figures().size(); ++f) {
            const CompletionBoard& board = figures()[f].board;
            if (figures()[f].index.tilingCount()
                != solver::countSolutions(board.figure, board.pieces).tilings) {
                names += ' ';
                names += std::to_string(f);
            }
        }
        return names;
    }();
    return wrong;
}

void BM_Enumeration(benchmark::State& state, Statistic statistic)
{
    if (!wrongCounts().empty())
        state.SkipWithError(("tilings other than the solver counts for figures" + wrongCounts()).c_str());
    std::vector<double> seconds;
    for (const CorpusFigure& f : figures())
        seconds.push_back(f.buildSeconds);
    for (auto _ : state)
        state.SetIterationTime(pick(seconds, statistic));
    state.counters["figures"] = double(seconds.size());
}

// What the window does on the GUI thread before it asks: the play state read as a board.
void BM_ReadCompletionBoard(benchmark::State& state)
{
    static const PlayState start = SetUpFigure(ShippedTexts(), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCompletionBoard(start, 979, 573));
}

#define QUESTION(name, q, s)                                                                                 \
    BENCHMARK_CAPTURE(BM_Question, name, q, s)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond)

QUESTION(solvable_median, Question::Solvable, Statistic::Median);
QUESTION(solvable_p99, Question::Solvable, Statistic::P99);
QUESTION(solvable_worst, Question::Solvable, Statistic::Worst);
QUESTION(count_median, Question::Count, Statistic::Median);
QUESTION(count_p99, Question::Count, Statistic::P99);
QUESTION(count_worst, Question::Count, Statistic::Worst);
QUESTION(hint_median, Question::Hint, Statistic::Median);
QUESTION(hint_p99, Question::Hint, Statistic::P99);
QUESTION(hint_worst, Question::Hint, Statistic::Worst);
BENCHMARK_CAPTURE(BM_Enumeration, median, Statistic::Median)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Enumeration, worst, Statistic::Worst)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCompletionBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
