// The mouse wheel on the board: whole notches out of the wheel's angle deltas (fine-grained
// wheels and touchpads send parts of a notch), and the quarter turn of the piece under the
// pointer that each notch makes.
#pragma once

#include "platform/core/bitmap.h"
#include "playstate.h"

constexpr int WheelNotch = 120; // angle delta of one notch, in eighths of a degree

class WheelNotches {
public:
    // Adds a delta (positive = away from the user) and returns the whole notches it completes,
    // signed like the delta; the rest waits for the next delta of the same direction. A change
    // of direction drops what was left of the other.
    int Add(int delta);
    void Reset() { m_rest = 0; }

private:
    int m_rest = 0;
};

// One notch: picks the piece whose colour `pixel` is and brings it to the top, as a right
// press picks, then turns it a quarter turn, clockwise on screen when `clockwise`. Returns
// whether a piece was turned (the board must be repainted). Nothing during a drag.
bool PieceWheelTurn(PlayState& state, bool clockwise, int x, int y, TColor pixel);
