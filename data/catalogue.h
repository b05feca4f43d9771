// The figure catalogue: the index of figures offered in the list, and the reader that copies the
// rows of the chosen figure's section into the figure table.
#pragma once

#include "platform/core/stringlist.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int MaxFigureRows = 25;
constexpr int MaxRowLength = 30;

struct FigureTable {
    std::array<std::string, MaxFigureRows + 1> FigureRows; // rows 1..FigureRowCount; '#' = a cell
    int32_t FigureRowCount = 0;
    int32_t FigureWidth = 0; // longest row, measured on the whole text line
};

// Whether a line of the text begins a section ("[" and a figure name) or, as "[" alone, ends
// the last one.
bool StartsSection(const std::string& line);

// Empties `list` and adds every line of the index, up to the first line beginning with "[".
// throws EStringListError when the text has no such line (the entries added so far stay)
void FillFigureList(const Strings& FigureText, Strings& list);

// The figure name of a list entry: the entry up to its first TAB.
std::string figureName(const std::string& entry);

// Reads the section of entry `selected` of `list` (entry 0 when selected < 0) and returns its
// number of '#' characters. The table is reset only once the section header has been found.
// throws EStringListError for a missing entry, a missing section (index = line count of the
// text) or a section that runs to the end of the text; EDataLimitError for more than 25 rows
int32_t ReadFigure(const Strings& FigureText, const Strings& list, int selected, FigureTable& figure);

// The part of ReadFigure after the search: reads the section whose header is line `header` of
// the text, for the tools, which look every header up at once instead of searching per figure.
// throws EStringListError for a section that runs to the end of the text, EDataLimitError for
// more than 25 rows
int32_t ReadSection(const Strings& FigureText, int header, FigureTable& figure);
