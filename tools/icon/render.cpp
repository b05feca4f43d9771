#include "render.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QStringList>

namespace icon {

namespace {

QString number(double v)
{
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString points(const QVector<QPointF>& corners)
{
    QStringList parts;
    for (const QPointF& p : corners)
        parts << number(p.x()) + QLatin1Char(',') + number(p.y());
    return parts.join(QLatin1Char(' '));
}

// Each facet is also stroked thinly in its own colour: neighbouring antialiased edges would
// otherwise let a hairline of the background shine through along the ridges.
constexpr double SeamWidth = 1;

} // namespace

QString toSvg(const Star& star)
{
    const QString size = number(DesignSize);
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral(
        "<!-- Pentomino icon: written by tools/icon from the same geometry as the PNG files. -->\n");
    svg +=
        QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
            .arg(size);
    svg += QStringLiteral("  <title>Pentomino</title>\n");
    svg += QStringLiteral("  <g stroke-width=\"%1\" stroke-linejoin=\"round\">\n").arg(number(SeamWidth));
    for (const Facet& f : star.facets) {
        const QString colour = f.fill.name();
        svg += QStringLiteral("    <polygon points=\"%1\" fill=\"%2\" stroke=\"%2\"/>\n")
                   .arg(points(f.corners), colour);
    }
    svg += QStringLiteral("  </g>\n");
    svg += QStringLiteral("  <polygon points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                          "stroke-linejoin=\"round\"/>\n")
               .arg(points(star.outline), star.outlineColor.name(), number(star.outlineWidth));
    svg += QStringLiteral("</svg>\n");
    return svg;
}

QImage render(const Star& star, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / DesignSize, size / DesignSize);
    for (const Facet& f : star.facets) {
        painter.setPen(QPen(f.fill, SeamWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(f.fill);
        painter.drawPolygon(QPolygonF(f.corners));
    }
    painter.setPen(QPen(star.outlineColor, star.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF(star.outline));
    painter.end();
    return image;
}

} // namespace icon
