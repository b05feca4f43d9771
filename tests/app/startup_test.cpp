// The main window as the user first meets it: layout, look, focus order, and the start-up
// sequence that loads the texts, fills the list and sets up the first figure.
#include "window_harness.h"

#include "data/compressedtext.h"
#include "platform/core/exceptions.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "platform/timer.h"
#include "play/playstate.h"
#include "play/setup.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

// Finds a part by name, so that constant tables can refer to controls before a window exists. The
// map is built on each call because every test has its own window. An unknown name throws
// std::out_of_range, which fails the test.
QWidget* control(Tpentoform& w, const std::string& name)
{
    const std::map<std::string, QWidget*> controls = {
        {"window", &w},         {"P1", w.P1}, {"TB1", w.TB1}, {"P2", w.P2}, {"P6", w.P6},
        {"P8", w.P8},           {"P5", w.P5}, {"PB1", w.PB1}, {"P4", w.P4}, {"LB1", w.LB1},
        {"Button1", w.Button1}, {"d3", w.d3}, {"L1", w.L1},   {"L2", w.L2}, {"L3", w.L3}};
    return controls.at(name);
}

// What the user sees where, in the window's client area: the designed layout as it adds up on the
// screen, whichever panel carries each part.
struct SeenPart {
    const char* what;
    // A key of control() above.
    const char* control;
    QRect inWindow;
};

// The rectangles fit together: the title's 27 rows and the 681 below make the window's 708, and
// the line's 1 column and the 981 beside it make 982. The board's frame ends at 27 + 575 = 602,
// where the bottom panel begins. The board lies one pixel inside its frame on each side, hence 979
// x 573 within 981 x 575. Changing one size usually means changing its neighbours too.
const SeenPart SeenLayout[] = {
    {"title strip across the top", "P1", {0, 0, 982, 27}},
    {"empty tool bar at the title's left end", "TB1", {1, 1, 23, 25}},
    {"line along the left edge", "P2", {0, 27, 1, 681}},
    {"its white upper part", "P6", {0, 27, 1, 498}},
    {"everything right of the line", "P8", {1, 27, 981, 681}},
    {"white frame around the board", "P5", {1, 27, 981, 575}},
    {"board, inside its frame", "PB1", {2, 28, 979, 573}},
    {"bottom panel below the board", "P4", {1, 602, 981, 106}},
    {"figure list", "LB1", {281, 618, 161, 74}},
    {"reset button", "Button1", {17, 618, 129, 25}},
    {"show-solution button below it", "d3", {17, 650, 129, 25}},
};

// mapTo adds up the offsets of all parents, so moving a part to another panel doesn't matter as
// long as it stays in the same place on the screen.
QRect inWindow(QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Asks for the role the widget really paints its background with; a fixed role could name a colour
// that is never shown.
QColor windowColour(QWidget* widget)
{
    return widget->palette().color(widget->backgroundRole());
}

const QColor PanelGrey(0xF0, 0xF0, 0xF0);
const QColor Navy(0, 0, 0x80);

} // namespace

class StartedWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = StartWindow();
        ASSERT_NE(window, nullptr);
    }

    // In place before SetUp starts the window, so the first set-up reads exactly 0.5. Being
    // declared before the window, clock and log also outlive it.
    ManualClock clock{0.5};
    MessageLog log;
    std::unique_ptr<Tpentoform> window;
};

TEST_F(StartedWindow, EveryPartShowsWhereItWasDesigned)
{
    for (const SeenPart& part : SeenLayout) {
        SCOPED_TRACE(part.what);
        QWidget* widget = control(*window, part.control);
        EXPECT_EQ(inWindow(widget), part.inWindow);
        EXPECT_TRUE(widget->isVisible());
    }
}

TEST_F(StartedWindow, PartsOfTheBottomPanelDoNotOverlap)
{
    window->L3->setText(QStringLiteral("25:59:59")); // the widest time the clock shows in a day
    // Delivers the events posted for the new text, so that L3 is measured at its new width and not
    // at that of the empty label.
    QCoreApplication::sendPostedEvents();
    const std::vector<std::string> parts = {"LB1", "Button1", "d3", "L1", "L2", "L3"};
    const QRect panel = inWindow(window->P4);
    for (size_t i = 0; i < parts.size(); ++i) {
        const QRect a = inWindow(control(*window, parts[i]));
        EXPECT_TRUE(panel.contains(a)) << parts[i];
        // Starting at i + 1 compares each pair once and no part with itself. Parts that only touch
        // do not count as overlapping.
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(a.intersects(inWindow(control(*window, parts[j]))))
                << parts[i] << " and " << parts[j];
    }
}

TEST_F(StartedWindow, LeftEdgeLineIsWhiteAlongTheBoardAndGreyBelow)
{
    const QImage shown = window->grab().toImage();
    // The loops below read pixels by window coordinates, which is right only if the image has one
    // pixel for each of the window's.
    ASSERT_EQ(shown.size(), QSize(982, 708));
    // Rows 27 to 524 belong to the white P6, rows 525 to 707 to the grey of P2. ASSERT stops at
    // the first wrong row instead of reporting hundreds.
    for (int y = 27; y < 27 + 498; ++y)
        ASSERT_EQ(QColor(shown.pixel(0, y)), QColor(Qt::white)) << y;
    for (int y = 27 + 498; y < 708; ++y)
        ASSERT_EQ(QColor(shown.pixel(0, y)), PanelGrey) << y;
}

TEST_F(StartedWindow, WindowHasFixedSizeCaptionAndNoMaximiseButton)
{
    EXPECT_EQ(window->windowTitle(), "Pentomino");
    EXPECT_EQ(window->size(), QSize(982, 708));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(982, 708));
    EXPECT_EQ(window->maximumSize(), QSize(982, 708));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A font sized in points would give -1 here; the size is set in pixels so that the layout
    // doesn't depend on the screen's resolution.
    EXPECT_EQ(window->font().pixelSize(), 12);
    // The menu exists for its shortcuts only: nothing of it is shown.
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        EXPECT_FALSE(bar->isVisible());
}

TEST_F(StartedWindow, WindowIsCentredOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // geometry() leaves out the window frame. A title bar pushes the client area down further than
    // the borders push it sideways, so more is allowed vertically.
    const QPoint offset = window->geometry().center() - screen.center();
    // The frame, which the window system may add, is the only slack.
    EXPECT_LE(std::abs(offset.x()), 8);
    EXPECT_LE(std::abs(offset.y()), 32);
}

TEST_F(StartedWindow, TitleStripLooksAsDesigned)
{
    // The cast gives null if P1 is no QLabel, and the assertion then ends the test before the
    // pointer is used.
    auto* title = qobject_cast<QLabel*>(window->P1);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Pentomino");
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
    EXPECT_EQ(title->font().pixelSize(), 16);
    EXPECT_TRUE(title->font().bold());
    EXPECT_TRUE(title->font().italic());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), Navy);
    EXPECT_EQ(windowColour(title), PanelGrey);
    EXPECT_EQ(title->frameShadow(), QFrame::Raised);
    EXPECT_TRUE(window->TB1->actions().isEmpty());
}

TEST_F(StartedWindow, WindowShowsTheBuiltInIcon)
{
    // A build may lack the icon, so its absence skips the test instead of failing it.
    if (!QFile::exists(":/ICON/MAINICON"))
        GTEST_SKIP() << "this build has no main icon";
    EXPECT_FALSE(window->windowIcon().isNull());
    // An icon can be non-null and still yield no picture, so one is really asked for.
    EXPECT_FALSE(window->windowIcon().pixmap(64, 64).isNull());
}

TEST_F(StartedWindow, PanelsHaveTheirColours)
{
    EXPECT_EQ(windowColour(window->P4), PanelGrey);
    EXPECT_EQ(windowColour(window->P2), PanelGrey);
    EXPECT_EQ(windowColour(window->P5), QColor(Qt::white));
    EXPECT_EQ(windowColour(window->P6), QColor(Qt::white));
    // An item view paints the area behind its rows with the Base colour, not with the window
    // colour used for the panels.
    EXPECT_EQ(window->LB1->palette().color(QPalette::Base), PanelGrey);
    EXPECT_EQ(window->L1->palette().color(QPalette::WindowText), Navy);
}

TEST_F(StartedWindow, ButtonsAndInstructionsCarryTheirTexts)
{
    EXPECT_EQ(window->Button1->text(), QString::fromUtf8("Zurücksetzen"));
    EXPECT_EQ(window->d3->text(), QString::fromUtf8("Lösung anzeigen"));
    EXPECT_EQ(
        window->L2->text(),
        QString::fromUtf8("Der grau dargestellte Bereich ist mit den Pentominos lückenlos zu überdecken.\n"
                          "Mit der linken Maustaste werden die Teile bewegt.\n"
                          "Ein einfacher Klick mit der rechten Maustaste dreht das Pentomino.\n"
                          "Ein rechter Mausklick bei Festhalten der Strg-Taste spiegelt den Baustein."));
    EXPECT_EQ(window->L2->pos(), QPoint(464, 16));
    EXPECT_EQ(window->L3->pos(), QPoint(180, 50));
    EXPECT_TRUE(window->L3->text().isEmpty());
    // Labels size themselves to their text: all four lines show.
    EXPECT_GE(window->L2->height(), 4 * window->L2->fontMetrics().lineSpacing() - 4);
}

TEST_F(StartedWindow, ListHasTheFocusAndTabCyclesThroughListAndButtons)
{
    EXPECT_EQ(QApplication::focusWidget(), window->LB1);
    // Starts from the list. The second Button1 shows that the cycle closes, and it leaves the
    // focus one step after the list for the backward step below.
    const std::vector<QWidget*> order = {window->Button1, window->d3, window->LB1, window->Button1};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->LB1);
}

TEST_F(StartedWindow, OnlyListAndButtonsTakeTheFocus)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool designed = widget == window->LB1 || widget == window->Button1 || widget == window->d3;
        // The list's own children, such as its viewport, belong to the list and are left out;
        // hidden widgets can't be reached by Tab.
        if (!designed && widget->isVisible() && !window->LB1->isAncestorOf(widget)) {
            EXPECT_FALSE(widget->focusPolicy() & Qt::TabFocus) << widget->metaObject()->className();
        }
    }
}

TEST_F(StartedWindow, ListHoldsTheWholeIndexAndShowsOnlyTheNames)
{
    // The entries keep the whole index line with tab and picture name, which the set-up needs;
    // only the drawn row is cut at the tab. The assertion makes sure that entries 0 and 99 exist.
    ASSERT_EQ(window->LB1->entries().count(), 100);
    EXPECT_EQ(window->LB1->entries()[0], "Rechteck 6 x 10\ty302");
    EXPECT_EQ(window->LB1->entries()[99], "Buchstabe Z\ty351");
    EXPECT_EQ(window->LB1->itemIndex(), 0);
    // First and last row, and two whose names have letters outside ASCII.
    for (int row : {0, 11, 49, 99}) {
        const QString shown = DisplayedRow(*window, row);
        EXPECT_FALSE(shown.contains('\t')) << row;
        EXPECT_FALSE(shown.contains(QRegularExpression("y[0-9]{3}"))) << shown.toStdString();
    }
    EXPECT_EQ(DisplayedRow(*window, 0), "Rechteck 6 x 10");
    // Whole rows of 14 pixels, five of them and no part of a sixth.
    EXPECT_EQ(window->LB1->visualItemRect(window->LB1->item(0)).height(), 14);
    // The list is 74 pixels high, so 70 for the rows leave 4 for its border.
    EXPECT_EQ(window->LB1->viewport()->height(), 5 * 14);
    EXPECT_EQ(DisplayedRow(*window, 11), QString::fromUtf8("Eichhörnchen"));
    EXPECT_EQ(DisplayedRow(*window, 49), QString::fromUtf8("Strauß"));
}

TEST_F(StartedWindow, CountLabelShowsTheEntriesAndEndsTenPixelsLeftOfTheList)
{
    EXPECT_EQ(window->L1->text(), "100 Aufgaben");
    // In the bottom panel's coordinates the list starts at 281 - 1 = 280, so the label has to end
    // at 270. The right edge is the fixed one: a longer text moves x to the left.
    EXPECT_EQ(window->L1->x() + window->L1->width(), 270);
    EXPECT_EQ(window->L1->y(), 16);
    EXPECT_GE(window->L1->width(), window->L1->fontMetrics().horizontalAdvance("100 Aufgaben"));
}

TEST_F(StartedWindow, FirstFigureIsSetUpWithTheClockRunning)
{
    const PlayState& s = window->state();
    EXPECT_EQ(s.CellSize, 28);
    EXPECT_EQ(s.FigureRowCount, 6);
    EXPECT_EQ(s.FigureWidth, 10);
    EXPECT_EQ(s.PieceCount, 12);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(s.DrawOrder[size_t(k)], k);
    // The start time is the clock's reading at the set-up, here the fixture's 0.5.
    EXPECT_EQ(s.StartTime, 0.5);
    EXPECT_TRUE(window->Timer1->isEnabled());
    EXPECT_EQ(window->Timer1->interval(), 500);
    EXPECT_TRUE(window->d3->isVisible());
    // The set-up painted: the first cell's test point shows uncovered grey, so not solved.
    EXPECT_EQ(window->PB1->pixel(509, 201), BoardGrey);
    EXPECT_FALSE(s.Solved);
    EXPECT_TRUE(log.messages().empty()) << log.texts().join(" | ").toStdString();
}

TEST_F(StartedWindow, TextsAreLoadedFromTheResources)
{
    ASSERT_NE(window->pieceText(), nullptr);
    ASSERT_NE(window->figureText(), nullptr);
    // Loaded separately, to compare with what the window holds.
    StringList pieces;
    StringList figures;
    LoadCompressedText(pieces, "pento");
    LoadCompressedText(figures, "pentx");
    EXPECT_EQ(window->pieceText()->lines(), pieces.lines());
    EXPECT_EQ(window->figureText()->lines(), figures.lines());
    // Comparing two loads of the same resource would not notice that the resource itself had
    // changed or was empty; the fixed count does.
    EXPECT_EQ(window->pieceText()->count(), 285);
}

TEST_F(StartedWindow, LaterActivationsLeaveThePlayAlone)
{
    // A second start-up would put the piece back and read the clock for a new start time. The
    // moved piece and the number of reads taken here would both give it away.
    window->state().Pieces[3].X = 20;
    const int reads = clock.reads();
    {
        // The inner block destroys the other window before the main one is activated again.
        QWidget other;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(window->state().Pieces[3].X, 20);
    EXPECT_EQ(window->LB1->entries().count(), 100);
    EXPECT_EQ(clock.reads(), reads);
}

TEST(CellSize, FollowsThePaintBoxHeight)
{
    struct Row {
        int height;
        int32_t cellSize;
    };
    // The size is rounded to the nearest whole pixel: 29.32 becomes 29, but 13.97 becomes 14,
    // where cutting off would give 13. A height of 0 gives 0 and no error.
    const Row rows[] = {
        {573, 28}, // the designed layout
        {600, 29}, // 29.32
        {286, 14}, // 13.97
        {0, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(cellSizeForHeight(row.height), row.cellSize) << row.height;
}

// A start-up that fails goes on to the error report; the window stays usable with what was done.
TEST(FailedStartUp, ReportsTheErrorAndLeavesListAndCountEmpty)
{
    struct Row {
        const char* what;
        Tpentoform::TextLoader loader;
        QString report;
    };
    const Row rows[] = {
        {"missing piece set", [](StringList&, const std::string& name) { throw EResNotFound(name); },
         "Resource pento not found."},
        {"damaged catalogue",
         [](StringList& list, const std::string& name) {
             // Only the catalogue fails; the piece set still goes through the real loader, so the
             // start-up gets as far as the second text.
             if (name == "pentx")
                 throw EDecompressionError();
             LoadCompressedText(list, name);
         },
         "error."},
        {"catalogue without sections", LoaderWithCatalogue({"A\ty1", "B\ty2"}),
         "List index out of bounds (2)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MessageLog log;
        auto window = StartWindow(row.loader);
        ASSERT_NE(window, nullptr);
        // Exactly one message: the error ends the start-up and is reported once, with no further
        // ones following from it.
        ASSERT_EQ(log.messages().size(), 1u);
        EXPECT_EQ(log.messages()[0].text, row.report);
        EXPECT_EQ(log.messages()[0].caption, "Pentomino");
        EXPECT_EQ(log.messages()[0].icon, QMessageBox::Critical);
        EXPECT_EQ(log.messages()[0].buttons, QMessageBox::Ok);
        // The label still has its placeholder and the timer is off, because each of these errors
        // comes before the count is written and the first figure is set up.
        EXPECT_EQ(window->L1->text(), "...");
        EXPECT_FALSE(window->Timer1->isEnabled());
        // Both lists exist even when the very first load fails, so they must be created before any
        // loading starts.
        EXPECT_NE(window->pieceText(), nullptr);
        EXPECT_NE(window->figureText(), nullptr);
        EXPECT_TRUE(window->isVisible());
    }
}

TEST(FailedStartUp, EnterAfterwardsReportsTheEmptyListAndTheProgramGoesOn)
{
    MessageLog log;
    // This loader fails for every name, so neither text has any lines.
    auto window = StartWindow([](StringList&, const std::string& name) { throw EResNotFound(name); });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LB1->entries().count(), 0);
    // Drops the start-up's own report; what follows comes from the key alone.
    log.clear();
    QTest::keyClick(window->LB1, Qt::Key_Return);
    // Enter runs a set-up although there is no entry to set up. Index 0 is already out of range in
    // an empty list, and the error must end in the report, not in the end of the program.
    EXPECT_EQ(log.texts(), QStringList{"List index out of bounds (0)"});
    EXPECT_TRUE(window->isVisible());
}
