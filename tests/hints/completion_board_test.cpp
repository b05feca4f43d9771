// The board as the completion solver reads it from the play state: which pieces count as
// placed, where the figure cells lie on the board, and a key that turning a piece leaves alone.
#include "piece_moves.h"

#include "play/geometry.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// With the designed board the 6 x 10 rectangle's top-left cell is board cell (18, 7).
constexpr int RectangleLeft = 18;
constexpr int RectangleTop = 7;

CellSet outlineOf(const PlayState& state, int k)
{
    return OutlineCells(OutlineOf(state.Pieces[size_t(k)]));
}

// Puts piece k, as it is turned now, with its bounding box's top-left on rectangle cell
// (col, row).
void putAt(PlayState& state, int k, int col, int row)
{
    const CellSet cells = outlineOf(state, k);
    int minX = INT_MAX, maxY = INT_MIN;
    for (const Cell& c : cells) {
        minX = std::min(minX, c.x);
        maxY = std::max(maxY, c.y);
    }
    state.Pieces[size_t(k)].X = RectangleLeft + col - minX - 1;
    state.Pieces[size_t(k)].Y = RectangleTop + row + maxY + 1;
}

std::vector<int> placedSlots(const PlayState& state)
{
    const std::optional<CompletionBoard> board = ReadCompletionBoard(state, 979, 573);
    EXPECT_TRUE(board.has_value());
    std::vector<int> found;
    if (board)
        for (const solver::LaidPiece& l : board->placed)
            found.push_back(l.piece + 1);
    return found;
}

struct PlacedCase {
    std::string name;
    std::function<void(PlayState&)> arrange;
    std::vector<int> placed; // slots
};

class Placed : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(Placed, CountsOnlyWholeOnFigureAndAlone)
{
    PlayState state = ShippedFigureState(FigureIndex("Rechteck 6 x 10"));
    GetParam().arrange(state);
    EXPECT_EQ(placedSlots(state), GetParam().placed);
}

// Piece 10 is the I, upright (1 x 5) at the start; piece 1 the X (3 x 3).
const PlacedCase PlacedCases[] = {
    {"start positions place nothing", [](PlayState&) {}, {}},
    {"a piece inside the figure", [](PlayState& s) { putAt(s, 10, 0, 0); }, {10}},
    {"half a cell off the lattice",
     [](PlayState& s) {
         putAt(s, 10, 0, 0);
         s.Pieces[10].X += 0.5;
     },
     {}},
    {"over the figure's bottom edge", [](PlayState& s) { putAt(s, 10, 6, 2); }, {}},
    {"above the figure's top row", [](PlayState& s) { putAt(s, 10, 0, -1); }, {}},
    {"two pieces on one cell are neither placed",
     [](PlayState& s) {
         putAt(s, 10, 0, 1);
         putAt(s, 1, 0, 0);
     },
     {}},
    {"two pieces side by side are both placed",
     [](PlayState& s) {
         putAt(s, 10, 0, 0);
         putAt(s, 1, 1, 0);
     },
     {1, 10}},
    {"on top of a piece off the figure",
     [](PlayState& s) {
         putAt(s, 10, 7, 2); // hangs over the bottom edge
         putAt(s, 1, 6, 1);
     },
     {1}},
};

INSTANTIATE_TEST_SUITE_P(Rectangle, Placed, ::testing::ValuesIn(PlacedCases), NameOfCase());

TEST(CompletionBoard, PlacedCellsAreTheBoardCellsShown)
{
    PlayState state = ShippedFigureState(FigureIndex("Rechteck 6 x 10"));
    putAt(state, 1, 3, 2);
    const std::optional<CompletionBoard> board = ReadCompletionBoard(state, 979, 573);
    ASSERT_TRUE(board && board->placed.size() == 1);
    BoardCells shown;
    for (const QPoint& p : board->boardCellsOf(board->placed[0].cells))
        shown.insert({p.x(), p.y()});
    const TPiece& x = state.Pieces[1];
    EXPECT_EQ(shown, PlacedCells(outlineOf(state, 1), int(x.X), int(x.Y)));
    EXPECT_EQ(board->boardCells.front(), QPoint(RectangleLeft, RectangleTop));
    EXPECT_EQ(board->boardCells.back(), QPoint(RectangleLeft + 9, RectangleTop + 5));
}

TEST(CompletionBoard, TurnsAndMirrorsKeepTheFigureKey)
{
    PlayState state = ShippedFigureState(FigureIndex("Rechteck 6 x 10"));
    const std::string before = ReadCompletionBoard(state, 979, 573)->figureKey;
    const std::string signature = BoardSignature(state);
    for (int k = 1; k <= 12; ++k) {
        TPiece& p = state.Pieces[size_t(k)];
        turn(std::span<TPoint32>(p.Vertices.data(), size_t(p.VertexCount)));
        if (k % 2 == 0)
            mirror(std::span<TPoint32>(p.Vertices.data(), size_t(p.VertexCount)));
    }
    EXPECT_EQ(ReadCompletionBoard(state, 979, 573)->figureKey, before);
    EXPECT_NE(BoardSignature(state), signature) << "the board itself did change";
}

TEST(CompletionBoard, OutlineNotOfWholeCellsIsNoBoard)
{
    PlayState state = ShippedFigureState(FigureIndex("Rechteck 6 x 10"));
    state.Pieces[3].Vertices[1] = {state.Pieces[3].Vertices[1].x + 1, state.Pieces[3].Vertices[1].y + 1};
    EXPECT_FALSE(ReadCompletionBoard(state, 979, 573).has_value());
}

} // namespace
