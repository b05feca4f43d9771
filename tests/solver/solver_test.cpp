// The solver: the known numbers of tilings, single solutions that really are tilings, figures
// without one, and the limits.
#include "pictures.h"

#include "solver/class_count.h"
#include "solver/solver.h"
#include "solver/solver_limits.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

using solver_test::cellsOf;
using solver_test::pentominoes;
using solver_test::rectangle;

const std::vector<std::string> SquareWithHole{
    "########", "########", "########", "###..###", "###..###", "########", "########", "########",
};

const std::vector<std::string> Elephant{
    "###",         "####",        "#########",   "##########",  "#..########",
    "#..########", "...########", "...##....##", "...##....##",
};

const std::vector<std::string> TwoRectangles{
    "######", "######", "######", "######", "######", ".", "######", "######", "######", "######", "######",
};

// 59 cells of a 6 x 10 rectangle with the last one moved away from it: 60 cells, no tiling
std::vector<std::string> detachedCorner()
{
    std::vector<std::string> rows = rectangle(10, 6);
    rows.back().back() = '.';
    rows.push_back(".");
    rows.push_back("..........#");
    return rows;
}

struct CountCase {
    const char* name;
    std::vector<std::string> rows;
    uint64_t tilings;
    uint64_t upToSymmetry;
    int symmetries;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

class KnownCount : public testing::TestWithParam<CountCase> {};

TEST_P(KnownCount, IsReproduced)
{
    const solver::SolutionCount count =
        solver::countSolutions(solver::parseFigure(GetParam().rows), pentominoes());
    EXPECT_EQ(count.tilings, GetParam().tilings);
    EXPECT_EQ(count.upToSymmetry, GetParam().upToSymmetry);
    EXPECT_EQ(count.symmetries, GetParam().symmetries);
}

INSTANTIATE_TEST_SUITE_P(Pentominoes, KnownCount,
                         testing::Values(CountCase{"Rectangle6x10", rectangle(10, 6), 9356, 2339, 4},
                                         CountCase{"Rectangle10x6", rectangle(6, 10), 9356, 2339, 4},
                                         CountCase{"Rectangle5x12", rectangle(12, 5), 4040, 1010, 4},
                                         CountCase{"Rectangle4x15", rectangle(15, 4), 1472, 368, 4},
                                         CountCase{"Rectangle3x20", rectangle(20, 3), 8, 2, 4},
                                         CountCase{"SquareLessCentre", SquareWithHole, 520, 65, 8},
                                         CountCase{"TwoRectangles5x6", TwoRectangles, 64, 16, 4},
                                         CountCase{"DetachedCell", detachedCorner(), 0, 0, 1}),
                         NameOfCase());

TEST(CountSolutions, CountsEachClassOnceAlsoWhereASymmetryKeepsATiling)
{
    // Small pieces let a tiling be its own mirror image, which its class must count once.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<solver::Shape> pieces;
        uint64_t tilings, upToSymmetry;
    };
    const solver::Shape single = cellsOf({"#"});
    const solver::Shape domino = cellsOf({"##"});
    const std::vector<Case> cases{
        // each tiling is kept by the mirror along the strip
        {"two single cells in a row", {"##"}, {single, single}, 2, 1},
        {"a domino and a single cell in a row", {"###"}, {domino, single}, 2, 1},
        // four distinct labels on a 2 x 2 square: no symmetry keeps any of the 24 tilings
        {"four single cells in a square", {"##", "##"}, {single, single, single, single}, 24, 3},
        // a domino and two single cells in a 2 x 2 square: 4 places for the domino, 2 ways for the rest
        {"a domino and two single cells in a square", {"##", "##"}, {domino, single, single}, 8, 1},
        // an L of three cells, kept only by the mirror on its diagonal
        {"three single cells in an L", {"##", "#."}, {single, single, single}, 6, 3},
        {"a domino and a single cell in an L", {"##", "#."}, {domino, single}, 2, 1},
    };
    for (const Case& c : cases) {
        const solver::SolutionCount count = solver::countSolutions(solver::parseFigure(c.rows), c.pieces);
        EXPECT_EQ(count.tilings, c.tilings) << c.name;
        EXPECT_EQ(count.upToSymmetry, c.upToSymmetry) << c.name;
    }
}

TEST(CountClasses, GivesTheSameCountsOnAnyNumberOfThreads)
{
    // the square keeps symmetries after its first piece, the strip is split into many small parts
    for (const auto& rows : {SquareWithHole, rectangle(15, 4)}) {
        const solver::SearchBoard board(solver::parseFigure(rows));
        const solver::PlacementTable table(board, pentominoes());
        std::vector<int> group(board.symmetries().size());
        std::iota(group.begin(), group.end(), 0);
        const solver::ClassCount alone = solver::countClasses(board, table, 0, 0xfff, group, 1);
        for (const unsigned threads : {2u, 8u}) {
            const solver::ClassCount shared = solver::countClasses(board, table, 0, 0xfff, group, threads);
            EXPECT_EQ(shared.tilings, alone.tilings)
                << rows.front().size() << " wide, " << threads << " threads";
            EXPECT_EQ(shared.classes, alone.classes)
                << rows.front().size() << " wide, " << threads << " threads";
        }
    }
}

TEST(CountSolutions, FindsNoneWhenThePiecesDoNotAddUpToTheFigure)
{
    const solver::SolutionCount count =
        solver::countSolutions(solver::parseFigure(rectangle(11, 5)), pentominoes());
    EXPECT_EQ(count.tilings, 0u);
    EXPECT_EQ(count.upToSymmetry, 0u);
}

// Checks that `tiling` covers every cell of the figure once, with each piece in its own shape.
void expectValidTiling(const solver::Figure& figure, const solver::Tiling& tiling,
                       const std::vector<solver::Shape>& pieces)
{
    ASSERT_EQ(tiling.size(), figure.cells.size());
    std::map<int, solver::Shape> cellsOfPiece;
    for (size_t i = 0; i < tiling.size(); ++i) {
        ASSERT_GE(tiling[i], 0);
        ASSERT_LT(tiling[i], int(pieces.size()));
        cellsOfPiece[tiling[i]].push_back(figure.cells[i]);
    }
    ASSERT_EQ(cellsOfPiece.size(), pieces.size());
    for (const auto& [piece, cells] : cellsOfPiece) {
        const auto all = solver::orientations(pieces[size_t(piece)]);
        const solver::Shape placed = solver::normalized(cells);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const auto& o) { return o.cells == placed; }))
            << "piece " << piece << " covers\n"
            << solver_test::pictureOf(placed);
    }
}

TEST(SolveOne, GivesATilingOfTheFigure)
{
    const std::vector<std::vector<std::string>> figures{
        rectangle(10, 6), rectangle(20, 3), SquareWithHole, Elephant, TwoRectangles,
    };
    for (const auto& rows : figures) {
        const solver::Figure figure = solver::parseFigure(rows);
        const auto tiling = solver::solveOne(figure, pentominoes());
        ASSERT_TRUE(tiling.has_value()) << rows.front();
        expectValidTiling(figure, *tiling, pentominoes());
    }
}

TEST(SolveOne, FindsNothingWhereNoTilingExists)
{
    EXPECT_FALSE(solver::solveOne(solver::parseFigure(detachedCorner()), pentominoes()).has_value());
    // two strips 2 x 15: only I, L, N, P, U and Y fit into two rows, enough for one strip
    // but not for both
    EXPECT_FALSE(solver::solveOne(solver::parseFigure({"###############", "###############", ".",
                                                       "###############", "###############"}),
                                  pentominoes())
                     .has_value());
    EXPECT_FALSE(solver::solveOne(solver::parseFigure(rectangle(11, 5)), pentominoes()).has_value());
}

TEST(SolveRows, NumbersEachCellByItsPieceInPieceOrder)
{
    const std::vector<std::string> rows = Elephant;
    const auto grid = solver::solveRows(rows, pentominoes());
    ASSERT_TRUE(grid.has_value());
    ASSERT_EQ(grid->size(), rows.size());
    std::map<int, solver::Shape> cellsOfPiece;
    for (size_t y = 0; y < rows.size(); ++y) {
        ASSERT_EQ((*grid)[y].size(), 11u) << "every row is as wide as the widest";
        for (size_t x = 0; x < 11; ++x) {
            const bool cell = x < rows[y].size() && rows[y][x] == '#';
            const int number = (*grid)[y][x];
            EXPECT_EQ(number != 0, cell) << "row " << y << " column " << x;
            if (number != 0)
                cellsOfPiece[number].push_back({int(x), int(y)});
        }
    }
    ASSERT_EQ(cellsOfPiece.size(), 12u);
    for (const auto& [number, cells] : cellsOfPiece) {
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 12);
        const auto all = solver::orientations(pentominoes()[size_t(number - 1)]);
        const solver::Shape placed = solver::normalized(cells);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const auto& o) { return o.cells == placed; }))
            << "piece " << number;
    }
}

TEST(SolveRows, GivesTheSameAnswerForTheSameFigure)
{
    // the picture maker relies on this to write the same pictures on every run
    const auto first = solver::solveRows(TwoRectangles, pentominoes());
    const auto second = solver::solveRows(TwoRectangles, pentominoes());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first, second);
}

TEST(SolveRows, GivesNothingForAFigureWithoutTiling)
{
    EXPECT_FALSE(solver::solveRows(detachedCorner(), pentominoes()).has_value());
}

TEST(SolverLimits, AreReportedAsErrors)
{
    EXPECT_THROW(solver::countSolutions(solver::parseFigure(rectangle(13, 5)), pentominoes()),
                 solver::SolverLimitError);
    EXPECT_THROW(solver::solveOne(solver::parseFigure(rectangle(13, 5)), pentominoes()),
                 solver::SolverLimitError);
    const std::vector<solver::Shape> tooMany(33, cellsOf({"#"}));
    EXPECT_THROW(solver::solveOne(solver::parseFigure(rectangle(11, 3)), tooMany), solver::SolverLimitError);
    EXPECT_THROW(solver::solveOne(solver::parseFigure({"#"}), {solver::Shape{}}), std::invalid_argument);
}

TEST(SolverLimits, AllowAFullSixtyFourCellBoard)
{
    // the twelve pentominoes and a 2 x 2 square on the chessboard: every bit of the mask in use
    std::vector<solver::Shape> pieces = pentominoes();
    pieces.push_back(cellsOf({"##", "##"}));
    const solver::Figure figure = solver::parseFigure(rectangle(8, 8));
    const auto tiling = solver::solveOne(figure, pieces);
    ASSERT_TRUE(tiling.has_value());
    expectValidTiling(figure, *tiling, pieces);
}

} // namespace
