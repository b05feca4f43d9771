// Off-screen image with a small drawing canvas in the program's pixel conventions: white when
// created, one-pixel pens, rectangles whose right and bottom limits are exclusive, polygons
// filled and outlined, no antialiasing, and exact read-back of every pixel as a Windows RGB value.
#pragma once

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <optional>
#include <span>

// Windows RGB value: red in bits 0..7, green 8..15, blue 16..23.
using TColor = uint32_t;
constexpr TColor rgbColor(int r, int g, int b)
{
    return TColor(r & 0xFF) | TColor(g & 0xFF) << 8 | TColor(b & 0xFF) << 16;
}
// What a pixel read outside the image gives; equals no colour the program draws.
constexpr TColor ClrInvalid = 0xFFFFFFFF;

inline TColor toTColor(QRgb rgb)
{
    return rgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
inline QColor toQColor(TColor c)
{
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

// Draws into the image it was made for, which must outlive it. Every call has drawn its pixels
// by the time it returns.
class Canvas {
public:
    explicit Canvas(QImage& image);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setPenColor(TColor color);
    void setBrushColor(TColor color);
    // Both end points are drawn.
    void line(int x1, int y1, int x2, int y2);
    // Outline in the pen colour on the border pixels of [left, right) x [top, bottom), filled
    // inside with the brush colour.
    void rectangle(int left, int top, int right, int bottom);
    // Closed polygon through the points, outlined with the pen, filled with the brush: the
    // pixels whose centres lie inside by the odd-even rule get the brush, then every pixel on
    // the lines from vertex to vertex, both ends included, gets the pen.
    void polygon(std::span<const QPoint> points);

private:
    QPainter& painter();

    QImage& m_image;
    TColor m_pen = rgbColor(0, 0, 0);
    TColor m_brush = rgbColor(255, 255, 255);
    // Begun on the first drawing that needs it: the board's pieces never do.
    std::optional<QPainter> m_painter;
};

class Bitmap {
public:
    // No pixels, for a picture to be drawn into later.
    Bitmap() = default;
    // White.
    Bitmap(int width, int height);
    // Not cleared, for a picture that writes every pixel itself, so that none is written twice;
    // until then the pixels are undefined.
    struct Uncleared {};
    Bitmap(int width, int height, Uncleared);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // ClrInvalid outside the image.
    TColor pixel(int x, int y) const;
    const QImage& image() const { return m_image; }
    QImage& image() { return m_image; }

private:
    QImage m_image;
};
