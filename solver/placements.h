// Every placement of every piece on a board, precomputed for the search. A placement is filed
// under its lowest bit, the cell the search covers next when it gets there, and further by
// which of the following few cells are already covered, so that the search mostly meets
// placements that fit.
#pragma once

#include "board.h"
#include "solver_limits.h"

#include <cstdint>
#include <span>
#include <vector>

namespace solver {

struct Candidate {
    uint64_t mask;
    uint32_t pieceBit; // 1 << piece index
};

class PlacementTable {
public:
    // How many cells after the first empty one select the candidate list.
    static constexpr int WindowBits = 7;

    // throws SolverLimitError for more than 32 pieces
    PlacementTable(const SearchBoard& board, const std::vector<Shape>& pieces);

    int pieceCount() const { return m_pieceCount; }

    // The placements whose lowest bit is `cell` that miss the covered cells among the next
    // WindowBits ones; `cell` must be the lowest empty bit of `occupied`.
    std::span<const Candidate> candidates(int cell, uint64_t occupied) const
    {
        const uint64_t window = (occupied >> cell >> 1) & ((uint64_t(1) << WindowBits) - 1);
        const size_t slot = (static_cast<size_t>(cell) << WindowBits) | window;
        return {m_candidates.data() + m_start[slot], m_candidates.data() + m_start[slot + 1]};
    }

    // All placements of one piece, in a fixed order.
    const std::vector<uint64_t>& placementsOf(int piece) const
    {
        return m_byPiece[static_cast<size_t>(piece)];
    }

private:
    int m_pieceCount = 0;
    std::vector<uint32_t> m_start; // (cells << WindowBits) + 1 offsets into m_candidates
    std::vector<Candidate> m_candidates;
    std::vector<std::vector<uint64_t>> m_byPiece;
};

} // namespace solver
