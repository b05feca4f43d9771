// The count by one plain search that checks each tiling against the symmetries: the same counts
// as breaking the symmetries first, also where a symmetry keeps a tiling, and no count where the
// search would run long.
#include "pictures.h"

#include "solver/class_count.h"
#include "solver/plain_count.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>

namespace {

using solver_test::cellsOf;
using solver_test::pentominoes;
using solver_test::rectangle;

std::vector<int> wholeGroup(const solver::SearchBoard& board)
{
    std::vector<int> group(board.symmetries().size());
    std::iota(group.begin(), group.end(), 0);
    return group;
}

uint32_t allOf(const std::vector<solver::Shape>& pieces)
{
    return (uint32_t(1) << pieces.size()) - 1;
}

TEST(CountByPlainSearch, MatchesTheCountWithSymmetriesBroken)
{
    const solver::Shape single = cellsOf({"#"});
    const solver::Shape domino = cellsOf({"##"});
    const solver::Shape tromino = cellsOf({"###"});
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<solver::Shape> pieces;
    };
    const std::vector<Case> cases{
        {"the long strip, where this search is the faster", rectangle(20, 3), pentominoes()},
        // every tiling is kept by the mirror along the strip, so its class holds two tilings, not four
        {"two dominoes in a strip", {"####"}, {domino, domino}},
        // the side by side tilings are kept by one mirror, the stacked ones by the other
        {"two dominoes in a square", {"##", "##"}, {domino, domino}},
        {"four single cells in a square", {"##", "##"}, {single, single, single, single}},
        {"three trominoes in a square", {"###", "###", "###"}, {tromino, tromino, tromino}},
        // no symmetry but the identity: a plain count
        {"an L of a domino and single cells", {"##.", "###"}, {domino, single, single, single}},
    };
    for (const Case& c : cases) {
        const solver::SearchBoard board(solver::parseFigure(c.rows));
        const solver::PlacementTable table(board, c.pieces);
        const std::vector<int> group = wholeGroup(board);
        const solver::ClassCount broken = solver::countClasses(board, table, 0, allOf(c.pieces), group, 1);
        const std::optional<solver::ClassCount> plain =
            solver::countByPlainSearch(board, table, 0, allOf(c.pieces), group, uint64_t(1) << 20);
        ASSERT_TRUE(plain) << c.name;
        EXPECT_GT(broken.tilings, 0u) << c.name;
        EXPECT_EQ(plain->tilings, broken.tilings) << c.name;
        EXPECT_EQ(plain->classes, broken.classes) << c.name;
    }
}

TEST(CountByPlainSearch, GivesUpWhereTheSearchWouldRunLong)
{
    // millions of steps: the progress shows it within the first few thousand
    const solver::SearchBoard board(solver::parseFigure(rectangle(10, 6)));
    const solver::PlacementTable table(board, pentominoes());
    EXPECT_FALSE(solver::countByPlainSearch(board, table, 0, 0xfff, wholeGroup(board), 100000));
}

TEST(CountByPlainSearch, CountsWhatIsLeftOfAPartlyCoveredBoard)
{
    // the strip's first column covered by the I laid upright is kept by the mirror along it
    const std::vector<std::string> rows{"#####", "#####"};
    const solver::Shape i2 = cellsOf({"##"});
    const solver::SearchBoard board(solver::parseFigure(rows));
    const solver::PlacementTable table(board, {i2, i2, i2, i2, i2});
    const uint64_t firstColumn = 0b11; // the board scans the short side across
    std::vector<int> keeping;
    for (const int g : wholeGroup(board))
        if (board.image(firstColumn, g) == firstColumn)
            keeping.push_back(g);
    const solver::ClassCount broken = solver::countClasses(board, table, firstColumn, 0b11110, keeping, 1);
    const std::optional<solver::ClassCount> plain =
        solver::countByPlainSearch(board, table, firstColumn, 0b11110, keeping, 100000);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->tilings, broken.tilings);
    EXPECT_EQ(plain->classes, broken.classes);
}

TEST(CountClasses, FallsBackToBreakingTheSymmetriesWithTheSameCounts)
{
    const solver::SearchBoard board(solver::parseFigure(rectangle(15, 4)));
    const solver::PlacementTable table(board, pentominoes());
    const std::vector<int> group = wholeGroup(board);
    for (const uint64_t steps : {uint64_t(0), uint64_t(5000), uint64_t(1) << 17}) {
        const solver::ClassCount count = solver::countClasses(board, table, 0, 0xfff, group, {2, steps});
        EXPECT_EQ(count.tilings, 1472u) << steps << " steps";
        EXPECT_EQ(count.classes, 368u) << steps << " steps";
    }
}

} // namespace
