// The paint builds its image with the grid already in it instead of drawing the board on a
// white image; the pixels must be the very same, for every kind of board.
#include "shipped_pieces.h"

#include "play/board.h"
#include "tests/support/case_name.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void setFigure(PlayState& s, const std::vector<std::string>& rows)
{
    s.FigureRowCount = int32_t(rows.size());
    s.FigureWidth = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        s.FigureWidth = std::max(s.FigureWidth, int32_t(rows[r].size()));
        s.FigureRows[r + 1] = rows[r];
    }
}

struct BoardCase {
    const char* name;
    int width;
    int height;
    PlayState state;
};

void PrintTo(const BoardCase& c, std::ostream* os)
{
    *os << c.name;
}

PlayState designed()
{
    PlayState s = ShippedPlayState();
    setFigure(s, std::vector<std::string>(6, std::string(10, '#')));
    return s;
}

// Pieces on the figure, overlapping, off the grid, and across every edge.
PlayState moved(const std::vector<std::array<double, 2>>& places)
{
    PlayState s = designed();
    for (size_t k = 1; k <= places.size(); ++k) {
        s.Pieces[k].X = places[k - 1][0];
        s.Pieces[k].Y = places[k - 1][1];
    }
    std::swap(s.DrawOrder[1], s.DrawOrder[12]);
    return s;
}

PlayState small(int cellSize)
{
    PlayState s = ShippedPlayState();
    s.CellSize = cellSize;
    setFigure(s, {"##.#", "####", " ##"});
    return s;
}

PlayState ragged()
{
    PlayState s = ShippedPlayState();
    setFigure(s, {"#.##.#", "######", ".#..#.", "", "   ###", "#"});
    return s;
}

PlayState empty()
{
    return PlayState(); // before the first set-up: no figure, no pieces
}

const std::vector<BoardCase>& cases()
{
    static const std::vector<BoardCase> all = {
        {"designed board at the start of a figure", 979, 573, designed()},
        {"designed board in play", 979, 573,
         moved({{17, 12}, {18.5, 12}, {-1.6, 5}, {33.2, 4}, {20, 0.3}, {25, 21.3}})},
        // Edges of pieces on the image's edges, where the outline is drawn by QPainter.
        {"pieces on the edges", 979, 573, moved({{-2, 5}, {34, 8}, {20, 0}, {25, 22}})},
        {"before the first set up", 979, 573, empty()},
        {"a figure with gaps and ragged rows", 979, 573, ragged()},
        {"sizes that are multiples of the cell", 28 * 30, 28 * 20, designed()},
        {"small cells", 85, 13, small(6)},
        {"odd cells on an odd board", 301, 199, small(13)},
        {"a board of one pixel", 1, 1, small(6)},
    };
    return all;
}

class PaintBoardCase : public testing::TestWithParam<BoardCase> {};

TEST_P(PaintBoardCase, GivesThePixelsOfDrawBoard)
{
    const BoardCase& c = GetParam();
    Bitmap drawn(c.width, c.height);
    drawBoard(c.state, drawn);
    const Bitmap painted = paintBoard(c.state, c.width, c.height);
    ASSERT_EQ(painted.image().format(), QImage::Format_RGB32);
    EXPECT_TRUE(painted.image() == drawn.image());
    EXPECT_EQ(coverageTest(c.state, painted), coverageTest(c.state, drawn));
}

// A bitmap kept from one paint to the next holds the last board, or is of another size, or is
// still shown elsewhere: the next board comes out the same in each case, and a shared image is
// left as it was.
TEST_P(PaintBoardCase, SamePixelsInAKeptBitmap)
{
    const BoardCase& c = GetParam();
    const Bitmap fresh = paintBoard(c.state, c.width, c.height);
    Bitmap kept;
    paintBoard(designed(), kept, c.width, c.height); // another board of this size first
    paintBoard(c.state, kept, c.width, c.height);
    EXPECT_TRUE(kept.image() == fresh.image());

    Bitmap resized(c.width + 3, c.height + 2);
    paintBoard(c.state, resized, c.width, c.height);
    EXPECT_TRUE(resized.image() == fresh.image());

    Bitmap shared(c.width, c.height);
    const QImage shownElsewhere = shared.image();
    paintBoard(c.state, shared, c.width, c.height);
    EXPECT_TRUE(shared.image() == fresh.image());
    EXPECT_TRUE(shownElsewhere == Bitmap(c.width, c.height).image()) << "the shared copy changed";
}

INSTANTIATE_TEST_SUITE_P(Boards, PaintBoardCase, testing::ValuesIn(cases()), NameOfCase());

TEST(PaintBoard, DrawsAKeptBitmapInTheMemoryItHas)
{
    Bitmap kept;
    paintBoard(designed(), kept, 979, 573);
    const uchar* memory = kept.image().constBits();
    paintBoard(moved({{17, 12}, {18.5, 12}}), kept, 979, 573);
    EXPECT_EQ(kept.image().constBits(), memory);
    EXPECT_TRUE(kept.image() == paintBoard(moved({{17, 12}, {18.5, 12}}), 979, 573).image());
}

// The paint remembers each piece's rectangles from the last paint; a piece that changed in any
// way since then is drawn as it is now.
TEST(PaintBoard, APieceChangedSinceTheLastPaintIsDrawnAsItIsNow)
{
    struct Change {
        const char* what;
        void (*apply)(PlayState&);
    };
    const Change changes[] = {
        {"colour", [](PlayState& s) { s.Pieces[3].Color = 0x00FF00; }},
        {"one pixel to the right", [](PlayState& s) { s.Pieces[3].X += 1.0 / 28; }},
        {"turned",
         [](PlayState& s) {
             for (int v = 0; v < s.Pieces[3].VertexCount; ++v) {
                 TPoint32& p = s.Pieces[3].Vertices[size_t(v)];
                 p = {p.y, -p.x};
             }
         }},
        {"no outline any more", [](PlayState& s) { s.Pieces[3].VertexCount = 0; }},
    };
    for (const Change& change : changes) {
        const PlayState before = moved({{17, 12}, {18.5, 12}, {20, 9}});
        paintBoard(before, 979, 573);
        PlayState after = before;
        change.apply(after);
        Bitmap drawn(979, 573);
        drawBoard(after, drawn);
        EXPECT_TRUE(paintBoard(after, 979, 573).image() == drawn.image()) << change.what;
    }
}

// Piece 3 covers x 560 to 644 and y 196 to 280: remembered cut off by a narrower or a lower
// board, it must not stay so on the designed one.
TEST(PaintBoard, APieceOnABoardOfAnotherSizeIsDrawnForThatSize)
{
    const PlayState board = moved({{17, 12}, {18.5, 12}, {20, 9}});
    for (const auto [width, height] : {std::pair{600, 573}, std::pair{979, 250}}) {
        paintBoard(designed(), 979, 573); // piece 3 elsewhere
        paintBoard(board, width, height);
        Bitmap drawn(979, 573);
        drawBoard(board, drawn);
        EXPECT_TRUE(paintBoard(board, 979, 573).image() == drawn.image()) << width << " x " << height;
    }
}

TEST(PaintBoard, FailsLikeDrawBoardOnACellSizeOfZeroOrLess)
{
    for (const int size : {0, -28}) {
        PlayState s = designed();
        s.CellSize = size;
        Bitmap bitmap(979, 573);
        std::string drawError;
        std::string paintError;
        try {
            drawBoard(s, bitmap);
        } catch (const std::exception& e) {
            drawError = e.what();
        }
        try {
            paintBoard(s, 979, 573);
        } catch (const std::exception& e) {
            paintError = e.what();
        }
        EXPECT_FALSE(paintError.empty()) << size;
        EXPECT_EQ(paintError, drawError) << size;
    }
}

} // namespace
