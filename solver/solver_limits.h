// What the solver can take: a figure of at most 64 cells (one bit each in a 64-bit mask) and
// at most 32 pieces (one bit each in a 32-bit set); more is reported as SolverLimitError.
#pragma once

#include "figure.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace solver {

constexpr int MaxFigureCells = 64;
constexpr int MaxPieceCount = 32;

class SolverLimitError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// throws SolverLimitError for more than 64 cells or more than 32 pieces
inline void checkLimits(const Figure& figure, const std::vector<Shape>& pieces)
{
    if (figure.cells.size() > MaxFigureCells)
        throw SolverLimitError("a figure of " + std::to_string(figure.cells.size())
                               + " cells is above the limit of " + std::to_string(MaxFigureCells));
    if (pieces.size() > MaxPieceCount)
        throw SolverLimitError(std::to_string(pieces.size()) + " pieces are above the limit of "
                               + std::to_string(MaxPieceCount));
}

} // namespace solver
