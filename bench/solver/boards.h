// The boards and the piece set every solver benchmark works on: the classic rectangles and
// squares, with the pieces of the project's piece set.
#pragma once

#include "solver/geometry.h"

#include <string>
#include <vector>

const std::vector<solver::Shape>& benchPieces();

std::vector<std::string> rectangle(int width, int height);
std::vector<std::string> squareLessCentre();
// The square without its corners, and without one 2 x 2 corner (kept only by a diagonal
// mirror): counts checked against a search that visits and compares every tiling.
std::vector<std::string> squareLessCorners();
std::vector<std::string> squareLessOneCorner();
