/*
 * Finds a first tiling of a figure, or counts them all. Each request passes the limits, the
 * comparison of cell totals and mayHaveTiling before it reaches a search. The limits come first
 * because the bit sets built afterwards hold at most 64 cells and 32 pieces. Searches work on the
 * bits of SearchBoard, so a tiling found is translated back to the order of Figure::cells.
 */
#include "solver.h"

#include "board.h"
#include "class_count.h"
#include "feasibility.h"
#include "placements.h"
#include "search.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace solver {

namespace {

// The count shares its searches among at most this many threads: enough to bring the large
// boards down to a few milliseconds without crowding out the rest of a shared machine.
constexpr unsigned MaxCountThreads = 8;

// False when the pieces cannot fill the figure exactly, wherever they lie.
// throws std::invalid_argument for a piece without cells
bool sizesMatch(const Figure& figure, const std::vector<Shape>& pieces)
{
    size_t total = 0;
    for (const Shape& p : pieces) {
        if (p.empty())
            throw std::invalid_argument("a piece without cells cannot be placed");
        total += normalized(p).size();
    }
    return total == figure.cells.size();
}

// One bit per piece: 3 gives 0b111, 0 gives 0. Shifting a 32-bit value by 32 is undefined, so 32
// has its own case.
uint32_t allPieces(size_t count)
{
    return count == 32 ? ~uint32_t(0) : (uint32_t(1) << count) - 1;
}

} // namespace

std::optional<Tiling> solveOne(const Figure& figure, const std::vector<Shape>& pieces)
{
    checkLimits(figure, pieces);
    if (!sizesMatch(figure, pieces))
        return std::nullopt;
    const SearchBoard board(figure);
    const PlacementTable table(board, pieces);
    if (!mayHaveTiling(board, table, pieces))
        return std::nullopt;

    std::optional<Tiling> found;
    // Copies the tiling out of the search's records; returning true ends the search at this first
    // one.
    auto visit = [&](const auto& search) {
        Tiling tiling(figure.cells.size(), -1);
        for (int d = 0; d < table.pieceCount(); ++d)
            for (uint64_t m = search.chosenMask(d); m != 0; m &= m - 1)
                tiling[static_cast<size_t>(board.cellOfBit(std::countr_zero(m)))] = search.chosenPiece(d);
        found = std::move(tiling);
        return true;
    };
    // Recording must be on, or the visitor would read masks that were never set.
    Search<decltype(visit), true> search(table, visit);
    search.run(0, allPieces(pieces.size()));
    return found;
}

SolutionCount countSolutions(const Figure& figure, const std::vector<Shape>& pieces)
{
    checkLimits(figure, pieces);
    const SearchBoard board(figure);
    SolutionCount result;
    // Set before the size test, so that a figure without tilings still reports its symmetries.
    result.symmetries = static_cast<int>(board.symmetries().size());
    if (!sizesMatch(figure, pieces))
        return result;

    const PlacementTable table(board, pieces);
    if (!mayHaveTiling(board, table, pieces))
        return result;
    // Nothing is laid yet, so all the board's symmetries take part.
    std::vector<int> group(board.symmetries().size());
    std::iota(group.begin(), group.end(), 0);
    CountPlan plan;
    // hardware_concurrency may return 0 for unknown; the clamp makes that 1, and 64 becomes 8.
    plan.threads = std::clamp(std::thread::hardware_concurrency(), 1u, MaxCountThreads);
    const ClassCount counts = countClasses(board, table, 0, allPieces(pieces.size()), group, plan);
    result.tilings = counts.tilings;
    result.upToSymmetry = counts.classes;
    return result;
}

std::optional<std::vector<std::vector<int>>> solveRows(const std::vector<std::string>& rows,
                                                       const std::vector<Shape>& pieces)
{
    const Figure figure = parseFigure(rows);
    const std::optional<Tiling> tiling = solveOne(figure, pieces);
    if (!tiling)
        return std::nullopt;
    std::vector<std::vector<int>> grid(static_cast<size_t>(figure.height),
                                       std::vector<int>(static_cast<size_t>(figure.width), 0));
    for (size_t i = 0; i < figure.cells.size(); ++i) {
        const Cell& c = figure.cells[i];
        // The tiling shares the order of the cells; adding 1 keeps 0 for places without a cell.
        grid[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)] = (*tiling)[i] + 1;
    }
    return grid;
}

} // namespace solver
