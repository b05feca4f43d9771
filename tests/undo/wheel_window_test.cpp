// The wheel over the real board: a notch away turns the piece under the pointer as a right
// click does, a notch towards turns it back, parts of a notch add up, and each notch is one
// undo step.
#include "undo_fixture.h"

class WheelOnBoard : public UndoFixture {};

TEST_F(WheelOnBoard, ANotchAwayTurnsAsARightClickDoes)
{
    const QPoint p = *visiblePointOf(3);
    const CellSet start = outlineCells(3);
    wheel(p, 120);
    const BoardSeen byWheel = seen();
    EXPECT_EQ(outlineCells(3), TurnedOnScreen(start));
    EXPECT_EQ(state().DrawOrder[12], 3) << "brought to the top as a press brings it";
    EXPECT_EQ(state().SelectedPiece, 3);

    undo();
    click(Qt::RightButton, p);
    EXPECT_TRUE(seen() == byWheel) << "the same board as after a right click there";
}

TEST_F(WheelOnBoard, ANotchTowardsTurnsCounterClockwise)
{
    const QPoint p = *visiblePointOf(6);
    const CellSet start = outlineCells(6);
    wheel(p, -120);
    EXPECT_EQ(TurnedOnScreen(outlineCells(6)), start) << "one turn clockwise brings it back";
    wheel(p, 120);
    EXPECT_EQ(outlineCells(6), start);
}

TEST_F(WheelOnBoard, PartsOfANotchAddUpToOneTurn)
{
    const QPoint p = *visiblePointOf(12);
    const CellSet start = outlineCells(12);
    for (int i = 0; i < 7; ++i)
        wheel(p, 15);
    EXPECT_EQ(outlineCells(12), start) << "seven eighths of a notch turn nothing";
    wheel(p, 15);
    EXPECT_EQ(outlineCells(12), TurnedOnScreen(start));
}

TEST_F(WheelOnBoard, EachNotchIsOneUndoStep)
{
    // Two notches at once turn twice only where the pointer is still on the piece after the
    // first turn (a piece turns about a corner of one of its cells): find such a place.
    int piece = 0;
    QPoint p;
    for (int k = 1; k <= 12 && piece == 0; ++k) {
        p = *visiblePointOf(k);
        wheel(p, 120);
        if (pixel(p) == state().Pieces[size_t(k)].Color)
            piece = k;
        undo();
    }
    ASSERT_NE(piece, 0);
    const CellSet start = outlineCells(piece);
    const size_t before = steps();
    wheel(p, 240);
    EXPECT_EQ(steps(), before + 2);
    EXPECT_EQ(outlineCells(piece), TurnedOnScreen(TurnedOnScreen(start)));
    undo();
    EXPECT_EQ(outlineCells(piece), TurnedOnScreen(start));
    undo();
    EXPECT_EQ(outlineCells(piece), start);
}

TEST_F(WheelOnBoard, OverNoPieceNothingTurns)
{
    const BoardSeen before = seen();
    wheel(QPoint(850, 100), 120);
    EXPECT_TRUE(seen() == before);
}
