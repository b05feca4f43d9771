// Quick proofs that a figure has no tiling, run before the search: a cell that no placement
// covers, or a separate part of the figure whose size no choice of pieces adds up to. Either
// would otherwise only show after the search had tried everything else.
#pragma once

#include "board.h"
#include "placements.h"

#include <vector>

namespace solver {

// False when the figure certainly has no tiling; true says nothing.
bool mayHaveTiling(const SearchBoard& board, const PlacementTable& table, const std::vector<Shape>& pieces);

} // namespace solver
