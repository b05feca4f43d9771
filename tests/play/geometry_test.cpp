// Turning and mirroring outlines as the player sees them on screen, and the paint-order rewrite
// that brings a picked piece to the top.
#include "outline_picture.h"
#include "shipped_pieces.h"

#include "play/geometry.h"
#include "tests/support/case_name.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Returns a copy of its own, since turn and mirror change the list in place and the tests still
// need the start outline. Callers also pass the result of ShippedPlayState() directly, so a
// returned span could point into a state that is gone once the call ends.
std::vector<TPoint32> outlineOfPiece(const PlayState& state, int k)
{
    const auto span = OutlineOf(state.Pieces[size_t(k)]);
    return {span.begin(), span.end()};
}

// Compares covered cells, so the picture says nothing about vertex order or winding; the
// EveryShippedPiece tests look at those.
std::string pictureOf(const std::vector<TPoint32>& outline)
{
    return Picture(OutlineCells(outline));
}

// Pictures are in a fixed 6 x 6 window of cells x = -3..2, y = 2 down to -3, so they also show
// that both operations keep the outline's origin in place.
struct ShapeCase {
    const char* name;
    // Index into Pieces, where the shipped pieces sit at 1 to 12.
    int piece;
    const char* start;
    // Drawn from the start picture, as is the mirrored one: the two operations are tested apart,
    // not one after the other.
    const char* turned;
    const char* mirrored;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

// A quarter turn sends point (x, y) to (y, -x), so the cell with lower left corner (x, y) goes to
// (y, -x - 1). For P, cells (-1, 1) and (0, 1) in the top row go to (1, 0) and (1, -1), the
// right-hand column of the turned picture. A mirror sends cell x to -x - 1, so the foot of P at
// (-1, -1) goes to (0, -1).
const ShapeCase ShapeCases[] = {
    {"P", 2,
     R"(
        ......
        ..##..
        ..##..
        ..#...
        ......
        ......)",
     R"(
        ......
        ......
        ..###.
        ...##.
        ......
        ......)",
     R"(
        ......
        ..##..
        ..##..
        ...#..
        ......
        ......)"},
    {"F", 7,
     R"(
        ......
        ......
        ...##.
        ..##..
        ...#..
        ......)",
     R"(
        ......
        ......
        ..#...
        .###..
        ...#..
        ......)",
     R"(
        ......
        ......
        .##...
        ..##..
        ..#...
        ......)"},
    {"I", 10,
     R"(
        ...#..
        ...#..
        ...#..
        ...#..
        ...#..
        ......)",
     R"(
        ......
        ......
        ......
        .#####
        ......
        ......)",
     R"(
        ..#...
        ..#...
        ..#...
        ..#...
        ..#...
        ......)"},
};

class ShapeOnScreen : public ::testing::TestWithParam<ShapeCase> {};

// Checks the starting point of the two tests below: if a shipped outline changes, this one fails
// too and shows that the operations need not be at fault.
TEST_P(ShapeOnScreen, StartOutlineIsAsDrawn)
{
    const auto& c = GetParam();
    EXPECT_EQ(pictureOf(outlineOfPiece(ShippedPlayState(), c.piece)), NormalisedPicture(c.start));
}

TEST_P(ShapeOnScreen, TurnIsAQuarterTurnClockwise)
{
    const auto& c = GetParam();
    auto outline = outlineOfPiece(ShippedPlayState(), c.piece);
    turn(outline);
    EXPECT_EQ(pictureOf(outline), NormalisedPicture(c.turned));
}

TEST_P(ShapeOnScreen, MirrorFlipsLeftToRight)
{
    const auto& c = GetParam();
    auto outline = outlineOfPiece(ShippedPlayState(), c.piece);
    mirror(outline);
    EXPECT_EQ(pictureOf(outline), NormalisedPicture(c.mirrored));
}

INSTANTIATE_TEST_SUITE_P(Pieces, ShapeOnScreen, ::testing::ValuesIn(ShapeCases), NameOfCase());

class EveryShippedPiece : public ::testing::TestWithParam<int> {};

TEST_P(EveryShippedPiece, FourTurnsRestoreTheOutlineVertexForVertex)
{
    const auto start = outlineOfPiece(ShippedPlayState(), GetParam());
    auto outline = start;
    for (int i = 1; i <= 4; ++i) {
        turn(outline);
        // Still five cells after a turn: none may be lost, doubled or merged.
        EXPECT_EQ(OutlineCells(outline).size(), 5u) << "after turn " << i;
        EXPECT_EQ(TwiceArea(outline), TwiceArea(start)) << "a turn keeps the winding";
        EXPECT_TRUE(RectilinearOutline(outline));
        // A turn moves any vertex other than (0, 0), and so do two or three turns. Even the X
        // piece, whose shape looks unchanged, therefore has a different vertex list until the
        // fourth.
        if (i < 4) {
            EXPECT_NE(outline, start) << "the vertex list comes back only with the fourth turn";
        }
    }
    EXPECT_EQ(outline, start);
}

// Negating x without reordering the vertices makes the outline run the other way round, so the
// signed area changes sign while its size stays. Code that relies on one winding has to allow for
// mirrored pieces.
TEST_P(EveryShippedPiece, TwoMirrorsRestoreTheOutlineAndOneReversesTheWinding)
{
    const auto start = outlineOfPiece(ShippedPlayState(), GetParam());
    auto outline = start;
    mirror(outline);
    EXPECT_EQ(OutlineCells(outline).size(), 5u);
    EXPECT_EQ(TwiceArea(outline), -TwiceArea(start));
    mirror(outline);
    EXPECT_EQ(outline, start);
}

TEST_P(EveryShippedPiece, TurnAndMirrorKeepTheOriginVertexFixed)
{
    // Vertex (0, 0) is the point the piece turns about; an outline passing through it keeps it.
    auto outline = outlineOfPiece(ShippedPlayState(), GetParam());
    // Not each outline needs a vertex at the origin. Comparing with this flag also checks that
    // none arrives there when there was none before.
    const bool hadOrigin = std::find(outline.begin(), outline.end(), TPoint32{0, 0}) != outline.end();
    turn(outline);
    EXPECT_EQ(std::find(outline.begin(), outline.end(), TPoint32{0, 0}) != outline.end(), hadOrigin);
    // Works on the outline already turned, so this covers the two operations in sequence.
    mirror(outline);
    EXPECT_EQ(std::find(outline.begin(), outline.end(), TPoint32{0, 0}) != outline.end(), hadOrigin);
}

// Range leaves out its upper end, so this gives pieces 1 to 12.
INSTANTIATE_TEST_SUITE_P(Pieces, EveryShippedPiece, ::testing::Range(1, 13),
                         [](const auto& info) { return "Piece" + std::to_string(info.param); });

TEST(Turn, XPieceLooksTheSameAfterAQuarterTurn)
{
    auto outline = outlineOfPiece(ShippedPlayState(), 1);
    // No cell stays in place when turning about a vertex: cell (0, 0) goes to (0, -1). The cross
    // can therefore land elsewhere, and both sides are normalised before they are compared.
    const auto cells = Normalised(OutlineCells(outline));
    turn(outline);
    EXPECT_EQ(Normalised(OutlineCells(outline)), cells);
}

TEST(TurnAndMirror, ExtremeCoordinatesWrapInsteadOfOverflowing)
{
    // INT32_MIN has no positive counterpart, and negating it as a signed int is undefined
    // behaviour. The expected result is wrapping back to itself: (0, INT32_MIN) turns to
    // (INT32_MIN, 0), and the mirror's negated x is INT32_MIN again.
    std::vector<TPoint32> outline = {{INT32_MIN, 0}, {0, INT32_MIN}, {1, 1}};
    turn(outline);
    EXPECT_EQ(outline[1], (TPoint32{INT32_MIN, 0}));
    mirror(outline);
    EXPECT_EQ(outline[1].x, INT32_MIN);
}

TEST(TurnAndMirror, EmptyOutlineIsLeftAlone)
{
    std::vector<TPoint32> outline;
    turn(outline);
    mirror(outline);
    EXPECT_TRUE(outline.empty());
}

// Paint order: slots 1..12 as written, slot 12 painted last (on top).
using Order = std::array<int32_t, 12>;

struct MoveToTopCase {
    const char* name;
    // Counted from 0, so before[0] is slot 1 and before[11] is slot 12.
    Order before;
    // A piece number, not a slot: in ShuffledOthersKeepTheirOrder piece 9 lies in slot 5.
    int32_t k;
    Order after;
};

void PrintTo(const MoveToTopCase& c, std::ostream* os)
{
    *os << c.name;
}

// In ShuffledOthersKeepTheirOrder, piece 9 leaves slot 5, the seven numbers in slots 6 to 12 each
// move down one, and 9 is written to slot 12. The slots below the gap stay as they are.
const MoveToTopCase MoveCases[] = {
    {"TopPieceStaysPut",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     12,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"BottomPieceGoesOnTop",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     1,
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}},
    {"MiddlePieceLeavesAGapThatCloses",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     6,
     {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 6}},
    {"SecondFromTopSwapsWithTop",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     11,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11}},
    {"ShuffledOthersKeepTheirOrder",
     {5, 3, 12, 1, 9, 7, 2, 11, 4, 10, 6, 8},
     9,
     {5, 3, 12, 1, 7, 2, 11, 4, 10, 6, 8, 9}},
    {"ShuffledBottomGoesOnTop",
     {5, 3, 12, 1, 9, 7, 2, 11, 4, 10, 6, 8},
     5,
     {3, 12, 1, 9, 7, 2, 11, 4, 10, 6, 8, 5}},
    {"ShuffledTopStaysPut",
     {5, 3, 12, 1, 9, 7, 2, 11, 4, 10, 6, 8},
     8,
     {5, 3, 12, 1, 9, 7, 2, 11, 4, 10, 6, 8}},
    // Always twelve slots: a number not among them takes slot 12, and the old top drops out.
    {"NumberNotInTheOrderReplacesTheTop",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     13,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}},
    {"OrderBeforeTheFirstSetUp",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     4,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
};

class MoveToTopTable : public ::testing::TestWithParam<MoveToTopCase> {};

TEST_P(MoveToTopTable, RewritesExactlySlotsOneToTwelve)
{
    const auto& c = GetParam();
    std::array<int32_t, 26> drawOrder;
    drawOrder.fill(-7); // slot 0 and 13..25 must keep whatever they hold
    // Skips slot 0, because the paint order is counted from 1.
    std::copy(c.before.begin(), c.before.end(), drawOrder.begin() + 1);

    moveToTop(drawOrder, c.k);

    Order slots;
    std::copy(drawOrder.begin() + 1, drawOrder.begin() + 13, slots.begin());
    EXPECT_EQ(slots, c.after);
    EXPECT_EQ(drawOrder[0], -7);
    for (size_t i = 13; i < drawOrder.size(); ++i)
        EXPECT_EQ(drawOrder[i], -7) << "slot " << i;
}

INSTANTIATE_TEST_SUITE_P(Orders, MoveToTopTable, ::testing::ValuesIn(MoveCases), NameOfCase());

TEST(MoveToTop, EveryPieceOfEveryOrderKeepsAPermutation)
{
    // Starting from a rotated order, each piece in turn: always a permutation, k always on top.
    std::array<int32_t, 26> drawOrder{};
    // Gives 6, 7, ..., 12, 1, ..., 5: slot 1 holds 5 % 12 + 1 = 6, and slot 8 holds 12 % 12 + 1 =
    // 1.
    for (int s = 1; s <= 12; ++s)
        drawOrder[size_t(s)] = (s + 4) % 12 + 1;
    // The order is not reset between rounds, so each move starts from the result of the last one.
    for (int32_t k = 1; k <= 12; ++k) {
        moveToTop(drawOrder, k);
        // Indexed by piece number, hence 13 entries. A count of 0 means a lost piece and 2 a
        // doubled one.
        std::array<int, 13> seen{};
        for (int s = 1; s <= 12; ++s)
            ++seen[size_t(drawOrder[size_t(s)])];
        for (int p = 1; p <= 12; ++p)
            EXPECT_EQ(seen[size_t(p)], 1) << "piece " << p << " after moving " << k;
        EXPECT_EQ(drawOrder[12], k);
    }
}

} // namespace
