#include "class_count.h"

#include "plain_count.h"
#include "search.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>

namespace solver {

namespace {

// A plain search still to run: every tiling it finds stands for `tilingsEach` tilings of the
// whole figure (its images under the symmetries broken on the way) and for one class.
struct PlainPart {
    uint64_t occupied = 0;
    uint32_t freePieces = 0;
    uint64_t tilingsEach = 1;
};

// A part whose symmetries `group` are still to be broken.
struct SymmetricPart {
    PlainPart at;
    std::vector<int> group;
};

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

// Breaks the symmetries as the header says, adding to `whole` what needs no search and to
// `parts` the plain searches left. Once `levels` pieces are laid here, parts with symmetries
// left go to `later` instead (where `later` is given).
void breakSymmetries(const SearchBoard& board, const PlacementTable& table, const PlainPart& at,
                     const std::vector<int>& group, ClassCount& whole, std::vector<PlainPart>& parts,
                     int levels = -1, std::vector<SymmetricPart>* later = nullptr)
{
    if (group.size() <= 1) {
        parts.push_back(at);
        return;
    }
    if (levels == 0 && later != nullptr && at.freePieces != 0) {
        later->push_back({at, group});
        return;
    }
    if (at.freePieces == 0) { // the board is full and the tiling is its own image
        whole.tilings += at.tilingsEach;
        whole.classes += 1;
        return;
    }
    const int piece = pieceToLayFirst(table, at.occupied, at.freePieces);
    const uint32_t rest = at.freePieces & ~(uint32_t(1) << piece);
    std::vector<uint64_t> seen; // placements already met as part of an orbit
    for (const uint64_t first : table.placementsOf(piece)) {
        if ((first & at.occupied) != 0 || std::find(seen.begin(), seen.end(), first) != seen.end())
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
        // the orbit has group.size() / keeping.size() placements, each with as many tilings
        const PlainPart next{at.occupied | mask, rest, at.tilingsEach * (group.size() / keeping.size())};
        breakSymmetries(board, table, next, keeping, whole, parts, levels - 1, later);
    }
}

// One step of the plain search done ahead: the parts that cover the first empty cell of `at`
// in each way the search would, in the search's order.
void splitPart(const PlacementTable& table, const PlainPart& at, std::vector<PlainPart>& into)
{
    if (at.freePieces == 0) {
        into.push_back(at);
        return;
    }
    const size_t slot = table.nextSlot(at.occupied);
    for (uint32_t f = at.freePieces & table.piecesIn(slot); f != 0; f &= f - 1) {
        const int piece = std::countr_zero(f);
        for (const uint64_t mask : table.placements(slot, piece))
            if ((mask & at.occupied) == 0)
                into.push_back({at.occupied | mask, at.freePieces & ~(uint32_t(1) << piece), at.tilingsEach});
    }
}

// Enough parts that threads finishing early find more work; each split costs next to nothing
// beside the searches.
constexpr size_t PartsPerThread = 64;
// How many pieces the caller lays while breaking symmetries before the threads take over: enough
// parts that no one of them holds most of the work.
constexpr int SharedAfterLevels = 2;
// Below this many empty cells a count takes well under a millisecond, less than starting threads.
constexpr int CellsWorthThreads = 40;

// Adds the tilings of the plain search `part` to `sum`.
void countPart(const PlacementTable& table, const PlainPart& part, ClassCount& sum)
{
    const uint64_t n = plainCount(table, part.occupied, part.freePieces);
    sum.tilings += n * part.tilingsEach;
    sum.classes += n;
}

// Counts the parts with symmetries left (each on one thread, from the first) and the plain parts.
ClassCount runParts(const SearchBoard& board, const PlacementTable& table, std::vector<PlainPart> parts,
                    const std::vector<SymmetricPart>& later, unsigned threads)
{
    // Each round of splitting goes one piece deeper; a part whose board is full counts once.
    for (int round = 0; round < 3 && parts.size() < PartsPerThread * threads; ++round) {
        std::vector<PlainPart> finer;
        for (const PlainPart& p : parts)
            splitPart(table, p, finer);
        parts = std::move(finer);
    }
    std::atomic<size_t> next{0};
    std::vector<ClassCount> sums(threads);
    auto work = [&](ClassCount& sum) {
        for (size_t i = next++; i < later.size() + parts.size(); i = next++) {
            if (i >= later.size()) {
                countPart(table, parts[i - later.size()], sum);
                continue;
            }
            std::vector<PlainPart> own;
            breakSymmetries(board, table, later[i].at, later[i].group, sum, own);
            for (const PlainPart& p : own)
                countPart(table, p, sum);
        }
    };
    {
        std::vector<std::jthread> workers;
        // Where the system gives no more threads, those already running and this one share all parts.
        try {
            for (unsigned t = 1; t < threads; ++t)
                workers.emplace_back(work, std::ref(sums[t]));
        } catch (const std::system_error&) {
        }
        work(sums[0]);
    }
    ClassCount total;
    for (const ClassCount& s : sums) {
        total.tilings += s.tilings;
        total.classes += s.classes;
    }
    return total;
}

} // namespace

ClassCount countClasses(const SearchBoard& board, const PlacementTable& table, uint64_t occupied,
                        uint32_t freePieces, const std::vector<int>& group, const CountPlan& plan)
{
    if (plan.plainSteps > 0)
        if (const std::optional<ClassCount> quick =
                countByPlainSearch(board, table, occupied, freePieces, group, plan.plainSteps))
            return *quick;
    unsigned threads = plan.threads;
    ClassCount total;
    std::vector<PlainPart> parts;
    const int emptyCells = board.cellCount() - std::popcount(occupied);
    if (emptyCells < CellsWorthThreads)
        threads = 1;
    if (threads <= 1) {
        breakSymmetries(board, table, {occupied, freePieces, 1}, group, total, parts);
        for (const PlainPart& p : parts)
            countPart(table, p, total);
        return total;
    }
    // Breaking the symmetries costs as much as a search on long narrow boards, whose pieces often
    // lie symmetrically: past the first pieces the threads share that work too.
    std::vector<SymmetricPart> later;
    breakSymmetries(board, table, {occupied, freePieces, 1}, group, total, parts, SharedAfterLevels, &later);
    const ClassCount shared = runParts(board, table, std::move(parts), later, threads);
    total.tilings += shared.tilings;
    total.classes += shared.classes;
    return total;
}

} // namespace solver
