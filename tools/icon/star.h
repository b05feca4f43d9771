// The program's icon, an orange five-pointed star that looks raised: every arm is split along
// its ridge into a lit and a shaded facet. One geometry feeds both the SVG text and the
// rendered PNG and ICO images, so the pictures cannot drift apart.
#pragma once

#include <QColor>
#include <QPointF>
#include <QVector>

namespace icon {

constexpr double DesignSize = 256; // the SVG's view box; every coordinate below is in it

struct Facet {
    QVector<QPointF> corners; // centre, arm tip, inner corner
    QColor fill;
};

struct Star {
    QVector<Facet> facets;    // ten triangles that tile the star
    QVector<QPointF> outline; // tips and inner corners, clockwise from the top tip
    QColor outlineColor;
    double outlineWidth = 0;
};

// Coordinates are rounded to 1/100 so that the SVG text holds exactly the geometry drawn.
Star makeStar();

} // namespace icon
