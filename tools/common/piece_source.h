// The pieces for the tools, read from a piece-set text by the game's own reader, so that the
// tools solve with exactly the pieces the game hands out.
#pragma once

#include "data/pieceset.h"
#include "solver/geometry.h"

#include <string>
#include <vector>

namespace tools {

// The piece table of the piece-set file at `path`, as the game reads it.
// throws InputError naming the file: unreadable, too large, or a text the game cannot read
PieceTable readPieceFile(const std::string& path);

// Each piece's cells, in the table's order (shapes[k - 1] for piece k).
// throws InputError naming `path` and the piece when an outline is not rectilinear
std::vector<solver::Shape> pieceShapes(const PieceTable& table, const std::string& path);

} // namespace tools
