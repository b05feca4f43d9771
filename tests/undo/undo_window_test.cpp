// Undo and redo on the real window: each kind of step taken back and brought again gives the
// board it had (compared as the image shown), a slip in the figure list costs nothing, the
// congratulation comes once, and nothing happens during a drag.
#include "undo_fixture.h"

#include "data/compressedtext.h"
#include "platform/timer.h"
#include "tests/support/case_name.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {

struct StepCase {
    const char* name;
    std::function<void(UndoFixture&)> step;
};

// An entry must change something BoardSeen compares and add exactly one to the undo count, however
// many events it sends, or the test below fails.
const StepCase kSteps[] = {
    {"drop",
     [](UndoFixture& t) {
         const QPoint p = *t.visiblePointOf(7);
         t.drag(p, p + QPoint(3 * CellPixels, 2 * CellPixels));
     }},
    {"drop after many moves",
     [](UndoFixture& t) {
         const QPoint p = *t.visiblePointOf(2);
         t.drag(p, p + QPoint(15 * CellPixels + 9, -CellPixels + 3), 25);
     }},
    {"turn", [](UndoFixture& t) { t.click(Qt::RightButton, *t.visiblePointOf(5)); }},
    {"mirror", [](UndoFixture& t) { t.click(Qt::RightButton, *t.visiblePointOf(11), Qt::ControlModifier); }},
    {"drop with a turn on the way",
     [](UndoFixture& t) {
         const QPoint p = *t.visiblePointOf(8);
         t.press(Qt::LeftButton, p);
         t.move(p + QPoint(2 * CellPixels, CellPixels));
         // The right button goes down while the left still holds the piece, so the turn belongs to
         // the drag and the whole sequence has to count as one step.
         t.press(Qt::RightButton, p + QPoint(2 * CellPixels, CellPixels));
         t.move(p + QPoint(5 * CellPixels, CellPixels));
         t.release(Qt::RightButton, p + QPoint(5 * CellPixels, CellPixels));
         t.release(Qt::LeftButton, p + QPoint(5 * CellPixels, CellPixels));
     }},
    {"wheel away", [](UndoFixture& t) { t.wheel(*t.visiblePointOf(3), 120); }},
    {"wheel towards in small parts",
     [](UndoFixture& t) {
         const QPoint p = *t.visiblePointOf(6);
         // Four parts of -30 make -120, one full notch, so just one step may be recorded.
         for (int i = 0; i < 4; ++i)
             t.wheel(p, -30);
     }},
    {"Enter", [](UndoFixture& t) { t.key(Qt::Key_Return); }},
    {"reset button", [](UndoFixture& t) { QTest::mouseClick(t.window().Button1, Qt::LeftButton); }},
    {"arrow key in the list", [](UndoFixture& t) { QTest::keyClick(t.window().LB1, Qt::Key_Down); }},
    {"click in the list", [](UndoFixture& t) { t.clickListEntry(3); }},
};

class UndoStep : public UndoFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoStep, UndoGivesBeforeRedoGivesAfter)
{
    playABit();
    ASSERT_TRUE(focusOn(window().LB1));
    const BoardSeen before = seen();
    const size_t stepsBefore = steps();
    GetParam().step(*this);
    const BoardSeen after = seen();
    // Fatal, because with an unchanged board the comparisons after undo and redo would pass
    // without proving anything.
    ASSERT_FALSE(after == before) << "the step changed nothing";
    EXPECT_EQ(steps(), stepsBefore + 1) << "one step";

    undo();
    EXPECT_TRUE(seen() == before) << "Ctrl+Z";
    // The two rounds try both redo shortcuts, and the second undo shows that a redone step can be
    // taken back again.
    redoWithShift();
    EXPECT_TRUE(seen() == after) << "Ctrl+Shift+Z";
    undo();
    EXPECT_TRUE(seen() == before) << "Ctrl+Z again";
    redo();
    EXPECT_TRUE(seen() == after) << "Ctrl+Y";
    EXPECT_TRUE(errorReports().empty());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_recorder->boxes().empty()) << m_recorder->boxes().front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachKind, UndoStep, ::testing::ValuesIn(kSteps), NameOfCase());

} // namespace

class Undo : public UndoFixture {};

TEST_F(Undo, StepsGoBackOneByOneToTheStartAndNoFurther)
{
    const BoardSeen start = seen();
    playABit();
    // playABit makes two steps, the drop and then the turn, so one undo leaves the board as it was
    // after the drop.
    const BoardSeen afterDrop = [&] {
        undo();
        return seen();
    }();
    undo();
    EXPECT_TRUE(seen() == start);
    undo();
    EXPECT_TRUE(seen() == start) << "the start-up's set-up is not undone";
    EXPECT_EQ(window().LB1->itemIndex(), 0);
    // The undo that found nothing to take back must not disturb what can be redone: the first redo
    // still brings the drop.
    redo();
    EXPECT_TRUE(seen() == afterDrop);
}

TEST_F(Undo, ASlipInTheListBringsBackTheFigureItsBoardAndItsClock)
{
    // Times are in days. The figure was set up at 0.25, so it has been played for 0.01 days here.
    setNow(0.25 + 0.01);
    playABit();
    const BoardSeen played = seen();
    const FigureTable figure = state();
    ASSERT_TRUE(waitFor([&] { return !window().L3->text().isEmpty(); }));

    setNow(0.26);
    QTest::keyClick(window().LB1, Qt::Key_Down);
    ASSERT_EQ(window().LB1->itemIndex(), 1);
    ASSERT_EQ(state().StartTime, 0.26);
    setNow(0.27);
    const QString shownBeforeUndo = window().L3->text();

    undo();
    EXPECT_EQ(window().LB1->itemIndex(), 0) << "the old figure is selected again";
    EXPECT_EQ(state().FigureRows, figure.FigureRows);
    EXPECT_EQ(state().FigureWidth, figure.FigureWidth);
    EXPECT_TRUE(seen() == played);
    EXPECT_EQ(state().StartTime, 0.25) << "its clock counts from its own set-up";
    EXPECT_TRUE(window().Timer1->isEnabled());
    // 0.27 - 0.25 = 0.02 days, which is 1728 seconds or 28 minutes 48 seconds. Counting from the
    // slip at 0.26 would give 00:14:24.
    EXPECT_EQ(window().L3->text(), "00:28:48")
        << "shown at once, 0.02 days; before: " << shownBeforeUndo.toStdString();
    EXPECT_TRUE(window().d3->isVisibleTo(&window()));

    redo();
    EXPECT_EQ(window().LB1->itemIndex(), 1);
    EXPECT_EQ(state().StartTime, 0.26);
    EXPECT_FALSE(seen() == played);
    EXPECT_TRUE(m_recorder->boxes().empty()) << "no set-up ran: no message, no congratulation";
}

TEST_F(Undo, UndoingAResetBringsBackTheBoardAndTheClockWithItsCharges)
{
    playABit();
    // One minute is 1/1440 of a day; an earlier start makes the elapsed time a minute longer.
    state().StartTime -= 1.0 / 1440; // as a look at the solution leaves it
    state().HelpUsed = true;
    const double charged = state().StartTime;
    const BoardSeen played = seen();
    setNow(0.3);
    key(Qt::Key_Return);
    ASSERT_EQ(state().StartTime, 0.3);
    ASSERT_FALSE(state().HelpUsed);

    undo();
    EXPECT_TRUE(seen() == played);
    // The start time with the charge has to come back, not the one the figure was first given.
    EXPECT_EQ(state().StartTime, charged);
    EXPECT_TRUE(state().HelpUsed);
    redo();
    EXPECT_EQ(state().StartTime, 0.3);
    EXPECT_FALSE(state().HelpUsed);
}

TEST_F(Undo, BoardStepsLeaveTheClockAlone)
{
    playABit();
    // The charge comes after both board steps were recorded, so an undo that put back a start time
    // saved with them would lose it.
    state().StartTime -= 1.0 / 1440;
    const double charged = state().StartTime;
    undo();
    undo();
    redo();
    EXPECT_EQ(state().StartTime, charged) << "undoing a drop must not take back a look at the solution";
}

TEST_F(Undo, NothingHappensDuringADragAndTheDragIsOneStep)
{
    playABit();
    const BoardSeen beforeDrag = seen();
    const size_t stepsBefore = steps();
    const QPoint p = *visiblePointOf(1);
    press(Qt::LeftButton, p);
    move(p + QPoint(40, 30));
    move(p + QPoint(90, 50));
    const BoardSeen during = seen();
    undo();
    redo();
    redoWithShift();
    wheel(p + QPoint(90, 50), 120, Qt::LeftButton);
    EXPECT_TRUE(seen() == during) << "keys and wheel do nothing while the button is down";
    release(Qt::LeftButton, p + QPoint(90, 50));
    EXPECT_EQ(steps(), stepsBefore + 1);
    undo();
    // Back to where the piece lay before the press, not to a point on the way.
    EXPECT_TRUE(seen() == beforeDrag);
}

TEST_F(Undo, ANewStepClearsWhatCouldBeRedone)
{
    playABit();
    undo();
    const BoardSeen undone = seen();
    // This turn takes the place of the undone turn of piece 9, so the redo below has nothing to
    // bring back.
    click(Qt::RightButton, *visiblePointOf(12));
    const BoardSeen turned = seen();
    redo();
    EXPECT_TRUE(seen() == turned);
    undo();
    EXPECT_TRUE(seen() == undone);
}

TEST_F(Undo, TheKeysActWhereverTheFocusIs)
{
    // Each round ends with the redo, so the next one starts from a board with piece 10 turned once
    // more.
    for (QWidget* focus : std::initializer_list<QWidget*>{window().LB1, window().Button1, window().d3}) {
        SCOPED_TRACE(focus == window().LB1       ? "list"
                     : focus == window().Button1 ? "reset button"
                                                 : "solution button");
        ASSERT_TRUE(focusOn(focus));
        const BoardSeen before = seen();
        click(Qt::RightButton, *visiblePointOf(10));
        const BoardSeen after = seen();
        undo();
        EXPECT_TRUE(seen() == before);
        redo();
        EXPECT_TRUE(seen() == after);
        EXPECT_EQ(window().LB1->itemIndex(), 0) << "the list never saw the keys";
    }
}

TEST_F(Undo, ATurnOnEmptySpaceOrADragOnNoPieceIsNoStep)
{
    const size_t before = steps();
    const QPoint nothing(850, 100);
    click(Qt::RightButton, nothing);
    drag(nothing, nothing + QPoint(60, 60));
    // A whole notch, which would turn a piece if one lay there; a smaller part would prove
    // nothing.
    wheel(nothing, 120);
    EXPECT_EQ(steps(), before);
}

namespace {

// The shipped pieces with two figures: a bar of five cells that piece 10 (I) covers with one
// drop, and another. Each set-up reports the cell count ("Fehler: ..."), which is all.
Tpentoform::TextLoader twoBarsCatalogue()
{
    return [](StringList& list, const std::string& name) {
        if (name != "pentx") {
            LoadCompressedText(list, name);
            return;
        }
        list.clear();
        // The index runs to the first line that begins with "[", and the lone "[" at the end
        // closes the last section; without it, reading that section would run to the end of the
        // text.
        for (const char* line :
             {"Balken\tq1", "Stab\tq2", "[Balken", "#", "#", "#", "#", "#", "[Stab", "#####", "["})
            list.add(line);
    };
}

} // namespace

class UndoAfterSuccess : public UndoFixture {
protected:
    void SetUp() override
    {
        UndoFixture::SetUp();
        startWindow(twoBarsCatalogue());
        // The bar's cells: column 23, rows 8 to 12; piece 10 lies upright at (1, 16).
        const QPoint grab = *visiblePointOf(10);
        // Whole cells in both directions, so the piece lands exactly on the bar; the point is kept
        // for a second drop.
        m_onBar = grab + QPoint(21 * CellPixels, -5 * CellPixels);
        // Set before the drop, because the drop solves the figure and the clock stops at this
        // time.
        setNow(0.25 + 42 * SecondInDays);
        drag(grab, m_onBar);
        ASSERT_TRUE(waitFor([&] { return !congratulations().empty(); }));
        ASSERT_FALSE(window().Timer1->isEnabled());
        ASSERT_EQ(window().L3->text(), "00:00:42");
        // Well past the solving time: a clock still counting from 0.25 would show 01:12:00 instead
        // of 00:00:42.
        setNow(0.3);
    }

    QPoint m_onBar;
};

TEST_F(UndoAfterSuccess, UndoAndRedoMovePiecesButTheClockStaysStoppedAndNoSecondCongratulationComes)
{
    undo();
    EXPECT_FALSE(state().Solved);
    redo();
    EXPECT_TRUE(state().Solved) << "the paint after the redo saw the bar covered";
    undo();
    // The undo put the piece back at its start, so its point is looked up again; this drop covers
    // the bar as a new step, not as a redo.
    const QPoint grab = *visiblePointOf(10);
    drag(grab, m_onBar);
    ASSERT_TRUE(state().Solved);
    // Leaves time for a late message or timer tick, which could otherwise arrive after the checks.
    QTest::qWait(60);
    EXPECT_EQ(congratulations().size(), 1u);
    EXPECT_FALSE(window().Timer1->isEnabled());
    EXPECT_EQ(window().L3->text(), "00:00:42");
}

TEST_F(UndoAfterSuccess, UndoingTheNextSetUpBringsTheSolvedFigureBackStopped)
{
    QTest::keyClick(window().LB1, Qt::Key_Down);
    ASSERT_TRUE(window().Timer1->isEnabled());
    ASSERT_TRUE(waitFor([&] { return window().L3->text() == "00:00:00"; }));

    undo();
    EXPECT_EQ(window().LB1->itemIndex(), 0);
    EXPECT_TRUE(state().Solved);
    EXPECT_FALSE(window().Timer1->isEnabled());
    EXPECT_EQ(window().L3->text(), "00:00:42") << "the time it was solved in";
    QTest::qWait(60);
    EXPECT_EQ(congratulations().size(), 1u);

    setNow(0.31);
    redo();
    EXPECT_EQ(window().LB1->itemIndex(), 1);
    EXPECT_TRUE(window().Timer1->isEnabled()) << "the other figure's clock runs again";
    // 0.31 - 0.3 = 0.01 days = 864 seconds, or 14 minutes 24 seconds.
    EXPECT_EQ(window().L3->text(), "00:14:24") << "0.01 days since its set-up";
}
