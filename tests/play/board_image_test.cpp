// Composing the board's image row pattern by row pattern, with either kind of stores, against the
// plain way: every row of the grid first, then every rectangle over the whole image in order.
// Runs of every length around the eight pixels of a wide store, at both edges, overlapping,
// starting and ending together; widths whose rows fall on 32-byte blocks every row, every
// second, fourth and eighth row; grid lines of one colour and of several.
#include "play/boardimage.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr QRgb Grey = 0xFFE0E0E0;
constexpr QRgb White = 0xFFFFFFFF;

struct Rows {
    std::vector<QRgb> line;
    std::vector<QRgb> other;
};

// Dashed lines have a dark pixel on every vertical line, where a line of one colour has none.
Rows gridRows(int width, int period, bool dashed = false)
{
    Rows rows{std::vector<QRgb>(size_t(width), Grey), std::vector<QRgb>(size_t(width), White)};
    for (int x = 0; x < width; x += period) {
        rows.other[size_t(x)] = Grey;
        if (dashed)
            rows.line[size_t(x)] = 0xFF404040;
    }
    return rows;
}

QImage plainly(int width, int height, int period, const Rows& rows, const std::vector<PixelRect>& rects)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (y % period == 0 ? rows.line : rows.other)[size_t(x)]);
    for (const PixelRect& r : rects)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                image.setPixel(x, y, r.pixel);
    return image;
}

struct ComposeCase {
    const char* name;
    int width;
    int height;
    int period;
    std::vector<PixelRect> rects;
    bool dashed = false; // see gridRows
};

void PrintTo(const ComposeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs of 1 to 20 pixels starting at every offset of a wide store, one row each.
std::vector<PixelRect> everyRunLength()
{
    std::vector<PixelRect> rects;
    for (int n = 1; n <= 20; ++n)
        for (int left = 0; left < 8; ++left)
            rects.push_back({left + 3 * n, n * 8 + left, left + 3 * n + n, n * 8 + left + 1,
                             0xFF000000u + QRgb(n * 8 + left)});
    return rects;
}

const ComposeCase ComposeCases[] = {
    {"the designed board's size with no rectangles", 979, 573, 28, {}},
    {"runs of every length at every offset", 97, 180, 7, everyRunLength()},
    {"runs touching the left and right edges",
     61,
     20,
     6,
     {{0, 0, 61, 1, 0xFF0000FF},
      {53, 1, 61, 2, 0xFF00FF00},
      {0, 2, 9, 3, 0xFFFF0000},
      {57, 3, 61, 19, 0xFF008080},
      {0, 4, 7, 19, 0xFF800000},
      {60, 0, 61, 20, 0xFF000000}}},
    {"rectangles across bands, later ones on top",
     130,
     300,
     13,
     {{10, 20, 110, 280, 0xFFC6C6C6},
      {20, 60, 21, 250, 0xFF000000},
      {15, 63, 100, 66, 0xFFFF00FF},
      {0, 127, 130, 129, 0xFF00BEFF},
      {40, 100, 48, 220, 0xFF848400},
      {41, 101, 47, 219, 0xFFE0E0E0}}},
    {"rows narrower than a wide store", 5, 12, 3, {{1, 1, 4, 11, 0xFF0000FF}, {2, 0, 3, 12, 0xFF000000}}},
    {"a period longer than the image", 40, 30, 100, {{5, 5, 35, 25, 0xFF00FF00}}},
    // Rows of 144 and 168 bytes: their 32-byte blocks fall alike every second and every fourth row.
    {"rows alike every second row on blocks",
     36,
     50,
     9,
     {{3, 4, 33, 40, 0xFF0000FF}, {0, 20, 36, 21, 0xFF000000}}},
    {"rows alike every fourth row on blocks",
     42,
     70,
     10,
     {{7, 12, 8, 66, 0xFF000000}, {8, 12, 41, 66, 0xFF00FF00}}},
    {"rows narrower than one block of four stores", 20, 40, 6, {{2, 3, 19, 37, 0xFFFF0000}}},
    {"rectangles starting and ending on the same rows",
     120,
     90,
     14,
     {{10, 14, 60, 40, 0xFF0000FF},
      {30, 14, 90, 15, 0xFF000000},
      {50, 14, 70, 80, 0xFF00FF00},
      {0, 15, 120, 16, 0xFFFF0000},
      {20, 40, 100, 41, 0xFF000000},
      {5, 5, 5, 9, 0xFFFF00FF},
      {5, 5, 9, 5, 0xFFFF00FF},
      {20, 41, 100, 90, 0xFF808000},
      {60, 29, 61, 90, 0xFF000000},
      {0, 89, 120, 90, 0xFF0080FF}}},
    {"grid lines of more than one colour", 979, 120, 28, {{100, 28, 400, 57, 0xFF0000FF}}, true},
};

class ComposeBoard : public testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeBoard, GivesPlainPixelsEitherWay)
{
    const ComposeCase& c = GetParam();
    const Rows rows = gridRows(c.width, c.period, c.dashed);
    const QImage want = plainly(c.width, c.height, c.period, rows, c.rects);
    for (const BoardStores stores : {BoardStores::Portable, BoardStores::Wide}) {
        const Bitmap got =
            composeBoardImage(c.width, c.height, c.period, rows.line, rows.other, c.rects, stores);
        EXPECT_TRUE(got.image() == want) << (stores == BoardStores::Wide ? "wide" : "portable");
    }
}

INSTANTIATE_TEST_SUITE_P(Images, ComposeBoard, testing::ValuesIn(ComposeCases), NameOfCase());

TEST(ComposeBoard, EmptyImageIsNull)
{
    const Rows rows = gridRows(0, 28);
    EXPECT_TRUE(composeBoardImage(0, 10, 28, rows.line, rows.other, {}).image().isNull());
    EXPECT_TRUE(
        composeBoardImage(10, 0, 28, gridRows(10, 28).line, gridRows(10, 28).other, {}).image().isNull());
}

} // namespace
