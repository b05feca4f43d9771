// GIF decoding: pictures written here with giflib's encoder, and data that is no readable GIF.
#include "platform/core/exceptions.h"
#include "platform/core/gifimage.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QRect>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Rows = std::vector<std::vector<uint8_t>>;
using Colours = std::vector<GifColorType>;

// With black, these are the colours that picture() can tell apart; another colour would read as
// '?'.
const GifColorType White{255, 255, 255};
const GifColorType Red{255, 0, 0};
const GifColorType Green{0, 255, 0};
const GifColorType Blue{0, 0, 255};

// Describes one GIF for encode(). The background, the pixels and the transparent value are indices
// into a colour map, not colours. The rows must cover the frame, because encode() reads
// frame.height() rows of frame.width() indices without checking their sizes.
struct GifSpec {
    int width = 0;
    int height = 0;
    int background = 0;
    Colours global; // empty: no global colour map
    QRect frame;    // the image's place on the logical screen
    bool interlace = false;
    Colours local; // empty: no local colour map
    Rows rows;     // pixel indices, top to bottom
    // Any value from 0 up makes encode() ask for GIF89a and write a graphics control block ahead
    // of the image.
    int transparent = -1;
};

// The output callback for giflib. UserData is the pointer handed to EGifOpen, here the byte
// vector; returning the full length reports that everything was written.
int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// GifMakeMapObject accepts only sizes that are powers of two and returns null for others, so a
// colour list needs 2, 4, 8 or more such entries. The caller frees the map.
ColorMapObject* makeMap(const Colours& colours)
{
    return colours.empty() ? nullptr : GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
}

// Writes the picture with giflib; interlaced rows go out in the order of the four passes.
Bytes encode(const GifSpec& layout)
{
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    EXPECT_NE(gif, nullptr) << GifErrorString(error);
    // Has to precede EGifPutScreenDesc, which writes the signature with the version number.
    EGifSetGifVersion(gif, layout.transparent >= 0);
    ColorMapObject* global = makeMap(layout.global);
    ColorMapObject* local = makeMap(layout.local);
    EXPECT_EQ(EGifPutScreenDesc(gif, layout.width, layout.height, 8, layout.background, global), GIF_OK);
    // A graphics control block applies to the image that follows it, so it goes out before the
    // image descriptor.
    if (layout.transparent >= 0) {
        const GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, layout.transparent};
        GifByteType extension[4];
        EGifGCBToExtension(&gcb, extension);
        EXPECT_EQ(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension), GIF_OK);
    }
    const QRect& f = layout.frame;
    EXPECT_EQ(EGifPutImageDesc(gif, f.left(), f.top(), f.width(), f.height(), layout.interlace, local),
              GIF_OK);
    // The order in which rows enter the file. For ten interlaced rows the passes give 0, 8, then
    // 4, then 2, 6, then 1, 3, 5, 7, 9.
    std::vector<int> order;
    if (layout.interlace) {
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int row = start; row < f.height(); row += step)
                order.push_back(row);
    } else {
        for (int row = 0; row < f.height(); ++row)
            order.push_back(row);
    }
    for (int row : order) {
        // EGifPutLine takes a pointer to non-const pixels, so it gets a copy and the layout stays
        // as it was.
        std::vector<uint8_t> line = layout.rows[size_t(row)];
        EXPECT_EQ(EGifPutLine(gif, line.data(), f.width()), GIF_OK);
    }
    // Closing writes the trailer and releases the encoder, so the bytes are complete only from
    // here on.
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK) << GifErrorString(error);
    // giflib works with its own copies of the maps, so these are still ours to free; a null map is
    // accepted.
    GifFreeMapObject(global);
    GifFreeMapObject(local);
    return out;
}

// One letter per pixel: w white, r red, g green, b blue, k black, ? other.
std::vector<std::string> picture(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, which pixel() returns along with the colour.
            switch (image.pixel(x, y) & 0xFFFFFF) {
            case 0xFFFFFF:
                row.push_back('w');
                break;
            case 0xFF0000:
                row.push_back('r');
                break;
            case 0x00FF00:
                row.push_back('g');
                break;
            case 0x0000FF:
                row.push_back('b');
                break;
            case 0x000000:
                row.push_back('k');
                break;
            default:
                row.push_back('?');
                break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

QImage decode(const Bytes& bytes)
{
    return decodeGif(ByteSpan(bytes.data(), bytes.size()));
}

// The message of the error decodeGif raises, or "" when it decodes.
std::string decodeError(const Bytes& bytes)
{
    try {
        decode(bytes);
    } catch (const Exception& error) {
        // Callers look for the prefix "GIF: " in this text, so an error and the empty success
        // result cannot be confused.
        return error.message();
    }
    return "";
}

// The starting point that tests alter field by field. Index row {0, 1, 2, 3} reads "wrgb". Tests
// that patch bytes count on the four-entry global map when they work out offsets.
GifSpec smallPicture()
{
    GifSpec layout;
    layout.width = 4;
    layout.height = 3;
    layout.global = {White, Red, Green, Blue};
    layout.frame = QRect(0, 0, 4, 3);
    layout.rows = {{0, 1, 2, 3}, {1, 1, 1, 1}, {3, 2, 1, 0}};
    return layout;
}

TEST(DecodeGif, SingleImageGif87a)
{
    const Bytes bytes = encode(smallPicture());
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
    const QImage image = decode(bytes);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture(image), (std::vector<std::string>{"wrgb", "rrrr", "bgrw"}));
}

// Background index 3 is blue. The 2 x 2 frame at (1, 1) covers columns and rows 1 to 2 of the 6 x
// 4 screen, and all the rest must be blue.
TEST(DecodeGif, ScreenOutsideTheImageShowsTheBackground)
{
    GifSpec layout = smallPicture();
    layout.width = 6;
    layout.height = 4;
    layout.background = 3;
    layout.frame = QRect(1, 1, 2, 2);
    layout.rows = {{1, 2}, {2, 1}};
    EXPECT_EQ(picture(decode(encode(layout))), (std::vector<std::string>{
                                                   "bbbbbb",
                                                   "brgbbb",
                                                   "bgrbbb",
                                                   "bbbbbb",
                                               }));
}

// The frame spans columns 1 to 3 and rows 1 to 2 on a screen of 3 x 2. Column 3 and row 2 fall
// outside, so of the indices only 1 and 2 of the first row remain visible, behind one white
// background pixel.
TEST(DecodeGif, ImageReachingPastTheScreenIsClipped)
{
    GifSpec layout = smallPicture();
    layout.width = 3;
    layout.height = 2;
    layout.frame = QRect(1, 1, 3, 2);
    layout.rows = {{1, 2, 3}, {3, 3, 3}};
    EXPECT_EQ(picture(decode(encode(layout))), (std::vector<std::string>{"www", "wrg"}));
}

TEST(DecodeGif, InterlacedRowsLandInPlace)
{
    GifSpec layout = smallPicture();
    layout.width = 2;
    layout.height = 10;
    layout.frame = QRect(0, 0, 2, 10);
    layout.interlace = true;
    layout.rows.clear();
    // The two pixels together encode the row number, as remainder and quotient by 4, so a
    // misplaced row cannot go unnoticed. Row 6 gives indices 2 and 1, which read "gr".
    for (int row = 0; row < 10; ++row)
        layout.rows.push_back({uint8_t(row % 4), uint8_t((row / 4) % 4)});
    const std::vector<std::string> expected = {"ww", "rw", "gw", "bw", "wr", "rr", "gr", "br", "wg", "rg"};
    EXPECT_EQ(picture(decode(encode(layout))), expected);
}

TEST(DecodeGif, LocalColourMapOverridesTheGlobalOne)
{
    GifSpec layout = smallPicture();
    layout.local = {Blue, Green, Red, White};
    EXPECT_EQ(picture(decode(encode(layout))), (std::vector<std::string>{"bgrw", "gggg", "wrgb"}));
}

// Index 1 is transparent and the background is green. The first row {0, 1, 2, 3} gives "wggb": the
// first g shows through from the background, the second is index 2 itself.
TEST(DecodeGif, TransparentPixelsShowTheBackground)
{
    GifSpec layout = smallPicture();
    layout.background = 2;
    layout.transparent = 1;
    EXPECT_EQ(picture(decode(encode(layout))), (std::vector<std::string>{"wggb", "gggg", "bggw"}));
}

TEST(DecodeGif, IndicesPastTheColourMapReadBlack)
{
    // Written with an 8-entry local map, then the local map is cut out of the file, leaving the
    // 2-entry global map for indices up to 7.
    GifSpec layout;
    layout.width = 4;
    layout.height = 1;
    layout.global = {White, Red};
    layout.frame = QRect(0, 0, 4, 1);
    // The eight entries let the encoder write indices up to 7; the global map with two entries
    // would not cover them.
    layout.local = {White, Red, Green, Blue, White, White, White, White};
    layout.rows = {{0, 1, 2, 7}};
    Bytes bytes = encode(layout);
    // Signature of 6 bytes, screen descriptor of 7, then two global colours of 3 bytes: the image
    // descriptor starts at byte 19 with its comma.
    const size_t descriptor = 6 + 7 + 3 * 2;
    ASSERT_EQ(bytes[descriptor], ',');
    // The comma and four two-byte words for place and size come before the packed byte.
    const size_t packed = descriptor + 9;
    // Bit 0x80 says that a local map follows; the low three bits hold its size, 2 standing for
    // 2^(2+1) = 8 entries.
    ASSERT_EQ(bytes[packed] & 0x87, 0x82);
    // Clears the map flag and the size bits and keeps the others.
    bytes[packed] &= 0x78;
    // The 24 colour bytes must go together with the flag, otherwise a decoder would take them for
    // the start of the compressed pixels.
    bytes.erase(bytes.begin() + long(packed) + 1, bytes.begin() + long(packed) + 1 + 3 * 8);
    EXPECT_EQ(picture(decode(bytes)), (std::vector<std::string>{"wrkk"}));
}

TEST(DecodeGif, NoColourMapAtAllReadsBlack)
{
    GifSpec layout = smallPicture();
    // With no global map the image descriptor follows directly on the 13 bytes of signature and
    // screen descriptor, hence the shorter offset below.
    layout.global.clear();
    layout.local = {White, Red, Green, Blue};
    Bytes bytes = encode(layout);
    // Clear the local map flag and remove the map: no colour map remains anywhere.
    const size_t packed = 6 + 7 + 9;
    ASSERT_EQ(bytes[packed] & 0x80, 0x80);
    bytes[packed] &= 0x78;
    bytes.erase(bytes.begin() + long(packed) + 1, bytes.begin() + long(packed) + 1 + 3 * 4);
    EXPECT_EQ(picture(decode(bytes)), std::vector<std::string>(3, "kkkk"));
}

TEST(DecodeGif, EveryTruncationIsReported)
{
    const Bytes whole = encode(smallPicture());
    // Without the trailer byte alone the picture is complete; any shorter cut loses part of it.
    for (size_t length = 0; length + 1 < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + long(length));
        // rfind with position 0 can match only at the very start, so this tests for the prefix.
        EXPECT_EQ(decodeError(cut).rfind("GIF: ", 0), 0u) << "cut at " << length;
    }
    EXPECT_EQ(decodeError(Bytes(whole.begin(), whole.end() - 1)), "");
}

TEST(DecodeGif, GarbageIsReported)
{
    // The two texts built with a length of 14 contain zero bytes; without the count the string
    // would end at the first of them.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"text", "Hello, world! This is no picture at all."},
        {"PNG signature", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
        {"wrong version", "GIF88a\x04\x00\x03\x00\x00\x00\x00;"},
        {"header and trailer only", std::string("GIF87a\x04\x00\x03\x00\x00\x00\x00;", 14)},
        {"unknown record", std::string("GIF87a\x04\x00\x03\x00\x00\x00\x00?", 14)},
    };
    for (const auto& [name, text] : cases) {
        const Bytes bytes(text.begin(), text.end());
        EXPECT_EQ(decodeError(bytes).rfind("GIF: ", 0), 0u) << name;
    }
    // The fixed seed makes each run damage the pictures in the same way, so a failure can be
    // repeated.
    std::mt19937 random(1252);
    for (int round = 0; round < 200; ++round) {
        Bytes bytes = encode(smallPicture());
        for (int flips = 0; flips < 4; ++flips)
            bytes[random() % bytes.size()] = uint8_t(random());
        try {
            decode(bytes); // a damaged picture may still decode; it must never crash
        } catch (const Exception& error) {
            EXPECT_EQ(error.message().rfind("GIF: ", 0), 0u) << error.message();
        }
    }
}

TEST(DecodeGif, AbsurdSizesAreRejectedBeforeAllocating)
{
    const Bytes valid = encode(smallPicture());
    // Copies the valid picture and overwrites one 16-bit field, low byte first as GIF stores it.
    auto withWord = [&](size_t offset, uint16_t value) {
        Bytes bytes = valid;
        bytes[offset] = uint8_t(value & 0xFF);
        bytes[offset + 1] = uint8_t(value >> 8);
        return bytes;
    };
    const size_t descriptor = 6 + 7 + 3 * 4;
    ASSERT_EQ(valid[descriptor], ',');
    // Screen width and height follow the 6-byte signature, at offsets 6 and 8. In the image
    // descriptor the comma, left and top take 5 bytes, which puts the width at 5 and the height at
    // 7.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"screen 65535 wide", withWord(6, 65535)},
        {"screen 65535 high", withWord(8, 65535)},
        {"screen of zero width", withWord(6, 0)},
        {"image 65535 wide", withWord(descriptor + 5, 65535)},
        {"image 65535 high", withWord(descriptor + 7, 65535)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeError(c.bytes).rfind("GIF: ", 0), 0u) << c.name;
    // The message also has to name the size it objects to.
    EXPECT_NE(decodeError(withWord(6, 65535)).find("65535"), std::string::npos);
}

} // namespace
