// Where the command-line solver gets its figure and pieces: a section of a figure catalogue
// (Windows-1252, looked up by a UTF-8 name), a plain grid file, or a piece-set text, each read
// with the program's own readers where it has one.
#pragma once

#include "solver/geometry.h"
#include "tools/common/catalogue_source.h"
#include "tools/common/input_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace solver {

// A failure the command line reports as it is: a missing file, a missing section, a bad text.
using SourceError = tools::InputError;

using tools::CatalogueFigure;

// The figure whose section header is "[" + name, `nameUtf8` converted to Windows-1252 first.
// throws SourceError for an unreadable file, no such section or a section the game cannot read
CatalogueFigure readCatalogueFigure(const std::string& cataloguePath, const std::string& nameUtf8);

// The rows of a grid text, each without its line break; trailing empty lines are dropped.
std::vector<std::string> gridRows(std::string_view bytes);

// The rows of a grid file, as gridRows gives them.
// throws SourceError when the file cannot be read or is too large
std::vector<std::string> readGridFile(const std::string& path);

// The pieces of a piece-set text in its order, each as its cells.
// throws SourceError for an unreadable file, a text the game cannot read or an outline
// that is not rectilinear
std::vector<Shape> readPieceShapes(const std::string& path);

} // namespace solver
