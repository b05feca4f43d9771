// What can still become of a half-covered figure: every tiling of the figure is enumerated once,
// and from then on each question about a board state (how many tilings complete the pieces laid
// so far, which piece goes next, which laid pieces are in the way) is a look-up in them, with no
// new search. Figures of the catalogue have at most a few ten thousand tilings.
#pragma once

#include "figure.h"
#include "geometry.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace solver {

// One piece lying on the figure: its index in the piece list and the figure cells it covers,
// bit i standing for Figure::cells[i] (reading order: rows from the top, each from the left).
struct LaidPiece {
    int piece = 0;
    uint64_t cells = 0;
    friend bool operator==(const LaidPiece&, const LaidPiece&) = default;
};

class CompletionIndex {
public:
    // An index without tilings: every board is a dead end.
    CompletionIndex() = default;

    // All tilings of `figure` by `pieces` (each used once, turned and mirrored freely). When
    // `cancel` becomes true during the search, gives up and returns nullopt.
    // throws SolverLimitError above 64 cells or 32 pieces, std::invalid_argument for a piece
    // without cells
    static std::optional<CompletionIndex> build(const Figure& figure, const std::vector<Shape>& pieces,
                                                const std::atomic<bool>* cancel = nullptr);

    size_t tilingCount() const { return m_tilingCount; }
    int pieceCount() const { return m_pieceCount; }
    uint64_t fullMask() const { return m_fullMask; }

    // The pieces of `laid` are distinct and do not overlap; the questions below assume it.

    // The number of tilings that hold every laid piece where it lies, counted up to `cap` + 1,
    // so that a result above `cap` says "more than cap".
    uint64_t countCompletions(std::span<const LaidPiece> laid, uint64_t cap) const;
    bool completable(std::span<const LaidPiece> laid) const { return countCompletions(laid, 0) > 0; }

    // The piece that a completing tiling puts on the first figure cell (reading order) that no
    // laid piece covers, and where it lies in that tiling; always the same answer for the same
    // board. nullopt when nothing completes the board or it is full.
    std::optional<LaidPiece> nextPiece(std::span<const LaidPiece> laid) const;

    // The fewest laid pieces whose removal leaves a completable board, as indices into `laid`
    // in increasing order (empty when the board is completable); nullopt when the figure has no
    // tiling at all.
    std::optional<std::vector<int>> blockingPieces(std::span<const LaidPiece> laid) const;

    // Tiling t as one cell mask per piece; tilings are in a fixed order that does not depend
    // on how they were found (by the piece on each cell, in reading order).
    std::span<const uint64_t> tiling(size_t t) const
    {
        return {m_masks.data() + t * size_t(m_pieceCount), size_t(m_pieceCount)};
    }

private:
    // The ids (ascending) of the tilings that put `laid` where it lies.
    std::span<const uint32_t> tilingsWith(const LaidPiece& laid) const;
    // Calls visit(t) for each completing tiling in increasing order while it returns true.
    template <class Visit>
    void forEachCompletion(std::span<const LaidPiece> laid, Visit&& visit) const;

    int m_pieceCount = 0;
    uint64_t m_fullMask = 0;
    size_t m_tilingCount = 0;
    std::vector<uint64_t> m_masks; // tilingCount x pieceCount
    // Per piece: its placements in the tilings (sorted), and for each the ids of those tilings.
    struct PlacementTilings {
        std::vector<uint64_t> masks; // distinct, ascending
        std::vector<uint32_t> start; // masks.size() + 1 offsets into ids
        std::vector<uint32_t> ids;
    };
    std::vector<PlacementTilings> m_byPiece;
};

} // namespace solver
