/*
 * Two necessary conditions for a tiling are tested without any search. The placements in the table
 * are united into one mask and compared with the full board. Then the board is flood-filled into
 * parts, and each part's size is looked up among the sums that the piece sizes can make.
 */
#include "feasibility.h"

#include <bit>
#include <bitset>

namespace solver {

namespace {

bool everyCellCoverable(const SearchBoard& board, const PlacementTable& table)
{
    uint64_t covered = 0;
    for (int p = 0; p < table.pieceCount(); ++p)
        for (const uint64_t mask : table.placementsOf(p))
            covered |= mask;
    return covered == board.fullMask();
}

// The sizes of the figure's edge-connected parts.
std::vector<int> partSizes(const SearchBoard& board)
{
    std::vector<uint64_t> neighbours(static_cast<size_t>(board.cellCount()), 0);
    for (const Cell& c : board.cells()) {
        const int bit = board.bitAt(c);
        for (const Cell& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const int other = board.bitAt({c.x + d.x, c.y + d.y});
            if (other >= 0)
                neighbours[static_cast<size_t>(bit)] |= uint64_t(1) << other;
        }
    }
    std::vector<int> sizes;
    uint64_t left = board.fullMask();
    while (left != 0) {
        // The lowest cell left seeds the next part: left = 0b1100 gives 0b0100. Growth stops when
        // a pass adds no neighbour.
        uint64_t part = left & (~left + 1);
        for (;;) {
            uint64_t grown = part;
            for (uint64_t m = part; m != 0; m &= m - 1)
                grown |= neighbours[static_cast<size_t>(std::countr_zero(m))];
            if (grown == part)
                break;
            part = grown;
        }
        sizes.push_back(std::popcount(part));
        left &= ~part;
    }
    return sizes;
}

} // namespace

bool mayHaveTiling(const SearchBoard& board, const PlacementTable& table, const std::vector<Shape>& pieces)
{
    if (!everyCellCoverable(board, table))
        return false;
    // sums[k]: some of the pieces have k cells together
    std::bitset<MaxFigureCells + 1> sums;
    // The empty choice makes 0. Each piece then adds its size to the sums so far: sizes 4 and 5
    // give 0, 4, 5 and 9.
    sums[0] = true;
    for (const Shape& p : pieces)
        sums |= sums << normalized(p).size();
    // Each part is tested alone, so two parts may rely on the same piece and still pass.
    for (const int size : partSizes(board))
        if (!sums[static_cast<size_t>(size)])
            return false;
    return true;
}

} // namespace solver
