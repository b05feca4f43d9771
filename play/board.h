// Drawing the board off screen (grid, figure cells, pieces in paint order) and the coverage
// test that reads one pixel per figure cell back from the drawn image.
#pragma once

#include "platform/core/bitmap.h"
#include "playstate.h"

struct BoardGeometry {
    int32_t cx = 0;    // board centre column
    int32_t cy = 0;    // board centre row
    int32_t halfW = 0; // -(FigureWidth div 2)
    int32_t halfH = 0; // -(FigureRowCount div 2)
};

BoardGeometry computeBoardGeometry(const PlayState& state, int width, int height);

// Grid, figure and pieces into `bitmap` (which must be white, of the paint box's size).
void drawBoard(const PlayState& state, Bitmap& bitmap);

// A new image of the given size with the whole board in it: the pixels of drawBoard on a new
// white image, in fewer passes over memory. Throws as computeBoardGeometry, before any image
// exists.
Bitmap paintBoard(const PlayState& state, int width, int height);
// The same into `bitmap`, made width x height first where it is not: a bitmap kept from one
// paint to the next is drawn over in the memory it already has, which a new image of this size
// would first have to fault in page by page. Its old pixels do not matter.
void paintBoard(const PlayState& state, Bitmap& bitmap, int width, int height);

// Draws piece n (a slot of Pieces) with the current pen.
void DrawPiece(const PlayState& state, int n, Canvas& canvas);

// true when no figure cell's test point (5 pixels right of and below its top-left corner)
// reads BoardGrey; stops at the first uncovered cell.
bool coverageTest(const PlayState& state, const Bitmap& bitmap);
