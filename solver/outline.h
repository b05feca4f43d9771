// Piece outlines: rectilinear polygons through whole-cell corner points, x to the right and
// y upward, as the piece-set text stores them. Turns an outline into the unit cells it encloses.
#pragma once

#include "geometry.h"

#include <span>
#include <stdexcept>
#include <vector>

namespace solver {

struct Vertex {
    int x = 0;
    int y = 0;
};

class OutlineError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The cells inside the closed polygon through `outline` (the last vertex joins the first),
// by the even-odd rule; cell (x, y) is the square from corner (x, y) to corner (x + 1, y + 1),
// in outline coordinates (y upward). Sorted by y, then x. The direction of travel is free.
// throws OutlineError when an edge is neither horizontal nor vertical or there are fewer than
// four vertices
std::vector<Cell> outlineToCells(std::span<const Vertex> outline);

// The outline's cells as a normalized Shape in grid coordinates (rows growing downward).
// throws OutlineError as outlineToCells
Shape shapeFromOutline(std::span<const Vertex> outline);

} // namespace solver
