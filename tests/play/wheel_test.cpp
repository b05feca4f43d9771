// The wheel without a window: whole notches out of angle deltas, and the quarter turn each
// notch makes of the piece whose colour is under the pointer.
#include "outline_picture.h"
#include "shipped_pieces.h"

#include "play/geometry.h"
#include "play/wheel.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// n - 1 zeros, then `last`.
std::vector<int> onlyTheLast(int n, int last)
{
    std::vector<int> v(size_t(n), 0);
    v.back() = last;
    return v;
}

struct NotchCase {
    const char* name;
    std::vector<int> deltas;
    std::vector<int> notches; // what each delta completes
};

const NotchCase kNotches[] = {
    {"one notch away", {120}, {1}},
    {"one notch towards", {-120}, {-1}},
    {"two notches at once", {240, -360}, {2, -3}},
    {"eighths of a notch add up", {15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 0, 0, 0, 0, 0, 1}},
    {"the rest carries to the next notch", {100, 100, 100}, {0, 1, 1}},
    {"a change of direction drops the rest", {90, -30, -90, 90, 30}, {0, 0, -1, 0, 1}},
    {"a touchpad sends many small deltas", std::vector<int>(30, 4), onlyTheLast(30, 1)},
};

class WheelNotchCount : public ::testing::TestWithParam<NotchCase> {};

TEST_P(WheelNotchCount, TurnsOncePerHundredAndTwentyUnits)
{
    WheelNotches wheel;
    std::vector<int> got;
    for (int delta : GetParam().deltas)
        got.push_back(wheel.Add(delta));
    EXPECT_EQ(got, GetParam().notches);
}

INSTANTIATE_TEST_SUITE_P(Deltas, WheelNotchCount, ::testing::ValuesIn(kNotches), NameOfCase());

TEST(WheelNotches, ResetDropsThePartOfANotch)
{
    WheelNotches wheel;
    wheel.Add(100);
    wheel.Reset();
    EXPECT_EQ(wheel.Add(100), 0);
}

std::vector<TPoint32> outlineOf(const PlayState& state, int k)
{
    const auto span = OutlineOf(state.Pieces[size_t(k)]);
    return {span.begin(), span.end()};
}

TEST(PieceWheelTurn, AwayTurnsClockwiseAsARightClickTowardsTurnsBack)
{
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        PlayState state = ShippedPlayState();
        const auto start = outlineOf(state, k);
        const TColor colour = state.Pieces[size_t(k)].Color;
        std::vector<TPoint32> turned = start;
        turn(turned);

        EXPECT_TRUE(PieceWheelTurn(state, true, 50, 60, colour));
        EXPECT_EQ(outlineOf(state, k), turned);
        EXPECT_TRUE(PieceWheelTurn(state, false, 50, 60, colour));
        EXPECT_EQ(outlineOf(state, k), start) << "back is the exact inverse, vertex for vertex";
        EXPECT_TRUE(PieceWheelTurn(state, false, 50, 60, colour));
        std::vector<TPoint32> back = start;
        for (int i = 0; i < 3; ++i)
            turn(back);
        EXPECT_EQ(outlineOf(state, k), back) << "back once = forward three times";
    }
}

TEST(PieceWheelTurn, PicksAndRaisesAsAPressDoes)
{
    PlayState state = ShippedPlayState();
    state.Pieces[5].X = 2;
    ASSERT_TRUE(PieceWheelTurn(state, true, 90, 40, state.Pieces[5].Color));
    EXPECT_EQ(state.SelectedPiece, 5);
    EXPECT_EQ(state.DrawOrder[12], 5);
    EXPECT_DOUBLE_EQ(state.DragOffsetX, 90 - 28 * 2);
    EXPECT_FALSE(state.Dragging);
}

TEST(PieceWheelTurn, NoPieceUnderThePointerOrADragTurnsNothing)
{
    PlayState state = ShippedPlayState();
    const PlayState untouched = state;
    EXPECT_FALSE(PieceWheelTurn(state, true, 400, 300, BoardGrey));
    EXPECT_EQ(state.DrawOrder, untouched.DrawOrder);

    state.Dragging = true;
    state.SelectedPiece = 3;
    EXPECT_FALSE(PieceWheelTurn(state, true, 50, 60, state.Pieces[8].Color));
    EXPECT_EQ(outlineOf(state, 8), outlineOf(untouched, 8));
    EXPECT_EQ(state.SelectedPiece, 3) << "the drag keeps its piece";
    EXPECT_EQ(state.DrawOrder, untouched.DrawOrder);
}

} // namespace
