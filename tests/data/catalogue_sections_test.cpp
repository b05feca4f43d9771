// The catalogue read whole, as the tools read it: every section in text order, and a section
// read from its header line giving what ReadFigure gives for the figure.
#include "data/catalogue.h"
#include "data/catalogue_sections.h"
#include "data/compressedtext.h"
#include "platform/core/exceptions.h"

#include <gtest/gtest.h>

namespace {

// Lets a test write a text as its lines; the position in the braces is the line number that
// HeaderLine reports.
StringList textOf(std::initializer_list<std::string> lines)
{
    return StringList(lines);
}

TEST(ListSections, KeepsTextOrderRepeatsAndRowsAsWritten)
{
    const StringList text = textOf({
        "Zwei\tz2",                           // 0  index
        "Eins\tz1",                           // 1
        "[Eins",                              // 2
        "##########...................#####", // 3  longer than the game keeps
        "[Zwei",                              // 4
        "#",                                  // 5
        "[",                                  // 6  closes; what follows belongs to no section
        "verloren",                           // 7
        "[Eins",                              // 8  a repeat the game never reaches
        ".#",                                 // 9
    });
    const std::vector<ListedSection> sections = ListSections(text);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].Name, "Eins");
    EXPECT_EQ(sections[0].HeaderLine, 2);
    // The row comes back uncut, whereas ReadFigure stores only the first 30 characters of a row.
    EXPECT_EQ(sections[0].Rows, std::vector<std::string>{"##########...................#####"});
    EXPECT_EQ(sections[1].Name, "Zwei");
    EXPECT_EQ(sections[1].Rows, std::vector<std::string>{"#"});
    EXPECT_EQ(sections[2].Name, "Eins");
    EXPECT_EQ(sections[2].HeaderLine, 8);
    EXPECT_EQ(sections[2].Rows, std::vector<std::string>{".#"})
        << "a section running to the end keeps its rows";
}

TEST(ListSections, FindsNoneInATextWithoutHeaders)
{
    // Rows alone make no section, and in the second text neither does a bare "[" with a row after
    // it.
    EXPECT_TRUE(ListSections(textOf({"Eins\tz1", "#", ""})).empty());
    EXPECT_TRUE(ListSections(textOf({"Eins\tz1", "[", "#"})).empty());
}

TEST(ReadSection, GivesWhatReadFigureGivesForEveryShippedFigure)
{
    StringList text;
    LoadCompressedText(text, "pentx");
    StringList index;
    FillFigureList(text, index);
    for (int i = 0; i < index.count(); ++i) {
        FigureTable byName;
        // Read by name first: it throws if the figure has no section, so the search below is sure
        // to meet a header.
        const int32_t cells = ReadFigure(text, index, i, byName);
        int header = 0;
        // Stops at the first matching header, the same one that ReadFigure picks when a name
        // repeats.
        while (text[header] != "[" + figureName(index[i]))
            ++header;
        // A table of its own, so that nothing left by the first read can make the comparison pass.
        FigureTable byHeader;
        EXPECT_EQ(ReadSection(text, header, byHeader), cells) << index[i];
        EXPECT_EQ(byHeader.FigureRowCount, byName.FigureRowCount) << index[i];
        EXPECT_EQ(byHeader.FigureWidth, byName.FigureWidth) << index[i];
        EXPECT_EQ(byHeader.FigureRows, byName.FigureRows) << index[i];
    }
}

TEST(ReadSection, RefusesASectionThatRunsToTheEnd)
{
    FigureTable figure;
    EXPECT_THROW(ReadSection(textOf({"Eins\tz1", "[Eins", "#"}), 1, figure), EStringListError);
}

} // namespace
