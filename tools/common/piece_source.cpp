#include "tools/common/piece_source.h"

#include "tools/common/input_file.h"
#include "tools/common/message_text.h"

#include "platform/core/exceptions.h"
#include "platform/core/stringlist.h"
#include "solver/outline.h"

namespace tools {

PieceTable readPieceFile(const std::string& path)
{
    StringList text;
    text.setText(readInputFile(path));
    PieceTable table;
    try {
        ReadPieceSet(text, table);
    } catch (const EStringListError&) {
        if (text.count() == 0)
            throw InputError(path + " is empty; a piece set begins with its number of pieces");
        throw InputError(path + ": the piece set ends too early, after line " + std::to_string(text.count()));
    } catch (const Exception& e) {
        throw InputError(path + ": " + readerMessage(e));
    }
    return table;
}

std::vector<solver::Shape> pieceShapes(const PieceTable& table, const std::string& path)
{
    std::vector<solver::Shape> shapes;
    for (int k = 1; k <= table.PieceCount; ++k) {
        const TPiece& piece = table.Pieces[static_cast<size_t>(k)];
        std::vector<solver::Vertex> outline;
        for (int v = 0; v < piece.VertexCount; ++v)
            outline.push_back(
                {piece.Vertices[static_cast<size_t>(v)].x, piece.Vertices[static_cast<size_t>(v)].y});
        try {
            shapes.push_back(solver::shapeFromOutline(outline));
        } catch (const solver::OutlineError& e) {
            throw InputError(path + ": piece " + std::to_string(k) + ": " + e.what());
        }
    }
    return shapes;
}

} // namespace tools
