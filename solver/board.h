// The figure as the search sees it: its cells numbered 0..n-1 as bits of a 64-bit mask, in
// row-major order of the figure turned so that its rows are the shorter side. Covering the
// first empty cell then keeps the ragged edge of the covered part short, which is what makes
// the search fast.
#pragma once

#include "figure.h"

#include <cstdint>
#include <vector>

namespace solver {

class SearchBoard {
public:
    // throws SolverLimitError for more than 64 cells
    explicit SearchBoard(const Figure& figure);

    int cellCount() const { return static_cast<int>(m_cellOfBit.size()); }
    // The figure's cells, as given.
    const Shape& cells() const { return m_cells; }
    uint64_t fullMask() const { return m_fullMask; }

    // The index in Figure::cells of the cell a bit stands for.
    int cellOfBit(int bit) const { return m_cellOfBit[static_cast<size_t>(bit)]; }
    // The bit of a cell given in the figure's own coordinates, -1 where the figure has no cell.
    // Inline: the placement table asks it for every cell of every placement tried.
    int bitAt(const Cell& c) const
    {
        const int x = c.x - m_left;
        const int y = c.y - m_top;
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return -1;
        return m_bitAt[static_cast<size_t>(y * m_width + x)];
    }

    // One per symmetry of the figure, identity first: where each bit goes.
    const std::vector<std::vector<int>>& symmetries() const { return m_symmetries; }

    // The image of a mask under symmetry number g.
    uint64_t image(uint64_t mask, int g) const;

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    Shape m_cells;
    std::vector<int> m_bitAt; // over the figure's bounding box, row by row, -1 = no cell
    std::vector<int> m_cellOfBit;
    uint64_t m_fullMask = 0;
    std::vector<std::vector<int>> m_symmetries;
};

} // namespace solver
