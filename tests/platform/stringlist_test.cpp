// Splitting a text into lines, and the list's index checks.
#include "platform/core/exceptions.h"
#include "platform/core/stringlist.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The text is a std::string because some cases hold a NUL inside it, which a plain char pointer
// could not carry past.
struct SetTextCase {
    const char* name;
    std::string text;
    Lines lines;
};

void PrintTo(const SetTextCase& c, std::ostream* out)
{
    *out << c.name;
}

// CR LF counts as one break, any other CR or LF as one of its own: in "ab\r\r\ncd" the first CR
// ends "ab" and the CR LF ends an empty line.
const SetTextCase SetTextCases[] = {
    {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
    {"CR alone", "ab\rcd\r", {"ab", "cd"}},
    {"LF alone", "ab\ncd\n", {"ab", "cd"}},
    {"no break at the end", "ab\r\ncd", {"ab", "cd"}},
    {"LF CR is two breaks", "ab\n\rcd", {"ab", "", "cd"}},
    {"CR CR LF", "ab\r\r\ncd", {"ab", "", "cd"}},
    {"empty lines kept", "\r\n\r\nab\r\n", {"", "", "ab"}},
    {"final break adds no line", "ab\r\n", {"ab"}},
    {"a break alone", "\r\n", {""}},
    {"NUL ends the text", std::string("ab\r\ncd\0ef\r\n", 12), {"ab", "cd"}},
    {"NUL first", std::string("\0ab", 3), {}},
    {"empty text", "", {}},
    {"TAB and high bytes kept", "B\xE4r\ty303\r\n", {"B\xE4r\ty303"}},
};

class SetTextTest : public testing::TestWithParam<SetTextCase> {};

TEST_P(SetTextTest, SplitsIntoLines)
{
    // Starts filled, so the cases that expect no lines also show that setText() replaces the old
    // content.
    StringList list{"old content"};
    list.setText(GetParam().text);
    EXPECT_EQ(list.lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetTextTest, testing::ValuesIn(SetTextCases), NameOfCase());

TEST(StringList, IndexOutsideTheListNamesTheIndex)
{
    const StringList list{"a", "b", "c"};
    EXPECT_EQ(list.get(2), "c");
    // 3 is the first index past the end. The message keeps the sign, so -1 gives "(-1)".
    for (int index : {3, -1, 100}) {
        try {
            list.get(index);
            ADD_FAILURE() << "index " << index << " accepted";
        } catch (const EStringListError& error) {
            EXPECT_EQ(error.message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

} // namespace
