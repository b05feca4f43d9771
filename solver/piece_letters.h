// The usual letters of the twelve pentominoes (F I L N P T U V W X Y Z), recognised from a
// piece's cells in any orientation, for printing solutions that a person can read.
#pragma once

#include "geometry.h"

#include <vector>

namespace solver {

// The letter of the pentomino with these cells, 0 when they form none.
char pentominoLetter(const Shape& cells);

// One letter per piece when every piece is a different pentomino; empty otherwise.
std::vector<char> pentominoLetters(const std::vector<Shape>& pieces);

} // namespace solver
