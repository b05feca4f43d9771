/*
 * Reads figures from text; parseFigure skips whatever is not '#' without complaint, so a stray
 * character shows up only through the separate findForeignCharacter.
 */
#include "figure.h"

#include <algorithm>

namespace solver {

Figure parseFigure(const std::vector<std::string>& rows)
{
    Figure figure;
    figure.height = static_cast<int>(rows.size());
    // Going row by row, left to right, leaves the cells in row-major order without a sort.
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& row = rows[r];
        figure.width = std::max(figure.width, static_cast<int>(row.size()));
        for (size_t c = 0; c < row.size(); ++c)
            if (row[c] == '#')
                figure.cells.push_back({static_cast<int>(c), static_cast<int>(r)});
    }
    return figure;
}

std::optional<ForeignCharacter> findForeignCharacter(const std::vector<std::string>& rows)
{
    // Stops at the first one in reading order; an 'x' opening the second row gives row 2, column
    // 1.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] != '#' && rows[r][c] != '.')
                return ForeignCharacter{static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]};
    return std::nullopt;
}

std::vector<Transform> figureSymmetries(const Figure& figure)
{
    return symmetryGroup(figure.cells);
}

} // namespace solver
