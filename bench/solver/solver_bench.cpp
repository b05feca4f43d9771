// Speed of the solver on the classic rectangles and squares, with the pieces of the project's
// piece set: counting all solutions (the goal: all 6 x 10 ones in at most 0.1 s on one core)
// and finding the first one. A wrong count marks the benchmark as failed.
#include "tools/solver/figure_source.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::vector<solver::Shape>& pieces()
{
    static const std::vector<solver::Shape> shapes = solver::readPieceShapes(PENTOMINO_PIECES_PATH);
    return shapes;
}

std::vector<std::string> rectangle(int width, int height)
{
    return std::vector<std::string>(size_t(height), std::string(size_t(width), '#'));
}

std::vector<std::string> squareLessCentre()
{
    std::vector<std::string> rows = rectangle(8, 8);
    rows[3][3] = rows[3][4] = rows[4][3] = rows[4][4] = '.';
    return rows;
}

// The square without its corners, and without one 2 x 2 corner (kept only by a diagonal
// mirror): counts checked against a search that visits and compares every tiling.
std::vector<std::string> squareLessCorners()
{
    std::vector<std::string> rows = rectangle(8, 8);
    rows[0][0] = rows[0][7] = rows[7][0] = rows[7][7] = '.';
    return rows;
}

std::vector<std::string> squareLessOneCorner()
{
    std::vector<std::string> rows = rectangle(8, 8);
    rows[0][6] = rows[0][7] = rows[1][6] = rows[1][7] = '.';
    return rows;
}

void countAll(benchmark::State& state, const std::vector<std::string>& rows, uint64_t expected)
{
    const solver::Figure figure = solver::parseFigure(rows);
    for (auto _ : state) {
        const solver::SolutionCount count = solver::countSolutions(figure, pieces());
        if (count.upToSymmetry != expected)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(count);
    }
}

void solveFirst(benchmark::State& state, const std::vector<std::string>& rows)
{
    const solver::Figure figure = solver::parseFigure(rows);
    for (auto _ : state) {
        auto tiling = solver::solveOne(figure, pieces());
        if (!tiling)
            state.SkipWithError("no solution");
        benchmark::DoNotOptimize(tiling);
    }
}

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
