#include "catalogue.h"

#include "platform/core/exceptions.h"

#include <algorithm>

bool StartsSection(const std::string& line)
{
    return !line.empty() && line[0] == '[';
}

void FillFigureList(const Strings& FigureText, Strings& list)
{
    list.clear();
    for (int line = 0;; ++line) {
        const std::string& text = FigureText.get(line);
        if (StartsSection(text))
            return;
        list.add(text);
    }
}

std::string figureName(const std::string& entry)
{
    const size_t tab = entry.find('\t');
    if (tab == std::string::npos)
        return entry;
    // The name ends at the TAB; at most 255 characters from the TAB on are dropped.
    std::string name = entry.substr(0, tab);
    if (entry.size() > tab + 255)
        name += entry.substr(tab + 255);
    return name;
}

int32_t ReadFigure(const Strings& FigureText, const Strings& list, int selected, FigureTable& figure)
{
    const std::string target = "[" + figureName(list.get(std::max(selected, 0)));
    int line = 0;
    while (FigureText.get(line) != target)
        ++line;
    return ReadSection(FigureText, line, figure);
}

int32_t ReadSection(const Strings& FigureText, int header, FigureTable& figure)
{
    const std::string& target = FigureText.get(header);
    int line = header + 1;
    figure.FigureRowCount = 0;
    figure.FigureWidth = 0;
    int32_t cells = 0;
    for (int row = 1;; ++row) {
        const std::string& text = FigureText.get(line++);
        if (StartsSection(text))
            break;
        if (row > MaxFigureRows)
            throw EDataLimitError("Figure \"" + target.substr(1) + "\" has more than "
                                  + std::to_string(MaxFigureRows) + " rows (line " + std::to_string(line)
                                  + ")");
        figure.FigureRows[size_t(row)] = text.substr(0, MaxRowLength);
        cells += static_cast<int32_t>(std::count(text.begin(), text.end(), '#'));
        ++figure.FigureRowCount;
        figure.FigureWidth = std::max(figure.FigureWidth, static_cast<int32_t>(text.size()));
    }
    return cells;
}
