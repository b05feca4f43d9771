// Figures from their rows, their symmetries, and the orientations of pieces.
#include "pictures.h"

#include "solver/figure.h"
#include "solver/geometry.h"
#include "solver/piece_letters.h"

#include <gtest/gtest.h>

namespace {

using solver_test::cellsOf;
using solver_test::pentominoes;
using solver_test::pictureOf;

// The widest row sets the width, here the last one with 5 characters; shorter rows simply have no
// cells further right. The cells come row by row from the top, each row from left to right, and
// the comparison depends on that order.
TEST(ParseFigure, TakesHashesAsCellsAndEverythingElseAsNone)
{
    const solver::Figure f = solver::parseFigure({"##.#", ".", "x# ##"});
    EXPECT_EQ(f.width, 5);
    EXPECT_EQ(f.height, 3);
    const solver::Shape expected{{0, 0}, {1, 0}, {3, 0}, {1, 2}, {3, 2}, {4, 2}};
    EXPECT_EQ(f.cells, expected);
}

// Positions count from 1 in reading order, so the blank in row 1 is reported before the 'x' in row
// 2. A carriage return is foreign as well: line ends must be removed before the rows are checked.
TEST(FindForeignCharacter, NamesTheFirstCharacterOtherThanHashOrDot)
{
    struct Case {
        std::vector<std::string> rows;
        bool found;
        int row, column;
        char character;
    };
    // Where nothing is found, the zeros only fill the fields and are not compared.
    const std::vector<Case> cases{
        {{"###", "#.#", "."}, false, 0, 0, 0}, {{"###", "#x#"}, true, 2, 2, 'x'},
        {{"## ", "#x#"}, true, 1, 3, ' '},     {{"##\r"}, true, 1, 3, '\r'},
        {{"#", "\xE4"}, true, 2, 1, '\xE4'},
    };
    for (const Case& c : cases) {
        const auto foreign = solver::findForeignCharacter(c.rows);
        ASSERT_EQ(foreign.has_value(), c.found) << c.rows.front();
        if (foreign) {
            EXPECT_EQ(foreign->row, c.row);
            EXPECT_EQ(foreign->column, c.column);
            EXPECT_EQ(foreign->character, c.character);
        }
    }
}

TEST(FigureSymmetries, CountsTheTurnsAndMirrorsThatKeepTheFigure)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        size_t symmetries;
    };
    // The identity counts too, so a figure without symmetry gives 1 and a square gives all 8. A
    // rectangle that is not square loses the quarter turns and the diagonal mirrors, which leaves
    // 4. An empty figure is kept by everything.
    const std::vector<Case> cases{
        {"rectangle 6 x 10", solver_test::rectangle(10, 6), 4},
        {"square", solver_test::rectangle(8, 8), 8},
        {"square less its central 2 x 2",
         {"########", "########", "########", "###..###", "###..###", "########", "########", "########"},
         8},
        {"two rectangles 5 x 6 above each other",
         {"######", "######", "######", "######", "######", ".", "######", "######", "######", "######",
          "######"},
         4},
        {"elephant",
         {"###", "####", "#########", "##########", "#..########", "#..########", "...########",
          "...##....##", "...##....##"},
         1},
        {"staircase, symmetric on one diagonal", {"#..", "##.", "###"}, 2},
        {"S shape, kept by the half turn only", {".##", "##."}, 2},
        {"no cells", {"..."}, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(solver::figureSymmetries(solver::parseFigure(c.rows)).size(), c.symmetries) << c.name;
}

TEST(Orientations, GivesEachPentominoItsDistinctTurnsAndMirrorImages)
{
    const std::string letters = "FILNPTUVWXYZ";
    const std::vector<size_t> expected{8, 2, 8, 8, 8, 4, 4, 4, 4, 1, 8, 4};
    const std::vector<solver::Shape> pieces = pentominoes();
    size_t total = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto all = solver::orientations(pieces[i]);
        EXPECT_EQ(all.size(), expected[i]) << letters[i];
        total += all.size();
    }
    EXPECT_EQ(total, 63u); // the 63 fixed pentominoes
}

TEST(Orientations, ArePicturesOfTheSameCellsTurned)
{
    // This shape has no symmetry, so none of its eight orientations coincide. The indices below
    // also fix their order: the piece as given comes first, the half turn at 2 and the mirror
    // image at 4.
    const auto all = solver::orientations(cellsOf({"##", "#.", "#."}));
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(pictureOf(all[0].cells), "##\n#.\n#.\n");
    // the half turn
    EXPECT_EQ(pictureOf(all[2].cells), ".#\n.#\n##\n");
    // mirrored left to right
    EXPECT_EQ(pictureOf(all[4].cells), "##\n.#\n.#\n");
}

TEST(PentominoLetter, RecognisesEveryPentominoInEveryOrientation)
{
    const std::string letters = "FILNPTUVWXYZ";
    const std::vector<solver::Shape> pieces = pentominoes();
    for (size_t i = 0; i < pieces.size(); ++i)
        for (const auto& o : solver::orientations(pieces[i]))
            EXPECT_EQ(solver::pentominoLetter(o.cells), letters[i]) << pictureOf(o.cells);
}

TEST(PentominoLetter, GivesNoneForOtherShapes)
{
    EXPECT_EQ(solver::pentominoLetter(cellsOf({"####"})), 0);
    EXPECT_EQ(solver::pentominoLetter(cellsOf({"###", "###"})), 0);
    // Five cells, but they touch only at their corners, so the number of cells alone does not make
    // a pentomino.
    EXPECT_EQ(solver::pentominoLetter(cellsOf({"#.#", ".#.", "#.#"})), 0);
}

TEST(PentominoLetters, AreGivenOnlyWhenEveryPieceIsADifferentPentomino)
{
    EXPECT_EQ(std::string(solver::pentominoLetters(pentominoes()).data(), 12), "FILNPTUVWXYZ");
    std::vector<solver::Shape> twice = pentominoes();
    twice[1] = twice[0];
    EXPECT_TRUE(solver::pentominoLetters(twice).empty());
    EXPECT_TRUE(solver::pentominoLetters({cellsOf({"##"})}).empty());
}

} // namespace
