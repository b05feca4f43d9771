// The piece-set reader: the shipped pieces, centring ties, the integer forms it takes, and what
// stays in the table when a text is bad.
#include "data/compressedtext.h"
#include "data/pieceset.h"
#include "platform/core/exceptions.h"
#include "tests/support/error_message.h"
#include "tests/support/golden_pieces.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

// Turned into the reader's own point type so that a whole outline can be compared by one vector
// equality.
std::vector<TPoint32> points(const std::vector<golden::Corner>& corners)
{
    std::vector<TPoint32> out;
    for (const golden::Corner& c : corners)
        out.push_back({c.x, c.y});
    return out;
}

StringList shippedText()
{
    StringList text;
    LoadCompressedText(text, "pento");
    return text;
}

// A one-piece text: header, id, colour, the outline, start position.
StringList onePiece(const std::vector<std::string>& colour, const std::vector<TPoint32>& outline,
                    const std::string& header = "[Teil1")
{
    // Line indices from 0: 0 count, 1 header, 2 id, 3 to 5 colour, 6 vertex count, then x and y
    // pairs from 7, and last the start position. Tests below replace or cut lines by these
    // indices, so a line added here shifts them. The id 7 differs from slot 1, where the piece
    // lands, so the two cannot be mistaken for each other.
    StringList text{"1", header, "7"};
    for (const auto& c : colour)
        text.add(c);
    text.add(std::to_string(outline.size()));
    for (const auto& v : outline) {
        text.add(std::to_string(v.x));
        text.add(std::to_string(v.y));
    }
    text.add("4");
    text.add("5");
    return text;
}

// Four corners of a 1 x 5 bar, which give a 17-line text. Its means are 0.5 and 2.5, so centring
// moves the first corner from (0, 0) to (0, -2).
const std::vector<TPoint32> Square5 = {{0, 0}, {0, 5}, {1, 5}, {1, 0}};

} // namespace

TEST(ReadPieceSet, ShippedTextGivesTheGoldenPieces)
{
    PieceTable table;
    ReadPieceSet(shippedText(), table);
    ASSERT_EQ(table.PieceCount, golden::PieceCount);
    for (const golden::Piece& want : golden::ShippedPieces) {
        SCOPED_TRACE("piece " + std::to_string(want.number));
        const TPiece& p = table.Pieces[size_t(want.number)];
        EXPECT_EQ(p.Id, want.number);
        EXPECT_EQ(p.Color, want.colour());
        // Must stop the test on a mismatch, because the next check builds its range from
        // VertexCount. Entries of Vertices beyond that count are not part of the outline.
        ASSERT_EQ(p.VertexCount, int(want.outline.size()));
        EXPECT_EQ(std::vector<TPoint32>(p.Vertices.begin(), p.Vertices.begin() + p.VertexCount),
                  points(want.centredOutline()));
        EXPECT_EQ(p.X, want.startX);
        EXPECT_EQ(p.Y, want.startY);
    }
    EXPECT_EQ(table.Pieces[0].VertexCount, 0) << "slot 0 is never filled";
}

// The mean is rounded to an integer and subtracted from the corners. The cases need each other:
// 2.5 giving 2 rules out rounding halves up, and 1.5 giving 2 rules out cutting the fraction off.
// In the last case x is 1 - 2 = -1, and y has mean 0.5, which rounds to 0 and leaves 0.
TEST(ReadPieceSet, CentringTiesGoToEven)
{
    struct Case {
        const char* name;
        std::vector<TPoint32> outline;
        TPoint32 firstAfter;
    } cases[] = {
        {"mean 2.5 gives 2 (I piece, vertical)", {{0, 0}, {0, 5}, {1, 5}, {1, 0}}, {0, -2}},
        {"mean 0.5 gives 0 (T piece, horizontal)",
         {{0, 0}, {0, 2}, {-1, 2}, {-1, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 0}},
         {0, -2}},
        {"mean -0.5 gives 0 (X piece, vertical)", points(golden::shipped(1).centredOutline()), {-2, 0}},
        {"mean 1.5 gives 2", {{1, 0}, {1, 1}, {2, 1}, {2, 0}}, {-1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PieceTable table;
        ReadPieceSet(onePiece({"1", "2", "3"}, c.outline), table);
        EXPECT_EQ(table.Pieces[1].Vertices[0], c.firstAfter);
    }
}

// Red sits in the lowest byte, then green, then blue, so 1, 2, 3 becomes 0x030201. Out-of-range
// numbers wrap instead of failing: -1 as green keeps 0xFF and gives 0x00FF00. Leading spaces are
// accepted here, while a trailing one is an error in BadLinesFailNamingTheLine.
TEST(ReadPieceSet, ColourComponentsKeepTheirLowByte)
{
    struct Case {
        const char* name;
        std::vector<std::string> rgb;
        uint32_t colour;
    } cases[] = {
        {"plain", {"1", "2", "3"}, 0x030201},
        {"256 gives 0", {"256", "0", "0"}, 0x000000},
        {"-1 gives 255", {"0", "-1", "0"}, 0x00FF00},
        {"hex $1F", {"$1F", "0", "0"}, 0x00001F},
        {"leading spaces", {"  255", "0", " 1"}, 0x0100FF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PieceTable table;
        ReadPieceSet(onePiece(c.rgb, Square5), table);
        EXPECT_EQ(table.Pieces[1].Color, c.colour);
    }
}

// The header line is still consumed: the id comes from the line after it, so reading 7 shows that
// the reader stepped over exactly one line.
TEST(ReadPieceSet, HeaderTextIsNeverExamined)
{
    for (const char* header : {"", "[Teil9", "anything at all"}) {
        PieceTable table;
        ReadPieceSet(onePiece({"1", "2", "3"}, Square5, header), table);
        EXPECT_EQ(table.Pieces[1].Id, 7) << "header '" << header << "'";
    }
}

TEST(ReadPieceSet, CountOfZeroOrLessReadsNothingElse)
{
    for (const char* count : {"0", "-3"}) {
        PieceTable table;
        table.Pieces[1].Id = 99;
        // The text has just the count line, so an attempt to read a piece would fail with an index
        // error. The count is stored as given, even -3, so users of PieceCount can meet a negative
        // number.
        ReadPieceSet(StringList{count}, table);
        EXPECT_EQ(table.PieceCount, std::stoi(count));
        EXPECT_EQ(table.Pieces[1].Id, 99) << "slots keep what they held";
    }
}

TEST(ReadPieceSet, ExtraLinesAfterTheLastPieceAreIgnored)
{
    StringList text = onePiece({"1", "2", "3"}, Square5);
    // Would throw if it were parsed, as it stands directly after the start position.
    text.add("not a number");
    PieceTable table;
    EXPECT_NO_THROW(ReadPieceSet(text, table));
}

TEST(ReadPieceSet, BadLinesFailNamingTheLine)
{
    struct Case {
        const char* name;
        int line;         // which line of the one-piece text to replace (or -1: cut)
        std::string text; // replacement
        int cutAt;        // keep only this many lines when >= 0
        std::string message;
    } cases[] = {
        {"trailing space", 3, "1 ", -1, "'1 ' is not a valid integer value"},
        {"empty line", 2, "", -1, "'' is not a valid integer value"},
        {"word", 0, "zwölf", -1, "'zwölf' is not a valid integer value"},
        {"text stops inside a piece", -1, "", 9, "List index out of bounds (9)"},
        {"header missing", -1, "", 1, "List index out of bounds (1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StringList full = onePiece({"1", "2", "3"}, Square5);
        StringList text;
        for (int i = 0; i < full.count(); ++i) {
            if (c.cutAt >= 0 && i >= c.cutAt)
                break;
            text.add(i == c.line ? c.text : full[i]);
        }
        PieceTable table;
        EXPECT_EQ(messageOf([&] { ReadPieceSet(text, table); }), c.message);
    }
}

TEST(ReadPieceSet, FailureKeepsWhatWasStoredBefore)
{
    StringList text = onePiece({"1", "2", "3"}, Square5);
    StringList cut;
    for (int i = 0; i < 10; ++i) // count, header, id, r, g, b, n, x0, y0, x1
        cut.add(text[i]);
    PieceTable table;
    // A marker that differs from the text's second corner (0, 5), so it shows which half was
    // overwritten: x is stored before y is read.
    table.Pieces[1].Vertices[1] = {77, 77};
    EXPECT_THROW(ReadPieceSet(cut, table), EStringListError);
    EXPECT_EQ(table.PieceCount, 1);
    EXPECT_EQ(table.Pieces[1].Id, 7);
    EXPECT_EQ(table.Pieces[1].Color, 0x030201u);
    EXPECT_EQ(table.Pieces[1].VertexCount, 4);
    // Centring would have made this (0, -2), so the unchanged corner shows that it runs after the
    // last vertex has been read.
    EXPECT_EQ(table.Pieces[1].Vertices[0], (TPoint32{0, 0})) << "not centred: the outline was not complete";
    EXPECT_EQ(table.Pieces[1].Vertices[1].x, 0);
    EXPECT_EQ(table.Pieces[1].Vertices[1].y, 77) << "its line never came";
}

TEST(ReadPieceSet, LimitsAreRejectedBeforeTheTablesAreTouched)
{
    PieceTable table;
    // A preset count shows that a rejected one is not stored, unlike zero or a negative count,
    // which is.
    table.PieceCount = 12;
    EXPECT_EQ(messageOf([&] { ReadPieceSet(StringList{"26"}, table); }),
              "Piece count 26 in line 1 is above the limit of 25");
    EXPECT_EQ(table.PieceCount, 12);

    for (int n : {26, 2, 0, -1}) {
        // Clamped because -1 converted to size_t would ask for a huge vector.
        std::vector<TPoint32> outline(size_t(std::max(n, 0)), TPoint32{1, 1});
        const StringList full = onePiece({"1", "2", "3"}, outline);
        StringList text;
        // Index 6 is the vertex count. Only for -1 does this change the line, since onePiece
        // writes the outline's real size. The rest of the text stays complete, so the failure
        // comes from the limit and not from a missing line.
        for (int i = 0; i < full.count(); ++i)
            text.add(i == 6 ? std::to_string(n) : full[i]);
        PieceTable t;
        EXPECT_EQ(messageOf([&] { ReadPieceSet(text, t); }),
                  "Vertex count " + std::to_string(n)
                      + " of piece 1 in line 7 is outside the limits 3 to 25");
        EXPECT_EQ(t.Pieces[1].VertexCount, 0);
    }
}

// Both limits are inclusive. Pieces fill slots 1 to 25 in text order, although they all carry id 1
// here, so the table needs 26 slots. The x values 0 to 24 have mean 12, which puts the last vertex
// at 24 - 12 = 12.
TEST(ReadPieceSet, TwentyFivePiecesOfTwentyFiveVerticesFit)
{
    StringList text{"25"};
    for (int k = 1; k <= 25; ++k) {
        text.add("[Teil");
        for (const char* v : {"1", "0", "0", "0", "25"})
            text.add(v);
        for (int v = 0; v < 25; ++v) {
            text.add(std::to_string(v));
            text.add("0");
        }
        text.add("0");
        text.add("0");
    }
    PieceTable table;
    ReadPieceSet(text, table);
    EXPECT_EQ(table.PieceCount, 25);
    EXPECT_EQ(table.Pieces[25].Vertices[24], (TPoint32{12, 0}));
}
