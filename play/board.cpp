#include "board.h"

#include "boardimage.h"

#include "platform/core/conversions.h"
#include "platform/core/exceptions.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Left of the board's pieces lie these many start columns; the figure is centred right of them.
constexpr int PieceColumns = 12;

// Offset of the coverage test point from a cell's top-left corner: inside the cell and off its
// outline for every CellSize of 6 or more.
constexpr int TestPointOffset = 5;

// Calls visit(left, top) with the top-left pixel of every '#' cell, row by row from the top and
// within a row from the left; stops early when visit returns false.
template <typename Visit>
void forEachFigureCell(const PlayState& state, const BoardGeometry& g, Visit&& visit)
{
    const int32_t size = state.CellSize;
    for (int32_t row = 1; row <= state.FigureRowCount; ++row) {
        const std::string& text = state.FigureRows[size_t(row)];
        const int32_t top = (g.cy + g.halfH + row - 1) * size;
        for (int32_t col = 1; col <= int32_t(text.size()); ++col) {
            if (text[size_t(col - 1)] != '#')
                continue;
            if (!visit((g.cx + g.halfW + col - 1) * size, top))
                return;
        }
    }
}

// The pixel value of a board colour in the image's 32-bit format.
QRgb boardPixel(TColor colour)
{
    return qRgb(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

// Solid fill of [left, right) x [top, bottom), clipped to the image, written straight into its
// 32-bit pixels. The grid and the figure cells are nothing but such runs, and QPainter's general
// line and rectangle code takes many times longer for them than a paint of a whole board may.
class PixelRuns {
public:
    explicit PixelRuns(QImage& image)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()),
          m_height(image.height())
    {
    }

    void fill(int left, int top, int right, int bottom, QRgb pixel)
    {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, m_width);
        bottom = std::min(bottom, m_height);
        if (left >= right || top >= bottom)
            return;
        for (int y = top; y < bottom; ++y) {
            QRgb* line = row(y);
            std::fill(line + left, line + right, pixel);
        }
    }

    // Vertical lines at x = 0, step, 2 step, ... and horizontal ones at y = 0, step, ..., each
    // across the whole image (they run from -1 to the far edge + 1), in one pass over the rows.
    // step must be positive.
    void grid(int step, QRgb pixel)
    {
        for (int y = 0; y < m_height; ++y) {
            QRgb* line = row(y);
            if (y % step == 0) {
                std::fill(line, line + m_width, pixel);
                continue;
            }
            for (int x = 0; x < m_width; x += step)
                line[x] = pixel;
        }
    }

    // Outline on the border pixels of [left, right) x [top, bottom), inside filled.
    void rectangle(int left, int top, int right, int bottom, QRgb pen, QRgb brush)
    {
        if (right - left < 1 || bottom - top < 1)
            return;
        fill(left + 1, top + 1, right - 1, bottom - 1, brush);
        fill(left, top, right, top + 1, pen);
        fill(left, bottom - 1, right, bottom, pen);
        fill(left, top, left + 1, bottom, pen);
        fill(right - 1, top, right, bottom, pen);
    }

private:
    QRgb* row(int y) { return reinterpret_cast<QRgb*>(m_bits + qsizetype(y) * m_stride); }

    uchar* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
};

} // namespace

BoardGeometry computeBoardGeometry(const PlayState& state, int width, int height)
{
    // A zero cell size would make both divisions meaningless; report it the way a failed
    // floating-point division is reported rather than rounding infinity. A negative one would
    // never let the grid loop end.
    if (state.CellSize == 0)
        throw Exception("Floating point division by zero");
    if (state.CellSize < 0)
        throw EDataLimitError("Cell size " + std::to_string(state.CellSize) + " is not positive");
    BoardGeometry g;
    const double size = state.CellSize;
    g.cx = static_cast<int32_t>(Round((width / size - PieceColumns) * 0.5 + PieceColumns));
    g.cy = static_cast<int32_t>(Round(height * 0.5 / size));
    g.halfW = -state.FigureWidth / 2; // division truncates toward zero
    g.halfH = -state.FigureRowCount / 2;
    return g;
}

namespace {

// The polygon of piece n (a slot of Pieces) in pixels into `points`; returns the number of
// points, 0 for a piece that draws nothing.
int piecePolygon(const PlayState& state, int n, std::array<QPoint, MaxVertices>& points)
{
    const TPiece& p = state.Pieces[size_t(n)];
    if (p.VertexCount <= 0)
        return 0;
    const int32_t size = state.CellSize;
    const auto ox = static_cast<int32_t>(Round(size * p.X));
    const auto oy = static_cast<int32_t>(Round(size * p.Y));
    // The reader rejects longer outlines; the clamp only keeps the buffer safe.
    const int count = std::min<int>(p.VertexCount, MaxVertices);
    for (int v = 0; v < count; ++v) {
        const TPoint32& vertex = p.Vertices[size_t(v)];
        points[size_t(v)] = QPoint(ox + size * (vertex.x + 1), oy - size * vertex.y);
    }
    return count;
}

} // namespace

void DrawPiece(const PlayState& state, int n, Canvas& canvas)
{
    std::array<QPoint, MaxVertices> points;
    const int count = piecePolygon(state, n, points);
    if (count == 0)
        return;
    canvas.setBrushColor(state.Pieces[size_t(n)].Color);
    canvas.polygon(std::span<const QPoint>(points.data(), size_t(count)));
}

namespace {

// Everything on top of the grid: the figure cells, then the pieces in paint order.
void drawFigureAndPieces(const PlayState& state, const BoardGeometry& g, QImage& image)
{
    const int32_t size = state.CellSize;
    PixelRuns runs(image);
    // Each cell's outline runs on the grid lines on both sides, so neighbours share theirs.
    const QRgb frame = boardPixel(CellFrame);
    const QRgb grey = boardPixel(BoardGrey);
    forEachFigureCell(state, g, [&](int32_t left, int32_t top) {
        runs.rectangle(left, top, left + size + 1, top + size + 1, frame, grey);
        return true;
    });

    Canvas canvas(image);
    canvas.setPenColor(PieceFrame);
    for (int32_t s = 1; s <= state.PieceCount; ++s)
        DrawPiece(state, state.DrawOrder[size_t(s)], canvas);
}

} // namespace

void drawBoard(const PlayState& state, Bitmap& bitmap)
{
    const BoardGeometry g = computeBoardGeometry(state, bitmap.width(), bitmap.height());
    QImage& image = bitmap.image();
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    PixelRuns(image).grid(state.CellSize, boardPixel(BoardGrey));
    drawFigureAndPieces(state, g, image);
}

namespace {

// What rectilinearPolygonRects gave one piece slot at the last paint, and for what. From one
// paint to the next most pieces stay where they are, and their rectangles with them.
struct PieceRectsMemo {
    std::array<QPoint, MaxVertices> points{};
    int count = -1;
    TColor brush = 0;
    int width = -1;
    int height = -1;
    bool traced = false;
    std::vector<PixelRect> rects;
};

// rectilinearPolygonRects for piece slot n with the pieces' pen, remembered per slot.
bool pieceRects(int n, std::span<const QPoint> points, TColor brush, int width, int height,
                std::vector<PixelRect>& out)
{
    thread_local std::array<PieceRectsMemo, PieceSlots> memos;
    if (n < 0 || n >= PieceSlots || points.size() > MaxVertices)
        return rectilinearPolygonRects(points, width, height, PieceFrame, brush, out);
    PieceRectsMemo& memo = memos[size_t(n)];
    if (memo.count != int(points.size()) || memo.brush != brush || memo.width != width
        || memo.height != height || !std::equal(points.begin(), points.end(), memo.points.begin())) {
        std::copy(points.begin(), points.end(), memo.points.begin());
        memo.count = int(points.size());
        memo.brush = brush;
        memo.width = width;
        memo.height = height;
        memo.rects.clear();
        memo.traced = rectilinearPolygonRects(points, width, height, PieceFrame, brush, memo.rects);
    }
    if (memo.traced)
        out.insert(out.end(), memo.rects.begin(), memo.rects.end());
    return memo.traced;
}

// The figure cells and the pieces, in drawing order, as solid rectangles within the image;
// false when a piece's outline is one for QPainter.
bool boardRects(const PlayState& state, const BoardGeometry& g, int width, int height,
                std::vector<PixelRect>& rects)
{
    const int32_t size = state.CellSize;
    const QRgb frame = boardPixel(CellFrame);
    const QRgb grey = boardPixel(BoardGrey);
    const auto add = [&](int left, int top, int right, int bottom, QRgb pixel) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width);
        bottom = std::min(bottom, height);
        if (left < right && top < bottom)
            rects.push_back({left, top, right, bottom, pixel});
    };
    // A run of neighbouring cells in a row at once. Cell by cell, no cell's inside reaches a grid
    // line, where all outlines lie, so the order in which cells are drawn never shows and a run
    // gives the same pixels as its cells one by one: grey inside, maroon on the lines around and
    // between them.
    for (int32_t row = 1; row <= state.FigureRowCount; ++row) {
        const std::string& text = state.FigureRows[size_t(row)];
        const int32_t top = (g.cy + g.halfH + row - 1) * size;
        const int32_t bottom = top + size + 1;
        for (size_t col = 0; col < text.size();) {
            if (text[col] != '#') {
                ++col;
                continue;
            }
            size_t end = col;
            while (end < text.size() && text[end] == '#')
                ++end;
            const int32_t left = (g.cx + g.halfW + int32_t(col)) * size;
            const int32_t right = (g.cx + g.halfW + int32_t(end)) * size + 1;
            add(left + 1, top + 1, right - 1, bottom - 1, grey);
            add(left, top, right, top + 1, frame);
            add(left, bottom - 1, right, bottom, frame);
            for (int32_t x = left; x < right; x += size)
                add(x, top, x + 1, bottom, frame);
            col = end;
        }
    }
    std::array<QPoint, MaxVertices> points;
    for (int32_t s = 1; s <= state.PieceCount; ++s) {
        const int n = state.DrawOrder[size_t(s)];
        const int count = piecePolygon(state, n, points);
        if (count > 0
            && !pieceRects(n, std::span<const QPoint>(points.data(), size_t(count)),
                           state.Pieces[size_t(n)].Color, width, height, rects))
            return false;
    }
    return true;
}

} // namespace

Bitmap paintBoard(const PlayState& state, int width, int height)
{
    Bitmap bitmap;
    paintBoard(state, bitmap, width, height);
    return bitmap;
}

void paintBoard(const PlayState& state, Bitmap& bitmap, int width, int height)
{
    const BoardGeometry g = computeBoardGeometry(state, width, height);
    std::vector<PixelRect> rects;
    rects.reserve(1024);
    if (!boardRects(state, g, width, height, rects)) {
        bitmap = Bitmap(width, height);
        drawBoard(state, bitmap);
        return;
    }

    // The grid: a horizontal line every cell, the rows between them white but for the
    // vertical lines.
    const int32_t size = state.CellSize;
    const QRgb grey = boardPixel(BoardGrey);
    const std::vector<QRgb> lineRow(size_t(std::max(width, 0)), grey);
    std::vector<QRgb> otherRow(size_t(std::max(width, 0)), qRgb(255, 255, 255));
    for (int x = 0; x < width; x += size)
        otherRow[size_t(x)] = grey;
    composeBoardImage(bitmap, width, height, size, lineRow, otherRow, rects);
}

bool coverageTest(const PlayState& state, const Bitmap& bitmap)
{
    const BoardGeometry g = computeBoardGeometry(state, bitmap.width(), bitmap.height());
    bool covered = true;
    forEachFigureCell(state, g, [&](int32_t left, int32_t top) {
        covered = bitmap.pixel(left + TestPointOffset, top + TestPointOffset) != BoardGrey;
        return covered;
    });
    return covered;
}
