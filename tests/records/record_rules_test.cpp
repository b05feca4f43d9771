// The rules of a record without any file: what stored text is trusted, how a solve changes a
// record, and how a record reads in the tooltip.
#include "play/records.h"
#include "record_print.h"
#include "tests/support/case_name.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// One row holds the three texts stored for a figure, passed to ParseRecord as they stand, and the
// result expected from them.
struct StoredCase {
    const char* name;
    const char* solved;
    const char* bestMs;
    const char* withoutHelp;
    // No value means the whole record is refused; one bad text is enough, however good the other
    // two are.
    std::optional<FigureRecord> read;
};

// Each refused row spoils one text only, so a failure names the check that broke. The limits
// themselves are accepted and one more is not: 3600000000 ms reads, 3600000001 does not. That time
// no longer fits in 32 bits, and the twenty digits overflow even 64.
const StoredCase kStored[] = {
    {"plain record", "3", "133000", "true", FigureRecord{3, 133000, true}},
    {"with help", "1", "60000", "false", FigureRecord{1, 60000, false}},
    {"zero time is a time", "1", "0", "true", FigureRecord{1, 0, true}},
    {"largest values", "10000000", "3600000000", "false", FigureRecord{10'000'000, 3'600'000'000, false}},
    {"never solved", "0", "1000", "true", std::nullopt},
    {"negative count", "-3", "1000", "true", std::nullopt},
    {"count beyond the limit", "10000001", "1000", "true", std::nullopt},
    {"time beyond the limit", "1", "3600000001", "true", std::nullopt},
    {"negative time", "1", "-5", "true", std::nullopt},
    {"time in words", "1", "zwei Minuten", "true", std::nullopt},
    {"hexadecimal", "0x10", "1000", "true", std::nullopt},
    {"blank before the number", " 3", "1000", "true", std::nullopt},
    {"fraction", "3", "1000.5", "true", std::nullopt},
    {"twenty digits", "1", "99999999999999999999", "true", std::nullopt},
    {"missing count", "", "1000", "true", std::nullopt},
    {"missing time", "2", "", "true", std::nullopt},
    {"help flag in words", "2", "1000", "ja", std::nullopt},
    {"help flag as number", "2", "1000", "1", std::nullopt},
    {"missing help flag", "2", "1000", "", std::nullopt},
};

class StoredRecord : public ::testing::TestWithParam<StoredCase> {};

} // namespace

TEST_P(StoredRecord, IsTrustedOnlyWithinRange)
{
    const StoredCase& c = GetParam();
    EXPECT_EQ(ParseRecord(QString::fromUtf8(c.solved), QString::fromUtf8(c.bestMs),
                          QString::fromUtf8(c.withoutHelp)),
              c.read);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredRecord, ::testing::ValuesIn(kStored), NameOfCase());

// The parameterized suite runs as Values/StoredRecord, so this plain test may share the name
// without sharing the fixture.
TEST(StoredRecord, WrittenTextsReadBackToTheSameRecord)
{
    // The 133'999 would betray a time stored in whole seconds; the last record shows that both
    // limits survive the round trip.
    for (const FigureRecord& r : {FigureRecord{1, 0, true}, FigureRecord{42, 133'999, false},
                                  FigureRecord{MaxSolveCount, MaxRecordMs, true}}) {
        EXPECT_EQ(ParseRecord(SolvedText(r), BestMsText(r), WithoutHelpText(r)), r);
    }
}

namespace {

struct SolveCase {
    const char* name;
    // No value stands for a figure without a record.
    std::optional<FigureRecord> before;
    int64_t ms;
    bool withoutHelp;
    FigureRecord after;
};

// Time and help flag change together: 50000 with help beats 60000 without and brings its false
// along. On equal times the solve without help wins, whichever came first. The count rises even
// when the best time stays, until it reaches its limit.
const SolveCase kSolves[] = {
    {"first solve", std::nullopt, 133000, true, {1, 133000, true}},
    {"first solve with help", std::nullopt, 133000, false, {1, 133000, false}},
    {"slower keeps the best", FigureRecord{2, 60000, true}, 90000, true, {3, 60000, true}},
    {"faster takes over", FigureRecord{2, 60000, true}, 59999, true, {3, 59999, true}},
    {"faster with help takes over", FigureRecord{2, 60000, true}, 50000, false, {3, 50000, false}},
    {"equal time without help wins", FigureRecord{1, 60000, false}, 60000, true, {2, 60000, true}},
    {"equal time with help does not", FigureRecord{1, 60000, true}, 60000, false, {2, 60000, true}},
    {"count stops at the limit",
     FigureRecord{MaxSolveCount, 1000, true},
     2000,
     true,
     {MaxSolveCount, 1000, true}},
    {"time beyond the limit is cut", std::nullopt, MaxRecordMs + 5, true, {1, MaxRecordMs, true}},
};

class Solve : public ::testing::TestWithParam<SolveCase> {};

} // namespace

TEST_P(Solve, ChangesTheRecord)
{
    const SolveCase& c = GetParam();
    EXPECT_EQ(AddSolve(c.before, c.ms, c.withoutHelp), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Solve, ::testing::ValuesIn(kSolves), NameOfCase());

TEST(RecordTime, IsTheClocksTimeInWholeMillisecondsRoundedAsTheClockRounds)
{
    // The clock counts in days, so a second is 1/86400.
    const double second = 1.0 / 86400.0;
    EXPECT_EQ(RecordMilliseconds(133 * second), 133000);
    EXPECT_EQ(RecordMilliseconds(0.0025 / 86400.0), 2); // 2.5 ms, half to even
    // 3.5 ms goes up to the even 4; together with the 2 above this rules out both truncating and
    // always rounding halves up.
    EXPECT_EQ(RecordMilliseconds(0.0035 / 86400.0), 4);
    // The sign is dropped: only the distance between the two times counts.
    EXPECT_EQ(RecordMilliseconds(-60 * second), 60000);
    // 1e9 days are 8.64e16 ms, far beyond the limit, so the result is cut to it.
    EXPECT_EQ(RecordMilliseconds(1e9), MaxRecordMs);
    // NaN fails every range comparison and has no defined conversion to an integer, so it needs an
    // answer of its own.
    EXPECT_EQ(RecordMilliseconds(std::nan("")), 0);
}

TEST(RecordText, ReadsAsAGermanProgramWritesIt)
{
    // Passed explicitly, so the texts don't depend on the locale of the machine running the test.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(RecordToolTip(std::nullopt, german), QString::fromUtf8("noch nicht gelöst"));
    // 133'999 ms are 133 whole seconds, 2:13; the remaining 999 ms are dropped, where rounding
    // would show 02:14.
    EXPECT_EQ(RecordToolTip(FigureRecord{3, 133'999, true}, german),
              QString::fromUtf8("Bestzeit 00:02:13 ohne Hilfe, 3-mal gelöst"));
    // 3723 s = 3600 + 2 * 60 + 3, which fills all three fields.
    EXPECT_EQ(RecordToolTip(FigureRecord{1, 3'723'000, false}, german),
              QString::fromUtf8("Bestzeit 01:02:03 mit Hilfe, 1-mal gelöst"));
    EXPECT_EQ(SolvedTotalText(37, 100), QString::fromUtf8("37 von 100 Figuren gelöst"));
}
