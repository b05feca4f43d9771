// The play clock's time source and the display of an elapsed time as a duration.
#include "platform/core/clock.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace {

// Times are counted in days, and a day has 86400 seconds.
constexpr double OneSecond = 1.0 / 86400.0;

// Turns hours, minutes and seconds into days: 0, 3, 27 is 207 seconds, about 0.0024. Seconds may
// have a fraction, which the rounding cases use.
double duration(int hours, int minutes, double seconds)
{
    return (hours * 3600 + minutes * 60) * OneSecond + seconds * OneSecond;
}

struct FormatCase {
    const char* name;
    double days;
    const char* locale;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

// Besides the locales' separators and leading zeros, the rows fix the order of rounding: first to
// whole milliseconds, then down to whole seconds. 59.9994 s becomes 59999 ms and shows 59, while
// 59.9996 s becomes 60000 ms and shows a full minute. Hours count on past 12 and 24, and a
// negative time shows its magnitude.
const FormatCase FormatCases[] = {
    {"German", duration(0, 3, 27), "de_DE", "00:03:27"},
    {"US English drops the hour's zero and the AM marker", duration(0, 3, 27), "en_US", "0:03:27"},
    {"British English", duration(0, 3, 27), "en_GB", "00:03:27"},
    {"zero", 0.0, "de_DE", "00:00:00"},
    {"over an hour", duration(1, 2, 3), "de_DE", "01:02:03"},
    {"over an hour, US", duration(1, 2, 3), "en_US", "1:02:03"},
    {"past noon stays a duration", duration(13, 0, 5), "en_US", "13:00:05"},
    {"25 hours do not wrap", duration(25, 0, 0), "de_DE", "25:00:00"},
    {"100 hours", duration(100, 59, 59), "de_DE", "100:59:59"},
    {"negative by magnitude", -duration(0, 3, 27), "de_DE", "00:03:27"},
    {"milliseconds dropped", duration(0, 0, 59.4), "de_DE", "00:00:59"},
    {"just below a second drops", duration(0, 0, 59.9994), "de_DE", "00:00:59"},
    {"milliseconds rounded before dropping", duration(0, 0, 59.9996), "de_DE", "00:01:00"},
    {"Finnish separator", duration(0, 3, 27), "fi_FI", "0.03.27"},
    {"Danish separator", duration(0, 3, 27), "da_DK", "00.03.27"},
    {"marker before the time", duration(0, 3, 27), "zh_CN", "00:03:27"},
    {"hour followed by a word", duration(0, 3, 27), "ja_JP", "0:03:27"},
    {"12-hour clock with the marker first", duration(0, 3, 27), "ko_KR", "0:03:27"},
};

class FormatElapsedTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatElapsedTest, ShowsADuration)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatElapsed(c.days, QLocale(QString::fromLatin1(c.locale))).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatElapsedTest, testing::ValuesIn(FormatCases), NameOfCase());

TEST(FormatElapsed, HalfAMillisecondBelowASecondRoundsUp)
{
    // 3999.5 ms lies halfway; its even neighbour 4000 makes it four seconds.
    const double days = 3999.5 / 86400000.0;
    // Checks the test's own input: if the product were not exactly 3999.5, the next line would no
    // longer test a tie.
    ASSERT_EQ(days * 86400000.0, 3999.5) << "the tie is not exact in floating point";
    EXPECT_EQ(formatElapsed(days, QLocale(QLocale::German)), QStringLiteral("00:00:04"));
}

TEST(FormatElapsed, ValuesBeyondAnyRunStayReadable)
{
    // Not a number is shown as zero; for infinity only some text is required.
    EXPECT_EQ(formatElapsed(std::numeric_limits<double>::quiet_NaN(), QLocale(QLocale::German)),
              QStringLiteral("00:00:00"));
    EXPECT_FALSE(formatElapsed(std::numeric_limits<double>::infinity(), QLocale(QLocale::German)).isEmpty());
}

class TimeSourceTest : public testing::Test {
protected:
    // The source is shared by the whole program. Resetting it also drops a lambda that refers to a
    // local variable of the finished test.
    ~TimeSourceTest() override { setTimeSource({}); }
};

TEST_F(TimeSourceTest, InstalledSourceIsTheProgramsClock)
{
    double now = 0.25;
    // now is captured by reference, so changing it moves the clock without installing a source
    // again.
    setTimeSource([&now] { return now; });
    EXPECT_EQ(nowDays(), 0.25);
    // One minute, as a day has 1440.
    now += 1.0 / 1440;
    EXPECT_EQ(nowDays(), 0.25 + 1.0 / 1440);
}

TEST_F(TimeSourceTest, EmptySourceRestoresTheMonotonicClock)
{
    // The monotonic clock does not go below 0, so if this source were still in use, the -5 would
    // fail the first comparison below.
    setTimeSource([] { return -5.0; });
    setTimeSource({});
    // Taking the reading between two direct ones shows that nowDays uses the same clock, without
    // relying on an exact value.
    const double before = monotonicNowDays();
    const double now = nowDays();
    const double after = monotonicNowDays();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(MonotonicNowDays, NeverGoesBack)
{
    double last = monotonicNowDays();
    EXPECT_GE(last, 0.0);
    for (int i = 0; i < 1000; ++i) {
        const double now = monotonicNowDays();
        // Equal readings are allowed, because two quick calls can fall within one step of the
        // clock.
        ASSERT_GE(now, last);
        last = now;
    }
    EXPECT_LT(last, 1.0); // days since the start of this run, not since some epoch
}

} // namespace
