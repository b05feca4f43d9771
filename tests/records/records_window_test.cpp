// Records as a player meets them in the window: solve a figure, quit, start again, and the
// list entry's tooltip and the records window on F2 tell the time and the count; a damaged
// settings file neither stops the start nor a figure, and is read only when first needed.
#include "app/xbestzeiten.h"
#include "config_folder.h"
#include "tests/app/window_harness.h"
#include "tests/mouse/board_fixture.h"
#include "tests/support/case_name.h"

#include "data/compressedtext.h"

#include "platform/listbox.h"
#include "platform/timer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <memory>

namespace {

double seconds(int s)
{
    return s * SecondInDays;
}

// The shipped pieces with three figures: two bars of five cells, which piece 10 (I) covers
// with a single drop (the set-up reports their 5 cells; that is all), and a plain rectangle.
// "Balken" names a solution picture, so its show-solution button is there.
Tpentoform::TextLoader barsCatalogue()
{
    return [](StringList& list, const std::string& name) {
        if (name != "pentx") {
            LoadCompressedText(list, name);
            return;
        }
        list.clear();
        for (const char* line : {"Balken\ty302",
                                 "Zweiter Balken",
                                 "Rechteck 6 x 10",
                                 "[Balken",
                                 "#",
                                 "#",
                                 "#",
                                 "#",
                                 "#",
                                 "[Zweiter Balken",
                                 "#",
                                 "#",
                                 "#",
                                 "#",
                                 "#",
                                 "[Rechteck 6 x 10",
                                 "##########",
                                 "##########",
                                 "##########",
                                 "##########",
                                 "##########",
                                 "##########",
                                 "["})
            list.add(line);
    };
}

// What the records window showed, read while it was open.
struct RecordsWindowSeen {
    bool opened = false;
    std::string caption;
    bool modal = false;
    bool fixedSize = false;
    std::vector<std::vector<std::string>> rows; // Figur, Bestzeit, Hilfe, Gelöst
    std::string total;
    bool closedByEsc = false;
};

} // namespace

class RecordsOnBoard : public BoardTest {
protected:
    void SetUp() override
    {
        m_config = std::make_unique<ConfigFolder>();
        BoardTest::SetUp();
        startWindow(barsCatalogue());
    }

    void TearDown() override
    {
        QToolTip::hideText();
        BoardTest::TearDown();
        m_config.reset();
    }

    // Puts piece 10 on the bar of the figure set up (rows 8 to 12 of column 23) at `at` on the
    // clock and waits for the congratulation.
    void solveBarAt(double at)
    {
        const size_t before = congratulations().size();
        const QPoint grab = *visiblePointOf(10);
        setNow(at);
        drag(grab, grab + QPoint(21 * CellPixels, -5 * CellPixels));
        ASSERT_TRUE(waitFor([&] { return congratulations().size() > before; })) << "no congratulation";
    }

    // Sets the figure of list entry `row` up by clicking it; the clock starts at `at`.
    void chooseFigure(int row, double at)
    {
        setNow(at);
        ListBox& list = *window().LB1;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
        ASSERT_EQ(list.itemIndex(), row);
    }

    // The tooltip the list shows when the pointer rests on entry `row`.
    std::string toolTipOf(int row)
    {
        ListBox& list = *window().LB1;
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &event);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text.toStdString();
    }

    // Quits as the player does (Esc) and starts the program again.
    void quitAndStartAgain()
    {
        QTest::keyClick(&window(), Qt::Key_Escape);
        ASSERT_FALSE(window().isVisible()) << "Esc did not end the program";
        startWindow(barsCatalogue());
    }

    // F2 on the main window; what the records window showed, closed by Esc.
    RecordsWindowSeen pressF2()
    {
        RecordsWindowSeen seen;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* records = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* window = dynamic_cast<Tbestzeiten*>(records);
            if (window == nullptr || seen.opened)
                return;
            seen.opened = true;
            seen.caption = window->windowTitle().toStdString();
            seen.modal = window->isModal();
            seen.fixedSize = window->minimumSize() == window->maximumSize();
            for (int i = 0; i < window->T1->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = window->T1->topLevelItem(i);
                seen.rows.push_back({item->text(0).toStdString(), item->text(1).toStdString(),
                                     item->text(2).toStdString(), item->text(3).toStdString()});
            }
            seen.total = window->L1->text().toStdString();
            QTest::keyClick(window->T1, Qt::Key_Escape);
            seen.closedByEsc = !window->isVisible();
            if (!seen.closedByEsc)
                window->reject();
        });
        poll.start();
        QTest::keyClick(&window(), Qt::Key_F2);
        return seen;
    }

    std::unique_ptr<ConfigFolder> m_config;
};

TEST_F(RecordsOnBoard, SolvedFigureIsRememberedAfterQuittingAndStartingAgain)
{
    solveBarAt(0.25 + seconds(133));
    // Kept at the congratulation: the file holds it before the program ends.
    EXPECT_TRUE(ConfigFolder::read(m_config->file()).contains("solved=1"));
    ASSERT_NO_FATAL_FAILURE(quitAndStartAgain());

    EXPECT_EQ(toolTipOf(0), "Bestzeit 00:02:13 ohne Hilfe, 1-mal gelöst");
    EXPECT_EQ(toolTipOf(1), "noch nicht gelöst");
    const RecordsWindowSeen seen = pressF2();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.caption, "Pentomino-Bestzeiten");
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.fixedSize);
    ASSERT_EQ(seen.rows.size(), 3u);
    EXPECT_EQ(seen.rows[0], (std::vector<std::string>{"Balken", "00:02:13", "ohne", "1"}));
    EXPECT_EQ(seen.rows[1], (std::vector<std::string>{"Zweiter Balken", "–", "–", "0"}));
    EXPECT_EQ(seen.rows[2][0], "Rechteck 6 x 10");
    EXPECT_EQ(seen.total, "1 von 3 Figuren gelöst");
    EXPECT_TRUE(seen.closedByEsc);
    EXPECT_TRUE(window().isVisible()) << "Esc closes the records window only";
    EXPECT_TRUE(errorReports().empty());
}

TEST_F(RecordsOnBoard, TheSolveIsInTheFileWhileTheCongratulationIsStillOpen)
{
    QByteArray fileDuringTheMessage;
    int congratulated = 0;
    setMessageBoxObserver([&](QMessageBox& box) {
        if (box.text() == congratulationText()) {
            ++congratulated;
            fileDuringTheMessage = ConfigFolder::read(m_config->file());
        }
        box.done(QMessageBox::Ok);
    });
    const QPoint grab = *visiblePointOf(10);
    setNow(0.25 + seconds(75));
    drag(grab, grab + QPoint(21 * CellPixels, -5 * CellPixels));
    ASSERT_TRUE(waitFor([&] { return congratulated > 0; }));
    // Esc now, or the power going, loses nothing.
    EXPECT_TRUE(fileDuringTheMessage.contains("solved=1")) << fileDuringTheMessage.toStdString();
    EXPECT_TRUE(fileDuringTheMessage.contains("bestMs=75000")) << fileDuringTheMessage.toStdString();
}

TEST_F(RecordsOnBoard, BestTimeCountAndHelpFollowEverySolve)
{
    // With a look at the solution: a minute on the clock, and the best time is one with help.
    {
        ModalWatch closesTheSolutionWindow;
        QTest::mouseClick(window().d3, Qt::LeftButton);
        ASSERT_EQ(closesTheSolutionWindow.opened(), 1);
    }
    // The offscreen platform hands the activation back to no window by itself.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    solveBarAt(0.25 + seconds(20));
    EXPECT_EQ(toolTipOf(0), "Bestzeit 00:01:20 mit Hilfe, 1-mal gelöst");

    // Slower without help: counted, the best time stays.
    QTest::keyClick(window().LB1, Qt::Key_Return);
    solveBarAt(0.25 + seconds(20 + 95));
    EXPECT_EQ(toolTipOf(0), "Bestzeit 00:01:20 mit Hilfe, 2-mal gelöst");

    // Faster without help: the new best.
    chooseFigure(0, 0.5);
    solveBarAt(0.5 + seconds(41));
    EXPECT_EQ(toolTipOf(0), "Bestzeit 00:00:41 ohne Hilfe, 3-mal gelöst");

    // Another figure has its own record.
    chooseFigure(1, 0.75);
    solveBarAt(0.75 + seconds(3600 + 62));
    EXPECT_EQ(toolTipOf(1), "Bestzeit 01:01:02 ohne Hilfe, 1-mal gelöst");
    EXPECT_EQ(toolTipOf(0), "Bestzeit 00:00:41 ohne Hilfe, 3-mal gelöst");
    EXPECT_EQ(pressF2().total, "2 von 3 Figuren gelöst");
}

TEST_F(RecordsOnBoard, AfterTheCongratulationMovingPiecesCountsNoSecondSolve)
{
    solveBarAt(0.25 + seconds(30));
    const QPoint onBar = *visiblePointOf(10);
    drag(onBar, onBar + QPoint(0, 3 * CellPixels));
    drag(onBar + QPoint(0, 3 * CellPixels), onBar);
    QTest::qWait(50); // ticks would have come by now, were the clock still on
    EXPECT_EQ(toolTipOf(0), "Bestzeit 00:00:30 ohne Hilfe, 1-mal gelöst");
}

TEST_F(RecordsOnBoard, F2DuringADragOpensNothing)
{
    ModalWatch watch;
    press(Qt::LeftButton, *visiblePointOf(10));
    QTest::keyClick(&window(), Qt::Key_F2);
    QTest::qWait(30);
    EXPECT_EQ(watch.opened(), 0);
}

namespace {

struct DamagedStart {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const DamagedStart& c, std::ostream* os)
{
    *os << c.name;
}

const DamagedStart kDamagedStarts[] = {
    {"text of another program", "Dies ist keine Einstellungsdatei.\n"},
    {"section never closed", "[records\nBalken\\solved=3\n"},
    {"binary bytes", QByteArray("\0\1\2\3\xff\xfe\xfd", 7)},
};

class DamagedOnStart : public RecordsOnBoard, public ::testing::WithParamInterface<DamagedStart> {
protected:
    void SetUp() override
    {
        m_config = std::make_unique<ConfigFolder>();
        m_config->write(GetParam().bytes);
        BoardTest::SetUp();
        startWindow(barsCatalogue());
    }
};

} // namespace

TEST_P(DamagedOnStart, GameStartsAndTheFileIsKeptBesideTheNewOne)
{
    const QByteArray damaged = GetParam().bytes;
    // The start-up reads the status line's setting, so the damaged file is already moved aside
    // by the time the window shows; the game goes on all the same.
    EXPECT_TRUE(errorReports().empty());
    EXPECT_EQ(toolTipOf(0), "noch nicht gelöst");
    EXPECT_EQ(ConfigFolder::read(m_config->file() + ".damaged"), damaged);

    solveBarAt(0.25 + seconds(50));
    ASSERT_NO_FATAL_FAILURE(quitAndStartAgain());
    EXPECT_EQ(toolTipOf(0), "Bestzeit 00:00:50 ohne Hilfe, 1-mal gelöst");
    EXPECT_EQ(ConfigFolder::read(m_config->file() + ".damaged"), damaged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedOnStart, ::testing::ValuesIn(kDamagedStarts), NameOfCase());
