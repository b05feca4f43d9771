// A figure to cover, read from its rows of text: '#' is a cell, every other character a place
// without one. Row 0 is the top row, character 0 the left column.
#pragma once

#include "geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace solver {

struct Figure {
    int width = 0;  // length of the longest row
    int height = 0; // number of rows
    Shape cells;    // x = column, y = row, in row-major order
};

Figure parseFigure(const std::vector<std::string>& rows);

// A character of the rows that is neither '#' nor '.'; row and column count from 1.
struct ForeignCharacter {
    int row = 0;
    int column = 0;
    char character = 0;
};
std::optional<ForeignCharacter> findForeignCharacter(const std::vector<std::string>& rows);

// The transforms that map the figure's cells onto themselves (see symmetryGroup).
std::vector<Transform> figureSymmetries(const Figure& figure);

} // namespace solver
