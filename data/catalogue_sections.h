// Every section of a figure catalogue at once, for the tools and tests that look the whole
// catalogue over (the contact sheet, the checks of the shipped text). The game itself reads one
// figure at a time with ReadFigure; both follow the same line rules (StartsSection).
#pragma once

#include "platform/core/stringlist.h"

#include <string>
#include <vector>

struct ListedSection {
    std::string Name;              // the header without its "["
    int HeaderLine = 0;            // index of the header in the text
    std::vector<std::string> Rows; // the whole lines up to the next line that begins with "["
};

// The sections in text order, from the first line that begins with "[" on. A lone "[" opens
// none: lines after it belong to no section until the next header. A section that runs to the
// end of the text is listed with the rows it has.
std::vector<ListedSection> ListSections(const Strings& FigureText);
