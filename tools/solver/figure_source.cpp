#include "tools/solver/figure_source.h"

#include "tools/common/piece_source.h"

#include "platform/core/cp1252_text.h"
#include "platform/core/stringlist.h"

namespace solver {

CatalogueFigure readCatalogueFigure(const std::string& cataloguePath, const std::string& nameUtf8)
{
    const tools::CatalogueText catalogue = tools::readCatalogueLines(cataloguePath);
    const std::string name = Utf8ToCp1252(nameUtf8);
    return tools::readSectionFigure(catalogue, name);
}

std::vector<std::string> gridRows(std::string_view bytes)
{
    StringList text;
    text.setText(bytes);
    std::vector<std::string> rows = text.lines();
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

std::vector<std::string> readGridFile(const std::string& path)
{
    return gridRows(tools::readInputFile(path));
}

std::vector<Shape> readPieceShapes(const std::string& path)
{
    return tools::pieceShapes(tools::readPieceFile(path), path);
}

} // namespace solver
