// The catalogue readers: the index into the list, the section lookup, row storage and the
// errors of texts that end too early.
#include "data/catalogue.h"
#include "data/compressedtext.h"
#include "platform/core/exceptions.h"
#include "tests/support/error_message.h"

#include <gtest/gtest.h>

namespace {

// Loaded once and shared by the tests, which only read it.
const StringList& shipped()
{
    static const StringList text = [] {
        StringList t;
        LoadCompressedText(t, "pentx");
        return t;
    }();
    return text;
}

StringList shippedIndex()
{
    StringList list;
    FillFigureList(shipped(), list);
    return list;
}

// Compares the part before the TAB. A name that is not listed gives -1, which ReadFigure takes as
// entry 0, so a misspelt name in a test would quietly read the first figure.
int indexOf(const StringList& list, const std::string& name)
{
    for (int i = 0; i < list.count(); ++i)
        if (figureName(list[i]) == name)
            return i;
    return -1;
}

} // namespace

TEST(FillFigureList, TakesTheWholeIndexLinesInOrder)
{
    const StringList list = shippedIndex();
    ASSERT_EQ(list.count(), 100);
    EXPECT_EQ(list[0], "Rechteck 6 x 10\ty302");
    EXPECT_EQ(list[12], "Elefant\ty307");
    EXPECT_EQ(list[49], "Strau\xDF\ty308");
    EXPECT_EQ(list[99], "Buchstabe Z\ty351");
}

TEST(FillFigureList, IndexWithoutSectionFailsAndKeepsWhatWasAdded)
{
    // "old" shows that the list is emptied before filling. Both lines are then added, and the
    // search for a '[' line runs on to index 2, one past the end.
    StringList list{"old"};
    EXPECT_EQ(messageOf([&] {
                  FillFigureList(StringList{"A\ta", "B\tb"}, list);
              }),
              "List index out of bounds (2)");
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"A\ta", "B\tb"}));
}

TEST(ReadFigure, ShippedFiguresGiveTheirRows)
{
    struct Case {
        const char* name;
        std::vector<size_t> rowLengths;
        int width;
    } cases[] = {
        {"Rechteck 6 x 10", {10, 10, 10, 10, 10, 10}, 10},
        {"2 Rechtecke 5 x 6", {6, 6, 6, 6, 6, 1, 6, 6, 6, 6, 6}, 6},
        {"Elefant", {3, 4, 9, 10, 11, 11, 11, 11, 11}, 11},
    };
    const StringList list = shippedIndex();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FigureTable fig;
        EXPECT_EQ(ReadFigure(shipped(), list, indexOf(list, c.name), fig), 60);
        ASSERT_EQ(fig.FigureRowCount, int(c.rowLengths.size()));
        EXPECT_EQ(fig.FigureWidth, c.width);
        // FigureRows counts from 1, so row r of the expected lengths is compared with entry r + 1.
        for (size_t r = 0; r < c.rowLengths.size(); ++r)
            EXPECT_EQ(fig.FigureRows[r + 1].size(), c.rowLengths[r]) << "row " << r + 1;
    }
    FigureTable fig;
    ReadFigure(shipped(), list, indexOf(list, "2 Rechtecke 5 x 6"), fig);
    // The sixth row separates the two rectangles of five rows each. It is stored as written and
    // counts as a row, but adds no cells.
    EXPECT_EQ(fig.FigureRows[6], ".");
}

TEST(ReadFigure, EveryShippedFigureHasSixtyCells)
{
    const StringList list = shippedIndex();
    for (int i = 0; i < list.count(); ++i) {
        FigureTable fig;
        EXPECT_EQ(ReadFigure(shipped(), list, i, fig), 60) << list[i];
    }
}

TEST(ReadFigure, NothingSelectedReadsEntryZero)
{
    FigureTable fig;
    EXPECT_EQ(ReadFigure(shipped(), shippedIndex(), -1, fig), 60);
    // Six rows are those of entry 0, "Rechteck 6 x 10".
    EXPECT_EQ(fig.FigureRowCount, 6);
}

TEST(ReadFigure, HeaderMustMatchExactly)
{
    // The sections hold 5, 2, 1 and 3 cells, so the returned count tells which header was matched.
    const StringList text{"X", "[Fig ", "#####", "[fig", "##", "[Fig", "#", "[Fig", "###", "["};
    struct Case {
        const char* entry;
        int cells;
    } cases[] = {
        {"Fig\tp", 1}, // trailing space and letter case do not match; the first "[Fig" wins
        {"Fig ", 5},   // an entry without TAB is the whole name
        {"fig\tq", 2},
    };
    for (const auto& c : cases) {
        FigureTable fig;
        EXPECT_EQ(ReadFigure(text, StringList{c.entry}, 0, fig), c.cells) << c.entry;
    }
}

TEST(ReadFigure, TabDropsAtMost255CharactersFromIt)
{
    // The TAB and the 254 'p' make up the 255 characters that are dropped, so "ure" survives and
    // joins "Fig" to "Figure". With a shorter rest, as in the second check, everything from the
    // first TAB goes.
    const std::string entry = "Fig\t" + std::string(254, 'p') + "ure";
    EXPECT_EQ(figureName(entry), "Figure");
    EXPECT_EQ(figureName("Fig\tp\tq"), "Fig");
}

TEST(ReadFigure, FailuresKeepThePreviousFigure)
{
    // "[A" is closed by the next header, while "[B" runs to the end. The text has five lines, so a
    // search or read past the end reports index 5.
    const StringList text{"A\ta", "[A", "##", "[B", "#"};
    FigureTable fig;
    ASSERT_EQ(ReadFigure(text, StringList{"A\ta"}, 0, fig), 2);

    struct Case {
        const char* name;
        StringList list;
        std::string message;
        bool keepsRows;
    } cases[] = {
        {"no such section", StringList{"C\tc"}, "List index out of bounds (5)", true},
        {"empty name finds no final line", StringList{"\tc"}, "List index out of bounds (5)", true},
        {"empty list", StringList{}, "List index out of bounds (0)", true},
        {"last section without final line", StringList{"B\tb"}, "List index out of bounds (5)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of figure A, with one row "##" and width 2.
        FigureTable f = fig;
        EXPECT_EQ(messageOf([&] { ReadFigure(text, c.list, 0, f); }), c.message);
        // The row count is 1 either way, so it cannot tell old from new. Width 2 shows that figure
        // A is still there; "#" in row 1 shows that B has replaced it.
        if (c.keepsRows) {
            EXPECT_EQ(f.FigureRowCount, 1);
            EXPECT_EQ(f.FigureWidth, 2);
        } else {
            EXPECT_EQ(f.FigureRowCount, 1) << "the rows read up to the end stay";
            EXPECT_EQ(f.FigureRows[1], "#");
        }
    }
}

TEST(ReadFigure, EmptyNameFindsTheFinalLineAndFailsPastTheEnd)
{
    FigureTable fig;
    // An empty name makes the header a bare "[", which matches the closing line at index 1289.
    // Reading its first row then asks for index 1290, which equals the line count.
    EXPECT_EQ(messageOf([&] { ReadFigure(shipped(), StringList{"\ty999"}, 0, fig); }),
              "List index out of bounds (" + std::to_string(shipped().count()) + ")");
    EXPECT_EQ(shipped().count(), 1290);
}

TEST(ReadFigure, LongRowsAreCutButCountedWhole)
{
    const std::string row35 = std::string(35, '#');
    const StringList text{"[Long", "#", row35, "["};
    FigureTable fig;
    // 1 + 35 = 36 cells: counting and width use the full row, and only the stored text is cut to
    // 30.
    EXPECT_EQ(ReadFigure(text, StringList{"Long"}, 0, fig), 36);
    EXPECT_EQ(fig.FigureRows[2], std::string(30, '#'));
    EXPECT_EQ(fig.FigureWidth, 35);
}

TEST(ReadFigure, MoreThanTwentyFiveRowsAreRejected)
{
    StringList text{"[Tall"};
    for (int r = 0; r < 26; ++r)
        text.add("#");
    text.add("[");
    FigureTable fig;
    EXPECT_EQ(messageOf([&] { ReadFigure(text, StringList{"Tall"}, 0, fig); }),
              "Figure \"Tall\" has more than 25 rows (line 27)");
    EXPECT_EQ(fig.FigureRowCount, 25);

    // Exactly 25 rows are still accepted, even into the table that the failed read left full.
    StringList fits{"[Tall"};
    for (int r = 0; r < 25; ++r)
        fits.add("#");
    fits.add("[");
    EXPECT_EQ(ReadFigure(fits, StringList{"Tall"}, 0, fig), 25);
}
