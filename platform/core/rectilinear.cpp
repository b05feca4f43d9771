#include "rectilinear.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// The pixel value of an opaque colour in the 32-bit formats the rectilinear path writes.
QRgb opaque(TColor c)
{
    return qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

bool writableDirectly(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true; // an opaque colour is the same 0xFFRRGGBB in all three
    default:
        return false;
    }
}

constexpr size_t MaxRectilinearPoints = 32;
// At most this many rectangles: runs of the inside for each pair of crossings in each band
// between vertex rows, and one for each edge of the outline.
constexpr size_t MaxRectilinearRects =
    (MaxRectilinearPoints - 1) * (MaxRectilinearPoints / 2) + MaxRectilinearPoints;

// The pixels QPainter's cosmetic one-pixel pen gives a closed outline of horizontal and vertical
// edges with whole-number vertices. Each edge covers the pixels from its start up to but not
// including its end when it runs down or to the right, and from the pixel after its start up to
// and including its end when it runs up or to the left. Where two edges meet, a pixel that both
// would draw is drawn once and a corner pixel that neither draws is added to the second one.
// Edges are first clipped to the image grown by one pixel on every side; an edge whose end was
// clipped gets no corner pixel at its start, and an edge clipped away entirely forgets where
// the walk was, though not which way it went. An edge that turns back against the direction of
// the last edge drawn also covers its own start pixel.
// Pixels go out as sink(left, top, right, bottom): the rectangle [left, right) x [top, bottom),
// not yet clipped to the image.
template <typename Emit>
class OutlineWalk {
public:
    OutlineWalk(int width, int height, Emit& sink)
        : m_sink(sink), m_xmin(-1), m_xmax(width + 1), m_ymin(-1), m_ymax(height + 1)
    {
    }

    // false where QPainter's walk takes turns this one does not follow: an edge of no length
    // (a repeated vertex), a vertex on the border of the clip area (clipping leaves edges of no
    // length there), and an edge of one pixel, before or after clipping (a pen step that changes
    // no pixel makes QPainter draw the next edge from the previous vertex).
    bool canTrace(std::span<const QPoint> points) const
    {
        const size_t n = points.size();
        for (size_t i = 0; i < n; ++i) {
            const QPoint a = points[i];
            const QPoint b = points[(i + 1) % n];
            if (a == b || a.x() == m_xmin || a.x() == m_xmax || a.y() == m_ymin || a.y() == m_ymax)
                return false;
            const bool vertical = a.x() == b.x();
            const int from = vertical ? a.y() : a.x();
            const int to = vertical ? b.y() : b.x();
            const int low = vertical ? m_ymin : m_xmin;
            const int high = vertical ? m_ymax : m_xmax;
            if (std::abs(to - from) == 1
                || std::abs(std::clamp(to, low, high) - std::clamp(from, low, high)) == 1)
                return false;
        }
        return true;
    }

    void trace(std::span<const QPoint> points)
    {
        const size_t n = points.size();
        // The walk starts as if it had just come along the closing edge.
        edge(points[n - 1], points[0], false);
        for (size_t i = 0; i + 1 < n; ++i)
            edge(points[i], points[i + 1], true);
        edge(points[n - 1], points[0], true);
    }

private:
    enum Direction { None, Down, Up, Right, Left };

    static bool opposite(Direction a, Direction b)
    {
        return (a == Down && b == Up) || (a == Up && b == Down) || (a == Right && b == Left)
               || (a == Left && b == Right);
    }

    // Clips one coordinate range [from -> to] to [low, high]; false when nothing is left.
    bool clipRange(int& from, int& to, int low, int high, bool& endClipped) const
    {
        if (from < low) {
            if (to <= low)
                return false;
            from = low;
        } else if (from > high) {
            if (to >= high)
                return false;
            from = high;
        }
        if (to < low) {
            endClipped = true;
            to = low;
        } else if (to > high) {
            endClipped = true;
            to = high;
        }
        return true;
    }

    void edge(QPoint a, QPoint b, bool draw)
    {
        if (!draw)
            m_hasLast = false;
        const bool vertical = a.x() == b.x() && a.y() != b.y();
        int fixed = vertical ? a.x() : a.y();
        int from = vertical ? a.y() : a.x();
        int to = vertical ? b.y() : b.x();
        bool endClipped = false;
        // The cross axis first, where an edge is either wholly inside or wholly outside.
        const bool crossInside =
            vertical ? (fixed >= m_xmin && fixed <= m_xmax) : (fixed >= m_ymin && fixed <= m_ymax);
        const bool kept = vertical ? clipRange(from, to, m_ymin, m_ymax, endClipped)
                                   : clipRange(from, to, m_xmin, m_xmax, endClipped);
        if (!crossInside || !kept) {
            m_hasLast = false;
            return;
        }
        if (endClipped)
            m_hasLast = false;
        if (from == to)
            return; // an edge of no length draws nothing and leaves the walk as it was

        const bool forward = from < to; // down or to the right
        const Direction dir = vertical ? (forward ? Down : Up) : (forward ? Right : Left);
        // Pixels [low, high) along the edge.
        int low = forward ? from : to;
        int high = forward ? to : from;
        const QPoint lastPixel = forward ? along(vertical, fixed, high - 1) : along(vertical, fixed, low);
        if (draw && !forward && opposite(m_lastDir, dir))
            ++high; // turned back: its start pixel too
        if (!draw) {
            m_last = lastPixel;
            m_hasLast = true;
            m_lastDir = dir;
            return;
        }
        const QPoint first = forward ? along(vertical, fixed, low) : along(vertical, fixed, high - 1);
        if (m_hasLast) {
            if (first == m_last) {
                if (forward)
                    ++low;
                else
                    --high;
            } else if (m_lastDir != dir
                       && ((m_last.x() != first.x() && m_last.y() != first.y())
                           || std::abs(m_last.x() - first.x()) > 1 || std::abs(m_last.y() - first.y()) > 1)) {
                if (forward)
                    --low;
                else
                    ++high;
            }
        }
        m_lastDir = dir;
        if (vertical)
            m_sink(fixed, low, fixed + 1, high);
        else
            m_sink(low, fixed, high, fixed + 1);
        m_last = lastPixel;
        m_hasLast = true;
    }

    static QPoint along(bool vertical, int fixed, int position)
    {
        return vertical ? QPoint(fixed, position) : QPoint(position, fixed);
    }

    Emit& m_sink;
    int m_xmin;
    int m_xmax;
    int m_ymin;
    int m_ymax;
    bool m_hasLast = false;
    QPoint m_last;
    Direction m_lastDir = None;
};

// The pixels of a rectilinear polygon as solid rectangles in drawing order, each clipped to the
// width x height image and not empty, through sink(PixelRect); false, emitting nothing, where
// drawRectilinearPolygon declines the polygon.
template <typename Emit>
bool rasterise(std::span<const QPoint> points, int width, int height, TColor pen, TColor brush, Emit&& sink)
{
    const size_t n = points.size();
    if (n < 3 || n > MaxRectilinearPoints)
        return false;
    int top = points[0].y(), bottom = top, left = points[0].x(), right = left;
    for (size_t i = 0; i < n; ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % n];
        if (a.x() != b.x() && a.y() != b.y())
            return false;
        if (std::abs(a.x()) > RectilinearCoordinateLimit || std::abs(a.y()) > RectilinearCoordinateLimit)
            return false;
        top = std::min(top, a.y());
        bottom = std::max(bottom, a.y());
        left = std::min(left, a.x());
        right = std::max(right, a.x());
    }
    if (top == bottom || left == right)
        return false;

    QRgb colour = opaque(brush);
    auto clipped = [&](int l, int t, int r, int b) {
        l = std::max(l, 0);
        t = std::max(t, 0);
        r = std::min(r, width);
        b = std::min(b, height);
        if (l < r && t < b)
            sink(PixelRect{l, t, r, b, colour});
    };
    OutlineWalk walk(width, height, clipped);
    if (!walk.canTrace(points))
        return false;

    // The inside, band by band between neighbouring vertex rows: within a band the same vertical
    // edges cross every pixel centre line y + 0.5, and pairs of crossings bound the runs.
    std::array<int, MaxRectilinearPoints> rows;
    for (size_t i = 0; i < n; ++i)
        rows[i] = points[i].y();
    std::sort(rows.begin(), rows.begin() + n);
    const auto rowsEnd = std::unique(rows.begin(), rows.begin() + n);
    std::array<int, MaxRectilinearPoints> crossings;
    for (auto band = rows.begin(); band + 1 < rowsEnd; ++band) {
        if (band[1] <= 0 || band[0] >= height)
            continue;
        size_t count = 0;
        for (size_t i = 0; i < n; ++i) {
            const QPoint a = points[i];
            const QPoint b = points[(i + 1) % n];
            if (a.x() == b.x() && std::min(a.y(), b.y()) <= band[0] && band[0] < std::max(a.y(), b.y()))
                crossings[count++] = a.x();
        }
        std::sort(crossings.begin(), crossings.begin() + count);
        for (size_t c = 0; c + 1 < count; c += 2)
            clipped(crossings[c], band[0], crossings[c + 1], band[1]);
    }

    // The outline on top.
    colour = opaque(pen);
    walk.trace(points);
    return true;
}

} // namespace

bool rectilinearPolygonRects(std::span<const QPoint> points, int width, int height, TColor pen, TColor brush,
                             std::vector<PixelRect>& out)
{
    return rasterise(points, width, height, pen, brush, [&](const PixelRect& r) { out.push_back(r); });
}

bool drawRectilinearPolygon(QImage& image, std::span<const QPoint> points, TColor pen, TColor brush)
{
    if (!writableDirectly(image))
        return false;
    // Checked whole before the first pixel is written, so a declined polygon leaves the image as
    // it was.
    std::array<PixelRect, MaxRectilinearRects> rects;
    size_t count = 0;
    if (!rasterise(points, image.width(), image.height(), pen, brush,
                   [&](const PixelRect& r) { rects[count++] = r; }))
        return false;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (size_t i = 0; i < count; ++i) {
        const PixelRect& r = rects[i];
        for (int y = r.top; y < r.bottom; ++y) {
            auto* line = reinterpret_cast<QRgb*>(bits + qsizetype(y) * stride);
            std::fill(line + r.left, line + r.right, r.pixel);
        }
    }
    return true;
}
