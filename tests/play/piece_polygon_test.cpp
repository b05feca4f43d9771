// The board's pieces are drawn by a rasteriser of their own for rectilinear polygons. These tests
// hold it against QPainter's aliased polygon with a cosmetic one-pixel pen, pixel for pixel: every
// shipped piece in every orientation at many places, partly outside the image on every side, at
// several cell sizes, plus the awkward outlines a rectilinear polygon can have.
#include "outline_picture.h"
#include "shipped_pieces.h"

#include "platform/core/bitmap.h"
#include "platform/core/rectilinear.h"
#include "play/geometry.h"
#include "tests/support/case_name.h"

#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

namespace {

constexpr TColor Black = rgbColor(0, 0, 0);
constexpr TColor White = rgbColor(255, 255, 255);

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// What the board drew before it had a path of its own: QPainter, aliased, cosmetic pen.
QImage byQPainter(int width, int height, const std::vector<QPoint>& points, TColor pen, TColor brush)
{
    QImage image = whiteImage(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(pen), 0));
    painter.setBrush(toQColor(brush));
    painter.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
    return image;
}

// Empty when both images are the same; else how many pixels differ and the first of them.
std::string difference(const QImage& got, const QImage& want)
{
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb g = got.pixel(x, y);
            const QRgb w = want.pixel(x, y);
            if (g == w)
                continue;
            if (count++ == 0)
                first << " first at (" << x << ", " << y << "): " << std::hex << g << " instead of " << w
                      << std::dec;
        }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ;" + first.str();
}

std::string describe(const std::vector<QPoint>& points)
{
    std::ostringstream out;
    for (const QPoint p : points)
        out << " (" << p.x() << ", " << p.y() << ")";
    return out.str();
}

// The board's own placement of an outline: one cell right of (ox, oy) in pixels, y turned down.
std::vector<QPoint> piecePoints(const std::vector<TPoint32>& outline, int size, int ox, int oy)
{
    std::vector<QPoint> points;
    for (const TPoint32& v : outline)
        points.emplace_back(ox + size * (v.x + 1), oy - size * v.y);
    return points;
}

// Orientation 0..7: up to three quarter turns, the upper four mirrored first, as the player gets
// them with right clicks and Ctrl+right clicks.
std::vector<TPoint32> oriented(const TPiece& piece, int orientation)
{
    const auto outline = OutlineOf(piece);
    std::vector<TPoint32> vertices(outline.begin(), outline.end());
    if (orientation >= 4)
        mirror(vertices);
    for (int t = 0; t < orientation % 4; ++t)
        turn(vertices);
    return vertices;
}

// The fast path's pixels against QPainter's, in two images of one size that are reused: nullopt
// when the fast path declined the outline, else empty when both agree or what differs.
class Referee {
public:
    Referee(int width, int height)
        : m_fast(width, height, QImage::Format_RGB32), m_want(width, height, QImage::Format_RGB32)
    {
    }

    std::optional<std::string> compare(const std::vector<QPoint>& points, TColor pen, TColor brush)
    {
        m_fast.fill(Qt::white);
        if (!drawRectilinearPolygon(m_fast, points, pen, brush))
            return std::nullopt;
        m_want.fill(Qt::white);
        {
            QPainter painter(&m_want);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(toQColor(pen), 0));
            painter.setBrush(toQColor(brush));
            painter.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
        }
        return m_fast == m_want ? std::string() : difference(m_fast, m_want);
    }

private:
    QImage m_fast;
    QImage m_want;
};

// The smallest rectangle holding every point (right and bottom included).
QRect extentOf(const std::vector<QPoint>& points)
{
    QRect extent(points.front(), points.front());
    for (const QPoint p : points)
        extent = extent.united(QRect(p, p));
    return extent;
}

// Offsets along one axis for an outline spanning low..high at offset 0 in an image of `size`
// pixels: a coarse sweep from wholly before the image to wholly after it and, when `nearEdges`,
// every offset that brings either end of the outline within two pixels of either edge.
std::vector<int> places(int low, int high, int size, int cellSize, bool nearEdges)
{
    std::vector<int> offsets;
    for (int o = -high - cellSize; o <= size - low + cellSize; o += cellSize * 3 / 4 + 1)
        offsets.push_back(o);
    if (nearEdges)
        for (const int edge : {0, size})
            for (int d = -2; d <= 2; ++d) {
                offsets.push_back(edge + d - low);
                offsets.push_back(edge + d - high);
            }
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

struct Board {
    int width;
    int height;
    int cellSize;
    bool nearEdges;
};

TEST(RectilinearPolygon, EveryShippedPieceInEveryOrientationAndPlaceAsQPainter)
{
    // Small images, so that the places put pieces across each edge and corner, wholly inside
    // and wholly outside; the designed cell size, and smaller, odd ones.
    const Board boards[] = {{150, 120, 28, true}, {61, 47, 6, false}, {97, 83, 13, false}};
    for (const Board& board : boards) {
        Referee referee(board.width, board.height);
        int cases = 0;
        int taken = 0;
        for (int k = 1; k <= 12; ++k) {
            const TPiece& piece = ShippedPiece(k);
            ASSERT_GT(piece.VertexCount, 0) << "piece " << k;
            for (int orientation = 0; orientation < 8; ++orientation) {
                const std::vector<TPoint32> outline = oriented(piece, orientation);
                const QRect extent = extentOf(piecePoints(outline, board.cellSize, 0, 0));
                for (const int ox :
                     places(extent.left(), extent.right(), board.width, board.cellSize, board.nearEdges))
                    for (const int oy : places(extent.top(), extent.bottom(), board.height, board.cellSize,
                                               board.nearEdges)) {
                        const std::vector<QPoint> points = piecePoints(outline, board.cellSize, ox, oy);
                        const std::optional<std::string> result = referee.compare(points, Black, piece.Color);
                        ++cases;
                        const QRect placed = extent.translated(ox, oy);
                        const bool unclipped = placed.left() >= 0 && placed.top() >= 0
                                               && placed.right() <= board.width
                                               && placed.bottom() <= board.height;
                        ASSERT_TRUE(result || !unclipped)
                            << "piece " << k << " inside the image took no fast path:" << describe(points);
                        if (!result)
                            continue;
                        ++taken;
                        ASSERT_EQ(*result, "")
                            << "piece " << k << ", orientation " << orientation << ", cell size "
                            << board.cellSize << ", at (" << ox << ", " << oy << "):" << describe(points);
                    }
            }
        }
        // QPainter keeps only a few alignments with the image's edges.
        EXPECT_GT(taken, cases / 2) << "cell size " << board.cellSize;
    }
}

struct OutlineCase {
    const char* name;
    std::vector<QPoint> points;
};

void PrintTo(const OutlineCase& c, std::ostream* os)
{
    *os << c.name;
}

// On a 40 x 30 image.
const OutlineCase OutlineCases[] = {
    {"square clockwise on screen", {{5, 5}, {20, 5}, {20, 20}, {5, 20}}},
    {"square anticlockwise on screen", {{5, 5}, {5, 20}, {20, 20}, {20, 5}}},
    {"two pixels high bar", {{3, 4}, {30, 4}, {30, 6}, {3, 6}}},
    {"two pixels wide bar", {{7, 2}, {9, 2}, {9, 27}, {7, 27}}},
    {"points in the middle of edges", {{4, 4}, {12, 4}, {25, 4}, {25, 18}, {25, 25}, {4, 25}}},
    {"edge folding back on itself", {{4, 4}, {30, 4}, {18, 4}, {18, 20}, {4, 20}}},
    {"self-crossing bow tie of two squares", {{2, 2}, {14, 2}, {14, 26}, {26, 26}, {26, 14}, {2, 14}}},
    {"frame with a hole, odd-even",
     {{2, 2}, {36, 2}, {36, 27}, {2, 27}, {2, 2}, {10, 2}, {10, 20}, {28, 20}, {28, 10}, {10, 10}, {10, 2}}},
    {"overlapping loops", {{3, 3}, {20, 3}, {20, 20}, {10, 20}, {10, 10}, {30, 10}, {30, 25}, {3, 25}}},
    {"on the image's right and bottom limits", {{20, 10}, {40, 10}, {40, 30}, {20, 30}}},
    {"two beyond the right and bottom limits", {{20, 10}, {42, 10}, {42, 32}, {20, 32}}},
    {"on the image's left and top edges", {{0, 0}, {15, 0}, {15, 12}, {0, 12}}},
    {"two above and left of the image", {{-2, -2}, {15, -2}, {15, 12}, {-2, 12}}},
    {"right edge on the second column", {{-30, 5}, {1, 5}, {1, 20}, {-30, 20}}},
    {"right edge on the second column, walked up", {{-30, 20}, {1, 20}, {1, 5}, {-30, 5}}},
    {"bottom edge on the second row", {{5, -30}, {20, -30}, {20, 1}, {5, 1}}},
    {"bottom edge on the second row, walked left", {{5, -30}, {5, 1}, {20, 1}, {20, -30}}},
    {"bottom edge on the second row, walked right", {{20, -30}, {20, 1}, {5, 1}, {5, -30}}},
    {"left edge on the last column", {{39, 5}, {70, 5}, {70, 20}, {39, 20}}},
    {"left edge on the last column, walked down", {{39, 20}, {70, 20}, {70, 5}, {39, 5}}},
    {"top edge on the last row", {{5, 29}, {20, 29}, {20, 60}, {5, 60}}},
    {"top edge on the last row, walked left", {{20, 29}, {5, 29}, {5, 60}, {20, 60}}},
    {"covering the whole image from far outside",
     {{-16384, -16384}, {16384, -16384}, {16384, 16384}, {-16384, 16384}}},
    {"long edges through the image", {{-16000, 8}, {16000, 8}, {16000, 22}, {-16000, 22}}},
    {"wholly outside", {{-50, -50}, {-10, -50}, {-10, -10}, {-50, -10}}},
    {"outside to the right and below", {{45, 35}, {90, 35}, {90, 80}, {45, 80}}},
    {"staircase", {{2, 2}, {8, 2}, {8, 8}, {14, 8}, {14, 14}, {20, 14}, {20, 20}, {2, 20}}},
};

class RectilinearOutline : public testing::TestWithParam<OutlineCase> {};

TEST_P(RectilinearOutline, DrawsWhatQPainterDraws)
{
    const std::vector<QPoint>& points = GetParam().points;
    const TColor pen = rgbColor(128, 0, 0);
    const TColor brush = rgbColor(0, 190, 255);
    Referee referee(40, 30);
    const std::optional<std::string> result = referee.compare(points, pen, brush);
    ASSERT_TRUE(result) << "no fast path";
    EXPECT_EQ(*result, "") << describe(points);
}

INSTANTIATE_TEST_SUITE_P(Outlines, RectilinearOutline, testing::ValuesIn(OutlineCases), NameOfCase());

struct DeclinedCase {
    const char* name;
    std::vector<QPoint> points;
    QImage::Format format;
};

void PrintTo(const DeclinedCase& c, std::ostream* os)
{
    *os << c.name;
}

const DeclinedCase DeclinedCases[] = {
    {"an oblique edge", {{5, 5}, {20, 5}, {5, 20}}, QImage::Format_RGB32},
    {"an oblique closing edge", {{5, 5}, {20, 5}, {20, 20}, {6, 20}}, QImage::Format_RGB32},
    {"two points", {{5, 5}, {20, 5}}, QImage::Format_RGB32},
    {"no area", {{5, 5}, {20, 5}, {12, 5}}, QImage::Format_RGB32},
    {"a coordinate beyond the limit", {{5, 5}, {16385, 5}, {16385, 20}, {5, 20}}, QImage::Format_RGB32},
    {"a repeated vertex", {{5, 5}, {20, 5}, {20, 5}, {20, 20}, {5, 20}}, QImage::Format_RGB32},
    {"the first vertex repeated at the end",
     {{5, 5}, {20, 5}, {20, 20}, {5, 20}, {5, 5}},
     QImage::Format_RGB32},
    {"an edge of one pixel", {{3, 4}, {30, 4}, {30, 5}, {3, 5}}, QImage::Format_RGB32},
    {"an edge clipped to one pixel", {{-30, 5}, {0, 5}, {0, 20}, {-30, 20}}, QImage::Format_RGB32},
    {"a vertex just right of the image", {{20, 10}, {41, 10}, {41, 20}, {20, 20}}, QImage::Format_RGB32},
    {"a vertex just below the image", {{20, 10}, {30, 10}, {30, 31}, {20, 31}}, QImage::Format_RGB32},
    {"a vertex just left of and above the image",
     {{-1, -1}, {15, -1}, {15, 12}, {-1, 12}},
     QImage::Format_RGB32},
    {"a 16-bit image", {{5, 5}, {20, 5}, {20, 20}, {5, 20}}, QImage::Format_RGB16},
};

class DeclinedOutline : public testing::TestWithParam<DeclinedCase> {};

TEST_P(DeclinedOutline, IsLeftToTheCanvasAndQPainter)
{
    const DeclinedCase& c = GetParam();
    const TColor pen = Black;
    const TColor brush = rgbColor(255, 0, 0);
    QImage untouched(40, 30, c.format);
    untouched.fill(Qt::white);
    QImage image = untouched.copy();
    EXPECT_FALSE(drawRectilinearPolygon(image, c.points, pen, brush));
    EXPECT_EQ(image, untouched);

    // The canvas still draws it, through QPainter.
    QImage canvasImage = whiteImage(40, 30);
    {
        Canvas canvas(canvasImage);
        canvas.setPenColor(pen);
        canvas.setBrushColor(brush);
        canvas.polygon(c.points);
    }
    EXPECT_EQ(difference(canvasImage, byQPainter(40, 30, c.points, pen, brush)), "");
}

INSTANTIATE_TEST_SUITE_P(Outlines, DeclinedOutline, testing::ValuesIn(DeclinedCases), NameOfCase());

// A closed outline of 2 n vertices through n x and n y values, each edge horizontal or
// vertical: (x0, y0) (x1, y0) (x1, y1) (x2, y1) ... (x0, yn-1). Values come from all around the
// image and, half of the time, from the few lines next to its edges where clipping decides.
std::vector<QPoint> randomOutline(std::mt19937& random, int width, int height)
{
    const auto value = [&](int size) {
        const int nearEdges[] = {-3, -2, -1, 0, 1, 2, size - 2, size - 1, size, size + 1, size + 2, size + 3};
        if (random() % 2 == 0)
            return nearEdges[random() % std::size(nearEdges)];
        return int(random() % unsigned(size + 80)) - 40;
    };
    const int n = 2 + int(random() % 5);
    std::vector<int> xs;
    std::vector<int> ys;
    for (int i = 0; i < n; ++i) {
        xs.push_back(value(width));
        ys.push_back(value(height));
    }
    std::vector<QPoint> points;
    for (int i = 0; i < n; ++i) {
        points.emplace_back(xs[size_t(i)], ys[size_t(i)]);
        points.emplace_back(xs[size_t((i + 1) % n)], ys[size_t(i)]);
    }
    return points;
}

TEST(RectilinearPolygon, RandomOutlinesAroundTheImageEdgesAsQPainter)
{
    // Self-crossing, folding back, edges of no length or of one pixel, vertices on and around
    // the image's edges: whatever the fast path takes on, it draws as QPainter does.
    std::mt19937 random(20240601);
    Referee referee(40, 30);
    int taken = 0;
    for (int round = 0; round < 30000; ++round) {
        const std::vector<QPoint> points = randomOutline(random, 40, 30);
        const std::optional<std::string> result = referee.compare(points, Black, rgbColor(0, 0, 255));
        if (!result)
            continue;
        ++taken;
        ASSERT_EQ(*result, "") << "round " << round << ":" << describe(points);
    }
    EXPECT_GT(taken, 3000); // the comparison is about the fast path, so it must be taken often
}

TEST(Canvas, PolygonAfterOtherDrawingKeepsPenAndBrush)
{
    // The canvas begins its painter only when a drawing needs one; colours set before and after
    // that moment both hold, for the fast path and for QPainter's.
    const std::vector<QPoint> square = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    const std::vector<QPoint> triangle = {{12, 2}, {20, 2}, {12, 10}};
    QImage image = whiteImage(24, 14);
    {
        Canvas canvas(image);
        canvas.setPenColor(rgbColor(128, 0, 0));
        canvas.setBrushColor(rgbColor(0, 0, 255));
        canvas.polygon(square);
        canvas.line(0, 12, 23, 12);
        canvas.setBrushColor(rgbColor(0, 255, 0));
        canvas.polygon(triangle);
        canvas.setPenColor(Black);
        canvas.polygon(std::vector<QPoint>{{14, 6}, {22, 6}, {22, 11}, {14, 11}});
    }
    QImage want = whiteImage(24, 14);
    {
        QPainter painter(&want);
        painter.setPen(QPen(toQColor(rgbColor(128, 0, 0)), 0));
        painter.setBrush(toQColor(rgbColor(0, 0, 255)));
        painter.drawPolygon(square.data(), int(square.size()), Qt::OddEvenFill);
        painter.drawLine(0, 12, 23, 12);
        painter.setBrush(toQColor(rgbColor(0, 255, 0)));
        painter.drawPolygon(triangle.data(), int(triangle.size()), Qt::OddEvenFill);
        painter.setPen(QPen(toQColor(Black), 0));
        const QPoint last[] = {{14, 6}, {22, 6}, {22, 11}, {14, 11}};
        painter.drawPolygon(last, 4, Qt::OddEvenFill);
    }
    EXPECT_EQ(difference(image, want), "");
    EXPECT_NE(toTColor(image.pixel(5, 5)), White);
}

} // namespace
