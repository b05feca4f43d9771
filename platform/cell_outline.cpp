#include "cell_outline.h"

#include <QPainter>
#include <set>

void DrawCellOutline(QPainter& painter, const CellOutline& outline)
{
    const std::set<std::pair<int, int>> cells = [&] {
        std::set<std::pair<int, int>> s;
        for (const QPoint& c : outline.cells)
            s.insert({c.x(), c.y()});
        return s;
    }();
    const auto has = [&](int x, int y) { return cells.count({x, y}) != 0; };
    const int size = outline.cellSize;
    const int w = CellOutlineWidth;
    // One pixel more than the cell, so the band covers the grid line on the far side too.
    const int span = size + 1;
    for (const auto& [x, y] : cells) {
        const int left = x * size;
        const int top = y * size;
        const bool l = has(x - 1, y), r = has(x + 1, y), u = has(x, y - 1), d = has(x, y + 1);
        if (!l)
            painter.fillRect(left, top, w, span, outline.colour);
        if (!r)
            painter.fillRect(left + span - w, top, w, span, outline.colour);
        if (!u)
            painter.fillRect(left, top, span, w, outline.colour);
        if (!d)
            painter.fillRect(left, top + span - w, span, w, outline.colour);
        // Where both neighbours lie inside but the cell between them does not, the bands of
        // the neighbours stop short of this cell's corner.
        if (l && u && !has(x - 1, y - 1))
            painter.fillRect(left, top, w, w, outline.colour);
        if (r && u && !has(x + 1, y - 1))
            painter.fillRect(left + span - w, top, w, w, outline.colour);
        if (l && d && !has(x - 1, y + 1))
            painter.fillRect(left, top + span - w, w, w, outline.colour);
        if (r && d && !has(x + 1, y + 1))
            painter.fillRect(left + span - w, top + span - w, w, w, outline.colour);
    }
}
