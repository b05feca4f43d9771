/*
 * Lists the tilings of a figure by a depth-first search that always covers the lowest empty bit.
 * Two bit numberings are in play: figure bits, in the order of Figure::cells, for placements,
 * symmetries and output, and search bits for everything the search itself touches. The constructor
 * prepares the tables, run lays a first piece where symmetry allows a saving, step lays the
 * others, and emit turns each tiling back into figure bits and writes its images. Cancelling
 * unwinds the whole recursion through a false return.
 */
#include "tiling_enumeration.h"

#include "solver_limits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace solver {

namespace {

// Placements are filed under their lowest search bit and the covered state of the next few
// bits, so that the search mostly meets placements that fit.
constexpr int WindowBits = 6;

// One placement as the search sees it. The piece is kept as a bit so that step can test overlap
// and availability in a single expression.
struct Candidate {
    uint64_t mask;  // search bits
    uint32_t piece; // 1 << piece index
};

// Expects input within the limits and pieces with at least one cell, as enumerateTilings makes
// sure. The cancel flag is borrowed and must outlive the search.
class Enumerator {
public:
    Enumerator(const Figure& figure, const std::vector<Shape>& pieces, const std::atomic<bool>* cancel)
        : m_cancel(cancel), m_pieceCount(int(pieces.size()))
    {
        // The numbering and the grid must exist first: placePieces and findSymmetries both look
        // cells up in them.
        numberCells(figure);
        placePieces(figure, pieces);
        findSymmetries(figure);
    }

    // false when cancelled
    bool run(std::vector<uint64_t>& out)
    {
        m_out = &out;
        // A tiling takes one mask per piece, so without pieces there is nothing to write and the
        // output stays empty.
        if (m_pieceCount == 0) {
            if (m_cellCount == 0)
                out.clear();
            return true;
        }
        // The piece with the fewest placements goes first: fewest branches at the top.
        int first = 0;
        for (int p = 1; p < m_pieceCount; ++p)
            if (m_placements[size_t(p)].size() < m_placements[size_t(first)].size())
                first = p;
        const uint32_t all = m_pieceCount == 32 ? ~uint32_t(0) : (uint32_t(1) << m_pieceCount) - 1;
        // A single symmetry is the identity, which saves nothing, so the search starts on the
        // empty board.
        if (m_symmetries.size() == 1)
            return step(0, all, 0);
        // Each tiling has this piece somewhere, and some symmetry carries that placement to its
        // class representative. Searching the representatives is therefore enough, as emit adds
        // the images. Depth 0 is recorded by hand, so step goes on at depth 1.
        for (const uint64_t figureMask : m_placements[size_t(first)]) {
            if (!isClassRepresentative(figureMask))
                continue;
            const uint64_t searchMask = toSearch(figureMask);
            m_pieceAt[0] = first;
            m_maskAt[0] = searchMask;
            if (!step(searchMask, all & ~(uint32_t(1) << first), 1))
                return false;
        }
        return true;
    }

private:
    // Search bits run along the figure's shorter side, so the covered part's ragged edge stays
    // short; output masks use the figure's own cell order.
    void numberCells(const Figure& figure)
    {
        m_cellCount = int(figure.cells.size());
        std::vector<int> order(figure.cells.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        // A 3 x 2 rectangle listed row by row gets the order 0, 3, 1, 4, 2, 5, so search bit 1 is
        // figure cell 3. Any order gives correct results; this one only affects speed.
        if (figure.width > figure.height)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                const Cell& ca = figure.cells[size_t(a)];
                const Cell& cb = figure.cells[size_t(b)];
                return ca.x != cb.x ? ca.x < cb.x : ca.y < cb.y;
            });
        m_figureOfBit = order;
        m_bitOfFigure.assign(order.size(), 0);
        for (size_t b = 0; b < order.size(); ++b)
            m_bitOfFigure[size_t(order[b])] = int(b);
        m_gridWidth = figure.width;
        m_grid.assign(size_t(std::max(figure.width, 0)) * size_t(std::max(figure.height, 0)), -1);
        for (size_t i = 0; i < figure.cells.size(); ++i)
            m_grid[size_t(figure.cells[i].y) * size_t(figure.width) + size_t(figure.cells[i].x)] = int(i);
        // Both the index and the stored bits are search bits, as isolatesCell compares them with
        // the occupied mask.
        m_neighbours.assign(figure.cells.size(), 0);
        for (size_t i = 0; i < figure.cells.size(); ++i) {
            const Cell& c = figure.cells[i];
            for (const Cell& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const int j = figureIndexAt(c.x + d.x, c.y + d.y);
                if (j >= 0)
                    m_neighbours[size_t(m_bitOfFigure[i])] |= uint64_t(1) << m_bitOfFigure[size_t(j)];
            }
        }
    }

    // Returns -1 outside the bounding box and on holes, so callers may probe any position. Without
    // the range test, x = -1 in row 1 would read the last entry of row 0.
    int figureIndexAt(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_gridWidth || m_gridWidth == 0
            || size_t(y) >= m_grid.size() / size_t(m_gridWidth))
            return -1;
        return m_grid[size_t(y) * size_t(m_gridWidth) + size_t(x)];
    }

    void placePieces(const Figure& figure, const std::vector<Shape>& pieces)
    {
        m_placements.resize(pieces.size());
        // One single-cell piece is enough to switch the cut off, since it could fill an isolated
        // cell.
        for (const Shape& p : pieces)
            m_cutIsolated = m_cutIsolated && p.size() > 1;
        std::vector<std::vector<Candidate>> byBit(static_cast<size_t>(m_cellCount));
        for (size_t p = 0; p < pieces.size(); ++p) {
            for (const Orientation& o : orientations(pieces[p])) {
                // Putting the orientation's first cell on each figure cell in turn tries every
                // shift once. With first cell (1, 0) and anchor (4, 2), the cell (0, 1) lands on
                // (3, 3).
                for (const Cell& anchor : figure.cells) {
                    uint64_t mask = 0;
                    bool fits = true;
                    for (const Cell& c : o.cells) {
                        const int i =
                            figureIndexAt(anchor.x + c.x - o.cells[0].x, anchor.y + c.y - o.cells[0].y);
                        if (i < 0) {
                            fits = false;
                            break;
                        }
                        mask |= uint64_t(1) << i;
                    }
                    if (fits)
                        m_placements[p].push_back(mask);
                }
            }
            for (const uint64_t mask : m_placements[p]) {
                const uint64_t search = toSearch(mask);
                // The search covers the lowest empty bit, with all bits below it taken, so a
                // placement that fits there has exactly that bit as its lowest.
                byBit[size_t(std::countr_zero(search))].push_back({search, uint32_t(1) << p});
            }
        }
        // Slot bit * 64 + w lists the placements that avoid the covered cells w among the six bits
        // after `bit`. For bit 10 and w = 0b11, bits 11 and 12 are covered and placements using
        // either are left out. Each slot ends where the next begins, hence the extra entry at the
        // front.
        const uint64_t windows = uint64_t(1) << WindowBits;
        m_start.reserve(size_t(m_cellCount) * windows + 1);
        m_start.push_back(0);
        for (int bit = 0; bit < m_cellCount; ++bit)
            for (uint64_t w = 0; w < windows; ++w) {
                for (const Candidate& c : byBit[size_t(bit)])
                    if (((c.mask >> bit >> 1) & w) == 0)
                        m_candidates.push_back(c);
                m_start.push_back(uint32_t(m_candidates.size()));
            }
    }

    // Each symmetry as where it sends every figure cell.
    void findSymmetries(const Figure& figure)
    {
        const Cell low = lowCorner(figure.cells);
        for (const Transform& t : figureSymmetries(figure)) {
            Shape image;
            for (const Cell& c : figure.cells)
                image.push_back(t.apply(c));
            // A transform may move the figure away from its place, so the low corners are aligned:
            // x values 0 to 2 sent to -2 to 0 are shifted back by 2.
            const Cell imageLow = lowCorner(image);
            std::vector<int> where(figure.cells.size());
            bool mapsOnto = true;
            for (size_t i = 0; i < image.size() && mapsOnto; ++i) {
                where[i] = figureIndexAt(image[i].x - imageLow.x + low.x, image[i].y - imageLow.y + low.y);
                mapsOnto = where[i] >= 0;
            }
            if (mapsOnto)
                m_symmetries.push_back(std::move(where));
        }
    }

    static Cell lowCorner(const Shape& cells)
    {
        // Starts from a real cell rather than 0, as transformed coordinates may all lie on one
        // side of 0.
        Cell low{cells.empty() ? 0 : cells[0].x, cells.empty() ? 0 : cells[0].y};
        for (const Cell& c : cells)
            low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        return low;
    }

    uint64_t image(uint64_t figureMask, const std::vector<int>& where) const
    {
        uint64_t out = 0;
        for (uint64_t m = figureMask; m != 0; m &= m - 1)
            out |= uint64_t(1) << where[size_t(std::countr_zero(m))];
        return out;
    }

    // Accepts the smallest mask among a placement's images, so one per class passes. In a row of
    // four cells, 0b0011 and its mirror image 0b1100 form a class and 0b0011 is kept; 0b0110 is
    // its own image and passes because the comparison is strict.
    bool isClassRepresentative(uint64_t figureMask) const
    {
        for (const std::vector<int>& where : m_symmetries)
            if (image(figureMask, where) < figureMask)
                return false;
        return true;
    }

    uint64_t toSearch(uint64_t figureMask) const
    {
        uint64_t out = 0;
        for (uint64_t m = figureMask; m != 0; m &= m - 1)
            out |= uint64_t(1) << m_bitOfFigure[size_t(std::countr_zero(m))];
        return out;
    }

    // The inverse of toSearch, used when a finished tiling is written out.
    uint64_t toFigure(uint64_t searchMask) const
    {
        uint64_t out = 0;
        for (uint64_t m = searchMask; m != 0; m &= m - 1)
            out |= uint64_t(1) << m_figureOfBit[size_t(std::countr_zero(m))];
        return out;
    }

    // false when cancelled
    bool step(uint64_t occupied, uint32_t freePieces, int depth)
    {
        if (freePieces == 0) {
            emit(depth);
            return true;
        }
        // The flag is read once every 4096 nodes to keep its cost low, so a short search may
        // finish without noticing it. Relaxed order is enough, as no other data depends on the
        // flag.
        if ((++m_nodes & 0xFFF) == 0 && m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed))
            return false;
        // For occupied = 0b10111 the lowest empty bit is 3, the window is 1 because bit 4 is
        // taken, and the slot is 3 * 64 + 1 = 193.
        const int bit = std::countr_one(occupied);
        if (bit >= m_cellCount)
            return true; // the figure is full but pieces are left: sizes that do not add up
        const uint64_t window = (occupied >> bit >> 1) & ((uint64_t(1) << WindowBits) - 1);
        const size_t slot = (size_t(bit) << WindowBits) | size_t(window);
        for (uint32_t i = m_start[slot]; i < m_start[slot + 1]; ++i) {
            const Candidate& c = m_candidates[i];
            // The slot vouches for the window only; overlap further on and pieces already used are
            // still tested here. The isolation test runs last, as it loops over cells.
            if (((c.mask & occupied) | (c.piece & ~freePieces)) != 0
                || (m_cutIsolated && isolatesCell(occupied | c.mask, c.mask)))
                continue;
            // Entries are overwritten on backtracking, so those below the current depth are the
            // ones that count.
            m_pieceAt[size_t(depth)] = std::countr_zero(c.piece);
            m_maskAt[size_t(depth)] = c.mask;
            if (!step(occupied | c.mask, freePieces & ~c.piece, depth + 1))
                return false;
        }
        return true;
    }

    // An empty cell next to the piece just laid with no empty neighbour can never be covered by
    // a piece of two or more cells: cutting such branches off at once saves search.
    bool isolatesCell(uint64_t occupied, uint64_t laid) const
    {
        // Only neighbours of the piece just laid lost an empty neighbour in this step, so no other
        // cell needs a look. `occupied` must already include `laid`.
        uint64_t around = 0;
        for (uint64_t m = laid; m != 0; m &= m - 1)
            around |= m_neighbours[size_t(std::countr_zero(m))];
        for (uint64_t m = around & ~occupied; m != 0; m &= m - 1)
            if ((m_neighbours[size_t(std::countr_zero(m))] & ~occupied) == 0)
                return true;
        return false;
    }

    void emit(int depth)
    {
        // The records are in laying order, while the output needs piece order. Each symmetry then
        // adds a full tiling: 12 pieces and 4 symmetries append 48 masks.
        std::array<uint64_t, MaxPieceCount> tiling{};
        for (int d = 0; d < depth; ++d)
            tiling[size_t(m_pieceAt[size_t(d)])] = toFigure(m_maskAt[size_t(d)]);
        for (const std::vector<int>& where : m_symmetries)
            for (int p = 0; p < m_pieceCount; ++p)
                m_out->push_back(image(tiling[size_t(p)], where));
    }

    // Not owned; null means the search cannot be cancelled.
    const std::atomic<bool>* m_cancel;
    int m_pieceCount;
    int m_cellCount = 0;
    int m_gridWidth = 0;
    std::vector<int> m_grid; // figure index per bounding-box cell, -1 = none
    std::vector<int> m_figureOfBit;
    std::vector<int> m_bitOfFigure;
    std::vector<uint64_t> m_neighbours;              // per search bit, its edge neighbours
    bool m_cutIsolated = true;                       // no piece of a single cell
    std::vector<std::vector<uint64_t>> m_placements; // per piece, figure bits
    // Per slot, the start of its range in m_candidates; one more entry closes the last range.
    std::vector<uint32_t> m_start;
    std::vector<Candidate> m_candidates;
    std::vector<std::vector<int>> m_symmetries; // identity among them
    // The piece and the search mask laid at each depth, read by emit.
    std::array<int, MaxPieceCount> m_pieceAt{};
    std::array<uint64_t, MaxPieceCount> m_maskAt{};
    std::vector<uint64_t>* m_out = nullptr;
    uint64_t m_nodes = 0;
};

} // namespace

std::optional<std::vector<uint64_t>> enumerateTilings(const Figure& figure, const std::vector<Shape>& pieces,
                                                      const std::atomic<bool>* cancel)
{
    checkLimits(figure, pieces);
    size_t total = 0;
    std::vector<Shape> shapes;
    for (const Shape& p : pieces) {
        if (p.empty())
            throw std::invalid_argument("a piece without cells cannot be placed");
        shapes.push_back(normalized(p));
        total += shapes.back().size();
    }
    std::vector<uint64_t> out;
    // Sizes that do not add up mean no tilings, which is an empty list; nullopt is kept for a
    // cancelled search, whose partial output is dropped.
    if (total != figure.cells.size())
        return out;
    Enumerator enumerator(figure, shapes, cancel);
    if (!enumerator.run(out))
        return std::nullopt;
    return out;
}

} // namespace solver
