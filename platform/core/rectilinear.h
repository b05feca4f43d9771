// The pixel-exact rasteriser for polygons whose edges are all horizontal or vertical (the
// pieces): the very pixels of Canvas::polygon, found without QPainter, as solid rectangles or
// written straight into a 32-bit image.
#pragma once

#include "bitmap.h"

#include <span>
#include <vector>

// The pixels of a polygon whose edges are all horizontal or vertical, written straight into an
// RGB32 or ARGB32 image: exactly those of Canvas::polygon. Returns false, having drawn nothing,
// for any other polygon or image (an oblique edge, fewer than three points, no area, a
// coordinate beyond +-RectilinearCoordinateLimit, another pixel format, and the few outlines
// whose pen pixels depend on details of QPainter's walk not followed here: a repeated vertex,
// an edge one pixel long before or after clipping to the image grown by one pixel, a vertex on
// that grown image's border); the caller then draws it some other way.
constexpr int RectilinearCoordinateLimit = 16384;
bool drawRectilinearPolygon(QImage& image, std::span<const QPoint> points, TColor pen, TColor brush);

// A solid rectangle [left, right) x [top, bottom) of one 32-bit pixel value.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
    QRgb pixel;
};
// What drawRectilinearPolygon would draw on an RGB32 image of width x height, as rectangles
// within the image to fill in this order, appended to `out`; false, adding nothing, where it
// declines the polygon. For composing a picture in pieces of the image at a time.
bool rectilinearPolygonRects(std::span<const QPoint> points, int width, int height, TColor pen, TColor brush,
                             std::vector<PixelRect>& out);
