// The depth-first search behind solveOne and countSolutions: always cover the lowest empty
// bit of the board, trying the unused pieces' placements filed under it.
#pragma once

#include "placements.h"

#include <array>
#include <bit>
#include <cstdint>

namespace solver {

// `visit(search)` is called at each complete tiling; returning true stops the search.
// With `Record`, chosenPiece(d) and chosenMask(d), d below the number of pieces placed by the
// search, describe the tiling being visited; counting goes faster without.
template <class Visit, bool Record = false>
class Search {
public:
    Search(const PlacementTable& table, Visit& visit) : m_table(table), m_visit(visit) {}

    // Covers the cells not in `occupied` with the pieces in `freePieces` (bit p = piece p).
    // The caller makes sure that their cells add up to the empty cells. Returns true when a
    // visit stopped the search.
    bool run(uint64_t occupied, uint32_t freePieces) { return step(occupied, freePieces, 0); }

    int chosenPiece(int depth) const { return m_piece[static_cast<size_t>(depth)]; }
    uint64_t chosenMask(int depth) const { return m_mask[static_cast<size_t>(depth)]; }

private:
    // The board is full exactly when no piece is left, as the sizes add up. Pieces are tried in
    // index order and each piece's placements in table order, the order of the first tiling met.
    bool step(uint64_t occupied, uint32_t freePieces, int depth)
    {
        if (freePieces == 0)
            return m_visit(*this);
        const size_t slot = m_table.nextSlot(occupied);
        for (uint32_t f = freePieces & m_table.piecesIn(slot); f != 0; f &= f - 1) {
            const int piece = std::countr_zero(f);
            const uint32_t rest = freePieces & ~(uint32_t(1) << piece);
            for (const uint64_t mask : m_table.placements(slot, piece)) {
                if ((mask & occupied) != 0)
                    continue;
                if constexpr (Record) {
                    m_piece[static_cast<size_t>(depth)] = piece;
                    m_mask[static_cast<size_t>(depth)] = mask;
                }
                const uint64_t next = occupied | mask;
                if (!m_table.canGoOn(next, rest))
                    continue;
                if (step(next, rest, depth + 1))
                    return true;
            }
        }
        return false;
    }

    const PlacementTable& m_table;
    Visit& m_visit;
    std::array<int, MaxPieceCount> m_piece{};
    std::array<uint64_t, MaxPieceCount> m_mask{};
};

} // namespace solver
