// Outline to cells: the piece set's outlines, exactly as its text stores them, enclose the
// pictured cells (highest row first, y upward as in the text).
#include "pictures.h"

#include "solver/outline.h"
#include "solver/piece_letters.h"
#include "tests/support/golden_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using solver::Vertex;
using solver_test::upwardPictureOf;

std::vector<Vertex> vertices(std::span<const golden::Corner> corners)
{
    std::vector<Vertex> out;
    for (const golden::Corner& c : corners)
        out.push_back({c.x, c.y});
    return out;
}

class ShippedOutline : public testing::TestWithParam<golden::Piece> {};

TEST_P(ShippedOutline, EnclosesThePicturedCells)
{
    EXPECT_EQ(upwardPictureOf(solver::outlineToCells(vertices(GetParam().outline))), GetParam().picture);
}

TEST_P(ShippedOutline, GivesTheSameCellsWhenWalkedTheOtherWayRound)
{
    std::vector<Vertex> reversed = vertices(GetParam().outline);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(upwardPictureOf(solver::outlineToCells(reversed)), GetParam().picture);
}

TEST_P(ShippedOutline, IsTheExpectedPentomino)
{
    const solver::Shape shape = solver::shapeFromOutline(vertices(GetParam().outline));
    EXPECT_EQ(solver::pentominoLetter(shape), GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(PieceSet, ShippedOutline, testing::ValuesIn(golden::ShippedPieces),
                         [](const auto& info) { return "Piece" + std::to_string(info.param.number); });

TEST(OutlineToCells, KeepsTheCellsWhereTheOutlineLies)
{
    // piece 1 after the reader has centred it: the same X, one cell further left and down
    const std::vector<golden::Corner> corners = golden::shipped(1).centredOutline();
    const std::vector<Vertex> centred = vertices(corners);
    const std::vector<solver::Cell> expected{{-1, -2}, {-2, -1}, {-1, -1}, {0, -1}, {-1, 0}};
    EXPECT_EQ(solver::outlineToCells(centred), expected);
}

TEST(OutlineToCells, FillsShapesOtherThanPentominoes)
{
    // a rectangle 3 wide and 2 high, and a deep notch cut into a 3 x 3 square from above
    EXPECT_EQ(upwardPictureOf(solver::outlineToCells(std::vector<Vertex>{{0, 0}, {0, 2}, {3, 2}, {3, 0}})),
              "###\n"
              "###\n");
    EXPECT_EQ(upwardPictureOf(solver::outlineToCells(
                  std::vector<Vertex>{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}})),
              "#.#\n"
              "#.#\n"
              "###\n");
}

TEST(ShapeFromOutline, TurnsTheCellsIntoGridRowsCountedDownward)
{
    // piece 8, the L: its foot is the bottom row on the screen
    const std::vector<Vertex> l = vertices(golden::shipped(8).outline);
    EXPECT_EQ(solver_test::pictureOf(solver::shapeFromOutline(l)), "#.\n"
                                                                   "#.\n"
                                                                   "#.\n"
                                                                   "##\n");
}

TEST(OutlineToCells, RejectsOutlinesThatAreNotRectilinear)
{
    struct BadCase {
        const char* what;
        std::vector<Vertex> outline;
    };
    const std::vector<BadCase> cases{
        {"a diagonal edge", {{0, 0}, {0, 2}, {1, 2}, {2, 1}, {2, 0}}},
        {"a diagonal closing edge", {{0, 0}, {0, 2}, {2, 2}, {2, 1}, {1, 1}}},
        {"three corners", {{0, 0}, {0, 1}, {1, 1}}},
        {"no corners", {}},
    };
    for (const BadCase& c : cases)
        EXPECT_THROW(solver::outlineToCells(c.outline), solver::OutlineError) << c.what;
}

} // namespace
