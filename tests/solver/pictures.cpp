/*
 * Converts between ASCII pictures and lists of cells, so that tests can state and compare shapes
 * as text. pictureOf draws only the box around the cells, which drops their position;
 * upwardPictureOf relies on this when it mirrors the cells and hands them on. pentominoes sends
 * the pictures of the shipped pieces through cellsOf.
 */
#include "pictures.h"

#include "tests/support/golden_pieces.h"

#include <algorithm>
#include <sstream>

namespace solver_test {

solver::Shape cellsOf(const std::vector<std::string>& rows)
{
    solver::Shape cells;
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                cells.push_back({int(x), int(y)});
    return cells;
}

std::string pictureOf(const solver::Shape& cells)
{
    // Without cells minmax_element returns the end, which must not be dereferenced below.
    if (cells.empty())
        return "";
    const auto [minX, maxX] =
        std::minmax_element(cells.begin(), cells.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(cells.begin(), cells.end(), [](auto a, auto b) { return a.y < b.y; });
    std::string out;
    for (int y = minY->y; y <= maxY->y; ++y) {
        for (int x = minX->x; x <= maxX->x; ++x)
            out += std::find(cells.begin(), cells.end(), solver::Cell{x, y}) != cells.end() ? '#' : '.';
        out += '\n';
    }
    return out;
}

std::string upwardPictureOf(const std::vector<solver::Cell>& cells)
{
    solver::Shape flipped;
    // Negating y puts the highest row first: rows 0 and 1 become 0 and -1, and drawing starts at
    // -1.
    for (const solver::Cell& c : cells)
        flipped.push_back({c.x, -c.y});
    return pictureOf(flipped);
}

std::vector<solver::Shape> pentominoes()
{
    std::vector<solver::Shape> shapes;
    for (const char letter : std::string("FILNPTUVWXYZ")) {
        // The picture shows the piece as the screen does, top row first: grid rows as they are.
        std::istringstream picture(golden::shippedLetter(letter).picture);
        std::vector<std::string> rows;
        for (std::string row; std::getline(picture, row);)
            rows.push_back(row);
        shapes.push_back(cellsOf(rows));
    }
    return shapes;
}

std::vector<std::string> rectangle(int width, int height)
{
    return std::vector<std::string>(size_t(height), std::string(size_t(width), '#'));
}

} // namespace solver_test
