#include "placements.h"

#include <bit>
#include <string>
#include <utility>

namespace solver {

PlacementTable::PlacementTable(const SearchBoard& board, const std::vector<Shape>& pieces)
    : m_pieceCount(static_cast<int>(pieces.size())), m_boundsPerSlot(pieces.size() + 1)
{
    if (m_pieceCount > MaxPieceCount)
        throw SolverLimitError(std::to_string(m_pieceCount) + " pieces are above the limit of "
                               + std::to_string(MaxPieceCount));
    const int n = board.cellCount();

    m_byPiece.resize(pieces.size());
    // Per cell, the placements whose lowest bit it is, by piece in order.
    std::vector<std::vector<std::pair<size_t, uint64_t>>> byCell(static_cast<size_t>(n));
    for (size_t p = 0; p < pieces.size(); ++p) {
        std::vector<uint64_t>& masks = m_byPiece[p];
        for (const Orientation& o : orientations(pieces[p])) {
            if (o.cells.empty())
                continue;
            for (const Cell& anchor : board.cells()) {
                uint64_t mask = 0;
                bool fits = true;
                for (const Cell& c : o.cells) {
                    const int bit =
                        board.bitAt({anchor.x + c.x - o.cells[0].x, anchor.y + c.y - o.cells[0].y});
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
            byCell[static_cast<size_t>(std::countr_zero(mask))].emplace_back(p, mask);
    }

    const uint64_t windowMask = (uint64_t(1) << WindowBits) - 1;
    const size_t slots = static_cast<size_t>(n) << WindowBits;
    m_bounds.reserve(slots * m_boundsPerSlot);
    m_piecesIn.reserve(slots);
    for (int cell = 0; cell < n; ++cell) {
        for (uint64_t window = 0; window <= windowMask; ++window) {
            uint32_t present = 0;
            const auto& here = byCell[static_cast<size_t>(cell)];
            auto next = here.begin();
            for (size_t p = 0; p < pieces.size(); ++p) {
                m_bounds.push_back(static_cast<uint32_t>(m_masks.size()));
                for (; next != here.end() && next->first == p; ++next) {
                    if (((next->second >> cell >> 1) & window) == 0) {
                        m_masks.push_back(next->second);
                        present |= uint32_t(1) << p;
                    }
                }
            }
            m_bounds.push_back(static_cast<uint32_t>(m_masks.size()));
            m_piecesIn.push_back(present);
        }
    }
}

} // namespace solver
