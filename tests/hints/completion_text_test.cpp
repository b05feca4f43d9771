// The status line's words: German digit groups, the singular, the cap and the dead end.
#include "play/completion_text.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    std::string name;
    uint64_t count;
    const char* text; // UTF-8
};

class StatusText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StatusText, ReadsAsGerman)
{
    // toStdString() yields UTF-8, so the umlauts are compared byte for byte with the literals in
    // the table.
    EXPECT_EQ(CompletionText(GetParam().count).toStdString(), GetParam().text);
}

// The rows stand on both sides of a change in the text: 1 for the singular, 999 and 1000 for the
// first dot, 10000 and 10001 for the cap, where the exact count gives way to "über 10.000".
const TextCase TextCases[] = {
    {"none left", 0, "nicht mehr lösbar"},
    {"one", 1, "noch lösbar: 1 Lösung"},
    {"below a thousand", 999, "noch lösbar: 999 Lösungen"},
    {"a thousand", 1000, "noch lösbar: 1.000 Lösungen"},
    {"rectangle 6 x 10 from the start", 9356, "noch lösbar: 9.356 Lösungen"},
    {"exactly the cap", 10000, "noch lösbar: 10.000 Lösungen"},
    {"above the cap", 10001, "noch lösbar: über 10.000 Lösungen"},
};

INSTANTIATE_TEST_SUITE_P(Counts, StatusText, ::testing::ValuesIn(TextCases), NameOfCase());

TEST(GermanNumber, GroupsOfThreeDigits)
{
    EXPECT_EQ(GermanNumber(0), "0");
    EXPECT_EQ(GermanNumber(12345), "12.345");
    // Seven digits need two dots, so grouping has to go on after the first.
    EXPECT_EQ(GermanNumber(1234567), "1.234.567");
    EXPECT_EQ(CountingText(), QString::fromUtf8("…"));
}

} // namespace
