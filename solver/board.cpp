/*
 * Numbers a figure's cells as bits of a 64-bit mask and works out where each symmetry sends every
 * bit. The constructor goes from the bounding box to the scan order, then to the tables between
 * cells and bits, and last to the permutations, which look cells up through bitAt. image then
 * applies one permutation to a mask.
 */
#include "board.h"

#include "solver_limits.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>

namespace solver {

namespace {

// Starts inside out so that the first cell sets all four sides. With no cells it stays so and
// right - left would overflow, hence the constructor's early return for an empty figure.
struct Box {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN; // inclusive
    int bottom = INT_MIN;
};

Box boundsOf(const Shape& cells)
{
    Box b;
    for (const Cell& c : cells) {
        b.left = std::min(b.left, c.x);
        b.top = std::min(b.top, c.y);
        b.right = std::max(b.right, c.x);
        b.bottom = std::max(b.bottom, c.y);
    }
    return b;
}

} // namespace

SearchBoard::SearchBoard(const Figure& figure) : m_cells(figure.cells)
{
    const int n = static_cast<int>(figure.cells.size());
    if (n > MaxFigureCells)
        throw SolverLimitError("a figure of " + std::to_string(n) + " cells is above the limit of "
                               + std::to_string(MaxFigureCells));
    // Shifting a 64-bit value by 64 is undefined, so a full 64 cells need their own case.
    m_fullMask = n == 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1;
    if (n == 0) {
        m_symmetries.assign(figureSymmetries(figure).size(), {});
        return;
    }

    const Box box = boundsOf(figure.cells);
    m_left = box.left;
    m_top = box.top;
    m_width = box.right - box.left + 1;
    m_height = box.bottom - box.top + 1;

    // Scan the shorter side across: a wide figure is read column by column.
    const bool byColumns = m_width > m_height;
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&](int i) {
        const Cell& c = figure.cells[static_cast<size_t>(i)];
        // On a full board 20 wide and 3 high, column 1, row 0 gets bit 3.
        return byColumns ? std::pair(c.x, c.y) : std::pair(c.y, c.x);
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });

    m_cellOfBit = order;
    m_bitAt.assign(static_cast<size_t>(m_width * m_height), -1);
    for (int bit = 0; bit < n; ++bit) {
        const Cell& c = figure.cells[static_cast<size_t>(order[static_cast<size_t>(bit)])];
        m_bitAt[static_cast<size_t>((c.y - m_top) * m_width + (c.x - m_left))] = bit;
    }

    // Each symmetry maps the figure onto itself once moved back to the same bounding box.
    for (const Transform& t : figureSymmetries(figure)) {
        Shape moved;
        for (const Cell& c : figure.cells)
            moved.push_back(t.apply(c));
        const Box mb = boundsOf(moved);
        std::vector<int> perm(static_cast<size_t>(n));
        for (int bit = 0; bit < n; ++bit) {
            const Cell& m = moved[static_cast<size_t>(order[static_cast<size_t>(bit)])];
            // Turning or mirroring can shift the cells, even to negative coordinates, so both
            // corners are lined up before the lookup.
            perm[static_cast<size_t>(bit)] = bitAt({m.x - mb.left + m_left, m.y - mb.top + m_top});
        }
        m_symmetries.push_back(std::move(perm));
    }
}

uint64_t SearchBoard::image(uint64_t mask, int g) const
{
    const std::vector<int>& perm = m_symmetries[static_cast<size_t>(g)];
    uint64_t out = 0;
    // Clears the lowest set bit each round, so the loop runs once per covered cell.
    for (; mask != 0; mask &= mask - 1)
        out |= uint64_t(1) << perm[static_cast<size_t>(std::countr_zero(mask))];
    return out;
}

} // namespace solver
