// The catalogue text split by the game's own reader: index lines up to the
// first line that begins with '[', then one section per header line. Kept as
// raw Windows-1252 bytes so that comparisons are byte-exact.
#pragma once

#include "data/catalogue.h" // figureName: the part of an index line before the TAB

#include <string>
#include <vector>

struct CatalogueSection {
    std::string name;              // header without the leading '['
    std::vector<std::string> rows; // lines up to the next header
};

struct CatalogueFile {
    std::vector<std::string> lines;    // every line without its line break
    bool everyLineEndsWithCrLf = true; // false when a line ends in a bare LF or not at all
    std::vector<std::string> indexLines;
    std::vector<CatalogueSection> sections; // in text order; the closing "[" opens none
};

// throws std::runtime_error when the file cannot be read
CatalogueFile readCatalogueFile(const std::string& path);

// Number of '#' in all rows.
int cellCount(const CatalogueSection& section);
