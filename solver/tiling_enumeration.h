// Every tiling of a figure, for the completion index. The figure's symmetries do most of the
// work: one piece is laid first, in one placement of each class that the symmetries form on its
// placements, the rest is searched, and each tiling found is turned into all of its images.
#pragma once

#include "figure.h"
#include "geometry.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace solver {

// The tilings of `figure` by `pieces` as pieces.size() cell masks each (bit i = Figure::cells[i],
// mask k = the cells of piece k), one tiling after the other. Every tiling comes at least once;
// a tiling that a symmetry maps onto another found from the same placement may come more than
// once. nullopt when `cancel` became true during the search.
// throws SolverLimitError above 64 cells or 32 pieces, std::invalid_argument for a piece
// without cells
std::optional<std::vector<uint64_t>> enumerateTilings(const Figure& figure, const std::vector<Shape>& pieces,
                                                      const std::atomic<bool>* cancel = nullptr);

} // namespace solver
