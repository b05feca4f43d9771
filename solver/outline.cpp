#include "outline.h"

#include <algorithm>
#include <string>

namespace solver {

namespace {

std::string pointText(const Vertex& v)
{
    return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + ")";
}

} // namespace

std::vector<Cell> outlineToCells(std::span<const Vertex> outline)
{
    if (outline.size() < 4)
        throw OutlineError("an outline needs at least four corners, got " + std::to_string(outline.size()));

    int minX = outline[0].x, maxX = outline[0].x, minY = outline[0].y, maxY = outline[0].y;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vertex& a = outline[i];
        const Vertex& b = outline[(i + 1) % outline.size()];
        if (a.x != b.x && a.y != b.y)
            throw OutlineError("outline edge " + pointText(a) + " to " + pointText(b)
                               + " is neither horizontal nor vertical");
        minX = std::min(minX, a.x);
        maxX = std::max(maxX, a.x);
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
    }

    // A cell is inside when a ray from its centre to the right crosses the vertical edges an
    // odd number of times. Centres sit at half coordinates, so a ray never meets a corner.
    std::vector<Cell> cells;
    for (int y = minY; y < maxY; ++y) {
        for (int x = minX; x < maxX; ++x) {
            bool inside = false;
            for (size_t i = 0; i < outline.size(); ++i) {
                const Vertex& a = outline[i];
                const Vertex& b = outline[(i + 1) % outline.size()];
                if (a.x != b.x || a.x <= x)
                    continue;
                if (std::min(a.y, b.y) <= y && y < std::max(a.y, b.y))
                    inside = !inside;
            }
            if (inside)
                cells.push_back({x, y});
        }
    }
    return cells;
}

Shape shapeFromOutline(std::span<const Vertex> outline)
{
    Shape cells = outlineToCells(outline);
    for (Cell& c : cells)
        c.y = -c.y;
    return normalized(std::move(cells));
}

} // namespace solver
