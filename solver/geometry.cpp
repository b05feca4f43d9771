/*
 * Equal shapes are brought to equal vectors by normalized(), so that the other functions can
 * compare images with a plain ==. After applying a matrix, transformed() normalizes again, which
 * removes the shift and the negative coordinates that a turn can bring. Both orientations() and
 * symmetryGroup() run the eight matrices through it.
 */
#include "geometry.h"

#include <algorithm>
#include <climits>

namespace solver {

const std::array<Transform, 8>& allTransforms()
{
    // With y growing downward, the quarter turn takes (1, 0) to (0, 1), from right to down. The
    // order decides which transform orientations() reports.
    static const std::array<Transform, 8> transforms{{
        {1, 0, 0, 1},   // identity
        {0, -1, 1, 0},  // quarter turn
        {-1, 0, 0, -1}, // half turn
        {0, 1, -1, 0},  // three quarters
        {-1, 0, 0, 1},  // mirror left-right
        {1, 0, 0, -1},  // mirror top-bottom
        {0, 1, 1, 0},   // mirror on the main diagonal
        {0, -1, -1, 0}, // mirror on the other diagonal
    }};
    return transforms;
}

Shape normalized(Shape cells)
{
    if (cells.empty())
        return cells;
    int minX = INT_MAX;
    int minY = INT_MAX;
    for (const Cell& c : cells) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    for (Cell& c : cells)
        c = {c.x - minX, c.y - minY};
    // unique() removes only neighbouring duplicates, so the sort has to come first.
    std::sort(cells.begin(), cells.end(), rowMajorLess);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

Shape transformed(const Shape& shape, const Transform& t)
{
    Shape out;
    out.reserve(shape.size());
    for (const Cell& c : shape)
        out.push_back(t.apply(c));
    return normalized(std::move(out));
}

std::vector<Orientation> orientations(const Shape& shape)
{
    std::vector<Orientation> result;
    for (const Transform& t : allTransforms()) {
        Shape image = transformed(shape, t);
        // Symmetric shapes repeat images: a straight bar of five keeps two, from the identity and
        // the quarter turn.
        const bool seen =
            std::any_of(result.begin(), result.end(), [&](const Orientation& o) { return o.cells == image; });
        if (!seen)
            result.push_back({std::move(image), t});
    }
    return result;
}

std::vector<Transform> symmetryGroup(const Shape& cells)
{
    const Shape base = normalized(cells);
    std::vector<Transform> group;
    for (const Transform& t : allTransforms())
        if (transformed(base, t) == base)
            group.push_back(t);
    return group;
}

} // namespace solver
