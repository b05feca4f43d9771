// Exact cover of a figure by a set of pieces, each used exactly once, turned and mirrored
// freely: one solution, or the number of all of them. Deterministic: the same input gives the
// same answer on every run.
#pragma once

#include "figure.h"
#include "geometry.h"
#include "solver_limits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solver {

// For each cell of Figure::cells (same order), the index of the piece covering it.
using Tiling = std::vector<int>;

struct SolutionCount {
    uint64_t tilings = 0;      // all distinct tilings
    uint64_t upToSymmetry = 0; // tilings counted once per class of the figure's symmetries
    int symmetries = 1;        // number of the eight plane symmetries that map the figure onto itself
};

// Every function here:
// throws SolverLimitError for a figure above 64 cells or more than 32 pieces,
// std::invalid_argument for a piece without cells.

// The first tiling the search meets, nullopt when there is none.
std::optional<Tiling> solveOne(const Figure& figure, const std::vector<Shape>& pieces);

SolutionCount countSolutions(const Figure& figure, const std::vector<Shape>& pieces);

// For the rows of a figure ('#' = cell, as in the catalogue): a grid of height = rows.size()
// rows of the longest row's width, holding at each cell the number of the piece covering it
// (1 for pieces[0], 2 for pieces[1], ...) and 0 where there is no cell; nullopt when the figure
// has no tiling.
std::optional<std::vector<std::vector<int>>> solveRows(const std::vector<std::string>& rows,
                                                       const std::vector<Shape>& pieces);

} // namespace solver
