// Cells, cell sets and the eight turns and mirrorings of the square grid: the geometry the
// solver shares between pieces and figures. Coordinates are grid columns x and rows y.
#pragma once

#include <array>
#include <compare>
#include <vector>

namespace solver {

struct Cell {
    int x = 0;
    int y = 0;
    friend auto operator<=>(const Cell&, const Cell&) = default;
};

// Row-major order (y first), the order in which the search visits cells.
inline bool rowMajorLess(const Cell& a, const Cell& b)
{
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// A set of unit cells in any order; normalized() gives the one form that equal shapes share.
using Shape = std::vector<Cell>;

// One of the eight symmetries of the square grid as the integer matrix (xx xy; yx yy).
struct Transform {
    int xx = 1;
    int xy = 0;
    int yx = 0;
    int yy = 1;

    Cell apply(const Cell& c) const { return {xx * c.x + xy * c.y, yx * c.x + yy * c.y}; }
    friend bool operator==(const Transform&, const Transform&) = default;
};

// The identity first, then the three turns, then the four mirrorings.
const std::array<Transform, 8>& allTransforms();

// Sorted row-major, duplicates removed, moved so that the smallest x and the smallest y are 0.
Shape normalized(Shape cells);

// normalized(t applied to every cell)
Shape transformed(const Shape& shape, const Transform& t);

// The distinct normalized shapes among the eight images of `shape`, each with the first
// transform (in allTransforms() order) that gives it.
struct Orientation {
    Shape cells;
    Transform transform;
};
std::vector<Orientation> orientations(const Shape& shape);

// The transforms that map the cell set onto itself up to a translation; always holds the
// identity, at most all eight.
std::vector<Transform> symmetryGroup(const Shape& cells);

} // namespace solver
