// The work behind the board's mouse handlers, on a play state without a window: picking by
// colour, what each button does, dragging and snapping.
#include "outline_picture.h"
#include "shipped_pieces.h"

#include "play/geometry.h"
#include "play/mouse.h"
#include "tests/support/case_name.h"
#include "tests/support/golden_pieces.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Order = std::array<int32_t, 12>;

// Copies slots 1 to 12; the end iterator at 13 is one past the last of them. Slot 0 and the slots
// above 12 are left out.
Order orderOf(const PlayState& state)
{
    Order o;
    std::copy(state.DrawOrder.begin() + 1, state.DrawOrder.begin() + 13, o.begin());
    return o;
}

std::vector<TPoint32> outlineOf(const PlayState& state, int k)
{
    const auto span = OutlineOf(state.Pieces[size_t(k)]);
    return {span.begin(), span.end()};
}

// Takes its argument by value, so the caller's outline stays as it was and the result can be used
// as an expected value.
std::vector<TPoint32> turned(std::vector<TPoint32> v)
{
    turn(v);
    return v;
}

std::vector<TPoint32> mirrored(std::vector<TPoint32> v)
{
    mirror(v);
    return v;
}

// The colour a press on piece k would read from the screen. Passing it to pieceMouseDown stands
// for a hit, whatever the coordinates.
TColor colourOf(const PlayState& state, int k)
{
    return state.Pieces[size_t(k)].Color;
}

// --- picking ---------------------------------------------------------------------------------

struct PickCase {
    const char* name;
    TColor pixel;
    // 0 means no piece; it is also the index of the spare slot.
    int32_t selected;
};

void PrintTo(const PickCase& c, std::ostream* os)
{
    *os << c.name;
}

// A match has to be exact. Grey and maroon pieces must not be confused with the board's grey or
// the cell frame, and blue 254 is one bit away from 255 and selects nothing.
const PickCase PickCases[] = {
    {"OliveIsPiece1", golden::shipped(1).colour(), 1},
    {"BlueIsPiece2", golden::shipped(2).colour(), 2},
    {"DarkGreyIsPiece5NotTheBoard", golden::shipped(5).colour(), 5},
    {"MaroonPieceIsPiece7", golden::shipped(7).colour(), 7},
    {"TealIsPiece12", golden::shipped(12).colour(), 12},
    {"WhiteBackground", rgbColor(255, 255, 255), 0},
    {"GridAndUncoveredCell", BoardGrey, 0},
    {"CellFrameIsNotPiece7", CellFrame, 0},
    {"PieceOutline", PieceFrame, 0},
    {"OutsideTheBox", ClrInvalid, 0},
    {"OneBitOffBlue", rgbColor(0, 0, 254), 0},
};

class PickByColour : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickByColour, SelectsThePieceOfExactlyThatColour)
{
    const auto& c = GetParam();
    PlayState state = ShippedPlayState();
    // Starts from a selection other than 0, so an expected 0 proves that a miss clears it.
    state.SelectedPiece = 3;
    // The middle button selects without turning the piece or starting a drag, which leaves picking
    // as the thing under test.
    pieceMouseDown(state, MouseButton::Middle, ssMiddle, 100, 100, c.pixel);
    EXPECT_EQ(state.SelectedPiece, c.selected);
}

INSTANTIATE_TEST_SUITE_P(Pixels, PickByColour, ::testing::ValuesIn(PickCases), NameOfCase());

// The offset is the pointer minus the piece's position in pixels, 28 times X. If X = 2.3 were
// rounded to 2 first, the offset would be 14 instead of 5.6, and the piece would jump at the first
// move.
TEST(PieceMouseDown, HitTakesUnroundedOffsetsAndBringsThePieceToTheTop)
{
    PlayState state = ShippedPlayState();
    state.Pieces[4].X = 2.3; // as a drag leaves it before the release
    state.Pieces[4].Y = -0.75;
    pieceMouseDown(state, MouseButton::Middle, ssMiddle, 70, 30, colourOf(state, 4));
    EXPECT_EQ(state.SelectedPiece, 4);
    EXPECT_DOUBLE_EQ(state.DragOffsetX, 70 - 28 * 2.3);  // 5.6
    EXPECT_DOUBLE_EQ(state.DragOffsetY, 30 + 28 * 0.75); // 51
    EXPECT_EQ(orderOf(state), (Order{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 4}));
}

TEST(PieceMouseDown, MissKeepsOffsetsAndOrderButClearsTheSelection)
{
    PlayState state = ShippedPlayState();
    state.SelectedPiece = 6;
    state.DragOffsetX = 12.5;
    state.DragOffsetY = -3.25;
    // An order unlike the shipped one, so that a reset would show as well as a raise.
    state.DrawOrder = {0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    pieceMouseDown(state, MouseButton::Left, ssLeft, 400, 300, BoardGrey);
    EXPECT_EQ(state.SelectedPiece, 0);
    EXPECT_EQ(state.DragOffsetX, 12.5);
    EXPECT_EQ(state.DragOffsetY, -3.25);
    EXPECT_EQ(orderOf(state), (Order{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// The search goes on after a match. Each matching piece is raised and sets the offsets in turn, so
// the last one decides: 300 - 28 * 10 = 20 comes from piece 9, where piece 3 would have given 272.
TEST(PieceMouseDown, EqualColoursAllMatchAndTheLastInTableOrderWins)
{
    PlayState state = ShippedPlayState();
    state.Pieces[9].Color = colourOf(state, 3);
    state.Pieces[3].X = 1;
    state.Pieces[9].X = 10;
    pieceMouseDown(state, MouseButton::Middle, ssMiddle, 300, 0, colourOf(state, 3));
    EXPECT_EQ(state.SelectedPiece, 9);
    EXPECT_DOUBLE_EQ(state.DragOffsetX, 300 - 280);
    // 3 went to the top first, then 9 above it.
    EXPECT_EQ(orderOf(state), (Order{1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 3, 9}));
}

TEST(PieceMouseDown, OnlySlotsOneToPieceCountTakePart)
{
    PlayState state = ShippedPlayState();
    state.Pieces[0].Color = rgbColor(10, 20, 30); // the spare
    // Slot 13 lies beyond the twelve pieces in use, so its colour must not be found.
    state.Pieces[13].Color = rgbColor(40, 50, 60);
    pieceMouseDown(state, MouseButton::Middle, ssMiddle, 0, 0, rgbColor(10, 20, 30));
    EXPECT_EQ(state.SelectedPiece, 0);
    pieceMouseDown(state, MouseButton::Middle, ssMiddle, 0, 0, rgbColor(40, 50, 60));
    EXPECT_EQ(state.SelectedPiece, 0);
    // With the count at 11 the same table entry 12 drops out, which shows that the limit is
    // PieceCount and not a fixed 12.
    state.PieceCount = 11;
    pieceMouseDown(state, MouseButton::Middle, ssMiddle, 0, 0, colourOf(state, 12));
    EXPECT_EQ(state.SelectedPiece, 0);
}

TEST(PieceMouseDown, BeforeTheFirstSetUpNothingIsHit)
{
    PlayState state; // no pieces read yet
    // Black is the colour value a zeroed table entry would have, so a search that ignored
    // PieceCount might take it for a hit.
    EXPECT_FALSE(pieceMouseDown(state, MouseButton::Right, ssRight, 5, 5, rgbColor(0, 0, 0)));
    EXPECT_EQ(state.SelectedPiece, 0);
    EXPECT_EQ(orderOf(state), Order{});
}

// --- what each button does -------------------------------------------------------------------

enum class Outline { Unchanged, Turned, Mirrored };

struct ButtonCase {
    const char* name;
    MouseButton button;
    // The state as the event carries it, usually including the pressed button itself.
    ShiftState shift;
    bool onPiece;
    // The expected return value of pieceMouseDown: whether the caller has to paint.
    bool repaint;
    bool dragging; // afterwards, starting from no drag
    Outline outline;
};

void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

// Mirroring needs a shift state of exactly Ctrl and the right button. One more key, another held
// button or a double click makes it a turn, and so does Ctrl without ssRight. A left press asks
// for no paint even though it raises the piece; the first pieceMouseMove of the drag asks for one.
const ButtonCase ButtonCases[] = {
    {"LeftOnPieceStartsADragWithoutPaint", MouseButton::Left, ssLeft, true, false, true, Outline::Unchanged},
    {"LeftOnNothingStillStartsADrag", MouseButton::Left, ssLeft, false, false, true, Outline::Unchanged},
    {"LeftWithCtrlJustDrags", MouseButton::Left, ssLeft | ssCtrl, true, false, true, Outline::Unchanged},
    {"MiddleOnPieceOnlySelects", MouseButton::Middle, ssMiddle, true, false, false, Outline::Unchanged},
    {"MiddleWithCtrlOnlySelects", MouseButton::Middle, ssMiddle | ssCtrl, true, false, false,
     Outline::Unchanged},
    {"RightOnNothingDoesNothing", MouseButton::Right, ssRight, false, false, false, Outline::Unchanged},
    {"CtrlRightOnNothingDoesNothing", MouseButton::Right, ssRight | ssCtrl, false, false, false,
     Outline::Unchanged},
    {"RightTurns", MouseButton::Right, ssRight, true, true, false, Outline::Turned},
    {"CtrlRightMirrors", MouseButton::Right, ssCtrl | ssRight, true, true, false, Outline::Mirrored},
    {"CtrlShiftRightTurns", MouseButton::Right, ssCtrl | ssShift | ssRight, true, true, false,
     Outline::Turned},
    {"CtrlAltRightTurns", MouseButton::Right, ssCtrl | ssAlt | ssRight, true, true, false, Outline::Turned},
    {"CtrlRightWithLeftHeldTurns", MouseButton::Right, ssCtrl | ssRight | ssLeft, true, true, false,
     Outline::Turned},
    {"CtrlRightWithMiddleHeldTurns", MouseButton::Right, ssCtrl | ssRight | ssMiddle, true, true, false,
     Outline::Turned},
    {"CtrlRightSecondPressOfDoubleClickTurns", MouseButton::Right, ssCtrl | ssRight | ssDouble, true, true,
     false, Outline::Turned},
    {"ShiftRightTurns", MouseButton::Right, ssShift | ssRight, true, true, false, Outline::Turned},
    {"AltRightTurns", MouseButton::Right, ssAlt | ssRight, true, true, false, Outline::Turned},
    {"CtrlWithoutTheRightButtonInTheStateTurns", MouseButton::Right, ssCtrl, true, true, false,
     Outline::Turned},
};

class ButtonTable : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonTable, PressFollowsButtonAndShiftState)
{
    const auto& c = GetParam();
    PlayState state = ShippedPlayState();
    const auto before = outlineOf(state, 8);
    // BoardGrey stands for a press beside the pieces.
    const TColor pixel = c.onPiece ? colourOf(state, 8) : BoardGrey;

    const bool repaint = pieceMouseDown(state, c.button, c.shift, 60, 290, pixel);

    EXPECT_EQ(repaint, c.repaint);
    EXPECT_EQ(state.Dragging, c.dragging);
    EXPECT_EQ(state.SelectedPiece, c.onPiece ? 8 : 0);
    const auto expected = c.outline == Outline::Turned     ? turned(before)
                          : c.outline == Outline::Mirrored ? mirrored(before)
                                                           : before;
    EXPECT_EQ(outlineOf(state, 8), expected);
    EXPECT_EQ(state.Pieces[8].X, 2) << "turn and mirror keep the position";
    EXPECT_EQ(state.Pieces[8].Y, 10);
    // On a miss the shipped order stays, with piece 12 on top.
    EXPECT_EQ(state.DrawOrder[12], c.onPiece ? 8 : 12);
}

INSTANTIATE_TEST_SUITE_P(Presses, ButtonTable, ::testing::ValuesIn(ButtonCases), NameOfCase());

// Only the left button starts a drag, and a press of another button must not end it. The first
// press here hits a piece and the second misses.
TEST(PieceMouseDown, RightAndMiddlePressesLeaveARunningDragRunning)
{
    PlayState state = ShippedPlayState();
    state.Dragging = true;
    pieceMouseDown(state, MouseButton::Right, ssRight | ssLeft, 0, 0, colourOf(state, 2));
    EXPECT_TRUE(state.Dragging);
    pieceMouseDown(state, MouseButton::Middle, ssMiddle | ssLeft, 0, 0, BoardGrey);
    EXPECT_TRUE(state.Dragging);
}

// --- dragging --------------------------------------------------------------------------------

TEST(PieceMouseMove, OutsideADragNothingMovesAndNothingIsPainted)
{
    PlayState state = ShippedPlayState();
    // Selects piece 2 but starts no drag, so the move that follows has a selected piece and must
    // still leave it alone.
    pieceMouseDown(state, MouseButton::Right, ssRight, 100, 100, colourOf(state, 2));
    EXPECT_FALSE(pieceMouseMove(state, 500, 500));
    EXPECT_EQ(state.Pieces[2].X, 6);
    EXPECT_EQ(state.Pieces[2].Y, 3);
}

// The press gives offsets 180 - 168 = 12 and 90 - 84 = 6. Moving to (200, 81) puts the piece at
// 188 / 28 and 75 / 28, which are the expected 6 + 20 / 28 and 3 - 9 / 28. Positions stay
// fractional until the release.
TEST(PieceMouseMove, KeepsThePressedPointUnderThePointerUnrounded)
{
    PlayState state = ShippedPlayState();
    pieceMouseDown(state, MouseButton::Left, ssLeft, 180, 90, colourOf(state, 2)); // piece 2 at (6, 3)
    EXPECT_TRUE(pieceMouseMove(state, 200, 81));
    EXPECT_DOUBLE_EQ(state.Pieces[2].X, 6 + 20.0 / 28);
    EXPECT_DOUBLE_EQ(state.Pieces[2].Y, 3 - 9.0 / 28);
    EXPECT_TRUE(pieceMouseMove(state, -1000, 5000)); // outside the box: the pointer is captured
    EXPECT_DOUBLE_EQ(state.Pieces[2].X, 6 + (-1180.0) / 28);
    EXPECT_DOUBLE_EQ(state.Pieces[2].Y, 3 + 4910.0 / 28);
}

TEST(PieceMouseMove, DragOnNoPieceMovesTheSpareSlotOnly)
{
    PlayState state = ShippedPlayState();
    // This press and release leave the offsets 12 and 6 behind. The release is at the pressed
    // point, so piece 2 snaps back to (6, 3).
    pieceMouseDown(state, MouseButton::Left, ssLeft, 180, 90, colourOf(state, 2));
    pieceMouseUp(state, 180, 90);
    endDrag(state);
    const PlayState before = state;
    // A miss sets the selection to 0 but still starts a drag, so the moves that follow write to
    // Pieces[0] and the real pieces stay put.
    pieceMouseDown(state, MouseButton::Left, ssLeft, 900, 10, rgbColor(255, 255, 255));
    EXPECT_TRUE(pieceMouseMove(state, 920, 66));
    // The offsets of the last hit (180 - 168, 90 - 84) apply to the spare.
    EXPECT_DOUBLE_EQ(state.Pieces[0].X, (920 - 12) / 28.0);
    EXPECT_DOUBLE_EQ(state.Pieces[0].Y, (66 - 6) / 28.0);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(state.Pieces[size_t(k)].X, before.Pieces[size_t(k)].X);
        EXPECT_EQ(state.Pieces[size_t(k)].Y, before.Pieces[size_t(k)].Y);
    }
}

struct SnapCase {
    const char* name;
    int x, y;
    // Written straight into the state, since a press would work them out from the piece's shipped
    // position.
    double offsetX, offsetY;
    int cellSize;
    double snappedX, snappedY;
};

void PrintTo(const SnapCase& c, std::ostream* os)
{
    *os << c.name;
}

// The position is (pointer - offset) / cell size, rounded to the nearest whole cell with ties to
// the even one. 70 / 28 = 2.5 gives 2 and 98 / 28 = 3.5 gives 4, while 71 / 28 = 2.54 gives 3. Far
// outside, -5000 / 28 = -178.57 gives -179: nothing is clamped to the board.
const SnapCase SnapCases[] = {
    {"TwoAndAHalfGoesDownToTwo", 70, 0, 0, 0, 28, 2, 0},
    {"ThreeAndAHalfGoesUpToFour", 98, 0, 0, 0, 28, 4, 0},
    {"MinusAHalfGoesToZero", -14, 0, 0, 0, 28, 0, 0},
    {"MinusOneAndAHalfGoesToMinusTwo", -42, 0, 0, 0, 28, -2, 0},
    {"JustAboveTheTieGoesUp", 71, 0, 0, 0, 28, 3, 0},
    {"JustBelowTheTieGoesDown", 69, 0, 0, 0, 28, 2, 0},
    {"AxesRoundEachByItself", 70, 98, 0, 0, 28, 2, 4},
    {"OffsetComesOffBeforeRounding", 80, 110, 10.0, 12.0, 28, 2, 4}, // 70 / 28, 98 / 28
    {"FractionalOffset", 80, 110, 9.5, 11.5, 28, 3, 4},              // 70.5 / 28, 98.5 / 28
    {"OtherCellSize", 50, 70, 0, 0, 20, 2, 4},
    {"FarOutsideTheBoard", -5000, 9000, 0, 0, 28, -179, 321},
};

class SnapTable : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTable, ReleaseSnapsHalfToEven)
{
    const auto& c = GetParam();
    PlayState state = ShippedPlayState();
    // The cell size has to come from the state: with 20, a pointer at 50 is a tie at 2.5, where 28
    // would give 1.79.
    state.CellSize = c.cellSize;
    state.SelectedPiece = 5;
    state.Dragging = true;
    state.DragOffsetX = c.offsetX;
    state.DragOffsetY = c.offsetY;
    EXPECT_TRUE(pieceMouseUp(state, c.x, c.y));
    EXPECT_EQ(state.Pieces[5].X, c.snappedX);
    EXPECT_EQ(state.Pieces[5].Y, c.snappedY);
    // -0.0 == 0.0 is true, so the comparison above can't tell the two apart and the sign bit is
    // checked by itself.
    if (c.snappedX == 0) {
        EXPECT_FALSE(std::signbit(state.Pieces[5].X)) << "a whole zero, not the -0 of rounding -0.5";
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, SnapTable, ::testing::ValuesIn(SnapCases), NameOfCase());

// The caller's order is pieceMouseUp, paint, endDrag: the drag flag is still set while the dropped
// piece is painted. The release at 200 gives 188 / 28 = 6.71, which snaps to 7.
TEST(PieceMouseUp, LeavesTheDragForTheCallerToEndAfterItsPaint)
{
    PlayState state = ShippedPlayState();
    pieceMouseDown(state, MouseButton::Left, ssLeft, 180, 90, colourOf(state, 2));
    EXPECT_TRUE(pieceMouseUp(state, 200, 90));
    EXPECT_TRUE(state.Dragging);
    endDrag(state);
    EXPECT_FALSE(state.Dragging);
    EXPECT_EQ(state.SelectedPiece, 2) << "a release does not reset the selection";
    // With the drag ended a second release does nothing, although piece 2 is still selected, and
    // it stays at 7.
    EXPECT_FALSE(pieceMouseUp(state, 400, 400));
    EXPECT_EQ(state.Pieces[2].X, 7);
}

TEST(PieceMouseUp, WithoutADragNothingSnaps)
{
    PlayState state = ShippedPlayState();
    state.SelectedPiece = 2;
    // A fractional position that would become 6 if the release rounded it without a drag.
    state.Pieces[2].X = 6.4;
    EXPECT_FALSE(pieceMouseUp(state, 0, 0));
    EXPECT_EQ(state.Pieces[2].X, 6.4);
}

TEST(PieceMouseDown, RightPressOnTheDraggedPieceTurnsItAndTheDragGoesOn)
{
    PlayState state = ShippedPlayState();
    const auto start = outlineOf(state, 2);
    pieceMouseDown(state, MouseButton::Left, ssLeft, 180, 90, colourOf(state, 2));
    pieceMouseMove(state, 190, 95); // piece at (178, 89) in pixels
    // The right press picks the piece anew and takes new offsets from where the drag has brought
    // it: 200 - 178 = 22 and 100 - 89 = 11. The drag then goes on from the new point, so the move
    // to 228 puts the piece at 228 - 22 = 206 pixels.
    EXPECT_TRUE(pieceMouseDown(state, MouseButton::Right, ssLeft | ssRight, 200, 100, colourOf(state, 2)));
    EXPECT_EQ(outlineOf(state, 2), turned(start));
    EXPECT_TRUE(state.Dragging);
    EXPECT_DOUBLE_EQ(state.DragOffsetX, 22);
    EXPECT_DOUBLE_EQ(state.DragOffsetY, 11);
    EXPECT_TRUE(pieceMouseMove(state, 228, 100));
    EXPECT_DOUBLE_EQ(state.Pieces[2].X, 206.0 / 28);
    EXPECT_DOUBLE_EQ(state.Pieces[2].Y, 89.0 / 28);
}

// The miss drops the selection but not the drag, so the later move and release act on the spare
// slot. Piece 2 keeps its last dragged position, 191 - 12 = 179 pixels or 6 + 11 / 28 cells,
// because the snap rounds the selected slot alone.
TEST(PieceMouseDown, RightPressOnNothingDuringADragLeavesThePieceWhereItWas)
{
    PlayState state = ShippedPlayState();
    pieceMouseDown(state, MouseButton::Left, ssLeft, 180, 90, colourOf(state, 2));
    pieceMouseMove(state, 191, 95);
    pieceMouseDown(state, MouseButton::Right, ssLeft | ssRight, 191, 95, BoardGrey);
    pieceMouseMove(state, 400, 400);
    pieceMouseUp(state, 400, 400);
    EXPECT_DOUBLE_EQ(state.Pieces[2].X, 6 + 11.0 / 28) << "stays unrounded";
    EXPECT_DOUBLE_EQ(state.Pieces[2].Y, 3 + 5.0 / 28);
    EXPECT_EQ(state.Pieces[0].X, 14); // 388 / 28 = 13.86
}

} // namespace
