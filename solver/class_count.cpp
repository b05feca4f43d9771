#include "class_count.h"

#include "search.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace solver {

namespace {

uint64_t plainCount(const PlacementTable& table, uint64_t occupied, uint32_t freePieces)
{
    uint64_t count = 0;
    auto visit = [&](const auto&) {
        ++count;
        return false;
    };
    Search<decltype(visit)> search(table, visit);
    search.run(occupied, freePieces);
    return count;
}

// The free piece with the fewest placements that fit, which splits the work into the fewest
// and smallest parts; the lowest index among equals.
int pieceToLayFirst(const PlacementTable& table, uint64_t occupied, uint32_t freePieces)
{
    int best = -1;
    size_t bestCount = SIZE_MAX;
    for (uint32_t f = freePieces; f != 0; f &= f - 1) {
        const int p = std::countr_zero(f);
        const std::vector<uint64_t>& all = table.placementsOf(p);
        const size_t fitting = static_cast<size_t>(
            std::count_if(all.begin(), all.end(), [&](uint64_t m) { return (m & occupied) == 0; }));
        if (fitting < bestCount) {
            bestCount = fitting;
            best = p;
        }
    }
    return best;
}

} // namespace

ClassCount countClasses(const SearchBoard& board, const PlacementTable& table, uint64_t occupied,
                        uint32_t freePieces, const std::vector<int>& group)
{
    if (group.size() <= 1) {
        const uint64_t n = plainCount(table, occupied, freePieces);
        return {n, n};
    }
    if (freePieces == 0)
        return {1, 1}; // the board is full and the tiling is its own image

    const int piece = pieceToLayFirst(table, occupied, freePieces);
    const uint32_t rest = freePieces & ~(uint32_t(1) << piece);
    ClassCount total;
    std::vector<uint64_t> seen; // placements already met as part of an orbit
    for (const uint64_t first : table.placementsOf(piece)) {
        if ((first & occupied) != 0 || std::find(seen.begin(), seen.end(), first) != seen.end())
            continue;
        // The orbit's representative is its placement nearest the start of the scan (the
        // smallest mask): laid there, it cuts the search short far more often than at the end.
        uint64_t mask = first;
        for (const int g : group) {
            const uint64_t image = board.image(first, g);
            seen.push_back(image);
            mask = std::min(mask, image);
        }
        std::vector<int> keeping; // the symmetries that map this placement onto itself
        for (const int g : group)
            if (board.image(mask, g) == mask)
                keeping.push_back(g);
        const ClassCount part = countClasses(board, table, occupied | mask, rest, keeping);
        // the orbit has group.size() / keeping.size() placements, each with as many tilings
        total.tilings += part.tilings * (group.size() / keeping.size());
        total.classes += part.classes;
    }
    return total;
}

} // namespace solver
