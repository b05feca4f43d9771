// How a player gets a piece onto given board cells with the mouse: the mirrors and quarter
// turns it needs and the whole position to drop it at; and the figures of the built-in
// catalogue as the set-up reads them, for tests that need their boards without a window.
#pragma once

#include "platform/cell_outline.h"
#include "play/completion_board.h"
#include "tests/mouse/board_fixture.h"

#include <optional>
#include <string>

struct PieceMove {
    int mirrors = 0; // Ctrl+right clicks, done first
    int turns = 0;   // right clicks
    int x = 0;       // whole position to drop the piece at
    int y = 0;
};

// nullopt when the outline's shape is not that of `region`.
std::optional<PieceMove> MoveOnto(const CellSet& outlineCells, const BoardCells& region);

// Index of the figure named `name` in the built-in list; -1 when there is none.
int FigureIndex(const std::string& name);

// The play state that the set-up of figure `index` of the built-in list leaves.
PlayState ShippedFigureState(int index);

// The main window started with the status line off (whatever an earlier test left in the
// settings), with the moves of a player who takes hints.
class HintTest : public BoardTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects the figure in the list and sets it up with Enter.
    void setUpFigure(const std::string& name);
    // Ctrl+H, Ctrl+L, with the focus where it is, then waits until the answer is shown.
    void pressHint();
    void pressStatusLine();
    bool waitForAnswer();
    // The outlines over the board and what they cover.
    const std::vector<CellOutline>& outlines();
    static BoardCells cellsOf(const CellOutline& outline);
    // The slot of the piece with this colour, 0 for none.
    int pieceOfColour(const QColor& colour);
    // Mirrors and turns piece k by right clicks and drags it onto `region`.
    void moveOnto(int k, const BoardCells& region);
};
