// The board's mouse handling on the real window, through Qt mouse events on PB1: picking by the
// displayed colour, turning and mirroring by the shift state, dragging and snapping, and what
// other buttons do during a drag.
#include "board_fixture.h"

#include "platform/paintbox.h"
#include "play/geometry.h"
#include "tests/play/shipped_pieces.h"
#include "tests/support/case_name.h"

#include <QTest>
#include <cmath>

namespace {

// Copies the vertices in stored order, so a list taken before a click can be compared after it.
// This is stricter than comparing cells: the same shape with its vertices shifted along the
// outline would count as different.
std::vector<TPoint32> outlineVertices(const PlayState& state, int piece)
{
    const auto span = OutlineOf(state.Pieces[size_t(piece)]);
    return {span.begin(), span.end()};
}

// Writes the cells in the container's own order, so equal sets give equal text, such as
// "(6,3)(7,3)".
std::string show(const BoardCells& cells)
{
    std::string out;
    for (const Cell& c : cells)
        out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return out;
}

// Compares as text so that a failure prints the coordinates of both sets. Both arguments have to
// be BoardCells, not outline cells.
#define EXPECT_CELLS(actual, expected) EXPECT_EQ(show(actual), show(expected))

} // namespace

// --- picking by colour -----------------------------------------------------------------------

class PickOnBoard : public BoardTest {
protected:
    // Drops piece 3 so that one of its cells lies on a cell of piece 2; returns that cell.
    Cell dropThreeOnTwo()
    {
        // Any cell of each piece will do, since the drag moves the whole piece by the difference
        // between the two. That difference is a whole number of cells, so the snap on release adds
        // nothing: from (3,9) to (7,4) is a drag of (4,-5) cells, or (112,-140) pixels.
        const Cell target = *placedNow(2).begin();
        const Cell from = *placedNow(3).begin();
        const QPoint grab = *visiblePointOf(3);
        drag(grab, grab + QPoint(target.x - from.x, target.y - from.y) * CellPixels);
        EXPECT_TRUE(placedNow(3).count(target));
        // The tests built on this helper need the overlap to show 3's colour, so the starting
        // picture is checked here and not only the positions.
        EXPECT_EQ(pixel(cellCentre(target.x, target.y)), state().Pieces[3].Color) << "3 lies on top";
        return target;
    }
};

// The piece that is hidden at the shared cell must keep even its vertex order, while the visible
// one makes a single turn.
TEST_F(PickOnBoard, WhereTwoPiecesOverlapThePressPicksTheVisibleOne)
{
    const Cell shared = dropThreeOnTwo();
    const auto twoBefore = outlineVertices(state(), 2);
    const auto threeCells = outlineCells(3);

    click(Qt::RightButton, cellCentre(shared.x, shared.y));

    EXPECT_EQ(state().SelectedPiece, 3);
    EXPECT_EQ(outlineCells(3), TurnedOnScreen(threeCells));
    EXPECT_EQ(outlineVertices(state(), 2), twoBefore);
}

TEST_F(PickOnBoard, ThePieceLaterInThePaintOrderIsTheVisibleOne)
{
    const Cell shared = dropThreeOnTwo();
    // A tiny drag of 2 brings it to the top and repaints; the release snaps it back in place.
    BoardCells twoOnly = placedNow(2);
    // Taking away the cells that 3 covers leaves cells where 2's own colour shows. A press on a
    // shared cell would pick 3 instead.
    for (const Cell& c : placedNow(3))
        twoOnly.erase(c);
    const QPoint grab = cellCentre(twoOnly.begin()->x, twoOnly.begin()->y);
    // 3 and 2 pixels are about 0.11 and 0.07 of a cell, so both coordinates round back to where
    // they were. What remains of the drag is the new paint order and the repaint.
    drag(grab, grab + QPoint(3, 2), 1);
    // Slots 1 to 12 run from the bottom to the top of the picture. Raising 2 to slot 12 moves 3,
    // which was on top, down to slot 11.
    EXPECT_EQ(state().DrawOrder[12], 2);
    EXPECT_EQ(state().DrawOrder[11], 3);
    const auto twoCells = outlineCells(2);

    click(Qt::RightButton, cellCentre(shared.x, shared.y));

    EXPECT_EQ(state().SelectedPiece, 2);
    EXPECT_EQ(outlineCells(2), TurnedOnScreen(twoCells));
}

// Splits a drag into its events to show when the order and the picture change: the press updates
// DrawOrder at once, and the picture follows with the first move.
TEST_F(PickOnBoard, LeftPressAloneRaisesThePieceButShowsItOnTopOnlyFromTheFirstMove)
{
    const Cell shared = dropThreeOnTwo();
    BoardCells twoOnly = placedNow(2);
    for (const Cell& c : placedNow(3))
        twoOnly.erase(c);
    const QPoint grab = cellCentre(twoOnly.begin()->x, twoOnly.begin()->y);
    const QImage before = displayed();

    press(Qt::LeftButton, grab);
    EXPECT_EQ(state().DrawOrder[12], 2);
    EXPECT_TRUE(displayed() == before) << "a left press does not paint";
    EXPECT_EQ(pixel(cellCentre(shared.x, shared.y)), state().Pieces[3].Color);

    // A move to the very point of the press shifts the piece by nothing but still repaints, so the
    // shared cell changes colour through the paint order alone.
    move(grab);
    EXPECT_EQ(pixel(cellCentre(shared.x, shared.y)), state().Pieces[2].Color);
    release(Qt::LeftButton, grab);
}

// Brings the paint order and the picture out of step on purpose, then presses where they disagree.
// Picking from DrawOrder would give 2 here; picking from the pixel gives 3.
TEST_F(PickOnBoard, PressReadsThePixelAsDisplayedNotAsTheOrderWouldPaintIt)
{
    const Cell shared = dropThreeOnTwo();
    BoardCells twoOnly = placedNow(2);
    for (const Cell& c : placedNow(3))
        twoOnly.erase(c);
    const QImage before = displayed();

    // A middle press brings 2 to the top of the order without painting...
    click(Qt::MiddleButton, cellCentre(twoOnly.begin()->x, twoOnly.begin()->y));
    EXPECT_EQ(state().SelectedPiece, 2);
    EXPECT_EQ(state().DrawOrder[12], 2);
    EXPECT_TRUE(displayed() == before) << "a middle press does not paint";
    // Nothing has turned 2 so far in this test, so its outline can still be compared with that of
    // the shipped piece.
    EXPECT_EQ(outlineCells(2), OutlineCells(OutlineOf(ShippedPiece(2)))) << "nor turn";

    // ...so the shared cell still shows 3, and 3 is what a press there picks.
    const auto threeCells = outlineCells(3);
    click(Qt::RightButton, cellCentre(shared.x, shared.y));
    EXPECT_EQ(state().SelectedPiece, 3);
    EXPECT_EQ(outlineCells(3), TurnedOnScreen(threeCells));
}

TEST_F(BoardTest, PressesOnAnOutlineTheGridAGreyCellOrTheBackgroundPickNothing)
{
    const TPiece& p = state().Pieces[2];
    // With piece 2 at (6, 3) this is pixel (196, 84): the vertex's image lies one cell to the
    // right of the position, at the same height.
    const QPoint outline(int(p.X) * CellPixels + CellPixels,
                         int(p.Y) * CellPixels); // the image of vertex (0, 0)
    ASSERT_EQ(pixel(outline), PieceFrame);
    // In the order of the test's name: the outline, a vertical grid line between two horizontal
    // ones, the top left grey cell of the figure, and the background.
    const QPoint points[] = {outline, {CellPixels * 14, CellPixels * 3 + 9}, cellCentre(18, 7), {600, 10}};
    for (const QPoint at : points) {
        // A piece number is planted before each press, so that a press which leaves SelectedPiece
        // alone cannot pass for one that sets it to 0.
        state().SelectedPiece = 5;
        click(Qt::MiddleButton, at);
        EXPECT_EQ(state().SelectedPiece, 0) << at.x() << "," << at.y();
    }
}

TEST_F(BoardTest, RightClickOnEmptySpaceChangesNothing)
{
    const QImage before = displayed();
    const auto order = state().DrawOrder;
    click(Qt::RightButton, cellCentre(20, 9)); // a grey figure cell
    click(Qt::RightButton, {700, 20}, Qt::ControlModifier);
    EXPECT_EQ(state().SelectedPiece, 0);
    EXPECT_EQ(state().DrawOrder, order);
    EXPECT_FALSE(state().Dragging);
    EXPECT_TRUE(displayed() == before);
    // Looks at all twelve outlines, so a turn or mirror applied to some other piece than the one
    // selected would show up as well.
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(outlineCells(k), OutlineCells(OutlineOf(ShippedPiece(k))));
}

// --- turning and mirroring -------------------------------------------------------------------

class EveryPieceOnBoard : public BoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryPieceOnBoard, FourRightClicksTurnClockwiseAndRestoreTheOutline)
{
    const int k = GetParam();
    // A copy, not a reference: the clicks change the piece in the state, and the end of the test
    // needs the old position and vertices.
    const TPiece start = state().Pieces[size_t(k)];
    CellSet expected = outlineCells(k);
    for (int i = 1; i <= 4; ++i) {
        // The point is looked up again for each click, because the turned outline may no longer
        // cover the previous one.
        click(Qt::RightButton, *visiblePointOf(k));
        expected = TurnedOnScreen(expected);
        // The upright I at the left edge reaches out of the box after its third turn.
        EXPECT_CELLS(displayedCellsOf(k), onScreen(PlacedCells(expected, int(start.X), int(start.Y))))
            << "turn " << i;
    }
    // Four quarter turns must bring each vertex back to its own slot, not merely cover the same
    // cells again.
    EXPECT_EQ(outlineVertices(state(), k),
              std::vector<TPoint32>(OutlineOf(start).begin(), OutlineOf(start).end()));
    EXPECT_EQ(state().Pieces[size_t(k)].X, start.X);
    EXPECT_EQ(state().Pieces[size_t(k)].Y, start.Y);
}

TEST_P(EveryPieceOnBoard, TwoCtrlRightClicksMirrorAndRestoreTheOutline)
{
    const int k = GetParam();
    const TPiece start = state().Pieces[size_t(k)];
    const CellSet startCells = outlineCells(k);

    click(Qt::RightButton, *visiblePointOf(k), Qt::ControlModifier);
    // The expected cells are not cut to the box here as they are in the turning test, so every
    // mirrored piece has to lie wholly on the board.
    EXPECT_CELLS(displayedCellsOf(k), PlacedCells(MirroredOnScreen(startCells), int(start.X), int(start.Y)));
    click(Qt::RightButton, *visiblePointOf(k), Qt::ControlModifier);
    EXPECT_CELLS(displayedCellsOf(k), PlacedCells(startCells, int(start.X), int(start.Y)));
    EXPECT_EQ(outlineVertices(state(), k),
              std::vector<TPoint32>(OutlineOf(start).begin(), OutlineOf(start).end()));
}

// The upper end of Range is left out, so this runs pieces 1 to 12 and skips the spare slot 0.
INSTANTIATE_TEST_SUITE_P(Pieces, EveryPieceOnBoard, ::testing::Range(1, 13),
                         [](const auto& info) { return "Piece" + std::to_string(info.param); });

// The outline expected after the whole gesture. Turned means one turn per right press, hence two
// for a double click. The order in MirroredThenTurned matters, as turning first and mirroring
// afterwards gives a different outline.
enum class Expect { Turned, Mirrored, MirroredThenTurned };

struct ShiftCase {
    const char* name;
    Qt::KeyboardModifiers keys;
    Qt::MouseButton alsoHeld; // pressed on the piece before the right press, NoButton for none
    bool doubleClick;
    Expect outline;
};

// googletest finds this function by its name and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ShiftCase& c, std::ostream* os)
{
    *os << c.name;
}

const ShiftCase ShiftCases[] = {
    {"RightAloneTurns", {}, Qt::NoButton, false, Expect::Turned},
    {"CtrlAloneMirrors", Qt::ControlModifier, Qt::NoButton, false, Expect::Mirrored},
    {"CtrlShiftTurns", Qt::ControlModifier | Qt::ShiftModifier, Qt::NoButton, false, Expect::Turned},
    {"CtrlAltTurns", Qt::ControlModifier | Qt::AltModifier, Qt::NoButton, false, Expect::Turned},
    {"ShiftAloneTurns", Qt::ShiftModifier, Qt::NoButton, false, Expect::Turned},
    {"AltAloneTurns", Qt::AltModifier, Qt::NoButton, false, Expect::Turned},
    {"CtrlWithLeftHeldTurns", Qt::ControlModifier, Qt::LeftButton, false, Expect::Turned},
    {"CtrlWithMiddleHeldTurns", Qt::ControlModifier, Qt::MiddleButton, false, Expect::Turned},
    // The first click of the double click mirrors; its second press carries the double-click
    // flag and turns.
    {"CtrlDoubleClickMirrorsThenTurns", Qt::ControlModifier, Qt::NoButton, true, Expect::MirroredThenTurned},
    {"PlainDoubleClickTurnsTwice", {}, Qt::NoButton, true, Expect::Turned},
};

class ShiftStateOnBoard : public BoardTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftStateOnBoard, MirrorsOnlyForCtrlAndRightAlone)
{
    const auto& c = GetParam();
    const int k = 7; // F: its turn, its mirror and both together all look different
    const TPiece start = state().Pieces[size_t(k)];
    const CellSet startCells = outlineCells(k);
    // Cell (-1, -1) of F, next to the point it turns about, stays covered by every turn and
    // mirror, so a double click hits the piece with both presses.
    const BoardCells fixedCell = PlacedCells({{-1, -1}}, int(start.X), int(start.Y));
    // Outline cell (-1, -1) falls on the board cell whose column and row are the piece's X and Y
    // themselves.
    const QPoint at = cellCentre(fixedCell.begin()->x, fixedCell.begin()->y);
    ASSERT_EQ(pixel(at), start.Color);

    // The other button goes down first so that the right press already finds it held. With the
    // left button this also starts a drag, which the release of the right button has to end.
    if (c.alsoHeld != Qt::NoButton)
        press(c.alsoHeld, at);
    // A double click is a full click followed by a second press. The release after the branches
    // completes either the single press or that second one.
    if (c.doubleClick) {
        click(Qt::RightButton, at, c.keys);
        secondPressOfDoubleClick(Qt::RightButton, at, c.keys);
    } else {
        press(Qt::RightButton, at, c.keys);
    }
    release(Qt::RightButton, at, c.keys);
    if (c.alsoHeld != Qt::NoButton)
        release(c.alsoHeld, at);

    CellSet expected;
    switch (c.outline) {
    case Expect::Turned:
        expected = c.doubleClick ? TurnedOnScreen(TurnedOnScreen(startCells)) : TurnedOnScreen(startCells);
        break;
    case Expect::Mirrored:
        expected = MirroredOnScreen(startCells);
        break;
    case Expect::MirroredThenTurned:
        expected = TurnedOnScreen(MirroredOnScreen(startCells));
        break;
    }
    // The state's outline and the picture are checked separately, so a piece that is turned but
    // not repainted fails on the second check.
    EXPECT_EQ(Picture(outlineCells(k)), Picture(expected));
    EXPECT_CELLS(displayedCellsOf(k), PlacedCells(expected, int(start.X), int(start.Y)));
    EXPECT_FALSE(state().Dragging);
}

INSTANTIATE_TEST_SUITE_P(States, ShiftStateOnBoard, ::testing::ValuesIn(ShiftCases), NameOfCase());

// --- dragging and snapping -------------------------------------------------------------------

struct SnapCase {
    const char* name;
    // Each pixel counts for 1/28 of a cell, added to the start position (6, 3).
    QPoint by; // pixels the pointer moves between press and release
    int snappedX, snappedY;
};

void PrintTo(const SnapCase& c, std::ostream* os)
{
    *os << c.name;
}

// Piece 2 starts at (6, 3); a move of 14 pixels is half a cell.
const SnapCase SnapCases[] = {
    {"HalfRightAndOneAndAHalfDownGoToEven", {14, 42}, 6, 4},
    {"OneAndAHalfRightAndHalfUpGoToEven", {42, -14}, 8, 2},
    {"HalfLeftGoesToEven", {-14, 0}, 6, 3},
    {"OneAndAHalfLeftGoesToEven", {-42, 0}, 4, 3},
    {"JustPastHalfGoesToNearest", {15, 41}, 7, 4},
    {"WholeCells", {28 * 5, 28 * 2}, 11, 5},
};

class SnapOnBoard : public BoardTest, public ::testing::WithParamInterface<SnapCase> {};

// The sum of start and offset is rounded, not the offset alone. For (14, 42) the piece stands at
// (6.5, 4.5) and drops to (6, 4); for (42, -14) it stands at (7.5, 2.5) and drops to (8, 2). With
// (15, 41) it is at about (6.54, 4.46), past the halves, and goes to (7, 4).
TEST_P(SnapOnBoard, DropSnapsToTheNearestCellHalvesToEven)
{
    const auto& c = GetParam();
    const CellSet cells = outlineCells(2);
    const QPoint grab = *visiblePointOf(2);

    // Press, move and release are sent one by one because the fractional position exists only
    // between the move and the release.
    press(Qt::LeftButton, grab);
    move(grab + c.by);
    EXPECT_DOUBLE_EQ(state().Pieces[2].X, 6 + c.by.x() / 28.0) << "unrounded while dragging";
    EXPECT_DOUBLE_EQ(state().Pieces[2].Y, 3 + c.by.y() / 28.0);
    release(Qt::LeftButton, grab + c.by);

    // Exact comparison is meant here: after the snap the coordinates are whole numbers, unlike the
    // fractions above, which allow for rounding error.
    EXPECT_EQ(state().Pieces[2].X, c.snappedX);
    EXPECT_EQ(state().Pieces[2].Y, c.snappedY);
    EXPECT_FALSE(state().Dragging);
    EXPECT_CELLS(displayedCellsOf(2), PlacedCells(cells, c.snappedX, c.snappedY));
}

INSTANTIATE_TEST_SUITE_P(Drops, SnapOnBoard, ::testing::ValuesIn(SnapCases), NameOfCase());

TEST_F(BoardTest, RightPressDuringADragTurnsTheDraggedPieceAndTheDragGoesOn)
{
    const CellSet cells = outlineCells(2);
    const QPoint grab = *visiblePointOf(2);
    // An offset of (89, 59) pixels, deliberately not whole cells, puts the piece at about (9.18,
    // 5.11). The later move by one more cell gives 10.18, so the drop lands on (10, 5).
    const QPoint there = grab + QPoint(3 * CellPixels + 5, 2 * CellPixels + 3);
    press(Qt::LeftButton, grab);
    move(there);

    press(Qt::RightButton, there); // the point grabbed is still under the pointer
    EXPECT_EQ(state().SelectedPiece, 2);
    EXPECT_EQ(outlineCells(2), TurnedOnScreen(cells));
    EXPECT_TRUE(state().Dragging);

    move(there + QPoint(CellPixels, 0));
    EXPECT_DOUBLE_EQ(state().Pieces[2].X, 6 + (4 * CellPixels + 5) / 28.0);
    release(Qt::RightButton, there + QPoint(CellPixels, 0));
    EXPECT_FALSE(state().Dragging) << "the right button's release ends the drag";
    EXPECT_EQ(state().Pieces[2].X, 10);
    EXPECT_EQ(state().Pieces[2].Y, 5);
    EXPECT_CELLS(displayedCellsOf(2), PlacedCells(TurnedOnScreen(cells), 10, 5));
    // The left button is still down at this point; its release comes after the drag has ended and
    // after the last check.
    release(Qt::LeftButton, there + QPoint(CellPixels, 0));
}

// A right press that hits nothing sets SelectedPiece to 0 while the drag is still on. The
// following moves and the snap then act on slot 0, and piece 2 keeps its fractional position.
TEST_F(BoardTest, RightPressOnNothingDuringADragLeavesTheDraggedPieceWhereItIs)
{
    const QPoint grab = *visiblePointOf(2);
    press(Qt::LeftButton, grab);
    move(grab + QPoint(400, 300));
    // 400 pixels are about 14.29 cells, so X is near 20.29 here. Being far from whole, it would
    // reveal a snap of piece 2 in the final comparison.
    const double x = state().Pieces[2].X;
    const QPoint nothing(850, 100); // white, right of the figure
    ASSERT_EQ(pixel(nothing), rgbColor(255, 255, 255));
    press(Qt::RightButton, nothing);
    EXPECT_EQ(state().SelectedPiece, 0);
    move(grab + QPoint(100, 100)); // moves the spare slot now
    release(Qt::RightButton, grab + QPoint(100, 100));
    release(Qt::LeftButton, grab + QPoint(100, 100));
    EXPECT_EQ(state().Pieces[2].X, x) << "stays unrounded where the drag left it";
    EXPECT_FALSE(state().Dragging);
}

class OtherButtonEndsDrag : public BoardTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(OtherButtonEndsDrag, ReleaseOfAnotherButtonSnapsAndEndsTheDrag)
{
    const Qt::MouseButton other = GetParam();
    const QPoint grab = *visiblePointOf(2);
    // (59, 24) pixels bring the piece to about (8.11, 3.86), so the snap to (8, 4) rounds one
    // coordinate down and the other up.
    const QPoint there = grab + QPoint(2 * CellPixels + 3, CellPixels - 4);
    press(Qt::LeftButton, grab);
    move(there);
    press(other, there); // hits the dragged piece again: the same offsets
    release(other, there);
    EXPECT_FALSE(state().Dragging);
    EXPECT_EQ(state().Pieces[2].X, 8);
    EXPECT_EQ(state().Pieces[2].Y, 4);

    // The left button is still down, but nothing moves until the next left press.
    const QImage snapped = displayed();
    move(there + QPoint(100, 100));
    release(Qt::LeftButton, there + QPoint(100, 100));
    EXPECT_EQ(state().Pieces[2].X, 8);
    EXPECT_TRUE(displayed() == snapped);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OtherButtonEndsDrag, ::testing::Values(Qt::MiddleButton, Qt::RightButton),
                         [](const auto& info) {
                             // Every button other than the middle one is called Right, and
                             // googletest wants unique names, so a further button in the list
                             // needs its own name here.
                             return info.param == Qt::MiddleButton ? "Middle" : "Right";
                         });

// A left press on empty space still starts a drag, with slot 0 as the piece being moved. That slot
// has no visible shape, so the picture has to stay the same through every move and the release.
TEST_F(BoardTest, DragBegunOnNoPieceMovesNothingVisible)
{
    const QImage before = displayed();
    const QPoint empty = cellCentre(20, 9);
    press(Qt::LeftButton, empty);
    EXPECT_TRUE(state().Dragging);
    for (int i = 1; i <= 5; ++i) {
        move(empty + QPoint(i * 37, -i * 23));
        EXPECT_TRUE(displayed() == before) << "move " << i;
    }
    release(Qt::LeftButton, empty + QPoint(5 * 37 + 3, -5 * 23));
    EXPECT_FALSE(state().Dragging);
    // A value equal to its own rounding is whole. The pointer travelled 188 pixels, which is no
    // whole number of cells.
    EXPECT_EQ(state().Pieces[0].X, std::nearbyint(state().Pieces[0].X)) << "the spare slot was snapped";
    EXPECT_TRUE(displayed() == before);
}

TEST_F(BoardTest, DragGoesOnOutsideTheBoxAndAPieceDroppedThereCannotBePickedAgain)
{
    const QPoint grab = *visiblePointOf(10);
    press(Qt::LeftButton, grab);
    move({-300, 200});
    move({-500, 900});
    // The position follows from the pointer's distance to the press, so the stop at (-300, 200)
    // leaves no trace. Had the grab been at x = 42, X would be 1 - 542/28, about -18.36, and the
    // drop would give -18.
    EXPECT_DOUBLE_EQ(state().Pieces[10].X, 1 + (-500.0 - grab.x()) / 28);
    release(Qt::LeftButton, {-500, 900});
    EXPECT_EQ(state().Pieces[10].X, std::nearbyint(1 + (-500.0 - grab.x()) / 28));
    EXPECT_TRUE(displayedCellsOf(10).empty());
    // Picking goes by the displayed colour, so a piece without a single pixel in the box offers no
    // point to press. Tests that use visiblePointOf without checking it rely on the piece being in
    // view.
    EXPECT_FALSE(visiblePointOf(10).has_value());
}
