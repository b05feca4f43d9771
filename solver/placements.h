// Every placement of every piece on a board, precomputed for the search. A placement is filed
// under its lowest bit, the cell the search covers next when it gets there, further by which of
// the following few cells are already covered, so that the search mostly meets placements that
// fit, and within that by piece, so that the pieces already laid cost nothing to pass over.
#pragma once

#include "board.h"
#include "solver_limits.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace solver {

class PlacementTable {
public:
    // How many cells after the first empty one select the placements offered.
    static constexpr int WindowBits = 7;

    // throws SolverLimitError for more than 32 pieces
    PlacementTable(const SearchBoard& board, const std::vector<Shape>& pieces);

    int pieceCount() const { return m_pieceCount; }

    // The placements offered when `cell` is the lowest empty bit of `occupied`: those whose lowest
    // bit is `cell` and that miss the covered cells among the next WindowBits ones.
    size_t slot(int cell, uint64_t occupied) const
    {
        const uint64_t window = (occupied >> cell >> 1) & ((uint64_t(1) << WindowBits) - 1);
        return (static_cast<size_t>(cell) << WindowBits) | window;
    }
    // The pieces that have at least one placement in the slot (bit p = piece p).
    uint32_t piecesIn(size_t slot) const { return m_piecesIn[slot]; }
    // The slot the search takes on `occupied`: that of its lowest empty bit.
    size_t nextSlot(uint64_t occupied) const { return slot(std::countr_one(occupied), occupied); }
    // False where none of `freePieces` is filed under the lowest empty bit of `occupied`: that
    // branch is a dead end, known without a step (about half of all branches end so).
    bool canGoOn(uint64_t occupied, uint32_t freePieces) const
    {
        return freePieces == 0 || (piecesIn(nextSlot(occupied)) & freePieces) != 0;
    }
    // The slot's placements of one piece, in the order of placementsOf(piece).
    std::span<const uint64_t> placements(size_t slot, int piece) const
    {
        const uint32_t* bounds = boundsOf(slot) + piece;
        return {m_masks.data() + bounds[0], m_masks.data() + bounds[1]};
    }
    // The same as offsets into masks(): piece p's run from boundsOf(slot)[p] to boundsOf(slot)[p + 1].
    const uint32_t* boundsOf(size_t slot) const { return m_bounds.data() + slot * m_boundsPerSlot; }
    const uint64_t* masks() const { return m_masks.data(); }

    // All placements of one piece, in a fixed order.
    const std::vector<uint64_t>& placementsOf(int piece) const
    {
        return m_byPiece[static_cast<size_t>(piece)];
    }

private:
    int m_pieceCount = 0;
    size_t m_boundsPerSlot = 1;
    // Per slot, pieceCount + 1 offsets into m_masks: piece p's placements run from bound p to p + 1.
    std::vector<uint32_t> m_bounds;
    std::vector<uint32_t> m_piecesIn;
    std::vector<uint64_t> m_masks;
    std::vector<std::vector<uint64_t>> m_byPiece;
};

} // namespace solver
