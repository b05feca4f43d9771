// The undo history without a window: each kind of change taken back and brought again exactly,
// what counts as a step, the clock of set-up steps, and the bound on its length.
#include "shipped_pieces.h"

#include "play/geometry.h"
#include "play/history.h"
#include "tests/support/case_name.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace {

// A writable view of the vertices in use, so turn and mirror act on the state itself. It covers
// VertexCount entries, not the whole array, and must not outlive the state.
std::span<TPoint32> outline(PlayState& state, int k)
{
    TPiece& piece = state.Pieces[size_t(k)];
    return {piece.Vertices.data(), size_t(piece.VertexCount)};
}

// Everything a step may change, in one comparable value.
struct Board {
    // Slot 0, the spare, is included, so a comparison of two boards sees a change there as well.
    std::array<TPiece, MaxPieces + 1> pieces;
    int32_t count;
    std::array<int32_t, 26> order;
};

// Leaves out the selection, the drag flag and the drag offsets, so these tests ask nothing of undo
// about them.
Board boardOf(const PlayState& state)
{
    return {state.Pieces, state.PieceCount, state.DrawOrder};
}

// Positions are compared exactly, without a tolerance: an undo has to bring back the stored
// values, and a position worked out again with a rounding error would fail. Vertices is compared
// whole, including entries past VertexCount.
bool samePiece(const TPiece& a, const TPiece& b)
{
    return a.Id == b.Id && a.Color == b.Color && a.VertexCount == b.VertexCount && a.Vertices == b.Vertices
           && a.X == b.X && a.Y == b.Y;
}

bool operator==(const Board& a, const Board& b)
{
    return std::equal(a.pieces.begin(), a.pieces.end(), b.pieces.begin(), samePiece) && a.count == b.count
           && a.order == b.order;
}

// Prints a summary, not all that is compared. Two boards that differ only in a colour or a later
// vertex print the same text and are still unequal.
void PrintTo(const Board& board, std::ostream* out)
{
    for (int k = 1; k <= 12; ++k) {
        const TPiece& p = board.pieces[size_t(k)];
        *out << "\n  piece " << k << " at " << p.X << "," << p.Y << " vertex 0 " << p.Vertices[0].x << ","
             << p.Vertices[0].y;
    }
    *out << "\n  order";
    for (int s = 1; s <= 12; ++s)
        *out << " " << board.order[size_t(s)];
}

// Start times are in days, so 0.25 is a quarter of a day and 1.0 / 1440 is one minute.
ClockState clockAt(double start, bool running = true)
{
    return {start, false, running, QString()};
}

// The default figure and clock serve tests that look at the pieces alone.
PlaySnapshot snapshot(const PlayState& state, int figure = 0, ClockState clock = clockAt(0.25))
{
    return TakeSnapshot(state, figure, std::move(clock));
}

// One step: `change` applied to the state between BeginStep and EndStep.
void step(PlayHistory& history, PlayState& state, StepKind kind,
          const std::function<void(PlayState&)>& change)
{
    // The first snapshot has to be taken before the change runs, since the history learns of a
    // change only by comparing the two snapshots it is given.
    history.BeginStep(snapshot(state));
    change(state);
    history.EndStep(kind, snapshot(state));
}

struct ChangeCase {
    const char* name;
    StepKind kind;
    // Works on whatever state it is handed, so the same change can start from the played board or
    // from the result of the case before it.
    std::function<void(PlayState&)> change;
};

// Order matters: other tests use entries 0, 1 and 2 by index as Board steps that change something.
// A new case is best added after them, and it has to alter the played board or HistoryStep stops
// at its first assertion.
const ChangeCase kChanges[] = {
    {"drop moves a piece and raises it", StepKind::Board,
     [](PlayState& s) {
         moveToTop(s.DrawOrder, 4);
         s.Pieces[4].X = 19;
         s.Pieces[4].Y = 11;
     }},
    {"turn changes the outline", StepKind::Board,
     [](PlayState& s) {
         moveToTop(s.DrawOrder, 7);
         turn(outline(s, 7));
     }},
    {"mirror changes the outline", StepKind::Board,
     [](PlayState& s) {
         moveToTop(s.DrawOrder, 2);
         mirror(outline(s, 2));
     }},
    {"raise alone changes the paint order", StepKind::Board, [](PlayState& s) { moveToTop(s.DrawOrder, 1); }},
    {"drag with a turn in the middle", StepKind::Board,
     [](PlayState& s) {
         // Two pieces change within one step, and a single undo has to take back both.
         moveToTop(s.DrawOrder, 9);
         s.Pieces[9].X = 15.5;
         turn(outline(s, 9));
         moveToTop(s.DrawOrder, 3);
         s.Pieces[3].X = 21;
     }},
    {"set up puts every piece back", StepKind::SetUp, [](PlayState& s) { s = ShippedPlayState(); }},
};

// A board some way into a game: pieces moved, turned and mirrored, the paint order mixed.
PlayState playedBoard()
{
    PlayState state = ShippedPlayState();
    // Moves and raises the odd pieces: piece 1 goes to (18, 6), piece 3 to (20, 5), piece 5 to
    // (22, 7). As the shipped order is 1 to 12, the result is 2, 4, 6, 8, 10, 12, 1, 3, 5, 7, 9,
    // 11.
    for (int k = 1; k <= 12; k += 2) {
        state.Pieces[size_t(k)].X = 17 + k;
        state.Pieces[size_t(k)].Y = 5 + k % 3;
        turn(outline(state, k));
        moveToTop(state.DrawOrder, k);
    }
    mirror(outline(state, 6));
    return state;
}

class HistoryStep : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(HistoryStep, UndoGivesBeforeRedoGivesAfter)
{
    PlayHistory history;
    PlayState state = playedBoard();
    const Board before = boardOf(state);
    step(history, state, GetParam().kind, GetParam().change);
    const Board after = boardOf(state);
    // Without a difference the comparisons below would hold even if undo did nothing.
    ASSERT_FALSE(after == before) << "the case changes nothing";
    ASSERT_EQ(history.UndoCount(), 1u);

    // The second round shows that a step survives being undone and redone, and that its snapshots
    // are not used up.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(history.Undo(state, clockAt(0.3)));
        EXPECT_EQ(boardOf(state), before);
        EXPECT_TRUE(history.Redo(state, clockAt(0.3)));
        EXPECT_EQ(boardOf(state), after);
    }
    EXPECT_EQ(history.UndoCount(), 1u);
    EXPECT_EQ(history.RedoCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EachKind, HistoryStep, ::testing::ValuesIn(kChanges), NameOfCase());

TEST(PlayHistory, StepsGoBackInTurnAndForwardAgain)
{
    PlayHistory history;
    PlayState state = ShippedPlayState();
    // boards[i] is the board after i steps, with boards[0] the start. Undoing step i must
    // therefore give boards[i - 1].
    std::vector<Board> boards{boardOf(state)};
    for (const ChangeCase& c : kChanges) {
        step(history, state, c.kind, c.change);
        boards.push_back(boardOf(state));
    }
    // Stops at 1 because i is unsigned and boards[0] has no step before it.
    for (size_t i = boards.size() - 1; i > 0; --i) {
        ASSERT_TRUE(history.Undo(state, clockAt(0.3)));
        EXPECT_EQ(boardOf(state), boards[i - 1]) << "after undoing step " << i;
    }
    EXPECT_FALSE(history.Undo(state, clockAt(0.3))) << "nothing before the first step";
    for (size_t i = 1; i < boards.size(); ++i) {
        ASSERT_TRUE(history.Redo(state, clockAt(0.3)));
        EXPECT_EQ(boardOf(state), boards[i]) << "after redoing step " << i;
    }
    EXPECT_FALSE(history.Redo(state, clockAt(0.3)));
}

TEST(PlayHistory, ABoardStepThatChangedNothingVisibleIsNoStep)
{
    PlayHistory history;
    PlayState state = ShippedPlayState();
    step(history, state, StepKind::Board, [](PlayState&) {});
    // A drag that began on no piece moves the spare slot only.
    step(history, state, StepKind::Board, [](PlayState& s) { s.Pieces[0].X = 12.5; });
    // A click on the piece on top raises nothing.
    step(history, state, StepKind::Board, [](PlayState& s) { moveToTop(s.DrawOrder, 12); });
    EXPECT_EQ(history.UndoCount(), 0u);
    step(history, state, StepKind::SetUp, [](PlayState&) {});
    EXPECT_EQ(history.UndoCount(), 1u) << "a set-up always counts: its clock starts again";
}

TEST(PlayHistory, ANewStepClearsWhatCouldBeRedoneAndANonStepDoesNot)
{
    PlayHistory history;
    PlayState state = ShippedPlayState();
    step(history, state, StepKind::Board, kChanges[0].change);
    step(history, state, StepKind::Board, kChanges[1].change);
    history.Undo(state, clockAt(0.3));
    // Nothing changed, so the step undone just before can still be redone.
    step(history, state, StepKind::Board, [](PlayState&) {});
    EXPECT_EQ(history.RedoCount(), 1u);
    step(history, state, StepKind::Board, kChanges[2].change);
    EXPECT_EQ(history.RedoCount(), 0u);
    // One step was left after the undo, and the new one makes two.
    EXPECT_EQ(history.UndoCount(), 2u);
}

TEST(PlayHistory, TheOldestStepsFallAwayBeyondTheLimit)
{
    PlayHistory history(3);
    PlayState state = ShippedPlayState();
    std::vector<Board> boards{boardOf(state)};
    for (int k = 1; k <= 5; ++k) {
        // Each step moves a different piece, so the board at the end tells which steps were
        // dropped.
        step(history, state, StepKind::Board, [k](PlayState& s) { s.Pieces[size_t(k)].X += 10; });
        boards.push_back(boardOf(state));
    }
    EXPECT_EQ(history.UndoCount(), 3u);
    while (history.Undo(state, clockAt(0.3))) {}
    EXPECT_EQ(boardOf(state), boards[2]) << "steps 1 and 2 are gone, 3 to 5 undone";
}

TEST(PlayHistory, KeepsTenThousandStepsByDefault)
{
    PlayHistory history;
    PlayState state = ShippedPlayState();
    // Five steps more than the limit, so the count has to stop at the bound.
    for (int i = 0; i < 10005; ++i)
        step(history, state, StepKind::Board, [](PlayState& s) { s.Pieces[1].X += 1; });
    EXPECT_EQ(history.UndoCount(), 10000u);
}

TEST(PlayHistory, SetUpStepsCarryFigureAndClockBoardStepsNeither)
{
    PlayHistory history;
    PlayState state = playedBoard();
    const ClockState figureThree{0.2, true, false, "00:04:10"};
    history.BeginStep(snapshot(state, 3, figureThree));
    state = ShippedPlayState();
    history.EndStep(StepKind::SetUp, snapshot(state, 5, clockAt(0.4)));
    step(history, state, StepKind::Board, kChanges[0].change);

    const auto board = history.UndoTarget();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Kind, StepKind::Board);
    history.Undo(state, clockAt(0.41));

    // With the board step undone, the set-up is next. Its target holds the figure and clock from
    // BeginStep, the ones an undo returns to, not figure 5 from EndStep.
    const auto setUp = history.UndoTarget();
    ASSERT_TRUE(setUp);
    EXPECT_EQ(setUp->Kind, StepKind::SetUp);
    EXPECT_EQ(setUp->Figure, 3);
    EXPECT_EQ(setUp->Clock, figureThree);
}

TEST(PlayHistory, RedoOfASetUpBringsTheClockOfTheMomentItWasUndone)
{
    // Figure 5 was set up at 0.4, then its solution looked at (a minute on the clock) before
    // the set-up was undone: the redo must keep that minute.
    PlayHistory history;
    PlayState state = ShippedPlayState();
    history.BeginStep(snapshot(state, 3, clockAt(0.2)));
    history.EndStep(StepKind::SetUp, snapshot(state, 5, clockAt(0.4)));
    // A start one minute earlier makes the elapsed time one minute longer.
    const ClockState charged{0.4 - 1.0 / 1440, true, true, "00:01:30"};
    // The clock passed to Undo replaces the one EndStep recorded for the redo side, while figure 5
    // stays from EndStep.
    history.Undo(state, charged);
    EXPECT_EQ(history.RedoTarget()->Clock, charged);
    EXPECT_EQ(history.RedoTarget()->Figure, 5);

    // And the other way: what figure 3's clock showed when the set-up was redone.
    const ClockState threeLater{0.2, false, false, "00:07:00"};
    history.Redo(state, threeLater);
    EXPECT_EQ(history.UndoTarget()->Clock, threeLater);
}

TEST(PlayHistory, ASecondBeginKeepsThePiecesOfTheFirstAndTakesItsClock)
{
    // A set-up while a drag runs: the drag's press began the step.
    PlayHistory history;
    PlayState state = ShippedPlayState();
    const Board atPress = boardOf(state);
    history.BeginStep(snapshot(state, 0, clockAt(0.25)));
    state.Pieces[4].X = 14.25; // the drag so far
    // This snapshot holds piece 4 at 14.25, halfway through the drag. Its pieces must be ignored,
    // or the undo would leave the piece there.
    history.BeginStep(snapshot(state, 0, clockAt(0.25 - 1.0 / 1440)));
    state = ShippedPlayState();
    history.EndStep(StepKind::SetUp, snapshot(state, 2, clockAt(0.5)));
    EXPECT_EQ(history.UndoTarget()->Clock, clockAt(0.25 - 1.0 / 1440));
    history.Undo(state, clockAt(0.5));
    EXPECT_EQ(boardOf(state), atPress);
}

TEST(PlayHistory, EndWithoutBeginRecordsNothing)
{
    PlayHistory history;
    PlayState state = ShippedPlayState();
    // Even a set-up, which counts without any change, needs a BeginStep: there is no board to go
    // back to otherwise.
    history.EndStep(StepKind::SetUp, snapshot(state));
    EXPECT_EQ(history.UndoCount(), 0u);
    EXPECT_FALSE(history.StepBegun());
}

} // namespace
