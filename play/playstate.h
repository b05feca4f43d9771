// The play state shared by set-up, drawing, mouse handling and the clock, with the piece and
// figure tables it is built on. One object per main window, so every test starts afresh.
#pragma once

#include "data/catalogue.h"
#include "data/pieceset.h"

#include <array>
#include <cstdint>

// Colours of the board (Windows RGB values).
constexpr uint32_t BoardGrey = 0xE0E0E0;  // RGB 224,224,224: grid lines, uncovered cells
constexpr uint32_t CellFrame = 0x000080;  // RGB 128,0,0: maroon outline of figure cells
constexpr uint32_t PieceFrame = 0x000000; // black outline of pieces

constexpr int PaintOrderSlots = 12; // the design is for exactly twelve pieces
// DrawOrder has a slot for every slot of Pieces (0..25), though only 1..PaintOrderSlots are used.
constexpr int DrawOrderLength = PieceSlots;
using DrawOrderTable = std::array<int32_t, DrawOrderLength>;
// The cell size with the designed layout: the paint box is DesignedBoardHeight pixels high.
constexpr int32_t DesignedCellSize = 28;
constexpr int DesignedBoardHeight = 573;

struct PlayState : PieceTable, FigureTable {
    DrawOrderTable DrawOrder{}; // slots 1..12 hold piece numbers; 12 is painted last
    int32_t SelectedPiece = 0;  // piece hit by the last press, 0 = none
    bool Dragging = false;
    bool Solved = false;    // the last completed paint found every figure cell covered
    double StartTime = 0;   // clock start, in days
    double DragOffsetX = 0; // pixels: pointer minus CellSize x piece position, at the press
    double DragOffsetY = 0;
    int32_t CellSize = DesignedCellSize;
    bool HelpUsed = false; // a solution picture or a hint was used since the last set-up
};
