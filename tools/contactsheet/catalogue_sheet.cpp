#include "catalogue_sheet.h"

#include "tools/common/input_file.h"

#include "data/catalogue.h"
#include "data/catalogue_sections.h"
#include "platform/core/cp1252.h"

#include <QHash>

int SheetFigure::cellCount() const
{
    int n = 0;
    for (const QByteArray& row : rows)
        n += row.count('#');
    return n;
}

int SheetFigure::width() const
{
    qsizetype w = 0;
    for (const QByteArray& row : rows)
        w = std::max(w, row.size());
    return static_cast<int>(w);
}

namespace {

QList<QByteArray> rowsOf(const ListedSection& section)
{
    QList<QByteArray> rows;
    for (const std::string& row : section.Rows)
        rows.append(QByteArray::fromStdString(row));
    return rows;
}

} // namespace

QList<SheetFigure> readCatalogueSheet(const tools::CatalogueText& catalogue)
{
    QList<SheetFigure> figures;
    QHash<QByteArray, qsizetype> byName; // raw name -> first entry of that name
    QList<qsizetype> firstOfName;        // per entry: the entry whose section it shows
    for (int i = 0; i < catalogue.index.count(); ++i) {
        const std::string& entry = catalogue.index[i];
        if (const std::optional<std::string> fault = tools::entryFault(entry, i + 1, catalogue.path))
            throw tools::InputError(*fault);
        const std::string name = figureName(entry);
        tools::readSectionFigure(catalogue, name); // only for what it refuses
        SheetFigure figure;
        figure.name = fromCp1252(name);
        const QByteArray key = QByteArray::fromStdString(name);
        if (!byName.contains(key))
            byName.insert(key, figures.size());
        firstOfName.append(byName.value(key));
        figures.append(figure);
    }

    QList<bool> placed(figures.size(), false);
    for (const ListedSection& section : ListSections(catalogue.text)) {
        const auto found = byName.constFind(QByteArray::fromStdString(section.Name));
        if (found != byName.constEnd() && !placed[*found]) {
            placed[*found] = true;
            figures[*found].rows = rowsOf(section);
        } else {
            // A second section of the same name is shown as well: the game
            // would never reach it, and the sheet should make that visible.
            SheetFigure stray;
            stray.name = fromCp1252(section.Name);
            stray.inIndex = false;
            stray.rows = rowsOf(section);
            figures.append(stray);
        }
    }
    // An index name given twice shows the one section the game reads for both.
    for (qsizetype i = 0; i < firstOfName.size(); ++i)
        figures[i].rows = figures[firstOfName[i]].rows;
    return figures;
}
