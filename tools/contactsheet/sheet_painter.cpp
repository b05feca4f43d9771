#include "sheet_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

// The board's room for a figure: this many rows and columns fit right of the
// pieces' start columns, so every tile is sized for it.
constexpr int kMaxRows = 19;
constexpr int kMaxColumns = 21;
constexpr int kCells = 60;

constexpr QRgb kCellFill = qRgb(150, 150, 150);
constexpr QRgb kCellOutline = qRgb(128, 0, 0);
constexpr QRgb kRoomFill = qRgb(246, 246, 246);
constexpr QRgb kFaultText = qRgb(200, 0, 0);

QString faultOf(const SheetFigure &figure)
{
    if (!figure.inIndex)
        return QStringLiteral("not in the index");
    if (figure.cellCount() != kCells)
        return QStringLiteral("not %1 cells").arg(kCells);
    if (figure.rows.size() > kMaxRows || figure.width() > kMaxColumns)
        return QStringLiteral("too large");
    return {};
}

void paintCells(QPainter &p, const SheetFigure &figure, const QRect &room, int cell)
{
    const int rows = static_cast<int>(figure.rows.size());
    const int left = room.left() + (room.width() - figure.width() * cell) / 2;
    const int top = room.top() + (room.height() - rows * cell) / 2;
    p.setPen(QColor(kCellOutline));
    p.setBrush(QColor(kCellFill));
    for (int r = 0; r < rows; ++r) {
        const QByteArray &row = figure.rows[r];
        for (int c = 0; c < row.size(); ++c) {
            if (row[c] == '#')
                p.drawRect(left + c * cell, top + r * cell, cell - 1, cell - 1);
        }
    }
}

} // namespace

QString figureSummary(const SheetFigure &figure)
{
    QString text = QStringLiteral("%1 x %2, %3")
                       .arg(figure.rows.size())
                       .arg(figure.width())
                       .arg(figure.cellCount());
    const QString fault = faultOf(figure);
    if (!fault.isEmpty())
        text += QStringLiteral(" - ") + fault;
    return text;
}

QImage paintContactSheet(const QList<SheetFigure> &figures, const SheetLayout &layout)
{
    const int cell = std::max(2, layout.cellPx);
    const int columns = std::max(1, layout.columns);
    const int pad = std::max(4, cell / 2);

    QFont nameFont(QStringLiteral("DejaVu Sans"));
    nameFont.setPixelSize(std::max(9, cell + 4));
    QFont noteFont = nameFont;
    noteFont.setPixelSize(std::max(8, cell + 1));
    const int nameHeight = QFontMetrics(nameFont).height();
    const int noteHeight = QFontMetrics(noteFont).height();

    const QSize roomSize(kMaxColumns * cell, kMaxRows * cell);
    const QSize tile(roomSize.width() + 2 * pad, roomSize.height() + nameHeight + noteHeight + 3 * pad);
    const int sheetRows = (static_cast<int>(figures.size()) + columns - 1) / columns;

    QImage sheet(tile.width() * columns, tile.height() * std::max(1, sheetRows), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < figures.size(); ++i) {
        const SheetFigure &figure = figures[i];
        const QPoint origin((i % columns) * tile.width(), (i / columns) * tile.height());
        const QRect room(origin + QPoint(pad, pad), roomSize);
        p.fillRect(room, QColor(kRoomFill));
        paintCells(p, figure, room, cell);

        const bool faulty = !faultOf(figure).isEmpty();
        p.setPen(faulty ? QColor(kFaultText) : QColor(Qt::black));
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
