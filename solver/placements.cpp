#include "placements.h"

#include <bit>
#include <string>

namespace solver {

PlacementTable::PlacementTable(const SearchBoard& board, const std::vector<Shape>& pieces)
    : m_pieceCount(static_cast<int>(pieces.size())), m_boundsPerSlot(pieces.size() + 1)
{
    if (m_pieceCount > MaxPieceCount)
        throw SolverLimitError(std::to_string(m_pieceCount) + " pieces are above the limit of "
                               + std::to_string(MaxPieceCount));
    const int n = board.cellCount();
    const uint64_t windowMask = (uint64_t(1) << WindowBits) - 1;

    // A placement filed under its lowest cell, with the cells of the window after it that it covers.
    struct Filed {
        uint64_t mask;
        uint32_t piece;
        uint32_t window;
    };
    m_byPiece.resize(pieces.size());
    // Per cell, the placements whose lowest bit it is, by piece in order.
    std::vector<std::vector<Filed>> byCell(static_cast<size_t>(n));
    size_t offered = 0; // entries over all slots: a placement is offered in every window it misses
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
        for (const uint64_t mask : masks) {
            const int cell = std::countr_zero(mask);
            const auto window = static_cast<uint32_t>((mask >> cell >> 1) & windowMask);
            byCell[static_cast<size_t>(cell)].push_back({mask, static_cast<uint32_t>(p), window});
            offered += size_t(1) << (WindowBits - std::popcount(window));
        }
    }

    // Filed like a counting sort: each placement visits only the windows it misses, so the work
    // follows the size of the table, not slots times placements. The table is built at every
    // count, and on a small figure that is a good part of the whole.
    const size_t slots = static_cast<size_t>(n) << WindowBits;
    m_masks.resize(offered);
    m_bounds.assign(slots * m_boundsPerSlot, 0);
    m_piecesIn.assign(slots, 0);
    const auto boundOf = [&](int cell, uint32_t window, uint32_t piece) {
        return ((static_cast<size_t>(cell) << WindowBits) | window) * m_boundsPerSlot + piece;
    };
    // Calls visit(window) for every window a placement misses (the subsets of the others).
    const auto eachWindow = [&](const Filed& f, auto&& visit) {
        const uint32_t missed = static_cast<uint32_t>(windowMask) & ~f.window;
        for (uint32_t window = missed;; window = (window - 1) & missed) {
            visit(window);
            if (window == 0)
                break;
        }
    };
    for (int cell = 0; cell < n; ++cell)
        for (const Filed& f : byCell[static_cast<size_t>(cell)])
            eachWindow(f, [&](uint32_t window) {
                ++m_bounds[boundOf(cell, window, f.piece)];
                m_piecesIn[(static_cast<size_t>(cell) << WindowBits) | window] |= uint32_t(1) << f.piece;
            });
    // Each bound becomes the end of its run; the last bound of a slot counts nothing and so
    // holds the slot's end.
    uint32_t sum = 0;
    for (uint32_t& bound : m_bounds) {
        sum += bound;
        bound = sum;
    }
    // Filled backwards, so that each run keeps the placements' order and its bound comes down
    // to its start.
    for (int cell = n - 1; cell >= 0; --cell) {
        const std::vector<Filed>& here = byCell[static_cast<size_t>(cell)];
        for (auto f = here.rbegin(); f != here.rend(); ++f)
            eachWindow(
                *f, [&](uint32_t window) { m_masks[--m_bounds[boundOf(cell, window, f->piece)]] = f->mask; });
    }
}

} // namespace solver
