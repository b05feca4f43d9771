// The figure set-up through the real window: what it resets, what it leaves alone, the message
// for a figure without 60 cells, and errors that end it and reach the error report.
#include "window_harness.h"

#include "data/compressedtext.h"
#include "data/pieceset.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "platform/timer.h"
#include "play/board.h"
#include "play/setup.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One figure row of n cells, since each '#' counts as one cell. The cast to size_t makes a
// negative n a huge length, so n must be 0 or more.
std::string cells(int n)
{
    return std::string(size_t(n), '#');
}

// Eighteen lines: entry 0 is a 6 x 10 rectangle with a picture, entry 1 a short figure without one,
// entry 2 one too many cells, entry 3 has no section.
const std::vector<std::string> TestCatalogue = {
    "Gut\tyg", "Ohne Bild", "Zuviel\tyz", "Fehlt\tyf", "[Gut",    cells(10), cells(10), cells(10), cells(10),
    cells(10), cells(10),   "[Ohne Bild", cells(30),   cells(29), "[Zuviel", cells(30), cells(31), "["};

// Reads the piece set afresh from the text the window also loads at start-up, so the expected
// values don't come from the state under test.
PieceTable shippedPieces()
{
    StringList text;
    LoadCompressedText(text, "pento");
    PieceTable table;
    ReadPieceSet(text, table);
    return table;
}

// Sets up one entry through the button. Changing the index from code must not run a set-up of its
// own: the tests below expect exactly one message for each call.
void select(Tpentoform& window, int entry)
{
    window.LB1->setItemIndex(entry);
    window.Button1->click();
}

} // namespace

// Each test starts with entry 0 of the test catalogue set up at clock time 0.25.
class FigureSetUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = StartWindow(LoaderWithCatalogue(TestCatalogue));
        ASSERT_NE(window, nullptr);
        log.clear();
    }

    // Clock and log stand before the window, so they exist when it starts and are destroyed after
    // it.
    ManualClock clock{0.25};
    MessageLog log;
    std::unique_ptr<Tpentoform> window;
};

TEST_F(FigureSetUp, ResetButtonPutsPiecesOrderAndClockBackToTheStart)
{
    // Disturbs what a set-up has to restore: a position, an outline and the paint order, in which
    // slots 1 and 5 are exchanged.
    PlayState& s = window->state();
    s.Pieces[2].X = 17.5;
    s.Pieces[2].Y = -3;
    s.Pieces[7].Vertices[0] = {9, 9};
    s.DrawOrder = {0, 5, 2, 3, 4, 1, 6, 7, 8, 9, 10, 11, 12};
    // Has to follow the assignment above, which writes slot 0 as well.
    s.DrawOrder[0] = 77; // slots outside 1..12 are not the set-up's
    s.DrawOrder[13] = 88;
    Timer* timer = window->Timer1;
    timer->setEnabled(false); // as after a solved figure
    // Differs from the start-up's 0.25, so the old start time can't pass for the new one. Both
    // values are exact in binary, which allows the plain comparison below.
    clock.set(0.625);

    window->Button1->click();

    const PieceTable start = shippedPieces();
    EXPECT_EQ(s.PieceCount, 12);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.Pieces[size_t(k)].X, start.Pieces[size_t(k)].X);
        EXPECT_EQ(s.Pieces[size_t(k)].Y, start.Pieces[size_t(k)].Y);
        EXPECT_EQ(s.Pieces[size_t(k)].Vertices, start.Pieces[size_t(k)].Vertices);
        EXPECT_EQ(s.DrawOrder[size_t(k)], k);
    }
    EXPECT_EQ(s.DrawOrder[0], 77);
    EXPECT_EQ(s.DrawOrder[13], 88);
    EXPECT_EQ(s.StartTime, 0.625);
    EXPECT_TRUE(timer->isEnabled());
    EXPECT_FALSE(s.Solved);
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(FigureSetUp, LeavesDragAndCellSizeAlone)
{
    // Gives each field a value a reset would not leave there by chance. Pieces[0] lies outside the
    // twelve pieces, which use slots 1 to 12.
    PlayState& s = window->state();
    s.Dragging = true;
    s.SelectedPiece = 6;
    s.DragOffsetX = 3.5;
    s.DragOffsetY = -2.25;
    s.Pieces[0].X = 42;
    window->Button1->click();
    EXPECT_TRUE(s.Dragging);
    EXPECT_EQ(s.SelectedPiece, 6);
    EXPECT_EQ(s.DragOffsetX, 3.5);
    EXPECT_EQ(s.DragOffsetY, -2.25);
    EXPECT_EQ(s.Pieces[0].X, 42);
    EXPECT_EQ(s.CellSize, 28);
}

TEST_F(FigureSetUp, ShowSolutionButtonFollowsThePictureNameOfTheEntry)
{
    // Entry 0 has a picture name after its tab, entry 1 has no tab. Going back to 0 shows that the
    // button returns as well as disappears.
    EXPECT_TRUE(window->d3->isVisible());
    select(*window, 1);
    EXPECT_FALSE(window->d3->isVisible());
    select(*window, 0);
    EXPECT_TRUE(window->d3->isVisible());
}

TEST_F(FigureSetUp, FigureWithoutSixtyCellsIsReportedAndSetUpAllTheSame)
{
    struct Row {
        int entry;
        QString message;
        int32_t rows;
    };
    // Entry 1 adds up to 30 + 29 = 59 cells, entry 2 to 30 + 31 = 61. The message quotes the entry
    // with its tab and picture name. The good figure comes last, to show that an earlier error
    // leaves nothing behind.
    const Row rows[] = {
        {1, "Fehler: Ohne Bild / 59", 2},
        {2, "Fehler: Zuviel\tyz / 61", 2},
        {0, "", 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        log.clear();
        select(*window, row.entry);
        if (row.message.isEmpty()) {
            EXPECT_TRUE(log.messages().empty());
        } else {
            ASSERT_EQ(log.messages().size(), 1u);
            EXPECT_EQ(log.messages()[0].text, row.message);
            EXPECT_EQ(log.messages()[0].caption, "Pentomino");
            EXPECT_EQ(log.messages()[0].icon, QMessageBox::NoIcon);
            EXPECT_EQ(log.messages()[0].buttons, QMessageBox::Ok);
        }
        // Two rows in the faulty cases prove that the figure was taken over despite the message.
        EXPECT_EQ(window->state().FigureRowCount, row.rows);
    }
}

TEST_F(FigureSetUp, FigureOfFiftyNineCellsIsPaintedAfterTheMessage)
{
    select(*window, 1);
    // "Ohne Bild" is two rows of 30 and 29 cells; its first cell is grey on the board.
    const BoardGeometry g = computeBoardGeometry(window->state(), 979, 573);
    // The figure is centred by its size, so the cell's place is computed. Frame lines lie on
    // multiples of 28; 5 pixels further is inside the cell.
    const int x = (g.cx + g.halfW) * 28 + 5;
    const int y = (g.cy + g.halfH) * 28 + 5;
    EXPECT_EQ(window->PB1->pixel(x, y), BoardGrey);
}

TEST_F(FigureSetUp, MissingSectionIsReportedAndTheProgramGoesOn)
{
    clock.set(0.875);
    select(*window, 3);
    ASSERT_EQ(log.messages().size(), 1u);
    // The catalogue's lines are 0 to 17. No line starts the section of "Fehlt", so the search runs
    // on to index 18, one past the end.
    EXPECT_EQ(log.messages()[0].text, "List index out of bounds (18)");
    EXPECT_EQ(log.messages()[0].caption, "Pentomino");
    EXPECT_EQ(log.messages()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(log.messages()[0].buttons, QMessageBox::Ok);
    // The set-up ended at the figure: clock and pieces were reset already, the rows are those
    // of the previous figure.
    EXPECT_EQ(window->state().StartTime, 0.875);
    EXPECT_TRUE(window->Timer1->isEnabled());
    EXPECT_EQ(window->state().FigureRowCount, 6);
    EXPECT_TRUE(window->isVisible());

    // A good entry after the failure must be set up as usual, with only its own message.
    log.clear();
    select(*window, 1);
    EXPECT_EQ(log.texts(), QStringList{"Fehler: Ohne Bild / 59"});
    EXPECT_EQ(window->state().FigureRowCount, 2);
}

TEST(CellCountMessage, NamesTheWholeEntryAndTheCount)
{
    // Exactly 60 cells give no message at all, not an empty one.
    EXPECT_EQ(cellCountMessage("Rechteck 6 x 10\ty302", 60), std::nullopt);
    EXPECT_EQ(cellCountMessage("Rechteck 6 x 10\ty302", 59), "Fehler: Rechteck 6 x 10\ty302 / 59");
    // The single byte DF is not valid UTF-8 by itself; it must come through unchanged.
    EXPECT_EQ(cellCountMessage("Stra\xDF", 0), "Fehler: Stra\xDF / 0");
    EXPECT_EQ(cellCountMessage("", 61), "Fehler:  / 61");
}

TEST(ResetDrawOrder, RewritesSlotsOneToTwelveOnly)
{
    // Slot k starts as 100 + k, so no slot holds its final value beforehand and each one left
    // alone can be told from its neighbours.
    PlayState s;
    for (size_t k = 0; k < s.DrawOrder.size(); ++k)
        s.DrawOrder[k] = int32_t(100 + k);
    resetDrawOrder(s);
    EXPECT_EQ(s.DrawOrder[0], 100);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(s.DrawOrder[size_t(k)], k);
    for (size_t k = 13; k < s.DrawOrder.size(); ++k)
        EXPECT_EQ(s.DrawOrder[k], int32_t(100 + k));
}
