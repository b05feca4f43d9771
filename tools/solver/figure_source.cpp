#include "tools/solver/figure_source.h"

#include "solver/outline.h"

#include "data/catalogue.h"
#include "data/pieceset.h"
#include "platform/core/cp1252_text.h"
#include "platform/core/exceptions.h"
#include "platform/core/stringlist.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace solver {

namespace {

// Messages of the program's readers are Windows-1252; the terminal wants UTF-8.
std::string utf8(const std::string& cp1252)
{
    return Cp1252ToUtf8(cp1252);
}

} // namespace

std::string readFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SourceError("cannot open " + path);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw SourceError("cannot read " + path);
    return bytes;
}

CatalogueFigure readCatalogueFigure(const std::string& cataloguePath, const std::string& nameUtf8)
{
    StringList text;
    text.setText(readFileBytes(cataloguePath));
    const std::string name = Utf8ToCp1252(nameUtf8);
    const std::vector<std::string>& lines = text.lines();
    if (std::find(lines.begin(), lines.end(), "[" + name) == lines.end())
        throw SourceError("no figure \"" + nameUtf8 + "\" in " + cataloguePath);

    CatalogueFigure figure;
    FigureTable table;
    try {
        figure.cellCount = ReadFigure(text, StringList{name}, 0, table);
    } catch (const EStringListError&) {
        throw SourceError("the section of \"" + nameUtf8 + "\" in " + cataloguePath
                          + " runs to the end of the text without a closing \"[\" line");
    } catch (const Exception& e) {
        throw SourceError(utf8(e.message()));
    }
    figure.rows.assign(table.FigureRows.begin() + 1, table.FigureRows.begin() + 1 + table.FigureRowCount);
    if (table.FigureWidth > MaxRowLength)
        throw SourceError("figure \"" + nameUtf8 + "\" has a row of " + std::to_string(table.FigureWidth)
                          + " characters; the game keeps only " + std::to_string(MaxRowLength));
    return figure;
}

std::vector<std::string> readGridFile(const std::string& path)
{
    StringList text;
    text.setText(readFileBytes(path));
    std::vector<std::string> rows = text.lines();
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

std::vector<Shape> readPieceShapes(const std::string& path)
{
    StringList text;
    text.setText(readFileBytes(path));
    PieceTable table;
    try {
        ReadPieceSet(text, table);
    } catch (const Exception& e) {
        throw SourceError(path + ": " + utf8(e.message()));
    }
    std::vector<Shape> shapes;
    for (int k = 1; k <= table.PieceCount; ++k) {
        const TPiece& piece = table.Pieces[static_cast<size_t>(k)];
        std::vector<Vertex> outline;
        for (int v = 0; v < piece.VertexCount; ++v)
            outline.push_back({piece.Vertices[static_cast<size_t>(v)].x, piece.Vertices[static_cast<size_t>(v)].y});
        try {
            shapes.push_back(shapeFromOutline(outline));
        } catch (const OutlineError& e) {
            throw SourceError(path + ": piece " + std::to_string(k) + ": " + e.what());
        }
    }
    return shapes;
}

} // namespace solver
