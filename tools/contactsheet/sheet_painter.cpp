#include "sheet_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

// The board's room for a figure: this many rows and columns fit right of the
// pieces' start columns, so every tile is sized for it.
constexpr int MaxRows = 19;
constexpr int MaxColumns = 21;
constexpr int CellsPerFigure = 60;

constexpr QRgb CellFill = qRgb(150, 150, 150);
constexpr QRgb CellOutline = qRgb(128, 0, 0);
constexpr QRgb RoomFill = qRgb(246, 246, 246);
constexpr QRgb FaultText = qRgb(200, 0, 0);

QString faultOf(const SheetFigure& figure)
{
    if (!figure.inIndex)
        return QStringLiteral("not in the index");
    if (figure.cellCount() != CellsPerFigure)
        return QStringLiteral("not %1 cells").arg(CellsPerFigure);
    if (figure.rows.size() > MaxRows || figure.width() > MaxColumns)
        return QStringLiteral("too large");
    return {};
}

void paintCells(QPainter& p, const SheetFigure& figure, const QRect& room, int cell)
{
    const int rows = static_cast<int>(figure.rows.size());
    const int left = room.left() + (room.width() - figure.width() * cell) / 2;
    const int top = room.top() + (room.height() - rows * cell) / 2;
    p.setPen(QColor(CellOutline));
    p.setBrush(QColor(CellFill));
    for (int r = 0; r < rows; ++r) {
        const QByteArray& row = figure.rows[r];
        for (int c = 0; c < row.size(); ++c) {
            if (row[c] == '#')
                p.drawRect(left + c * cell, top + r * cell, cell - 1, cell - 1);
        }
    }
}

} // namespace

QString figureSummary(const SheetFigure& figure)
{
    QString text =
        QStringLiteral("%1 x %2, %3").arg(figure.rows.size()).arg(figure.width()).arg(figure.cellCount());
    const QString fault = faultOf(figure);
    if (!fault.isEmpty())
        text += QStringLiteral(" - ") + fault;
    return text;
}

namespace {

struct SheetGeometry {
    int cell = 0;
    int columns = 0;
    int pad = 0;
    QFont nameFont;
    QFont noteFont;
    int nameHeight = 0;
    int noteHeight = 0;
    QSize roomSize;
    QSize tile;
};

SheetGeometry geometryOf(const SheetLayout& layout)
{
    SheetGeometry g;
    g.cell = std::max(2, layout.cellPx);
    g.columns = std::max(1, layout.columns);
    g.pad = std::max(4, g.cell / 2);
    g.nameFont = QFont(QStringLiteral("DejaVu Sans"));
    g.nameFont.setPixelSize(std::max(9, g.cell + 4));
    g.noteFont = g.nameFont;
    g.noteFont.setPixelSize(std::max(8, g.cell + 1));
    g.nameHeight = QFontMetrics(g.nameFont).height();
    g.noteHeight = QFontMetrics(g.noteFont).height();
    g.roomSize = QSize(MaxColumns * g.cell, MaxRows * g.cell);
    g.tile =
        QSize(g.roomSize.width() + 2 * g.pad, g.roomSize.height() + g.nameHeight + g.noteHeight + 3 * g.pad);
    return g;
}

} // namespace

qint64 contactSheetPixels(qsizetype figures, const SheetLayout& layout)
{
    const SheetGeometry g = geometryOf(layout);
    const qint64 sheetRows = std::max<qint64>(1, (figures + g.columns - 1) / g.columns);
    return qint64(g.tile.width()) * g.columns * qint64(g.tile.height()) * sheetRows;
}

QImage paintContactSheet(const QList<SheetFigure>& figures, const SheetLayout& layout)
{
    const SheetGeometry g = geometryOf(layout);
    const int cell = g.cell;
    const int columns = g.columns;
    const int pad = g.pad;
    const QFont& nameFont = g.nameFont;
    const QFont& noteFont = g.noteFont;
    const int nameHeight = g.nameHeight;
    const int noteHeight = g.noteHeight;
    const QSize roomSize = g.roomSize;
    const QSize tile = g.tile;
    const int sheetRows = (static_cast<int>(figures.size()) + columns - 1) / columns;

    QImage sheet(tile.width() * columns, tile.height() * std::max(1, sheetRows), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < figures.size(); ++i) {
        const SheetFigure& figure = figures[i];
        const QPoint origin((i % columns) * tile.width(), (i / columns) * tile.height());
        const QRect room(origin + QPoint(pad, pad), roomSize);
        p.fillRect(room, QColor(RoomFill));
        paintCells(p, figure, room, cell);

        const bool faulty = !faultOf(figure).isEmpty();
        p.setPen(faulty ? QColor(FaultText) : QColor(Qt::black));
        QRect caption(origin.x() + pad, room.bottom() + pad, roomSize.width(), nameHeight);
        p.setFont(nameFont);
        p.drawText(caption, Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("%1 %2").arg(layout.firstNumber + i).arg(figure.name));
        caption.translate(0, nameHeight);
        caption.setHeight(noteHeight);
        p.setFont(noteFont);
        if (!faulty)
            p.setPen(QColor(Qt::darkGray));
        p.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, figureSummary(figure));
    }
    p.end();
    return sheet;
}
