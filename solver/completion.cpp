/*
 * Holds the distinct tilings of a figure in memory and answers from them how a partly laid board
 * can be finished. build enumerates and sorts the tilings, drops copies, then lists for each piece
 * its placements and the tilings using them. tilingsWith looks one laid piece up in those lists;
 * forEachCompletion combines the lookups for several, and countCompletions and nextPiece run on
 * top of it.
 */
#include "completion.h"

#include "tiling_enumeration.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace solver {

std::optional<CompletionIndex> CompletionIndex::build(const Figure& figure, const std::vector<Shape>& pieces,
                                                      const std::atomic<bool>* cancel)
{
    std::optional<std::vector<uint64_t>> found = enumerateTilings(figure, pieces, cancel);
    if (!found)
        return std::nullopt;

    CompletionIndex index;
    const size_t p = pieces.size();
    const size_t n = figure.cells.size();
    index.m_pieceCount = int(p);
    index.m_fullMask = n == 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1;
    // The masks lie flat, p to a tiling, with piece k of tiling t at t * p + k. Without pieces the
    // division must not happen.
    const size_t foundCount = p == 0 ? 0 : found->size() / p;

    // The piece on each cell, in reading order, is what orders the tilings and tells copies
    // apart.
    std::vector<uint8_t> keys(foundCount * n);
    for (size_t t = 0; t < foundCount; ++t)
        for (size_t k = 0; k < p; ++k)
            for (uint64_t m = (*found)[t * p + k]; m != 0; m &= m - 1)
                keys[t * n + size_t(std::countr_zero(m))] = uint8_t(k);
    std::vector<uint32_t> order(foundCount);
    std::iota(order.begin(), order.end(), 0u);
    const auto key = [&](uint32_t t) { return keys.data() + size_t(t) * n; };
    std::sort(order.begin(), order.end(),
              [&](uint32_t a, uint32_t b) { return std::memcmp(key(a), key(b), n) < 0; });
    // unique drops only neighbours, so it relies on the sort having put equal keys side by side.
    order.erase(std::unique(order.begin(), order.end(),
                            [&](uint32_t a, uint32_t b) { return std::memcmp(key(a), key(b), n) == 0; }),
                order.end());

    index.m_tilingCount = order.size();
    index.m_masks.reserve(order.size() * p);
    // From here on a tiling's number is its place in the sorted order, no longer its place in
    // found.
    for (const uint32_t t : order)
        for (size_t k = 0; k < p; ++k)
            index.m_masks.push_back((*found)[size_t(t) * p + k]);

    index.m_byPiece.resize(p);
    std::vector<std::pair<uint64_t, uint32_t>> entries(index.m_tilingCount);
    for (size_t k = 0; k < p; ++k) {
        for (size_t t = 0; t < index.m_tilingCount; ++t)
            entries[t] = {index.m_masks[t * p + k], uint32_t(t)};
        // Sorting by mask, then by number, groups equal placements and keeps the tiling numbers
        // ascending within each group.
        std::sort(entries.begin(), entries.end());
        PlacementTilings& table = index.m_byPiece[k];
        table.ids.reserve(entries.size());
        for (const auto& [mask, id] : entries) {
            if (table.masks.empty() || table.masks.back() != mask) {
                table.masks.push_back(mask);
                table.start.push_back(uint32_t(table.ids.size()));
            }
            table.ids.push_back(id);
        }
        // The closing entry lets the last group end at start[i + 1] like the others. If tilings 0
        // and 2 use placement A and tiling 1 uses B, with A < B, then masks is A, B, ids is 0, 2,
        // 1 and start is 0, 2, 3.
        table.start.push_back(uint32_t(table.ids.size()));
    }
    return index;
}

std::span<const uint32_t> CompletionIndex::tilingsWith(const LaidPiece& laid) const
{
    if (laid.piece < 0 || laid.piece >= m_pieceCount)
        return {};
    const PlacementTilings& table = m_byPiece[size_t(laid.piece)];
    // Only the exact same cells count as a match; a placement that no tiling uses gives an empty
    // list.
    const auto at = std::lower_bound(table.masks.begin(), table.masks.end(), laid.cells);
    if (at == table.masks.end() || *at != laid.cells)
        return {};
    const size_t i = size_t(at - table.masks.begin());
    return {table.ids.data() + table.start[i], table.ids.data() + table.start[i + 1]};
}

// Calls visit with the number of each tiling that has all laid pieces exactly in place, in
// ascending order, until visit returns false.
template <class Visit>
void CompletionIndex::forEachCompletion(std::span<const LaidPiece> laid, Visit&& visit) const
{
    if (laid.empty()) {
        for (size_t t = 0; t < m_tilingCount; ++t)
            if (!visit(t))
                return;
        return;
    }
    // Walk the shortest list of tilings and check the other pieces in each.
    size_t shortest = 0;
    std::span<const uint32_t> ids = tilingsWith(laid[0]);
    // A piece number out of range, or a placement found in no tiling, yields an empty list, which
    // becomes the shortest and ends the search. The check below therefore indexes m_masks only
    // with valid piece numbers.
    for (size_t i = 1; i < laid.size() && !ids.empty(); ++i) {
        const std::span<const uint32_t> other = tilingsWith(laid[i]);
        if (other.size() < ids.size()) {
            ids = other;
            shortest = i;
        }
    }
    const size_t p = size_t(m_pieceCount);
    for (const uint32_t t : ids) {
        bool holdsAll = true;
        for (size_t i = 0; i < laid.size() && holdsAll; ++i)
            holdsAll = i == shortest || m_masks[size_t(t) * p + size_t(laid[i].piece)] == laid[i].cells;
        if (holdsAll && !visit(size_t(t)))
            return;
    }
}

uint64_t CompletionIndex::countCompletions(std::span<const LaidPiece> laid, uint64_t cap) const
{
    if (laid.empty())
        return std::min<uint64_t>(m_tilingCount, cap + 1);
    uint64_t count = 0;
    // Stops at cap + 1, which means "more than cap": with cap 100, 250 completions are reported as
    // 101.
    forEachCompletion(laid, [&](size_t) { return ++count <= cap; });
    return count;
}

std::optional<LaidPiece> CompletionIndex::nextPiece(std::span<const LaidPiece> laid) const
{
    uint64_t covered = 0;
    for (const LaidPiece& l : laid)
        covered |= l.cells;
    const uint64_t empty = m_fullMask & ~covered;
    if (empty == 0)
        return std::nullopt;
    // Isolates the lowest set bit: for empty = 1100 in binary this gives 0100.
    const uint64_t firstEmpty = empty & (~empty + 1);
    std::optional<LaidPiece> next;
    // Only the first completion is looked at, so the same position gives the same hint. The piece
    // found there cannot be one already laid, since it covers an empty cell. Without a completion,
    // next stays empty.
    forEachCompletion(laid, [&](size_t t) {
        const std::span<const uint64_t> masks = tiling(t);
        for (size_t k = 0; k < masks.size(); ++k)
            if ((masks[k] & firstEmpty) != 0)
                next = LaidPiece{int(k), masks[k]};
        return false;
    });
    return next;
}

std::optional<std::vector<int>> CompletionIndex::blockingPieces(std::span<const LaidPiece> laid) const
{
    if (m_tilingCount == 0)
        return std::nullopt;
    // The fewest pieces to take away leave the most in place: find the tiling that agrees with
    // the most laid pieces (the first such in the index's order, so the answer stays the same).
    std::vector<uint8_t> agreeing(m_tilingCount, 0);
    for (const LaidPiece& l : laid)
        for (const uint32_t t : tilingsWith(l))
            ++agreeing[t];
    const size_t best = size_t(std::max_element(agreeing.begin(), agreeing.end()) - agreeing.begin());
    // Holds positions in laid, not piece numbers. It stays empty when the chosen tiling agrees
    // with every laid piece.
    std::vector<int> blocking;
    const std::span<const uint64_t> masks = tiling(best);
    for (size_t i = 0; i < laid.size(); ++i)
        if (laid[i].piece < 0 || laid[i].piece >= m_pieceCount
            || masks[size_t(laid[i].piece)] != laid[i].cells)
            blocking.push_back(int(i));
    return blocking;
}

} // namespace solver
