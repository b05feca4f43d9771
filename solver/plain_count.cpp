#include "plain_count.h"

#include <array>
#include <bit>

namespace solver {

namespace {

class PlainCount {
public:
    PlainCount(const SearchBoard& board, const PlacementTable& table, const std::vector<int>& group,
               uint64_t steps)
        : m_board(board), m_table(table), m_group(group), m_limit(steps)
    {
    }

    // False when it gave up.
    bool run(uint64_t occupied, uint32_t freePieces) { return step<true>(occupied, freePieces, 0); }

    ClassCount result() const { return {m_tilings, m_kept / m_group.size()}; }

private:
    // How many levels of the search its progress is read from, and how often.
    static constexpr int TrackedDepths = 3;
    static constexpr uint64_t CheckEvery = 4096;
    // The search gives up when its progress reads a whole search of more than this many times
    // the steps allowed. The reading errs both ways by a few times; over the symmetric figures of
    // the catalogue, 1.5 keeps the counts this search does faster and drops most of the others
    // within a few thousand steps.
    static constexpr double GiveUpAbove = 1.5;

    // The same order as Search: the lowest empty bit, pieces by index, placements in table order.
    // `Tracked`: depth is below TrackedDepths (kept out of the deeper steps, which are most).
    template <bool Tracked>
    bool step(uint64_t occupied, uint32_t freePieces, int depth)
    {
        if (++m_steps % CheckEvery == 0 && !worthGoingOn())
            return false;
        if (freePieces == 0) {
            visit(depth);
            return true;
        }
        const size_t slot = m_table.nextSlot(occupied);
        const uint32_t present = freePieces & m_table.piecesIn(slot);
        const size_t d = static_cast<size_t>(depth);
        if constexpr (Tracked) {
            int options = 0;
            for (uint32_t f = present; f != 0; f &= f - 1)
                for (const uint64_t mask : m_table.placements(slot, std::countr_zero(f)))
                    options += (mask & occupied) == 0 ? 1 : 0;
            m_options[d] = options;
            m_done[d] = 0;
        }
        for (uint32_t f = present; f != 0; f &= f - 1) {
            const int piece = std::countr_zero(f);
            const uint32_t rest = freePieces & ~(uint32_t(1) << piece);
            for (const uint64_t mask : m_table.placements(slot, piece)) {
                if ((mask & occupied) != 0)
                    continue;
                m_piece[d] = piece;
                m_mask[d] = mask;
                if constexpr (Tracked) {
                    const bool go = d + 1 < TrackedDepths ? step<true>(occupied | mask, rest, depth + 1)
                                                          : step<false>(occupied | mask, rest, depth + 1);
                    if (!go)
                        return false;
                    ++m_done[d];
                    if (d + 1 < TrackedDepths)
                        m_options[d + 1] = 0; // no longer inside that child
                } else {
                    // Most branches of a narrow figure end so.
                    const uint64_t next = occupied | mask;
                    if (!m_table.canGoOn(next, rest))
                        continue;
                    if (!step<false>(next, rest, depth + 1))
                        return false;
                }
            }
        }
        return true;
    }

    // Counts the tiling of the first `laid` choices once, and the symmetries that keep it: those
    // that map each piece onto itself.
    void visit(int laid)
    {
        ++m_tilings;
        std::array<uint64_t, MaxPieceCount> maskOf{};
        for (int d = 0; d < laid; ++d)
            maskOf[static_cast<size_t>(m_piece[static_cast<size_t>(d)])] = m_mask[static_cast<size_t>(d)];
        for (const int g : m_group) {
            bool keeps = true;
            for (int d = 0; d < laid && keeps; ++d) {
                const size_t at = static_cast<size_t>(d);
                keeps = m_board.image(m_mask[at], g) == maskOf[static_cast<size_t>(m_piece[at])];
            }
            m_kept += keeps ? 1 : 0;
        }
    }

    // A reading of the tree's size in the manner of Knuth's estimate, from the path taken: the
    // share done is the choices finished at each tracked level, each worth an equal part of its
    // parent's choice.
    bool worthGoingOn() const
    {
        if (m_steps >= m_limit)
            return false;
        double share = 0;
        double weight = 1;
        for (size_t d = 0; d < TrackedDepths && m_options[d] > 0; ++d) {
            share += weight * m_done[d] / m_options[d];
            weight /= m_options[d];
        }
        return static_cast<double>(m_steps) <= share * GiveUpAbove * static_cast<double>(m_limit);
    }

    const SearchBoard& m_board;
    const PlacementTable& m_table;
    const std::vector<int>& m_group;
    const uint64_t m_limit;
    uint64_t m_steps = 0;
    uint64_t m_tilings = 0;
    uint64_t m_kept = 0; // over the tilings met, the symmetries that keep each
    std::array<int, TrackedDepths> m_options{};
    std::array<int, TrackedDepths> m_done{};
    std::array<int, MaxPieceCount> m_piece{};
    std::array<uint64_t, MaxPieceCount> m_mask{};
};

} // namespace

std::optional<ClassCount> countByPlainSearch(const SearchBoard& board, const PlacementTable& table,
                                             uint64_t occupied, uint32_t freePieces,
                                             const std::vector<int>& group, uint64_t steps)
{
    PlainCount count(board, table, group, steps);
    if (!count.run(occupied, freePieces))
        return std::nullopt;
    return count.result();
}

} // namespace solver
