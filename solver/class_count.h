// Counting tilings once per class of the figure's symmetries, without visiting every tiling.
// One piece is laid first, in one placement of each orbit that the symmetries form on its
// placements; what remains is counted with the symmetries that keep that placement, again the
// same way, until none but the identity is left and a plain search counts. When the board is
// large enough to pay for threads, they share the plain searches (split further) and, past the
// first pieces, the breaking of symmetries too. A small count is done faster by one plain
// search that checks every tiling against the symmetries, so that is tried first, for a while.
#pragma once

#include "board.h"
#include "placements.h"

#include <cstdint>
#include <vector>

namespace solver {

struct ClassCount {
    uint64_t tilings = 0; // all tilings
    uint64_t classes = 0; // tilings counted once per class
};

// How a count spends its effort; the result does not depend on it.
struct CountPlan {
    // The most threads the count may use (1 = only the caller's).
    unsigned threads = 1;
    // About the most steps of the one plain search tried first (0 = none); where its progress
    // shows that it would take more, the count breaks the symmetries as above. The default was
    // measured over the symmetric figures of the catalogue and the benchmark's boards: 3 x 20
    // takes about 24,000 steps, and most figures this way does not suit are dropped within the
    // first 4,096; half as many steps lose the chess queen and king, twice as many slow down
    // the crown.
    uint64_t plainSteps = uint64_t(1) << 16;
};

// Counts the tilings of the cells outside `occupied` by the pieces in `freePieces`, and their
// classes under `group` (indices into board.symmetries(), the identity among them; every member
// must map `occupied` onto itself). The pieces' cells must add up to the empty cells.
ClassCount countClasses(const SearchBoard& board, const PlacementTable& table, uint64_t occupied,
                        uint32_t freePieces, const std::vector<int>& group, const CountPlan& plan);

// The same with the symmetries broken from the start.
inline ClassCount countClasses(const SearchBoard& board, const PlacementTable& table, uint64_t occupied,
                               uint32_t freePieces, const std::vector<int>& group, unsigned threads = 1)
{
    return countClasses(board, table, occupied, freePieces, group, CountPlan{threads, 0});
}

} // namespace solver
