// The solution pictures built into the program: their GIF87a layout, that each shows a tiling
// of its very figure, and that the picture maker reproduces them byte for byte.
#include "pictureset.h"

#include "data/catalogue.h"
#include "data/compressedtext.h"
#include "data/pieceset.h"
#include "platform/core/gifimage.h"
#include "platform/core/resources.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Holds what the tests read: the figure text, the index with one entry per figure, and the pieces.
// rowsOf needs text and index together, because an entry number means something only against the
// text the index was filled from.
struct Catalogue {
    StringList text;
    StringList index;
    PieceTable pieces;
};

const Catalogue& catalogue()
{
    // Built once, on the first call, and shared by the later tests, which get it as const and so
    // cannot disturb each other. The text has to be loaded before the index is filled from it.
    static const Catalogue c = [] {
        Catalogue cat;
        LoadCompressedText(cat.text, "pentx");
        FillFigureList(cat.text, cat.index);
        StringList pieceText;
        LoadCompressedText(pieceText, "pento");
        ReadPieceSet(pieceText, cat.pieces);
        return cat;
    }();
    return c;
}

// The picture's name is what follows the first tab of the index entry. Without a tab, find gives
// npos, npos + 1 wraps to 0 and the whole entry is returned.
std::string pictureOf(const std::string& entry)
{
    return entry.substr(entry.find('\t') + 1);
}

// Takes the entry number counted from 0, as the tests' loops do, and returns the figure's rows
// counted from 0 as well.
std::vector<std::string> rowsOf(int entry)
{
    FigureTable fig;
    ReadFigure(catalogue().text, catalogue().index, entry, fig);
    // The rows are used from element 1 on, so a figure of 6 rows is copied from elements 1 to 6.
    return {fig.FigureRows.begin() + 1, fig.FigureRows.begin() + 1 + fig.FigureRowCount};
}

// The cells of a shape in a form that is the same for all its turns and mirror images.
std::vector<solver::Cell> canonical(std::vector<solver::Cell> cells)
{
    std::vector<solver::Cell> best;
    // Each line a, b, c, d takes (x, y) to (ax + by, cx + dy). The first four are the quarter
    // turns, the last four the mirror images; the second, for instance, takes (2, 1) to (-1, 2).
    const int m[8][4] = {{1, 0, 0, 1},  {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, 1, -1, 0},
                         {-1, 0, 0, 1}, {0, 1, 1, 0},  {1, 0, 0, -1},  {0, -1, -1, 0}};
    for (const auto& t : m) {
        std::vector<solver::Cell> v;
        for (const auto& c : cells)
            v.push_back({t[0] * c.x + t[1] * c.y, t[2] * c.x + t[3] * c.y});
        // Moving the smallest x and y to 0 removes the position, so a piece compares equal
        // wherever it lies in a figure. The list must hold at least one cell, as the result of
        // min_element is dereferenced.
        const int minX = std::min_element(v.begin(), v.end(), [](auto a, auto b) { return a.x < b.x; })->x;
        const int minY = std::min_element(v.begin(), v.end(), [](auto a, auto b) { return a.y < b.y; })->y;
        for (auto& c : v)
            c = {c.x - minX, c.y - minY};
        // Sorting removes the order in which the cells were collected; without it equal shapes
        // could compare as different.
        std::sort(v.begin(), v.end());
        // The smallest of the eight sorted lists is the common form. Two shapes that are turns or
        // mirror images of each other produce the same eight lists and so the same smallest one.
        if (best.empty() || v < best)
            best = v;
    }
    return best;
}

// Packs red into the lowest byte, the same layout as the keys of pieceShapes, so that a pixel can
// be looked up there directly. Red 1, green 2, blue 3 give 0x030201.
uint32_t rgbOf(QRgb c)
{
    return uint32_t(qRed(c)) | uint32_t(qGreen(c)) << 8 | uint32_t(qBlue(c)) << 16;
}

} // namespace

TEST(Pictures, EveryIndexEntryNamesItsOwnPicture)
{
    std::set<std::string> names;
    for (int i = 0; i < catalogue().index.count(); ++i) {
        const std::string name = pictureOf(catalogue().index[i]);
        EXPECT_TRUE(names.insert(name).second) << name << " named twice";
        EXPECT_NO_THROW(findResource("GIF", name)) << name;
    }
    // As a repeated name has already failed above, 100 names also mean 100 index entries.
    EXPECT_EQ(names.size(), 100u);
}

TEST(Pictures, AreSingleImageGif87aWithASixteenColourTable)
{
    for (int i = 0; i < catalogue().index.count(); ++i) {
        const std::string name = pictureOf(catalogue().index[i]);
        SCOPED_TRACE(name);
        const ByteSpan gif = findResource("GIF", name);
        // The fixed checks below read up to byte 13 + 48 + 10 = 71, so the picture must be longer
        // than 71 bytes. ASSERT ends the test before a short one is read past its end.
        ASSERT_GT(gif.size(), 13u + 48u + 10u);
        EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF87a");
        // GIF stores 16-bit numbers low byte first: 0x2B, 0x01 is 299.
        const int width = gif[6] | gif[7] << 8;
        const int height = gif[8] | gif[9] << 8;
        // The 3 in the low bits stands for 2^(3 + 1) = 16 entries of three bytes, hence the 48
        // bytes skipped below.
        EXPECT_EQ(gif[10], 0x80 | 0x30 | 0x08 | 0x03) << "global table, resolution 4, sorted, 16 entries";
        EXPECT_EQ(gif[11], 0) << "background index";
        EXPECT_EQ(gif[12], 0) << "aspect byte";
        EXPECT_EQ(gif[13], 0xFF);
        EXPECT_EQ(gif[14], 0xFF);
        EXPECT_EQ(gif[15], 0xFF) << "entry 0 is white";

        size_t p = 13 + 48;
        ASSERT_EQ(gif[p], 0x2C) << "the image follows the table at once: no extension block";
        EXPECT_EQ(gif[p + 1] | gif[p + 2] | gif[p + 3] | gif[p + 4], 0) << "at 0, 0";
        EXPECT_EQ(gif[p + 5] | gif[p + 6] << 8, width);
        EXPECT_EQ(gif[p + 7] | gif[p + 8] << 8, height);
        EXPECT_EQ(gif[p + 9], 0) << "no local table, not interlaced";
        EXPECT_EQ(gif[p + 10], 4) << "LZW minimum code size";
        p += 11;
        // The image data is a chain of blocks, each led by its length, so a step is that length
        // plus one. A length of 0 ends the chain; the size test ends the walk if that 0 never
        // comes.
        while (p < gif.size() && gif[p] != 0)
            p += gif[p] + 1u;
        ASSERT_LT(p + 1, gif.size());
        EXPECT_EQ(gif[p + 1], 0x3B) << "one image, then the trailer";
        EXPECT_EQ(p + 2, gif.size()) << "nothing after the trailer";
    }
}

TEST(Pictures, EachShowsATilingOfItsFigure)
{
    const PictureSet set = PictureSetFrom(catalogue().pieces);
    std::map<uint32_t, std::vector<solver::Cell>> pieceShapes; // by picture colour
    for (int k = 1; k <= 12; ++k) {
        const Rgb c = set.colours[size_t(k)];
        // Colour k belongs to shape k - 1, because colours has an entry 0 that belongs to no
        // piece.
        pieceShapes[uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16] =
            canonical(set.shapes[size_t(k - 1)]);
    }
    // Two pieces of one colour would share a key and leave fewer than twelve entries, and the
    // shape test below could not tell them apart.
    ASSERT_EQ(pieceShapes.size(), 12u) << "twelve different colours";

    for (int i = 0; i < catalogue().index.count(); ++i) {
        const std::string name = pictureOf(catalogue().index[i]);
        SCOPED_TRACE(catalogue().index[i]);
        const QImage image = decodeGif(findResource("GIF", name));
        const std::vector<std::string> rows = rowsOf(i);
        // Rows may differ in length, so the longest one sets the picture's width.
        const int width = int(std::max_element(rows.begin(), rows.end(), [](auto& a, auto& b) {
                                  return a.size() < b.size();
                              })->size());
        ASSERT_EQ(image.width(), width * PictureCell + 11);
        ASSERT_EQ(image.height(), int(rows.size()) * PictureCell + 11);

        std::map<uint32_t, std::vector<solver::Cell>> byColour;
        for (int r = 0; r < int(rows.size()); ++r) {
            for (int c = 0; c < width; ++c) {
                const uint32_t colour = rgbOf(image.pixel(cellCentreX(c), cellCentreY(r)));
                // The length is tested first: a short row has no character at c, and the places to
                // its right count as empty.
                const bool cell = c < int(rows[size_t(r)].size()) && rows[size_t(r)][size_t(c)] == '#';
                if (!cell) {
                    EXPECT_EQ(colour, 0xFFFFFFu) << "no cell at row " << r << " col " << c;
                    continue;
                }
                // Stops at an unknown colour, so the lookup by colour at the end always finds a
                // piece's shape.
                ASSERT_TRUE(pieceShapes.count(colour))
                    << "cell at row " << r << " col " << c << " shows no piece colour " << std::hex << colour;
                byColour[colour].push_back({c, r});
            }
        }
        // Twelve colours, each with exactly its piece's shape, mean each piece is used once: a
        // second copy would add cells to its colour and spoil the comparison.
        EXPECT_EQ(byColour.size(), 12u) << "all twelve pieces";
        for (const auto& [colour, cells] : byColour)
            EXPECT_EQ(canonical(cells), pieceShapes[colour]) << "colour " << std::hex << colour;
    }
}

TEST(Pictures, PictureMakerReproducesThemByteForByte)
{
    const PictureSet set = PictureSetFrom(catalogue().pieces);
    // With 100 entries this takes 0, 9, 18 and so on up to 99, twelve pictures in all.
    for (int i = 0; i < catalogue().index.count(); i += 9) { // a sample keeps the suite quick
        std::string name = pictureOf(catalogue().index[i]);
        std::transform(name.begin(), name.end(), name.begin(), ::toupper);
        SCOPED_TRACE(name);
        const std::vector<uint8_t> made = MakePicture(set, rowsOf(i), name);
        const ByteSpan stored = findResource("GIF", name);
        // Given both end iterators, equal also fails when the lengths differ, so a missing or
        // extra tail is noticed.
        EXPECT_TRUE(std::equal(made.begin(), made.end(), stored.begin(), stored.end()));
    }
}
