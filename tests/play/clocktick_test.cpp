// The clock tick's two decisions: what the label shows for the time since the set-up, and
// whether this tick announces the solved figure.
#include "play/clocktick.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSecond = 1.0 / 86400.0;

double hms(int h, int m, int s, int ms = 0)
{
    return (h * 3600 + m * 60 + s) * kSecond + ms * kSecond / 1000;
}

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates); // 12-hour clock, "h:mm:ss AP"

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

const ElapsedCase kElapsed[] = {
    {"GermanRightAfterTheSetUp", &kGerman, 0.25, 0.25, "00:00:00"},
    {"GermanThreeMinutes", &kGerman, 0.25, 0.25 + hms(0, 3, 27), "00:03:27"},
    {"GermanOverAnHour", &kGerman, 2.0, 2.0 + hms(1, 2, 3), "01:02:03"},
    {"GermanHoursDoNotWrapAtADay", &kGerman, 0.0, hms(25, 0, 7), "25:00:07"},
    // A set-up at what a wall clock would call 23:59:00, shown two minutes later.
    {"GermanAcrossWhatWouldHaveBeenMidnight", &kGerman, hms(23, 59, 0), 1.0 + hms(0, 1, 0), "00:02:00"},
    {"GermanMillisecondsAreDropped", &kGerman, 0.5, 0.5 + hms(0, 3, 27, 999), "00:03:27"},
    // Each look at the solution moves the start a minute back.
    {"GermanLookAtTheSolutionAddsAMinute", &kGerman, 0.5 - OneMinute, 0.5 + hms(0, 3, 27), "00:04:27"},
    {"EnglishNoMorningMarkerNoTwelve", &kUsEnglish, 0.25, 0.25 + hms(0, 3, 27), "0:03:27"},
    {"EnglishOverAnHour", &kUsEnglish, 0.25, 0.25 + hms(1, 2, 3), "1:02:03"},
    {"EnglishPastTwelveHours", &kUsEnglish, 0.0, hms(13, 0, 0), "13:00:00"},
    {"EnglishAcrossWhatWouldHaveBeenMidnight", &kUsEnglish, hms(23, 59, 0), 1.0 + hms(0, 1, 0), "0:02:00"},
};

class ElapsedTable : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTable, ShowsTimeSinceSetUpAsDuration)
{
    const auto& c = GetParam();
    PlayState state;
    state.StartTime = c.start;
    EXPECT_EQ(ElapsedText(state, c.now, *c.locale).toStdString(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Locales, ElapsedTable, ::testing::ValuesIn(kElapsed), NameOfCase());

TEST(ElapsedText, UsesTheDefaultLocaleWhenNoneIsGiven)
{
    const QLocale saved;
    QLocale::setDefault(kGerman);
    PlayState state;
    state.StartTime = 1.0;
    EXPECT_EQ(ElapsedText(state, 1.0 + hms(0, 0, 9)).toStdString(), "00:00:09");
    QLocale::setDefault(saved);
}

struct SuccessCase {
    const char* name;
    bool solved;
    bool dragging;
    bool announces;
};

void PrintTo(const SuccessCase& c, std::ostream* os)
{
    *os << c.name;
}

const SuccessCase kSuccess[] = {
    {"CoveredAndDropped", true, false, true},
    {"CoveredDuringADrag", true, true, false},
    {"UncoveredDuringADrag", false, true, false},
    {"Uncovered", false, false, false},
};

class SuccessTable : public ::testing::TestWithParam<SuccessCase> {};

TEST_P(SuccessTable, OnlyACoveredFigureWithNoDragInProgressCounts)
{
    const auto& c = GetParam();
    PlayState state;
    state.Solved = c.solved;
    state.Dragging = c.dragging;
    EXPECT_EQ(AnnouncesSuccess(state), c.announces);
}

INSTANTIATE_TEST_SUITE_P(States, SuccessTable, ::testing::ValuesIn(kSuccess), NameOfCase());

} // namespace
