// The solution window opened by "Lösung anzeigen" on the real main window: sized to its
// picture, one minute on the clock per look, Esc closes only it, a missing picture is reported
// and the window opens at its designed size, and the picture can be copied.
#include "tests/app/window_harness.h"
#include "tests/solution/solution_window_driver.h"

#include "app/xzusatzbild2.h"
#include "platform/listbox.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a look at the window found, copied out while the window is alive, since it is released
// after closing.
struct Seen {
    bool opened = false;
    QSize clientSize;
    QString caption;
    bool hasPicture = false;
    bool fixedSize = false;
};

// Clicks `button` and, inside the modal loop it opens, records the solution window, runs
// `inside` on it and closes it with Esc.
Seen lookAtSolution(QPushButton* button, const std::function<void(Tzusatzbild2&)>& inside = {})
{
    Seen seen;
    // If the window never opens, this code does not run and the fields of `seen` keep their
    // defaults, so callers look at `opened` first.
    seen.opened = InsideSolutionWindow(button, [&](Tzusatzbild2& w) {
        seen.clientSize = w.size();
        seen.caption = w.windowTitle();
        seen.hasPicture = !w.picture().isNull();
        // Qt holds a window at one size when its minimum and maximum sizes are equal.
        seen.fixedSize = w.minimumSize() == w.maximumSize();
        if (inside)
            inside(w);
    });
    return seen;
}

} // namespace

class SolutionWindow : public StartedWindowTest {};

TEST_F(SolutionWindow, IsSizedToThePictureOfTheSelectedFigure)
{
    // The width comes from the columns: the 6 x 10 rectangle lies ten cells wide, so its picture
    // is 10 * 28 + 11 = 291 by 6 * 28 + 11 = 179 pixels.
    struct Case {
        const char* figure;
        QSize picture; // 28 pixels a cell and a margin of 5 on each side
    } cases[] = {
        {"Rechteck 6 x 10", {10 * 28 + 11, 6 * 28 + 11}},
        {"Rechteck 3 x 20", {20 * 28 + 11, 3 * 28 + 11}},
        {"Elefant", {11 * 28 + 11, 9 * 28 + 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        int entry = -1;
        for (int i = 0; i < window->LB1->entries().count(); ++i)
            if (window->LB1->entries()[i].rfind(std::string(c.figure) + "\t", 0) == 0)
                entry = i;
        ASSERT_GE(entry, 0);
        window->LB1->setItemIndex(entry);
        const Seen seen = lookAtSolution(window->d3);
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.clientSize, c.picture);
        EXPECT_TRUE(seen.hasPicture);
        EXPECT_TRUE(seen.fixedSize) << "the window cannot be resized";
        EXPECT_EQ(seen.caption, QString::fromUtf8("Pentomino-Lösung"));
    }
    EXPECT_TRUE(log.texts().isEmpty());
}

TEST_F(SolutionWindow, EachLookCostsOneMinute)
{
    const double start = window->state().StartTime;
    for (int look = 1; look <= 3; ++look) {
        ASSERT_TRUE(lookAtSolution(window->d3).opened);
        // The time is counted in days, so a minute is 1/1440. Moving the start back makes the play
        // look longer: after the third look it lies 3/1440 before `start`.
        EXPECT_NEAR(window->state().StartTime, start - look / 1440.0, 1e-12);
    }
}

TEST_F(SolutionWindow, EscClosesItAndThePlayGoesOn)
{
    ASSERT_TRUE(lookAtSolution(window->d3).opened);
    // Lets the event loop run before the release of the window is checked.
    QTest::qWait(20);
    EXPECT_EQ(zusatzbild2, nullptr) << "the window is released after it closed";
    EXPECT_TRUE(window->isVisible()) << "Esc in the solution window does not end the program";
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(SolutionWindow, CopyPutsThePictureOnTheClipboard)
{
    // Emptied first, so that an image left from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    const Seen seen = lookAtSolution(window->d3, [](Tzusatzbild2& w) { w.M11->trigger(); });
    ASSERT_TRUE(seen.opened);
    const QImage copied = QApplication::clipboard()->image();
    // No figure is selected in this test, so the copy has the size of the one selected at the
    // start.
    EXPECT_EQ(copied.size(), QSize(10 * 28 + 11, 6 * 28 + 11));
}

TEST_F(SolutionWindow, PopupMenuOffersCopyAndPrint)
{
    QStringList visible;
    // The texts are collected while the window is open; if it never opened, the list would stay
    // empty and the comparison would fail.
    lookAtSolution(window->d3, [&](Tzusatzbild2& w) {
        for (QAction* a : w.PM1->actions())
            if (a->isVisible())
                visible << a->text();
    });
    EXPECT_EQ(visible, (QStringList{"Bild kopieren", "Bild drucken"}));
}

TEST(SolutionWindowErrors, MissingPictureIsReportedAndTheWindowOpensAtItsDesignedSize)
{
    MessageLog log;
    // The first line names the figure and, after the tab, its picture, which does not exist; the
    // grid itself is a complete 6 x 10 rectangle.
    auto window =
        StartWindow(LoaderWithCatalogue({"Gut\tyfehlt", "[Gut", "##########", "##########", "##########",
                                         "##########", "##########", "##########", "["}));
    ASSERT_NE(window, nullptr);
    // Drops what was logged during the start, so that the single message expected below comes from
    // the look.
    log.clear();
    const double start = window->state().StartTime;
    const Seen seen = lookAtSolution(window->d3);
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.clientSize, QSize(288, 223));
    EXPECT_FALSE(seen.hasPicture);
    EXPECT_EQ(seen.caption, QString::fromUtf8("Pentomino-Lösung"));
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, "Resource yfehlt not found.");
    EXPECT_EQ(log.messages()[0].icon, QMessageBox::Critical);
    EXPECT_NEAR(window->state().StartTime, start - 1 / 1440.0, 1e-12) << "the minute is charged all the same";
}
