// Paints the contact sheet: one tile per figure, laid out in a grid, each with
// the figure's cells drawn as on the board and its number and name below.
#pragma once

#include "catalogue_sheet.h"

#include <QImage>
#include <QList>

struct SheetLayout {
    int cellPx = 8;      // side of one figure cell in pixels
    int columns = 10;    // tiles per sheet row
    int firstNumber = 1; // number shown with the first tile
};

// Figures with a fault (not 60 cells, larger than 19 rows x 21 columns, or
// not named by the index) get their caption in red.
// Needs a QGuiApplication for the captions' font.
QImage paintContactSheet(const QList<SheetFigure>& figures, const SheetLayout& layout);

// The pixels of the sheet that paintContactSheet would paint for this many figures.
qint64 contactSheetPixels(qsizetype figures, const SheetLayout& layout);

// The caption's second line, e.g. "9 x 11, 60" (rows x columns, cells), with
// the fault appended when there is one.
QString figureSummary(const SheetFigure& figure);
