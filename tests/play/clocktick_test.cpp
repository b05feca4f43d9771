// The clock tick's two decisions: what the label shows for the time since the set-up, and
// whether this tick announces the solved figure, followed through the play of a drop.
#include "shipped_pieces.h"

#include "play/board.h"
#include "play/clocktick.h"
#include "play/mouse.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace {

constexpr double OneSecond = 1.0 / 86400.0;

double hms(int h, int m, int s, int ms = 0)
{
    return (h * 3600 + m * 60 + s) * OneSecond + ms * OneSecond / 1000;
}

const QLocale GermanLocale(QLocale::German, QLocale::Germany);
const QLocale UsEnglishLocale(QLocale::English, QLocale::UnitedStates); // 12-hour clock, "h:mm:ss AP"

struct ElapsedCase {
    const char* name;
    const QLocale* locale;
    double start; // days on the monotonic clock
    double now;
    const char* shown;
};

void PrintTo(const ElapsedCase& c, std::ostream* os)
{
    *os << c.name;
}

const ElapsedCase ElapsedCases[] = {
    {"GermanRightAfterTheSetUp", &GermanLocale, 0.25, 0.25, "00:00:00"},
    {"GermanThreeMinutes", &GermanLocale, 0.25, 0.25 + hms(0, 3, 27), "00:03:27"},
    {"GermanOverAnHour", &GermanLocale, 2.0, 2.0 + hms(1, 2, 3), "01:02:03"},
    {"GermanHoursDoNotWrapAtADay", &GermanLocale, 0.0, hms(25, 0, 7), "25:00:07"},
    // A set-up at what a wall clock would call 23:59:00, shown two minutes later.
    {"GermanAcrossWhatWouldHaveBeenMidnight", &GermanLocale, hms(23, 59, 0), 1.0 + hms(0, 1, 0), "00:02:00"},
    {"GermanMillisecondsAreDropped", &GermanLocale, 0.5, 0.5 + hms(0, 3, 27, 999), "00:03:27"},
    // Each look at the solution moves the start a minute back.
    {"GermanLookAtTheSolutionAddsAMinute", &GermanLocale, 0.5 - OneMinute, 0.5 + hms(0, 3, 27), "00:04:27"},
    {"EnglishNoMorningMarkerNoTwelve", &UsEnglishLocale, 0.25, 0.25 + hms(0, 3, 27), "0:03:27"},
    {"EnglishOverAnHour", &UsEnglishLocale, 0.25, 0.25 + hms(1, 2, 3), "1:02:03"},
    {"EnglishPastTwelveHours", &UsEnglishLocale, 0.0, hms(13, 0, 0), "13:00:00"},
    {"EnglishAcrossWhatWouldHaveBeenMidnight", &UsEnglishLocale, hms(23, 59, 0), 1.0 + hms(0, 1, 0),
     "0:02:00"},
};

class ElapsedTable : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTable, ShowsTimeSinceSetUpAsDuration)
{
    const auto& c = GetParam();
    PlayState state;
    state.StartTime = c.start;
    EXPECT_EQ(elapsedText(state, c.now, *c.locale).toStdString(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Locales, ElapsedTable, ::testing::ValuesIn(ElapsedCases), NameOfCase());

TEST(ElapsedText, UsesTheDefaultLocaleWhenNoneIsGiven)
{
    const QLocale saved;
    QLocale::setDefault(GermanLocale);
    PlayState state;
    state.StartTime = 1.0;
    EXPECT_EQ(elapsedText(state, 1.0 + hms(0, 0, 9)).toStdString(), "00:00:09");
    QLocale::setDefault(saved);
}

// A board of one figure cell, which piece 10 (the I, standing at (1, 16)) covers from (17, 12),
// played with the functions behind the board's handlers. paint() is what every repaint does: draw,
// then test the coverage.
class OneCellBoard : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.FigureRowCount = 1;
        state.FigureWidth = 10;
        state.FigureRows[1] = "#";
        paint();
    }

    void paint() { state.Solved = coverageTest(state, paintBoard(state, 979, 573)); }

    // The pointer takes the I at a pixel of its start place and carries the piece's position to
    // (x, y) in cells; each step repaints, as the handlers do.
    void pressOnTheI() { pieceMouseDown(state, MouseButton::Left, ssLeft, 70, 434, state.Pieces[10].Color); }
    void dragTo(double x, double y)
    {
        pieceMouseMove(state, int(state.DragOffsetX + 28 * x), int(state.DragOffsetY + 28 * y));
        paint();
    }
    void dropAt(double x, double y)
    {
        pieceMouseUp(state, int(state.DragOffsetX + 28 * x), int(state.DragOffsetY + 28 * y));
        paint();
        endDrag(state);
    }

    PlayState state = ShippedPlayState();
};

TEST_F(OneCellBoard, DropThatCoversTheFigureIsAnnouncedAtTheNextTickNotBefore)
{
    EXPECT_FALSE(announcesSuccess(state)) << "after the set-up";
    pressOnTheI();
    ASSERT_EQ(state.SelectedPiece, 10);
    EXPECT_FALSE(announcesSuccess(state)) << "picked up";
    dragTo(17, 12);
    ASSERT_TRUE(state.Solved) << "the held piece covers the cell";
    EXPECT_FALSE(announcesSuccess(state)) << "covered, but still held";
    dropAt(17, 12);
    EXPECT_TRUE(announcesSuccess(state)) << "dropped over the cell";
}

TEST_F(OneCellBoard, PieceTakenUpAgainBeforeTheTickIsNotAnnounced)
{
    pressOnTheI();
    dropAt(17, 12);
    ASSERT_TRUE(announcesSuccess(state));
    pieceMouseDown(state, MouseButton::Left, ssLeft, 17 * 28 + 40, 12 * 28 - 40, state.Pieces[10].Color);
    ASSERT_EQ(state.SelectedPiece, 10);
    EXPECT_FALSE(announcesSuccess(state)) << "the cell is covered, but a drag is in progress again";
    dragTo(20, 12);
    dropAt(20, 12);
    EXPECT_FALSE(announcesSuccess(state)) << "dropped beside the cell";
}

TEST_F(OneCellBoard, DropBesideTheFigureIsNotAnnounced)
{
    pressOnTheI();
    dragTo(17, 12);
    dropAt(16.4, 12); // snaps to (16, 12): the I's column lies left of the cell
    EXPECT_EQ(state.Pieces[10].X, 16);
    EXPECT_FALSE(state.Solved);
    EXPECT_FALSE(announcesSuccess(state));
}

} // namespace
