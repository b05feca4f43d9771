// Speed of the solver on the classic rectangles and squares, with the pieces of the project's
// piece set: counting all solutions, against the reference search of reference_search.h, and
// finding the first one. A wrong count marks the benchmark as failed.
#include "bench/solver/boards.h"
#include "bench/solver/reference_search.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void countAll(benchmark::State& state, const std::vector<std::string>& rows, uint64_t expected)
{
    const solver::Figure figure = solver::parseFigure(rows);
    for (auto _ : state) {
        const solver::SolutionCount count = solver::countSolutions(figure, benchPieces());
        if (count.upToSymmetry != expected)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(count);
    }
}

void solveFirst(benchmark::State& state, const std::vector<std::string>& rows)
{
    const solver::Figure figure = solver::parseFigure(rows);
    for (auto _ : state) {
        auto tiling = solver::solveOne(figure, benchPieces());
        if (!tiling)
            state.SkipWithError("no solution");
        benchmark::DoNotOptimize(tiling);
    }
}

// The yardstick: the reference search's count of all tilings (it knows no symmetry).
void referenceCount(benchmark::State& state, const std::vector<std::string>& rows, uint64_t expected)
{
    std::vector<reference::Cells> pieces;
    for (const solver::Shape& shape : benchPieces()) {
        reference::Cells cells;
        for (const solver::Cell& c : shape)
            cells.emplace_back(c.x, c.y);
        pieces.push_back(cells);
    }
    for (auto _ : state) {
        const uint64_t count = reference::countTilings(rows, pieces);
        if (count != expected)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(count);
    }
}

BENCHMARK_CAPTURE(referenceCount, Rectangle6x10, rectangle(10, 6), 9356)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(countAll, Rectangle6x10, rectangle(10, 6), 2339)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(countAll, Rectangle5x12, rectangle(12, 5), 1010)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(countAll, Rectangle4x15, rectangle(15, 4), 368)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(countAll, Rectangle3x20, rectangle(20, 3), 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(countAll, SquareLessCentre, squareLessCentre(), 65)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(countAll, SquareLessCorners, squareLessCorners(), 2170)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(countAll, SquareLessOneCorner, squareLessOneCorner(), 5027)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solveFirst, Rectangle6x10, rectangle(10, 6))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solveFirst, Rectangle3x20, rectangle(20, 3))->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
