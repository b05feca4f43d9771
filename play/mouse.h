// The work of the board's mouse handlers: pick a piece by the colour under the pointer, bring it
// to the top, turn, mirror, drag and snap it. Each returns whether the board must be repainted;
// the window does the repaint (and, for the release, clears Dragging after it).
#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/input.h"
#include "playstate.h"

// `pixel`: colour of the displayed pixel at (x, y).
bool pieceMouseDown(PlayState& state, MouseButton button, ShiftState shift, int x, int y, TColor pixel);
bool pieceMouseMove(PlayState& state, int x, int y);
// Snaps the selected piece (halves to even). Dragging is left true: the caller repaints first
// and then ends the drag with endDrag.
bool pieceMouseUp(PlayState& state, int x, int y);
void endDrag(PlayState& state);
