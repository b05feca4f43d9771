// The figure catalogue for the tools, read by the game's own reader: the text split into lines
// and the index as the game's figure list holds it, and a figure's rows as ReadFigure copies
// them. Whatever the game could not load is an InputError naming the file and the figure.
#pragma once

#include "platform/core/stringlist.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tools {

struct CatalogueText {
    std::string path;
    StringList text;  // the lines, as the game splits them
    StringList index; // the index entries, as FillFigureList gives them
    // figure name -> the first line "[" + name, the one the game's search stops at
    std::unordered_map<std::string, int> headers;
};

struct CatalogueFigure {
    std::vector<std::string> rows; // as the game stores them (at most 30 characters each)
    int cellCount = 0;             // '#' in the section's whole lines, as the game counts them
    int width = 0;                 // the longest whole line
};

// The catalogue at `path` with its index. Sections are looked up later, one at a time.
// throws InputError for an unreadable, too large or empty file, a text without a line that
// begins with "[" (its index would have no end) or an index without entries
CatalogueText readCatalogueFile(const std::string& path);

// The same, for a tool that looks sections up by name and needs no index.
CatalogueText readCatalogueLines(const std::string& path);

// What in an index entry the game's reader would take wrongly: an empty figure name (it would
// match the closing "[" line) or a picture name of 255 characters or more (the game's name cut
// keeps its end, so no section is found). The message names the entry (counted from 1) and the file.
std::optional<std::string> entryFault(const std::string& entry, int number, const std::string& path);

// The rows of the section "[" + name, read by ReadFigure. `name` is Windows-1252.
// throws InputError naming the figure and the file: an empty name, no such section, a section
// that runs to the end of the text, or more rows than the game holds
CatalogueFigure readSectionFigure(const CatalogueText& catalogue, const std::string& name);

} // namespace tools
