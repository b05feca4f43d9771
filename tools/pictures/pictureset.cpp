#include "pictureset.h"

#include "gifwrite.h"

#include "solver/solver.h"
#include "tools/common/piece_source.h"

PictureSet PictureSetFrom(const PieceTable& table, const std::string& path)
{
    PictureSet set;
    set.shapes = tools::pieceShapes(table, path);
    for (int k = 1; k <= table.PieceCount; ++k) {
        const TPiece& p = table.Pieces[size_t(k)];
        if (k < int(set.colours.size())) {
            Rgb rgb{uint8_t(p.Color & 0xFF), uint8_t(p.Color >> 8 & 0xFF), uint8_t(p.Color >> 16 & 0xFF)};
            // The solution pictures carry the light blue piece as 0,189,255.
            if (rgb == Rgb{0, 190, 255})
                rgb = Rgb{0, 189, 255};
            set.colours[size_t(k)] = rgb;
        }
    }
    return set;
}

bool HidesGrid(const std::string& picture)
{
    return picture == "Y292" || picture == "Y293";
}

std::vector<uint8_t> MakePicture(const PictureSet& set, const std::vector<std::string>& rows,
                                 const std::string& picture)
{
    const auto tiling = solver::solveRows(rows, set.shapes);
    if (!tiling)
        throw NoSolution("the figure of " + picture + " has no solution");
    SolvedFigure solution;
    solution.pieceAt = *tiling;
    solution.pieceColours = set.colours;
    solution.gridVisible = !HidesGrid(picture);
    return EncodeGif87a(DrawSolutionPicture(solution));
}
