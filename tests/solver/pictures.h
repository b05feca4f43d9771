// Test fixtures drawn as ASCII pictures: cell sets, the twelve pentominoes and figures.
#pragma once

#include "solver/geometry.h"

#include <string>
#include <vector>

namespace solver_test {

// The cells of a picture, '#' = cell, row 0 at the top (grid coordinates, y downward).
solver::Shape cellsOf(const std::vector<std::string>& rows);

// A picture of grid cells (y downward), one row per line, '#' and '.'; rows end with '\n'.
std::string pictureOf(const solver::Shape& cells);

// A picture of outline cells (y upward, as outlineToCells gives them): the highest row first.
std::string upwardPictureOf(const std::vector<solver::Cell>& cells);

// The twelve pentominoes F I L N P T U V W X Y Z, in that order, as the shipped set shows them.
std::vector<solver::Shape> pentominoes();

// height rows of width '#'.
std::vector<std::string> rectangle(int width, int height);

} // namespace solver_test
