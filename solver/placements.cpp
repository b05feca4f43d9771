#include "placements.h"

#include <bit>
#include <string>

namespace solver {

PlacementTable::PlacementTable(const SearchBoard& board, const std::vector<Shape>& pieces)
    : m_pieceCount(static_cast<int>(pieces.size()))
{
    if (m_pieceCount > MaxPieceCount)
        throw SolverLimitError(std::to_string(m_pieceCount) + " pieces are above the limit of "
                               + std::to_string(MaxPieceCount));
    const int n = board.cellCount();

    m_byPiece.resize(pieces.size());
    std::vector<std::vector<Candidate>> byCell(static_cast<size_t>(n));
    for (size_t p = 0; p < pieces.size(); ++p) {
        std::vector<uint64_t>& masks = m_byPiece[p];
        for (const Orientation& o : orientations(pieces[p])) {
            if (o.cells.empty())
                continue;
            for (const Cell& anchor : board.cells()) {
                uint64_t mask = 0;
                bool fits = true;
                for (const Cell& c : o.cells) {
                    const int bit = board.bitAt({anchor.x + c.x - o.cells[0].x, anchor.y + c.y - o.cells[0].y});
                    if (bit < 0) {
                        fits = false;
                        break;
                    }
                    mask |= uint64_t(1) << bit;
                }
                if (fits)
                    masks.push_back(mask);
            }
        }
        // Orientations are distinct shapes, so no placement comes twice.
        for (const uint64_t mask : masks)
            byCell[static_cast<size_t>(std::countr_zero(mask))].push_back({mask, uint32_t(1) << p});
    }

    const uint64_t windowMask = (uint64_t(1) << WindowBits) - 1;
    m_start.reserve((static_cast<size_t>(n) << WindowBits) + 1);
    m_start.push_back(0);
    for (int cell = 0; cell < n; ++cell) {
        for (uint64_t window = 0; window <= windowMask; ++window) {
            for (const Candidate& c : byCell[static_cast<size_t>(cell)])
                if (((c.mask >> cell >> 1) & window) == 0)
                    m_candidates.push_back(c);
            m_start.push_back(static_cast<uint32_t>(m_candidates.size()));
        }
    }
}

} // namespace solver
