// Piece geometry: the quarter turn and the mirror of an outline, and moving a piece to the top
// of the paint order. Small pure functions over the play state's tables.
#pragma once

#include "playstate.h"

#include <span>

// (x, y) := (y, -x) for each vertex: a quarter turn clockwise on screen (y points up).
void turn(std::span<TPoint32> vertices);
// x := -x for each vertex: left to right on screen.
void mirror(std::span<TPoint32> vertices);

// Piece k goes to slot 12; the other eleven keep their order and close the gap. Always
// rewrites exactly slots 1..12.
void moveToTop(DrawOrderTable& drawOrder, int32_t k);
