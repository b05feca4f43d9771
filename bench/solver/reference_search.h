// The yardstick of the solver benchmarks: a small, plain exact-cover search written for them
// alone, the way such a counter is usually written (a character grid with a filled border,
// always the first empty cell in scan order, every orientation of every unused piece tried
// there). It counts all tilings and knows nothing of symmetry.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reference {

// A piece as its cells (column, row), in any order and position.
using Cells = std::vector<std::pair<int, int>>;

// The number of tilings of the figure ('#' = cell) by the pieces, each used exactly once.
uint64_t countTilings(const std::vector<std::string>& rows, const std::vector<Cells>& pieces);

} // namespace reference
