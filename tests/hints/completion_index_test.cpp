// The completion index on figures of the built-in catalogue: counts from the start equal the
// solver's, the hint followed to the end is a tiling, the same board gets the same hint, and dead
// ends name the fewest pieces in the way.
#include "piece_moves.h"

#include "solver/solver.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>

namespace {

// The shipped piece set's order of shapes: piece slot 1 is the X, slot 2 the P, ...
const std::string Letters = "XPWUVTFLZIYN";

// EXPECT is used because ASSERT cannot return from a function with a result. After a failure the
// caller gets an empty board instead of an exception from the optional.
CompletionBoard boardOf(const std::string& figure)
{
    const int index = FigureIndex(figure);
    EXPECT_GE(index, 0) << figure;
    const std::optional<CompletionBoard> board = ReadCompletionBoard(ShippedFigureState(index), 979, 573);
    EXPECT_TRUE(board.has_value());
    return board.value_or(CompletionBoard{});
}

// Without a cancel flag a result is expected, and value() throws if there is none. The index takes
// the figure and the pieces, not the board's placed pieces; those are passed with each query.
solver::CompletionIndex indexOf(const CompletionBoard& board)
{
    return solver::CompletionIndex::build(board.figure, board.pieces).value();
}

// Pieces drawn on the figure's rows, one letter per piece ('.' or '#' = empty cell).
std::vector<solver::LaidPiece> laidFrom(const CompletionBoard& board, const std::vector<std::string>& picture)
{
    // Bit i of a mask stands for figure.cells[i], so the picture must have a character for each
    // figure cell, at row y and column x. A letter drawn in two places still makes one piece.
    std::map<char, uint64_t> masks;
    for (size_t i = 0; i < board.figure.cells.size(); ++i) {
        const solver::Cell& c = board.figure.cells[i];
        const char letter = picture[size_t(c.y)][size_t(c.x)];
        if (Letters.find(letter) != std::string::npos)
            masks[letter] |= uint64_t(1) << i;
    }
    std::vector<solver::LaidPiece> laid;
    for (const auto& [letter, mask] : masks)
        laid.push_back({int(Letters.find(letter)), mask});
    // The map yields letters alphabetically, U before X, while the expected strings are in piece
    // order, X before U.
    std::sort(laid.begin(), laid.end(), [](const auto& a, const auto& b) { return a.piece < b.piece; });
    return laid;
}

// The numbers in `which` are positions in `laid`, not piece numbers, which is how blockingPieces
// answers.
std::string lettersOf(const std::vector<solver::LaidPiece>& laid, const std::vector<int>& which)
{
    std::string out;
    for (const int i : which)
        out += Letters[size_t(laid[size_t(i)].piece)];
    return out;
}

struct CountCase {
    std::string name;
    std::string figure;
    uint64_t tilings;
};

class CountFromStart : public ::testing::TestWithParam<CountCase> {};

// tilingCount is exact, but countCompletions stops at one above its limit to say "more than that".
// With a limit of 10000, 9356 comes back unchanged and 17360 comes back as 10001.
TEST_P(CountFromStart, EqualsSolverCount)
{
    const CompletionBoard board = boardOf(GetParam().figure);
    const solver::CompletionIndex index = indexOf(board);
    EXPECT_EQ(index.tilingCount(), GetParam().tilings);
    EXPECT_EQ(index.tilingCount(), solver::countSolutions(board.figure, board.pieces).tilings);
    EXPECT_EQ(index.countCompletions({}, 10000), std::min<uint64_t>(GetParam().tilings, 10001));
}

// Turned and mirrored tilings count separately: 9356 is four times the 2339 known for 6 x 10 when
// symmetric ones count once. The literal with \xF6 is split because the following c is a hex digit
// and would be read as part of the escape.
const CountCase CountCases[] = {
    {"rectangle 6 x 10", "Rechteck 6 x 10", 9356},
    {"rectangle 5 x 12", "Rechteck 5 x 12", 4040},
    {"rectangle 3 x 20", "Rechteck 3 x 20", 8},
    {"square without corners above the cap", "Quadrat ohne Ecken", 17360},
    {"square with four holes",
     "Quadrat 4 L\xF6"
     "cher",
     1504},
    {"elephant", "Elefant", 0}, // filled in below from the solver
};

// The expected elephant count is computed here and written into the last entry, so "Elefant" must
// stay at the end of CountCases. For this case the test compares the index with the solver, not
// with a fixed number.
INSTANTIATE_TEST_SUITE_P(Figures, CountFromStart, ::testing::ValuesIn([] {
                             std::vector<CountCase> cases(std::begin(CountCases), std::end(CountCases));
                             const CompletionBoard elephant = boardOf("Elefant");
                             cases.back().tilings =
                                 solver::countSolutions(elephant.figure, elephant.pieces).tilings;
                             return cases;
                         }()),
                         NameOfCase());

TEST(CompletionIndex, HintAfterHintEndsInTiling)
{
    for (const char* figure : {"Rechteck 6 x 10", "Elefant", "Buchstabe A"}) {
        SCOPED_TRACE(figure);
        const CompletionBoard board = boardOf(figure);
        const solver::CompletionIndex index = indexOf(board);
        std::vector<solver::LaidPiece> laid;
        uint64_t covered = 0;
        // The loop ends both on a full board and on a dead end, as nextPiece gives nothing in
        // either case. The check of `covered` after the loop tells them apart.
        while (const std::optional<solver::LaidPiece> next = index.nextPiece(laid)) {
            const uint64_t empty = index.fullMask() & ~covered;
            // empty & (~empty + 1) keeps only the lowest set bit: 1100 gives 0100. The hinted
            // piece must cover that cell, the first empty one in figure order.
            EXPECT_NE(next->cells & empty & (~empty + 1), 0u) << "the hint leaves the first empty cell";
            EXPECT_EQ(next->cells & covered, 0u);
            laid.push_back(*next);
            covered |= next->cells;
            // Ends the test if hints keep coming after all pieces are used, which would otherwise
            // loop forever.
            ASSERT_LE(laid.size(), board.pieces.size());
        }
        EXPECT_EQ(covered, index.fullMask());
        // A full board has exactly one completion, the one that adds nothing.
        EXPECT_EQ(index.countCompletions(laid, 10), 1u);
    }
}

TEST(CompletionIndex, SameBoardSameHintWhateverTheOrder)
{
    const CompletionBoard board = boardOf("Rechteck 6 x 10");
    const solver::CompletionIndex index = indexOf(board);
    // Two pieces of a tiling, named in either order: one board.
    const std::vector<solver::LaidPiece> laid = laidFrom(board, {
                                                                    "....IIIII.",
                                                                    "..........",
                                                                    "..........",
                                                                    "..........",
                                                                    "U.U.......",
                                                                    "UUU.......",
                                                                });
    ASSERT_EQ(laid.size(), 2u);
    const std::vector<solver::LaidPiece> reversed(laid.rbegin(), laid.rend());
    // Needed before comparing hints: on a dead end both would be empty and the comparison would
    // pass without testing anything.
    ASSERT_TRUE(index.completable(laid));
    EXPECT_EQ(index.nextPiece(laid), index.nextPiece(reversed));
    EXPECT_EQ(index.nextPiece(laid), indexOf(board).nextPiece(laid)) << "another build, another answer";
}

struct DeadEndCase {
    std::string name;
    std::vector<std::string> picture; // on "Rechteck 6 x 10"
    std::string blocking;             // letters, in piece order
};

class DeadEnd : public ::testing::TestWithParam<DeadEndCase> {};

// A dead end shows alike in all queries: not completable, zero completions, no hint. Only
// blockingPieces tells what to remove. The expected letters pin down which pieces are named, and
// the second half checks that removing them is enough.
TEST_P(DeadEnd, NamesFewestPiecesInTheWay)
{
    const CompletionBoard board = boardOf("Rechteck 6 x 10");
    const solver::CompletionIndex index = indexOf(board);
    const std::vector<solver::LaidPiece> laid = laidFrom(board, GetParam().picture);
    EXPECT_FALSE(index.completable(laid));
    EXPECT_EQ(index.countCompletions(laid, 10000), 0u);
    EXPECT_FALSE(index.nextPiece(laid).has_value());
    const std::optional<std::vector<int>> blocking = index.blockingPieces(laid);
    // Stops here because the optional is dereferenced below.
    ASSERT_TRUE(blocking.has_value());
    EXPECT_EQ(lettersOf(laid, *blocking), GetParam().blocking);

    // Built by position, matching blockingPieces, so the pieces that remain keep their order.
    std::vector<solver::LaidPiece> rest;
    for (size_t i = 0; i < laid.size(); ++i)
        if (std::find(blocking->begin(), blocking->end(), int(i)) == blocking->end())
            rest.push_back(laid[i]);
    EXPECT_TRUE(index.completable(rest)) << "taking the blocking pieces away must leave a way on";
}

const DeadEndCase DeadEndCases[] = {
    {"cross cuts off a corner",
     {"..........", "..........", "..........", ".X........", "XXX.......", ".X........"},
     "X"},
    {"cross cuts off a corner beside a piece of a tiling",
     {"....IIIII.", "..........", "..........", ".X........", "XXX.......", ".X........"},
     "X"},
    {"U encloses one cell at the edge",
     {"U.U.......", "UUU.......", "..........", "..........", "..........", ".........."},
     "U"},
    {"two pieces each in the way on their own",
     {".......U.U", ".......UUU", "..........", ".X........", "XXX.......", ".X........"},
     "XU"},
};

INSTANTIATE_TEST_SUITE_P(Rectangle, DeadEnd, ::testing::ValuesIn(DeadEndCases), NameOfCase());

// Equal shapes count as different pieces. Four singles on four cells give 4! = 24. The five-cell U
// shape has 4 places for the domino times 3! orders of the singles, again 24. The last figure has
// 4 layouts, doubled by swapping the two dominoes to make 8.
TEST(CompletionIndex, SinglesAndDominoesCountAsTheSolverCounts)
{
    // A lone empty cell is no dead end while a single-cell piece is left.
    const solver::Shape single{{0, 0}};
    const solver::Shape domino{{0, 0}, {1, 0}};
    const struct {
        std::vector<std::string> rows;
        std::vector<solver::Shape> pieces;
        uint64_t tilings;
    } cases[] = {
        {{"##", "##"}, {single, single, single, single}, 24},
        {{"###"}, {domino, single}, 2},
        {{"#.#", "###"}, {single, single, domino, single}, 24},
        {{"##.", "###"}, {single, domino, domino}, 8},
    };
    for (const auto& c : cases) {
        const solver::Figure figure = solver::parseFigure(c.rows);
        EXPECT_EQ(solver::countSolutions(figure, c.pieces).tilings, c.tilings) << c.rows[0];
        EXPECT_EQ(solver::CompletionIndex::build(figure, c.pieces)->tilingCount(), c.tilings) << c.rows[0];
    }
}

TEST(CompletionIndex, FigureWithoutTilingHasNoHintAndNoBlockingSet)
{
    CompletionBoard board = boardOf("Rechteck 6 x 10");
    // The twelve pieces cover 60 cells, so one cell fewer rules out a tiling. Only `figure` is
    // shortened, which is enough because the index is built from it and the pieces.
    board.figure.cells.pop_back(); // 59 cells: nothing fits
    const solver::CompletionIndex index = indexOf(board);
    EXPECT_EQ(index.tilingCount(), 0u);
    EXPECT_FALSE(index.completable({}));
    EXPECT_FALSE(index.nextPiece({}).has_value());
    // With no piece laid there is nothing to take away, so the answer is no set at all rather than
    // an empty one.
    EXPECT_FALSE(index.blockingPieces({}).has_value());
}

TEST(CompletionIndex, EnumerationGivesUpWhenCancelled)
{
    const CompletionBoard board = boardOf("Rechteck 6 x 10");
    // Set before the build starts, so the result does not depend on thread timing. A cancelled
    // build returns nothing instead of a partial index whose counts would be too low.
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(solver::CompletionIndex::build(board.figure, board.pieces, &cancel).has_value());
}

} // namespace
