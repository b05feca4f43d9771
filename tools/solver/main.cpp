// pentomino-solve: solves a figure of the catalogue (or of a grid file) with the pieces of the
// piece set, printing one solution or counting all. Exit status 0 on success, 1 for a figure
// that cannot be solved (wrong cell count, foreign characters, no solution), 2 for a bad
// command line or input that cannot be read.
#include "solver/figure.h"
#include "solver/piece_letters.h"
#include "solver/solver.h"
#include "tools/common/figure_checks.h"
#include "tools/solver/cli_options.h"
#include "tools/solver/figure_source.h"

#include "data/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <new>
#include <sstream>

namespace {

using tools::FigureCells;

int fail(int status, const std::string& message)
{
    std::cerr << "pentomino-solve: " << message << '\n';
    return status;
}

std::string gridText(const solver::Figure& figure, const solver::Tiling& tiling,
                     const std::vector<char>& letters)
{
    std::vector<std::vector<int>> grid(static_cast<size_t>(figure.height),
                                       std::vector<int>(static_cast<size_t>(figure.width), -1));
    for (size_t i = 0; i < figure.cells.size(); ++i)
        grid[static_cast<size_t>(figure.cells[i].y)][static_cast<size_t>(figure.cells[i].x)] = tiling[i];

    std::ostringstream out;
    for (const std::vector<int>& row : grid) {
        std::string line;
        for (size_t x = 0; x < row.size(); ++x) {
            const int piece = row[x];
            if (!letters.empty()) {
                line += piece < 0 ? '.' : letters[static_cast<size_t>(piece)];
            } else {
                // right-aligned in two columns, one space between cells
                const std::string field = piece < 0 ? "." : std::to_string(piece + 1);
                if (x > 0)
                    line += ' ';
                if (field.size() < 2)
                    line += ' ';
                line += field;
            }
        }
        out << line << '\n';
    }
    return out.str();
}

int run(const solver::CliOptions& options)
{
    const std::vector<solver::Shape> pieces = solver::readPieceShapes(options.piecesPath);
    size_t pieceCells = 0;
    for (const solver::Shape& p : pieces)
        pieceCells += solver::normalized(p).size();
    if (pieceCells != FigureCells)
        return fail(2, "the pieces of " + options.piecesPath + " have " + std::to_string(pieceCells)
                           + " cells together, not " + std::to_string(FigureCells));

    std::vector<std::string> rows;
    int cellCount = 0;
    int width = 0;
    int keptWidth = 0; // a grid file is not the game's, so its rows are kept whole
    std::string label;
    if (!options.gridFile.empty()) {
        rows = solver::readGridFile(options.gridFile);
        for (const std::string& row : rows) {
            cellCount += static_cast<int>(std::count(row.begin(), row.end(), '#'));
            width = std::max(width, static_cast<int>(row.size()));
        }
        label = "the figure in " + options.gridFile;
    } else {
        solver::CatalogueFigure found =
            solver::readCatalogueFigure(options.cataloguePath, options.figureName);
        rows = std::move(found.rows);
        cellCount = found.cellCount;
        width = found.width;
        keptWidth = MaxRowLength;
        label = "figure \"" + options.figureName + "\"";
    }

    if (const std::optional<tools::FigureFault> fault = tools::figureFault(rows, cellCount, width, keptWidth))
        return fail(fault->unreadable ? 2 : 1, label + " " + fault->text);

    const solver::Figure figure = solver::parseFigure(rows);
    if (options.count) {
        const solver::SolutionCount count = solver::countSolutions(figure, pieces);
        if (count.tilings == 0)
            return fail(1, label + " has no solution");
        std::cout << "distinct tilings: " << count.tilings << '\n'
                  << "up to symmetry: " << count.upToSymmetry << " (the figure has " << count.symmetries
                  << (count.symmetries == 1 ? " symmetry" : " symmetries") << ")\n";
        return 0;
    }
    const std::optional<solver::Tiling> tiling = solver::solveOne(figure, pieces);
    if (!tiling)
        return fail(1, label + " has no solution");
    std::cout << gridText(figure, *tiling,
                          options.numbers ? std::vector<char>{} : solver::pentominoLetters(pieces));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        std::string error;
        const std::optional<solver::CliOptions> options =
            solver::parseCliOptions(std::vector<std::string>(argv + 1, argv + argc),
                                    PENTOMINO_DEFAULT_CATALOGUE, PENTOMINO_DEFAULT_PIECES, error);
        if (!options) {
            std::cerr << "pentomino-solve: " << error << "\n\n" << solver::CliUsage;
            return 2;
        }
        if (options->help) {
            std::cout << solver::CliUsage;
            return 0;
        }
        return run(*options);
    } catch (const solver::SourceError& e) {
        return fail(2, e.what());
    } catch (const std::bad_alloc&) {
        return fail(2, "out of memory");
    } catch (const std::exception& e) {
        return fail(2, std::string("unexpected failure: ") + e.what());
    } catch (...) {
        return fail(2, "unexpected failure");
    }
}
