#include "outline_picture.h"

#include <algorithm>
#include <climits>
#include <sstream>

CellSet OutlineCells(std::span<const TPoint32> outline)
{
    CellSet cells;
    if (outline.size() < 3)
        return cells;
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const auto& v : outline) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    for (int y = minY; y < maxY; ++y) {
        for (int x = minX; x < maxX; ++x) {
            // Cell centres sit on half units, never on a vertex or an edge of a grid outline.
            const double px = x + 0.5;
            const double py = y + 0.5;
            bool inside = false;
            for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                const TPoint32 a = outline[i];
                const TPoint32 b = outline[j];
                if ((a.y > py) != (b.y > py)) {
                    const double crossX = a.x + (py - a.y) * double(b.x - a.x) / double(b.y - a.y);
                    if (px < crossX)
                        inside = !inside;
                }
            }
            if (inside)
                cells.insert({x, y});
        }
    }
    return cells;
}

long long TwiceArea(std::span<const TPoint32> outline)
{
    long long sum = 0;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        sum += static_cast<long long>(outline[j].x) * outline[i].y
               - static_cast<long long>(outline[i].x) * outline[j].y;
    return sum;
}

bool RectilinearOutline(std::span<const TPoint32> outline)
{
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        if (outline[i].x != outline[j].x && outline[i].y != outline[j].y)
            return false;
    return true;
}

std::span<const TPoint32> OutlineOf(const TPiece& piece)
{
    const auto n = std::clamp<int32_t>(piece.VertexCount, 0, int32_t(piece.Vertices.size()));
    return {piece.Vertices.data(), size_t(n)};
}

std::string Picture(const CellSet& cells, int left, int top, int width, int height)
{
    std::string out;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c)
            out += cells.count({left + c, top - r}) ? '#' : '.';
        out += '\n';
    }
    return out;
}

CellSet CellsOfPicture(const std::string& picture, int left, int top)
{
    std::istringstream in(picture);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    while (!rows.empty() && rows.front().find_first_not_of(" \t") == std::string::npos)
        rows.erase(rows.begin());
    CellSet cells;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string row = rows[r].substr(std::min(rows[r].find_first_not_of(" \t"), rows[r].size()));
        for (size_t c = 0; c < row.size(); ++c)
            if (row[c] == '#')
                cells.insert({left + int(c), top - int(r)});
    }
    return cells;
}

std::string NormalisedPicture(const std::string& picture, int left, int top, int width, int height)
{
    return Picture(CellsOfPicture(picture, left, top), left, top, width, height);
}

CellSet Normalised(const CellSet& cells)
{
    if (cells.empty())
        return cells;
    int minX = INT_MAX, minY = INT_MAX;
    for (const auto& c : cells) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    CellSet out;
    for (const auto& c : cells)
        out.insert({c.x - minX, c.y - minY});
    return out;
}
