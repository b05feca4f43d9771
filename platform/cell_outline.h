// A thick outline around a set of board cells, drawn over the shown board: how the game points
// at a piece's place (a hint) or at pieces in the way, without touching the board's image.
#pragma once

#include <QColor>
#include <QPoint>
#include <vector>

class QPainter;

struct CellOutline {
    std::vector<QPoint> cells; // board cells (column, row); cell (c, r) spans pixels c x size ..
                               // (c + 1) x size, both grid lines included
    int cellSize = 28;
    QColor colour;
};

constexpr int CellOutlineWidth = 4;

// Along every side of the cells that borders no other of them, a band CellOutlineWidth pixels
// wide inside the cells, with the inner corners closed.
void DrawCellOutline(QPainter& painter, const CellOutline& outline);
