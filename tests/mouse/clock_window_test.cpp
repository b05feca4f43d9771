// The play clock on the real window, with the test's own time: what L3 shows, when the clock
// stops and the congratulation appears (once), and how a new set-up restarts it.
#include "board_fixture.h"

#include "data/compressedtext.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "platform/timer.h"
#include "tests/support/case_name.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The program's clock counts in days: hms(0, 3, 27) is 207 seconds, or 207 / 86400 of a day.
double hms(int h, int m, int s)
{
    return (h * 3600 + m * 60 + s) * SecondInDays;
}

// The shipped pieces with a catalogue of one figure: a bar of five cells, which piece 10 (I)
// covers with a single drop. The set-up reports its 5 cells ("Fehler: ..."); that is all.
Tpentoform::TextLoader barCatalogue()
{
    return [](StringList& list, const std::string& name) {
        // Texts other than the figures come from the shipped data, so the pieces are the real
        // ones.
        if (name != "pentx") {
            LoadCompressedText(list, name);
            return;
        }
        list.clear();
        for (const char* line : {"Balken\tq1", "[Balken", "#", "#", "#", "#", "#", "["})
            list.add(line);
    };
}

} // namespace

class ClockOnBoard : public BoardTest {
protected:
    QString label() { return window().L3->text(); }
    bool running() { return window().Timer1->isEnabled(); }
    // The label follows the clock at a tick, not when setNow() is called, so the text has to be
    // waited for.
    bool labelShows(const QString& text)
    {
        return waitFor([&] { return label() == text; });
    }
    void resetButton() { QTest::mouseClick(window().Button1, Qt::LeftButton); }
};

struct LabelCase {
    const char* name;
    QLocale locale;
    double setUpAt; // days on the program's clock
    double shownAt;
    const char* shown;
};

// GoogleTest finds this by the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.name;
}

// In the midnight rows the set-up is at 23:59 on one day and the look at 00:01 on the next, which
// has to read as two minutes. The locale decides the leading zero of the hours, and 13:04:00 shows
// that they are not cut to twelve.
const LabelCase LabelCases[] = {
    {"GermanMinutesAndSeconds", QLocale(QLocale::German, QLocale::Germany), 0.5, 0.5 + hms(0, 3, 27),
     "00:03:27"},
    {"GermanOverAnHour", QLocale(QLocale::German, QLocale::Germany), 0.5, 0.5 + hms(2, 0, 5), "02:00:05"},
    {"GermanAcrossWhatWouldHaveBeenMidnight", QLocale(QLocale::German, QLocale::Germany), hms(23, 59, 0),
     1 + hms(0, 1, 0), "00:02:00"},
    {"EnglishTwelveHourLocaleShowsNoMarker", QLocale(QLocale::English, QLocale::UnitedStates), 0.5,
     0.5 + hms(0, 3, 27), "0:03:27"},
    {"EnglishOverAnHour", QLocale(QLocale::English, QLocale::UnitedStates), 0.5, 0.5 + hms(13, 4, 0),
     "13:04:00"},
    {"EnglishAcrossWhatWouldHaveBeenMidnight", QLocale(QLocale::English, QLocale::UnitedStates),
     hms(23, 59, 0), 1 + hms(0, 1, 0), "0:02:00"},
};

class LabelOnBoard : public ClockOnBoard, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelOnBoard, ShowsTimeSinceSetUpAsDuration)
{
    const auto& c = GetParam();
    // The window is already running here, so the label has to take up the new default locale at a
    // later tick. TearDown() puts the old one back.
    QLocale::setDefault(c.locale);
    // The reset takes the time set just before it as the start. Moving the clock afterwards makes
    // the difference the expected duration.
    setNow(c.setUpAt);
    resetButton();
    setNow(c.shownAt);
    EXPECT_TRUE(labelShows(QString::fromLatin1(c.shown))) << label().toStdString();
    EXPECT_TRUE(running());
}

INSTANTIATE_TEST_SUITE_P(Locales, LabelOnBoard, ::testing::ValuesIn(LabelCases), NameOfCase());

// Uses no fixture, so neither a hand-set clock nor an earlier start has touched this window.
TEST(ClockBeforeStartUp, LabelIsEmptyAndTheClockStopped)
{
    Tpentoform window; // never shown, so never activated
    EXPECT_TRUE(window.L3->text().isEmpty());
    EXPECT_FALSE(window.Timer1->isEnabled());
}

class BarOnBoard : public ClockOnBoard {
protected:
    void SetUp() override
    {
        ClockOnBoard::SetUp();
        // The base set-up has already started a window with the shipped catalogue; this one
        // replaces it.
        startWindow(barCatalogue());
        ASSERT_FALSE(state().Solved);
        // The bar's cells: column 23, rows 8 to 12. Piece 10 lies upright at (1, 16).
        m_grab = *visiblePointOf(10);
        // At (1, 16) the piece covers column 2, rows 13 to 17. Going 21 columns right and 5 rows
        // up brings it to column 23, rows 8 to 12, and the grabbed point moves along by the same
        // distance.
        m_onBar = m_grab + QPoint(21 * CellPixels, -5 * CellPixels);
    }

    // Left press on the bar's piece and a move that covers the bar; the button stays down.
    void holdOverTheBar()
    {
        press(Qt::LeftButton, m_grab);
        // 200 and 40 are not multiples of the cell size, so the drag passes through an uneven
        // position before it reaches the bar.
        move(m_grab + QPoint(200, -40));
        move(m_onBar);
        ASSERT_EQ(displayedCellsOf(10), (BoardCells{{23, 8}, {23, 9}, {23, 10}, {23, 11}, {23, 12}}));
    }

    QPoint m_grab;
    QPoint m_onBar;
};

// Painting finds the bar covered, while a tick announces it. The test keeps the two apart by
// letting ticks pass with the button still down.
TEST_F(BarOnBoard, ClockStopsAtTheFirstTickAfterTheCoveringDropNotBefore)
{
    setNow(0.25 + hms(0, 0, 30));
    holdOverTheBar();
    EXPECT_TRUE(state().Solved) << "the paint of the move saw the bar covered";
    ASSERT_TRUE(waitForTicks(3));
    EXPECT_TRUE(congratulations().empty()) << "nothing is announced while the drag goes on";
    EXPECT_TRUE(running());
    EXPECT_EQ(label(), "00:00:30");

    setNow(0.25 + hms(0, 0, 42));
    // Read before the release, so a difference of one shows both that the drop itself reads no
    // clock and that a single tick was enough.
    const int readsBeforeDrop = clockReads();
    release(Qt::LeftButton, m_onBar);
    ASSERT_TRUE(waitFor([&] { return !congratulations().empty(); }));
    EXPECT_EQ(clockReads(), readsBeforeDrop + 1) << "the first tick after the drop announced it";
    EXPECT_FALSE(running());
    EXPECT_EQ(label(), "00:00:42");

    // Stopped: time goes on, the label keeps the last tick's time.
    setNow(0.25 + hms(0, 5, 0));
    // Six timer periods; a clock still running would have read the time again.
    QTest::qWait(60);
    EXPECT_EQ(label(), "00:00:42");
    EXPECT_EQ(clockReads(), readsBeforeDrop + 1);
    EXPECT_TRUE(errorReports().empty());
}

TEST_F(BarOnBoard, WhileTheCongratulationIsOpenTheClockIsOffAndShowsThatTicksTime)
{
    bool timerOn = true;
    QString shown;
    int boxes = 0;
    // Runs while the message box is open and closes it with done(). It writes to the test's
    // locals, so the test has to stay in scope until the box has come.
    setMessageBoxObserver([&](QMessageBox& box) {
        ++boxes;
        timerOn = window().Timer1->isEnabled();
        shown = window().L3->text();
        box.done(QMessageBox::Ok);
    });
    holdOverTheBar();
    setNow(0.25 + hms(0, 2, 3));
    release(Qt::LeftButton, m_onBar);
    ASSERT_TRUE(waitFor([&] { return boxes > 0; }));
    // timerOn starts as true, so this holds only if the observer really saw the timer off.
    EXPECT_FALSE(timerOn) << "no tick may run in the message's own loop";
    EXPECT_EQ(shown, "00:02:03");
}

TEST_F(BarOnBoard, CongratulationShowsOnceEvenWhenTheBarIsUncoveredAndCoveredAgain)
{
    holdOverTheBar();
    release(Qt::LeftButton, m_onBar);
    ASSERT_TRUE(waitFor([&] { return !congratulations().empty(); }));

    // Three columns to the side leave the bar bare, and the second drag takes the piece back by
    // the same distance.
    drag(m_onBar, m_onBar + QPoint(3 * CellPixels, 0));
    EXPECT_FALSE(state().Solved);
    drag(m_onBar + QPoint(3 * CellPixels, 0), m_onBar);
    EXPECT_TRUE(state().Solved);
    // Covering the bar again sets Solved, but the clock has been stopped since the first success,
    // so no tick comes to announce it.
    QTest::qWait(60);
    EXPECT_EQ(congratulations().size(), 1u);
    const auto& box = m_recorder->boxes().back();
    EXPECT_EQ(box.caption, "Pentomino");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
}

TEST_F(BarOnBoard, ADragBegunOnNoPieceHoldsTheNoticeBackUntilItsRelease)
{
    holdOverTheBar();
    window().Timer1->setEnabled(false); // no tick between the drop and the next press
    release(Qt::LeftButton, m_onBar);
    ASSERT_TRUE(state().Solved);

    const QPoint nothing(850, 100);
    // No piece lies at this point, yet the press counts as a drag. The finished board must wait
    // until the button is up.
    press(Qt::LeftButton, nothing);
    window().Timer1->setEnabled(true);
    move(nothing + QPoint(30, 30));
    ASSERT_TRUE(waitForTicks(3));
    EXPECT_TRUE(congratulations().empty());
    EXPECT_TRUE(state().Solved) << "the spare slot moved, nothing visible";

    release(Qt::LeftButton, nothing + QPoint(30, 30));
    EXPECT_TRUE(waitFor([&] { return !congratulations().empty(); }));
}

TEST_F(BarOnBoard, CoveringByTurningIsNoticedWithoutADrop)
{
    holdOverTheBar();
    // Keeps the drop from being announced, so that the notice at the end can come from the turns
    // alone.
    window().Timer1->setEnabled(false);
    release(Qt::LeftButton, m_onBar);
    click(Qt::RightButton, *visiblePointOf(10));
    EXPECT_FALSE(state().Solved) << "lying across the bar";
    window().Timer1->setEnabled(true);
    // These ticks find the piece across the bar and must stay silent.
    ASSERT_TRUE(waitForTicks(2));
    EXPECT_TRUE(congratulations().empty());

    // Three more quarter turns about the same point bring it back upright onto the bar.
    for (int i = 0; i < 3; ++i)
        click(Qt::RightButton, *visiblePointOf(10));
    EXPECT_TRUE(state().Solved);
    EXPECT_TRUE(waitFor([&] { return !congratulations().empty(); }));
}

struct RestartCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*setUp)(Tpentoform&);
};

void PrintTo(const RestartCase& c, std::ostream* os)
{
    *os << c.name;
}

const RestartCase RestartCases[] = {
    {"ResetButton", [](Tpentoform& w) { QTest::mouseClick(w.Button1, Qt::LeftButton); }},
    {"EnterKey", [](Tpentoform& w) { QTest::keyClick(w.LB1, Qt::Key_Return); }},
};

class RestartOnBar : public BarOnBoard, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartOnBar, NewSetUpAfterSuccessStartsTheClockFromZero)
{
    setNow(0.25 + hms(0, 1, 0));
    holdOverTheBar();
    release(Qt::LeftButton, m_onBar);
    ASSERT_TRUE(waitFor([&] { return !congratulations().empty(); }));
    ASSERT_FALSE(running());

    // Set before the new set-up, which takes it as the start; the minute played earlier must not
    // show in the label.
    setNow(0.5);
    GetParam().setUp(window());
    // Checked without waiting: the set-up itself has to switch the timer on, as no tick could do
    // it.
    EXPECT_TRUE(running());
    EXPECT_FALSE(state().Solved) << "the pieces are back at their start";
    EXPECT_TRUE(labelShows("00:00:00")) << label().toStdString();
    setNow(0.5 + hms(0, 0, 5));
    EXPECT_TRUE(labelShows("00:00:05")) << label().toStdString();

    // And it can be won again.
    holdOverTheBar();
    // The old grab point still fits because the piece is back at its start. The recorder keeps the
    // first congratulation, so the second win brings the count to two.
    release(Qt::LeftButton, m_onBar);
    EXPECT_TRUE(waitFor([&] { return congratulations().size() == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Ways, RestartOnBar, ::testing::ValuesIn(RestartCases), NameOfCase());
