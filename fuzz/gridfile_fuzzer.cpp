// The grid file of pentomino-solve --file on any bytes: split into rows as the tool splits it,
// checked as the tool checks it, and, when it passes, turned into the figure the solver covers.
// A figure that passes must have exactly the 60 cells of the pieces, each inside the figure's
// width and height, in row-major order; the checks' message must stay one short line.
#include "solver/figure.h"
#include "tools/common/figure_checks.h"
#include "tools/solver/figure_source.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> rows =
        solver::gridRows(std::string_view(reinterpret_cast<const char*>(data), size));
    int cells = 0;
    int width = 0;
    for (const std::string& row : rows) {
        cells += static_cast<int>(std::count(row.begin(), row.end(), '#'));
        width = std::max(width, static_cast<int>(row.size()));
        if (row.find('\n') != std::string::npos || row.find('\r') != std::string::npos)
            std::abort();
    }
    if (!rows.empty() && rows.back().empty())
        std::abort();

    if (const auto fault = tools::figureFault(rows, cells, width, 0)) {
        if (fault->unreadable || fault->text.empty() || fault->text.size() > 120)
            std::abort();
        return 0;
    }
    const solver::Figure figure = solver::parseFigure(rows);
    if (figure.cells.size() != static_cast<size_t>(tools::FigureCells))
        std::abort();
    if (figure.width != width || figure.height != static_cast<int>(rows.size()))
        std::abort();
    for (size_t i = 0; i < figure.cells.size(); ++i) {
        const solver::Cell& c = figure.cells[i];
        if (c.x < 0 || c.y < 0 || c.x >= figure.width || c.y >= figure.height)
            std::abort();
        if (rows[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)] != '#')
            std::abort();
        if (i > 0
            && !(figure.cells[i - 1].y < c.y
                 || (figure.cells[i - 1].y == c.y && figure.cells[i - 1].x < c.x)))
            std::abort();
    }
    return 0;
}
