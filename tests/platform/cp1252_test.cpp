// The 8-bit texts shown through Qt, and read by the tools through UTF-8: German letters and the
// euro sign both ways.
#include "platform/core/cp1252.h"
#include "platform/core/cp1252_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, GermanLettersAndEuroRoundTrip)
{
    const std::string bytes = "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80";
    const QString text = QString::fromUtf8("äöüÄÖÜß€");
    EXPECT_EQ(fromCp1252(bytes), text);
    EXPECT_EQ(toCp1252(text), bytes);
}

TEST(Cp1252, EveryByteComesBackUnchanged)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(toCp1252(QString::fromUtf8("a\u0100b\u4E2D")), "a?b?");
}

TEST(Cp1252, HighControlRangeMapsToTypographicCharacters)
{
    EXPECT_EQ(fromCp1252("\x84\x93\x96"), QString::fromUtf8("„“–"));
}

// The tools' conversion through UTF-8, without Qt, agrees with the one through QString.
TEST(Cp1252, Utf8ConversionAgreesWithTheQtOneOnEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(QString::fromStdString(utf8), fromCp1252(all));
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    EXPECT_EQ(Utf8ToCp1252("a\u0100b\u4E2D"), "a?b?");
}

TEST(Cp1252, MalformedUtf8BecomesQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1252("x\xC3"), "x?");      // cut short
    EXPECT_EQ(Utf8ToCp1252("\xC3\x28y"), "?(y"); // no continuation byte
    EXPECT_EQ(Utf8ToCp1252("\xFF\xE4"), "??");
}

} // namespace
