// The index entries as the picture maker takes them: each names its figure and, after a TAB,
// its picture, which becomes a file name in the output folder. Only plain names are taken, and
// no two entries may name one file, not even in different letter case.
#pragma once

#include "tools/common/catalogue_source.h"

#include <string>
#include <vector>

struct IndexEntry {
    std::string figure;  // the name before the TAB, Windows-1252
    std::string picture; // the picture name in upper case: the file name without ".gif"
};

// The longest picture name taken; the shipped ones have four characters.
constexpr size_t MaxPictureName = 100;

// Whether `name` is 1 to MaxPictureName ASCII letters, digits, '_' and '-'.
bool IsPlainPictureName(const std::string& name);

// Every entry of the catalogue's index, in order. Each entry without a TAB, with a name the
// game's reader would take wrongly, with a picture name that is not plain, or with the picture
// name of an earlier entry adds one message to `faults` that names the entries.
std::vector<IndexEntry> ReadIndexEntries(const tools::CatalogueText& catalogue,
                                         std::vector<std::string>& faults);
