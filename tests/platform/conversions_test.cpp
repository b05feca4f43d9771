// Integer parsing of text lines and rounding halves to even.
#include "platform/core/conversions.h"
#include "platform/core/exceptions.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Runs StrToInt and Round over tables of inputs with their expected results. A row of the first
// table becomes one test case: a row that holds a value must parse to it, an empty one must raise
// EConvertError. Round goes through its table in a single loop, printing the input of a row that
// fails.
struct StrToIntCase {
    const char* name;
    std::string text;
    std::optional<int32_t> value; // empty: the text is no valid integer
};

// GoogleTest picks this overload up by argument-dependent lookup, so a failing case is reported by
// its name instead of a dump of the struct's bytes.
void PrintTo(const StrToIntCase& c, std::ostream* out)
{
    *out << c.name;
}

// Decimal texts may carry leading spaces and one sign; hex texts may carry leading spaces but no
// sign. "$80000000" is 2147483648, one more than INT32_MAX, and must be refused, not wrapped to a
// negative number.
const StrToIntCase StrToIntCases[] = {
    {"plain decimal", "123", 123},
    {"zero", "0", 0},
    {"leading zeros", "0012", 12},
    {"leading spaces", "   42", 42},
    {"trailing space", "42 ", std::nullopt},
    {"tab is no space", "\t42", std::nullopt},
    {"plus sign", "+7", 7},
    {"minus sign", "-7", -7},
    {"minus zero", "-0", 0},
    {"space after sign", "- 5", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"two signs", "+-1", std::nullopt},
    {"letters after digits", "12a", std::nullopt},
    {"inner space", "1 2", std::nullopt},
    {"empty", "", std::nullopt},
    {"spaces only", "   ", std::nullopt},
    {"smallest 32-bit", "-2147483648", INT32_MIN},
    {"largest 32-bit", "2147483647", INT32_MAX},
    {"one above the largest", "2147483648", std::nullopt},
    {"one below the smallest", "-2147483649", std::nullopt},
    {"far too long", "99999999999999999999", std::nullopt},
    {"hex with dollar", "$1F", 31},
    {"hex with x", "x1f", 31},
    {"hex with X", "X1F", 31},
    {"hex with 0x", "0x1F", 31},
    {"hex with 0X", "0X1F", 31},
    {"hex after leading spaces", "  $ff", 255},
    {"hex prefix alone", "0x", std::nullopt},
    {"dollar alone", "$", std::nullopt},
    {"signed hex", "-$1F", std::nullopt},
    {"plus before hex", "+$1F", std::nullopt},
    {"space after dollar", "$ 1F", std::nullopt},
    {"hex digit beyond F", "$1G", std::nullopt},
    {"hex letter in decimal", "1F", std::nullopt},
    {"largest hex", "$7FFFFFFF", INT32_MAX},
    {"hex beyond signed range", "$80000000", std::nullopt},
};

class StrToIntTest : public testing::TestWithParam<StrToIntCase> {};

TEST_P(StrToIntTest, ParsesOrReportsTheTextUnchanged)
{
    const StrToIntCase& c = GetParam();
    // Tests whether a value is present, not whether it is nonzero: the rows "0" and "-0" hold 0
    // and still belong here.
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        StrToInt(c.text);
        ADD_FAILURE() << "accepted '" << c.text << "'";
    } catch (const EConvertError& error) {
        // The message quotes the text as passed in, so "42 " must appear with its trailing space.
        EXPECT_EQ(error.message(), "'" + c.text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToIntTest, testing::ValuesIn(StrToIntCases), NameOfCase());

TEST(Round, HalvesGoToTheEvenNeighbour)
{
    // Rounding halves up would turn 0.5 into 1 and 2.5 into 3; here they give 0 and 2. A double
    // holds 1e9 + 0.5 exactly, so that row is a true tie as well.
    const struct {
        double value;
        int64_t expected;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5000001, 3},
        {-2.5000001, -3},
        {7.0, 7},
        {1e9 + 0.5, 1000000000},
        {-1e9 - 0.5, -1000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << c.value;
}

} // namespace
