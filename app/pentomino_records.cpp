// The records of the figures: one more solve kept at the congratulation, the list entries'
// tooltips and the records window on F2. The records are read when first needed, so the
// start-up never touches the settings file.
#include "app/pentomino.h"
#include "app/recordbook.h"
#include "app/xbestzeiten.h"

#include "data/catalogue.h"
#include "platform/core/cp1252.h"
#include "platform/listbox.h"

#include <algorithm>
#include <memory>

namespace {

QString figureOf(const ListBox& list, int row)
{
    return fromCp1252(figureName(list.entries().get(row)));
}

} // namespace

RecordBook& Tpentoform::records()
{
    if (!m_records)
        m_records = std::make_unique<RecordBook>();
    return *m_records;
}

void Tpentoform::recordSolve(double elapsedDays)
{
    // A record that cannot be kept must not cost the player the congratulation.
    try {
        const int selected = std::max(LB1->itemIndex(), 0);
        if (selected >= LB1->entries().count())
            return;
        records().addSolve(figureOf(*LB1, selected), RecordMilliseconds(elapsedDays), !m_state.HelpUsed);
    } catch (...) {
    }
}

QString Tpentoform::figureToolTip(int row)
{
    if (row < 0 || row >= LB1->entries().count())
        return {};
    return RecordToolTip(records().find(figureOf(*LB1, row)));
}

void Tpentoform::RecordsClick()
{
    // The pointer belongs to the drag until its release; a window opened now would take it.
    if (m_state.Dragging)
        return;
    std::vector<RecordRow> rows;
    const Strings& entries = LB1->entries();
    for (int row = 0; row < entries.count(); ++row) {
        const QString figure = figureOf(*LB1, row);
        rows.push_back({figure, records().find(figure)});
    }
    auto window = std::make_unique<Tbestzeiten>(rows, this);
    window->exec();
}
