// The figures of a catalogue text as the contact sheet needs them: every index
// entry with the rows of its section, in index order, plus any section that no
// index entry names, so that stray sections show up on the sheet too. The text is
// read by the game's own reader, and what the game could not load is refused.
#pragma once

#include "tools/common/catalogue_source.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct SheetFigure {
    QString name;           // decoded from Windows-1252
    QList<QByteArray> rows; // section rows as written, top row first
    bool inIndex = true;    // false: a section that no index entry names
    int cellCount() const;  // number of '#' in all rows
    int width() const;      // length of the longest row
};

// The index runs up to the first line that begins with '['; each section runs to
// the next such line.
// throws tools::InputError, naming the file and the figure, for an entry whose
// section the game's reader could not read
QList<SheetFigure> readCatalogueSheet(const tools::CatalogueText& catalogue);
