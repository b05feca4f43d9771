#include "star.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace icon {

namespace {

constexpr double InnerRatio = 0.47;  // inner corners' radius to the tips' radius; 0.38 is "regular"
constexpr double Margin = 7;         // keeps the outline's stroke inside the view box
constexpr double RidgeHeight = 0.45; // height of the raised centre, in tip radii

struct Vec3 {
    double x, y, z;
};

Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 normalized(Vec3 v)
{
    const double l = std::sqrt(dot(v, v));
    return {v.x / l, v.y / l, v.z / l};
}

double snap(double v)
{
    return std::round(v * 100) / 100;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    auto lerp = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

// Deep orange in the shade, bright orange at mid light, pale gold where the light hits fully.
QColor shade(double t)
{
    static const QColor dark(0xB8, 0x45, 0x00), mid(0xFF, 0x8C, 0x00), light(0xFF, 0xD0, 0x70);
    return t < 0.5 ? mix(dark, mid, t * 2) : mix(mid, light, (t - 0.5) * 2);
}

} // namespace

Star makeStar()
{
    using std::numbers::pi;
    // Tip radius R so that the star's width 2 R sin 72° fits; its height R (1 + cos 36°) is less.
    const double width = DesignSize - 2 * Margin;
    const double R = width / (2 * std::sin(2 * pi / 5));
    const double r = R * InnerRatio;
    const double cx = DesignSize / 2;
    const double cy = DesignSize / 2 + R * (1 - std::cos(pi / 5)) / 2; // centres the bounding box

    Star star;
    for (int i = 0; i < 10; ++i) {
        const double angle = -pi / 2 + i * pi / 5; // screen coordinates: y grows downward
        const double radius = i % 2 == 0 ? R : r;
        star.outline.append(
            QPointF(snap(cx + radius * std::cos(angle)), snap(cy + radius * std::sin(angle))));
    }

    // Light from the upper left and a little in front, as on desktop icons.
    const Vec3 light = normalized({-0.75, -0.45, 0.9});
    const QPointF centre(snap(cx), snap(cy));
    std::array<double, 10> brightness{};
    for (int i = 0; i < 10; ++i) {
        const QPointF a = star.outline[i];
        const QPointF b = star.outline[(i + 1) % 10];
        const Vec3 ca{a.x() - cx, a.y() - cy, -RidgeHeight * R};
        const Vec3 cb{b.x() - cx, b.y() - cy, -RidgeHeight * R};
        Vec3 n = normalized(cross(ca, cb));
        if (n.z < 0)
            n = {-n.x, -n.y, -n.z};
        brightness[size_t(i)] = dot(n, light);
        star.facets.append(Facet{{centre, a, b}, QColor()});
    }
    const auto [lo, hi] = std::minmax_element(brightness.begin(), brightness.end());
    for (int i = 0; i < 10; ++i)
        star.facets[i].fill = shade((brightness[size_t(i)] - *lo) / (*hi - *lo));

    star.outlineColor = QColor(0x6E, 0x28, 0x00);
    star.outlineWidth = 5;
    return star;
}

} // namespace icon
