// The board drawing and the coverage test on an off-screen image, without a window: centring,
// grid, figure cells whose outlines share the grid lines, pieces one cell right of their
// position with y pointing up, paint order, and the test points.
#include "play/board.h"
#include "tests/support/golden_pieces.h"

#include <QRect>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

constexpr TColor Red = rgbColor(255, 0, 0);
constexpr TColor Blue = rgbColor(0, 0, 255);
const TColor DarkGrey = golden::shipped(5).colour(); // close to the board's grey

// '.' white, '+' BoardGrey, 'M' maroon cell outline, '#' black piece outline, 'r' red, 'b' blue.
std::string picture(const Bitmap& bitmap, const QRect& region)
{
    const std::map<TColor, char> legend = {{rgbColor(255, 255, 255), '.'},
                                           {BoardGrey, '+'},
                                           {CellFrame, 'M'},
                                           {PieceFrame, '#'},
                                           {Red, 'r'},
                                           {Blue, 'b'}};
    std::ostringstream out;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        out << '\n';
        for (int x = region.left(); x <= region.right(); ++x) {
            const auto found = legend.find(bitmap.pixel(x, y));
            out << (found == legend.end() ? '?' : found->second);
        }
    }
    return out.str();
}

void setFigure(PlayState& s, std::vector<std::string> rows)
{
    s.FigureRowCount = int32_t(rows.size());
    s.FigureWidth = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        s.FigureWidth = std::max(s.FigureWidth, int32_t(rows[r].size()));
        s.FigureRows[r + 1] = rows[r];
    }
}

// A one-cell square piece in slot k at (x, y), painted in slot k of the paint order.
void addSquare(PlayState& s, int k, TColor colour, double x, double y)
{
    TPiece& p = s.Pieces[size_t(k)];
    p.Color = colour;
    p.VertexCount = 4;
    p.Vertices[0] = {0, 0};
    p.Vertices[1] = {0, 1};
    p.Vertices[2] = {1, 1};
    p.Vertices[3] = {1, 0};
    p.X = x;
    p.Y = y;
    s.PieceCount = std::max(s.PieceCount, int32_t(k));
    s.DrawOrder[size_t(k)] = k;
}

// A small board of 6-pixel cells: 85 x 13 pixels put the centre at column 13, row 1, so a
// figure of two cells in one row takes columns 12 and 13 of row 1 (x 72..84, y 6..12).
struct SmallBoard {
    PlayState state;
    SmallBoard()
    {
        state.CellSize = 6;
        setFigure(state, {"##"});
    }
    Bitmap paint() const
    {
        Bitmap bitmap(85, 13);
        drawBoard(state, bitmap);
        return bitmap;
    }
};

const QRect AroundTheFigure(66, 0, 19, 13);

PlayState designedBoard()
{
    PlayState s; // CellSize 28, as with the paint box at 979 x 573
    setFigure(s, std::vector<std::string>(6, std::string(10, '#')));
    return s;
}

} // namespace

TEST(BoardDrawing, FigureCellsShareTheirOutlinesOnTheGridLines)
{
    const SmallBoard board;
    EXPECT_EQ(picture(board.paint(), AroundTheFigure), R"(
+++++++++++++++++++
+.....+.....+.....+
+.....+.....+.....+
+.....+.....+.....+
+.....+.....+.....+
+.....+.....+.....+
++++++MMMMMMMMMMMMM
+.....M+++++M+++++M
+.....M+++++M+++++M
+.....M+++++M+++++M
+.....M+++++M+++++M
+.....M+++++M+++++M
++++++MMMMMMMMMMMMM)");
}

TEST(BoardDrawing, PieceLiesOneCellRightOfItsPositionWithYUp)
{
    SmallBoard board;
    // Outline (0,0) (0,1) (1,1) (1,0) at position (11, 2): x from 6 x (11 + 1) = 72, and the
    // outline rises from y = 6 x 2 = 12 to 6; this covers the figure's left cell exactly.
    addSquare(board.state, 1, Red, 11, 2);
    const Bitmap bitmap = board.paint();
    EXPECT_EQ(picture(bitmap, AroundTheFigure), R"(
+++++++++++++++++++
+.....+.....+.....+
+.....+.....+.....+
+.....+.....+.....+
+.....+.....+.....+
+.....+.....+.....+
++++++#######MMMMMM
+.....#rrrrr#+++++M
+.....#rrrrr#+++++M
+.....#rrrrr#+++++M
+.....#rrrrr#+++++M
+.....#rrrrr#+++++M
++++++#######MMMMMM)");
    EXPECT_FALSE(coverageTest(board.state, bitmap)); // the right cell is still grey
}

TEST(BoardDrawing, LaterInThePaintOrderIsOnTop)
{
    SmallBoard board;
    addSquare(board.state, 1, Red, 11, 2);
    addSquare(board.state, 2, Blue, 11, 2);
    EXPECT_EQ(board.paint().pixel(75, 9), Blue);
    std::swap(board.state.DrawOrder[1], board.state.DrawOrder[2]);
    EXPECT_EQ(board.paint().pixel(75, 9), Red);
}

TEST(BoardDrawing, PositionIsRoundedHalfToEvenInPixels)
{
    struct Row {
        double x;
        int left; // first outline column
    };
    // 6 x 11.25 = 67.5 -> 68; 6 x 11.75 = 70.5 -> 70; 6 x 11.4 = 68.4 -> 68.
    const Row rows[] = {{11.25, 74}, {11.75, 76}, {11.4, 74}};
    for (const Row& row : rows) {
        SmallBoard board;
        board.state.FigureRowCount = 0;
        addSquare(board.state, 1, Red, row.x, 2);
        const Bitmap bitmap = board.paint();
        EXPECT_EQ(bitmap.pixel(row.left, 9), PieceFrame) << row.x;
        EXPECT_NE(bitmap.pixel(row.left - 1, 9), PieceFrame) << row.x;
    }
}

TEST(BoardDrawing, PieceWithoutVerticesDrawsNothing)
{
    SmallBoard board;
    addSquare(board.state, 1, Red, 11, 2);
    board.state.Pieces[1].VertexCount = 0;
    const SmallBoard empty;
    EXPECT_EQ(picture(board.paint(), QRect(0, 0, 85, 13)), picture(empty.paint(), QRect(0, 0, 85, 13)));
}

TEST(CoverageTest, AnyPieceColourOrOutlineAtATestPointCounts)
{
    struct Row {
        const char* what;
        std::vector<std::pair<TColor, double>> pieces; // colour and x of a square at y = 2
        bool covered;
    };
    const Row rows[] = {
        {"nothing placed", {}, false},
        {"left cell only", {{Red, 11}}, false},
        {"right cell only", {{Red, 12}}, false},
        {"both cells", {{Red, 11}, {Blue, 12}}, true},
        {"the darker grey of piece 5", {{DarkGrey, 11}, {DarkGrey, 12}}, true},
        // Left edge at x = 71 + 6 = 77, the left cell's test point: the black outline counts.
        {"outline on the test point", {{Red, 71.0 / 6}, {Blue, 12}}, true},
        // Right edge at x = 64 + 12 = 76, one pixel short of it.
        {"ending just before the test point", {{Red, 64.0 / 6}, {Blue, 12}}, false},
    };
    for (const Row& row : rows) {
        SmallBoard board;
        int k = 0;
        for (const auto& [colour, x] : row.pieces)
            addSquare(board.state, ++k, colour, x, 2);
        EXPECT_EQ(coverageTest(board.state, board.paint()), row.covered) << row.what;
    }
}

TEST(CoverageTest, BoardWithoutFigureCountsAsCovered)
{
    const PlayState before; // before the first set-up: no rows, no pieces
    Bitmap bitmap(979, 573);
    drawBoard(before, bitmap);
    EXPECT_TRUE(coverageTest(before, bitmap));
}

TEST(BoardGeometry, CentresRightOfThePieceColumnsWithTiesToEven)
{
    struct Row {
        const char* what;
        int width, height, cellSize, figureWidth, figureRows;
        BoardGeometry expected;
    };
    const Row rows[] = {
        {"designed paint box (23.48, 10.23)", 979, 573, 28, 10, 6, {23, 10, -5, -3}},
        {"tie 23.5 goes to 24", 980, 573, 28, 10, 6, {24, 10, -5, -3}},
        {"tie 24.5 goes to 24", 1036, 573, 28, 10, 6, {24, 10, -5, -3}},
        {"just above the tie", 981, 573, 28, 10, 6, {24, 10, -5, -3}},
        {"row tie 10.5 goes to 10", 979, 588, 28, 10, 6, {23, 10, -5, -3}},
        {"row tie 11.5 goes to 12", 979, 644, 28, 10, 6, {23, 12, -5, -3}},
        {"odd extents 21 x 19", 979, 573, 28, 21, 19, {23, 10, -10, -9}},
        {"single cell", 979, 573, 28, 1, 1, {23, 10, 0, 0}},
        {"no figure", 979, 573, 28, 0, 0, {23, 10, 0, 0}},
        {"larger cells", 979, 600, 29, 10, 6, {23, 10, -5, -3}},
    };
    for (const Row& row : rows) {
        PlayState s;
        s.CellSize = row.cellSize;
        s.FigureWidth = row.figureWidth;
        s.FigureRowCount = row.figureRows;
        const BoardGeometry g = computeBoardGeometry(s, row.width, row.height);
        EXPECT_EQ(g.cx, row.expected.cx) << row.what;
        EXPECT_EQ(g.cy, row.expected.cy) << row.what;
        EXPECT_EQ(g.halfW, row.expected.halfW) << row.what;
        EXPECT_EQ(g.halfH, row.expected.halfH) << row.what;
    }
}

TEST(BoardDrawing, GridLinesLieOnEveryMultipleOfTheCellSize)
{
    const PlayState empty;
    Bitmap bitmap(979, 573);
    drawBoard(empty, bitmap);
    std::vector<int> columns;
    for (int x = 0; x < 979; ++x)
        if (bitmap.pixel(x, 5) == BoardGrey)
            columns.push_back(x);
    std::vector<int> rows;
    for (int y = 0; y < 573; ++y)
        if (bitmap.pixel(5, y) == BoardGrey)
            rows.push_back(y);
    ASSERT_EQ(columns.size(), 35u);
    ASSERT_EQ(rows.size(), 21u);
    for (size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(columns[i], int(i) * 28);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], int(i) * 28);
    // The lines run over the whole height and width.
    EXPECT_EQ(bitmap.pixel(952, 0), BoardGrey);
    EXPECT_EQ(bitmap.pixel(952, 572), BoardGrey);
    EXPECT_EQ(bitmap.pixel(978, 560), BoardGrey);
}

TEST(BoardDrawing, DesignedRectangleStandsAtColumnsEighteenToTwentySeven)
{
    const PlayState s = designedBoard();
    Bitmap bitmap(979, 573);
    drawBoard(s, bitmap);
    // First cell: (504, 196) up to the exclusive limits (533, 225).
    EXPECT_EQ(bitmap.pixel(504, 196), CellFrame);
    EXPECT_EQ(bitmap.pixel(532, 224), CellFrame);
    EXPECT_EQ(bitmap.pixel(509, 201), BoardGrey); // its test point
    EXPECT_EQ(bitmap.pixel(503, 210), rgbColor(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(510, 195), rgbColor(255, 255, 255));
    // Last cell, column 27 of row 12: its outline ends at 784 and 364.
    EXPECT_EQ(bitmap.pixel(784, 350), CellFrame);
    EXPECT_EQ(bitmap.pixel(785, 350), rgbColor(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(770, 364), CellFrame);
    EXPECT_EQ(bitmap.pixel(770, 365), rgbColor(255, 255, 255));
    EXPECT_FALSE(coverageTest(s, bitmap));
}

TEST(BoardDrawing, OddAndEvenWidthsSpanAroundTheCentreColumn)
{
    struct Row {
        int width;
        int first; // first and last column relative to cx = 23
        int last;
    };
    const Row rows[] = {{21, -10, 10}, {10, -5, 4}, {1, 0, 0}, {2, -1, 0}};
    for (const Row& row : rows) {
        PlayState s;
        setFigure(s, {std::string(size_t(row.width), '#')});
        Bitmap bitmap(979, 573);
        drawBoard(s, bitmap);
        const auto testPoint = [&](int column) { return bitmap.pixel((23 + column) * 28 + 5, 10 * 28 + 5); };
        EXPECT_EQ(testPoint(row.first), BoardGrey) << row.width;
        EXPECT_EQ(testPoint(row.last), BoardGrey) << row.width;
        EXPECT_NE(testPoint(row.first - 1), BoardGrey) << row.width;
        EXPECT_NE(testPoint(row.last + 1), BoardGrey) << row.width;
    }
}

TEST(BoardDrawing, OnlyHashesAreCellsAndShortRowsEndEarly)
{
    SmallBoard board;
    board.state.CellSize = 6;
    setFigure(board.state, {"#.", "x#", "#"});
    Bitmap bitmap(85, 31);
    drawBoard(board.state, bitmap);
    // cy = Round(31 / 12) = 3, halfH = -1: rows 1..3 at y 12, 18, 24; columns 12 and 13.
    EXPECT_EQ(bitmap.pixel(77, 17), BoardGrey);
    EXPECT_EQ(bitmap.pixel(83, 17), rgbColor(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(77, 23), rgbColor(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(83, 23), BoardGrey);
    EXPECT_EQ(bitmap.pixel(77, 29), BoardGrey);
    EXPECT_EQ(bitmap.pixel(83, 29), rgbColor(255, 255, 255));
}
