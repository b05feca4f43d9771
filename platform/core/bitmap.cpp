#include "bitmap.h"

#include "rectilinear.h"

Canvas::Canvas(QImage& image) : m_image(image) {}

Canvas::~Canvas() = default;

QPainter& Canvas::painter()
{
    if (!m_painter) {
        m_painter.emplace(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        // Width 0 is Qt's cosmetic one-pixel pen, which never widens under a transform.
        m_painter->setPen(QPen(toQColor(m_pen), 0));
        m_painter->setBrush(toQColor(m_brush));
    }
    return *m_painter;
}

void Canvas::setPenColor(TColor color)
{
    m_pen = color;
    if (m_painter)
        m_painter->setPen(QPen(toQColor(color), 0));
}

void Canvas::setBrushColor(TColor color)
{
    m_brush = color;
    if (m_painter)
        m_painter->setBrush(toQColor(color));
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    painter().drawLine(x1, y1, x2, y2);
}

void Canvas::rectangle(int left, int top, int right, int bottom)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    // An aliased QPainter outlines a w x h rectangle on w + 1 by h + 1 pixels.
    painter().drawRect(left, top, right - left - 1, bottom - top - 1);
}

void Canvas::polygon(std::span<const QPoint> points)
{
    // Pieces are rectilinear: their pixels go straight into the image, many times faster than
    // QPainter's general scan conversion and stroking, with the very same result.
    if (drawRectilinearPolygon(m_image, points, m_pen, m_brush))
        return;
    painter().drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

Bitmap::Bitmap(int width, int height) : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
}

Bitmap::Bitmap(int width, int height, Uncleared) : m_image(width, height, QImage::Format_RGB32) {}

TColor Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return ClrInvalid;
    return toTColor(reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]);
}
