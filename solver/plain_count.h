// A count by one plain search, each tiling it meets checked against the figure's symmetries.
// For a small count this is faster than breaking the symmetries first: a piece laid ahead of
// the scan makes the search cover the cells before it again for each of that piece's places,
// which on long narrow figures costs more than the symmetries save. The search gives up early
// when its progress shows that it would run long.
#pragma once

#include "board.h"
#include "class_count.h"
#include "placements.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace solver {

// The counts of countClasses (same arguments), or nothing when the search would take more than
// about `steps` steps (one step = one partial tiling met); it then stops after at most that many.
std::optional<ClassCount> countByPlainSearch(const SearchBoard& board, const PlacementTable& table,
                                             uint64_t occupied, uint32_t freePieces,
                                             const std::vector<int>& group, uint64_t steps);

} // namespace solver
