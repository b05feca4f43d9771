// Pixel geometry of the off-screen image: the board's rectangles, lines and polygons land on
// exactly the pixels the drawing code counts on, and every colour reads back unchanged.
#include "platform/core/bitmap.h"
#include "tests/support/golden_pieces.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr TColor White = rgbColor(255, 255, 255);
constexpr TColor Black = rgbColor(0, 0, 0);
constexpr TColor BoardGrey = rgbColor(224, 224, 224);
constexpr TColor Maroon = rgbColor(128, 0, 0);

// '.' white, '#' black, 'o' board grey, 'm' maroon, '?' anything else.
std::vector<std::string> picture(const Bitmap& bitmap)
{
    // Colours are looked up by exact value. A shade that is slightly off, such as a blended edge,
    // becomes '?' and fails the comparison with the expected drawing.
    const std::map<TColor, char> legend = {{White, '.'}, {Black, '#'}, {BoardGrey, 'o'}, {Maroon, 'm'}};
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x) {
            const auto it = legend.find(bitmap.pixel(x, y));
            row.push_back(it == legend.end() ? '?' : it->second);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(Bitmap, IsWhiteWhenCreated)
{
    const Bitmap bitmap(7, 5);
    EXPECT_EQ(picture(bitmap), std::vector<std::string>(5, "......."));
}

TEST(Bitmap, ReadsInvalidOutside)
{
    const Bitmap bitmap(7, 5);
    // The first four points each lie one pixel beyond a different edge, the last far outside in
    // both directions.
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(7, 0), QPoint(0, 5), QPoint(-100, 200)})
        EXPECT_EQ(bitmap.pixel(p.x(), p.y()), ClrInvalid) << p.x() << "," << p.y();
    // The last pixel inside, at width - 1 and height - 1, must still read as a colour.
    EXPECT_EQ(bitmap.pixel(6, 4), White);
}

TEST(Canvas, RectangleExcludesRightAndBottomLimits)
{
    Bitmap bitmap(8, 6);
    {
        // The inner block ends the canvas's life before the bitmap is read, so the drawing is
        // finished by then. The other canvas tests keep the same order.
        Canvas canvas(bitmap.image());
        canvas.setPenColor(Maroon);
        canvas.setBrushColor(BoardGrey);
        // Limits 1, 1, 6, 5 cover columns 1 to 5 and rows 1 to 4. The outline takes the outermost
        // of these, which leaves 3 by 2 pixels for the brush.
        canvas.rectangle(1, 1, 6, 5);
    }
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                   "........",
                                   ".mmmmm..",
                                   ".mooom..",
                                   ".mooom..",
                                   ".mmmmm..",
                                   "........",
                               }));
}

TEST(Canvas, FigureCellRectangleOfTheBoard)
{
    // The first figure cell of the board: left/top 504/196, exclusive limits 533/225, so its
    // outline lies on the grid lines 504 and 532, 196 and 224.
    Bitmap bitmap(540, 230);
    {
        Canvas canvas(bitmap.image());
        canvas.setPenColor(Maroon);
        canvas.setBrushColor(BoardGrey);
        canvas.rectangle(504, 196, 533, 225);
    }
    // Follows both upright sides over their full height and looks one pixel further out on each
    // side. A rectangle one pixel too wide or shifted by one would fail here.
    for (int y = 196; y <= 224; ++y) {
        EXPECT_EQ(bitmap.pixel(504, y), Maroon) << y;
        EXPECT_EQ(bitmap.pixel(532, y), Maroon) << y;
        EXPECT_EQ(bitmap.pixel(533, y), White) << y;
        EXPECT_EQ(bitmap.pixel(503, y), White) << y;
    }
    // The same for the top and bottom sides, corners included.
    for (int x = 504; x <= 532; ++x) {
        EXPECT_EQ(bitmap.pixel(x, 196), Maroon) << x;
        EXPECT_EQ(bitmap.pixel(x, 224), Maroon) << x;
        EXPECT_EQ(bitmap.pixel(x, 225), White) << x;
        EXPECT_EQ(bitmap.pixel(x, 195), White) << x;
    }
    // The brush fills 27 by 27 pixels between the outlines. ASSERT stops at the first wrong one
    // instead of reporting up to 729.
    for (int y = 197; y <= 223; ++y)
        for (int x = 505; x <= 531; ++x)
            ASSERT_EQ(bitmap.pixel(x, y), BoardGrey) << x << "," << y;
    EXPECT_EQ(bitmap.pixel(509, 201), BoardGrey); // the coverage test point
}

TEST(Canvas, EmptyRectangleDrawsNothing)
{
    Bitmap bitmap(5, 5);
    {
        Canvas canvas(bitmap.image());
        canvas.setPenColor(Black);
        // Left equals right, so with the right limit excluded no column remains, even though the
        // height is 2.
        canvas.rectangle(2, 2, 2, 4);
        // Limits in reverse order count as empty too; they are not swapped into a valid rectangle.
        canvas.rectangle(3, 3, 1, 1);
    }
    EXPECT_EQ(picture(bitmap), std::vector<std::string>(5, "....."));
}

TEST(Canvas, LinesIncludeBothEndPoints)
{
    Bitmap bitmap(9, 5);
    {
        Canvas canvas(bitmap.image());
        canvas.setPenColor(Black);
        // A line from 1 to 6 colours six pixels, whereas a rectangle with those limits would cover
        // only five columns.
        canvas.line(1, 1, 6, 1);
        canvas.line(1, 2, 1, 4);
        // Both ends in one place still leave one pixel.
        canvas.line(8, 4, 8, 4);
    }
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                   ".........",
                                   ".######..",
                                   ".#.......",
                                   ".#.......",
                                   ".#......#",
                               }));
}

TEST(Canvas, GridLineBeyondTheImageCoversItsWholeLength)
{
    // The grid runs from -1 to H + 1: clipped, it still covers every row.
    Bitmap bitmap(3, 4);
    {
        Canvas canvas(bitmap.image());
        canvas.setPenColor(BoardGrey);
        // With a height of 4 the line runs from -1 to 5, and rows 0 to 3 must be coloured without
        // a gap at either end.
        canvas.line(1, -1, 1, 5);
    }
    EXPECT_EQ(picture(bitmap), std::vector<std::string>(4, ".o."));
}

TEST(Canvas, PolygonOutlinesItsVertexPixelsAndFillsInside)
{
    // An L of two cells of 3 pixels, outline on the vertex pixels as the pieces are drawn.
    Bitmap bitmap(9, 9);
    {
        Canvas canvas(bitmap.image());
        canvas.setPenColor(Black);
        canvas.setBrushColor(BoardGrey);
        // The points are the pixels of the outline itself, so the sides at 7 are drawn at 7, not
        // at 6 as a rectangle's exclusive limits would have it. Sides 3 apart leave two filled
        // pixels between them, as in ".#oo#".
        const QPoint points[] = {{1, 1}, {7, 1}, {7, 4}, {4, 4}, {4, 7}, {1, 7}};
        // The first point is not repeated; the polygon closes itself from (1, 7) back to (1, 1).
        canvas.polygon(points);
    }
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                   ".........",
                                   ".#######.",
                                   ".#ooooo#.",
                                   ".#ooooo#.",
                                   ".#oo####.",
                                   ".#oo#....",
                                   ".#oo#....",
                                   ".####....",
                                   ".........",
                               }));
}

TEST(Canvas, EveryBoardColourReadsBackExactly)
{
    std::vector<TColor> colours = {BoardGrey, Maroon};
    // The pieces' colours join the two board colours, so a colour added to the shipped pieces is
    // tested without a change here.
    for (const golden::Piece& piece : golden::ShippedPieces)
        colours.push_back(piece.colour());
    for (const TColor colour : colours) {
        // A new white image for each colour, so nothing left by the previous one can make a check
        // pass.
        Bitmap bitmap(30, 30);
        {
            Canvas canvas(bitmap.image());
            canvas.setPenColor(Black);
            canvas.setBrushColor(colour);
            // The outline runs at 0 and 28, so the fill covers 1 to 27 and pixel 29 stays
            // untouched.
            const QPoint points[] = {{0, 0}, {28, 0}, {28, 28}, {0, 28}};
            canvas.polygon(points);
        }
        // The same offset from the corner as the coverage test point on the board: 509 - 504 and
        // 201 - 196 are both 5.
        EXPECT_EQ(bitmap.pixel(5, 5), colour) << std::hex << colour;
        // 27, 28 and 29 step across the lower right corner: last filled pixel, outline, outside.
        EXPECT_EQ(bitmap.pixel(27, 27), colour) << std::hex << colour;
        EXPECT_EQ(bitmap.pixel(28, 28), Black) << std::hex << colour;
        EXPECT_EQ(bitmap.pixel(29, 29), White) << std::hex << colour;
    }
}

TEST(Colours, WindowsRgbHasRedInTheLowByte)
{
    EXPECT_EQ(rgbColor(0x12, 0x34, 0x56), 0x563412u);
    // 256 is 0x100 and leaves 0, -1 leaves 0xFF. Without the masking, 256 would spill from red
    // into green.
    EXPECT_EQ(rgbColor(256, -1, 0), 0x00FF00u); // components keep their low 8 bits
    // QRgb keeps red above green and blue, a TColor keeps it lowest, so the conversion has to swap
    // red and blue; three different components make a missed swap show.
    EXPECT_EQ(toTColor(qRgb(1, 2, 3)), rgbColor(1, 2, 3));
    EXPECT_EQ(toQColor(rgbColor(1, 2, 3)), QColor(1, 2, 3));
}

} // namespace
