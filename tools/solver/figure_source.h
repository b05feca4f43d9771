// Where the command-line solver gets its figure and pieces: a section of a figure catalogue
// (Windows-1252, looked up by a UTF-8 name), a plain grid file, or a piece-set text, each read
// with the program's own readers where it has one.
#pragma once

#include "solver/geometry.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace solver {

// A failure the command line reports as it is: a missing file, a missing section, a bad text.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CatalogueFigure {
    std::vector<std::string> rows; // as the game stores them
    int cellCount = 0;             // '#' in the section's whole lines, as the game counts them
};

// The whole file as bytes.
// throws SourceError when it cannot be read
std::string readFileBytes(const std::string& path);

// The figure whose section header is "[" + name, `nameUtf8` converted to Windows-1252 first.
// throws SourceError for an unreadable file, no such section or a section the game cannot read
CatalogueFigure readCatalogueFigure(const std::string& cataloguePath, const std::string& nameUtf8);

// The lines of a grid file, each without its line break; trailing empty lines are dropped.
// throws SourceError when the file cannot be read
std::vector<std::string> readGridFile(const std::string& path);

// The pieces of a piece-set text in its order, each as its cells.
// throws SourceError for an unreadable file, a text the game cannot read or an outline
// that is not rectilinear
std::vector<Shape> readPieceShapes(const std::string& path);

} // namespace solver
