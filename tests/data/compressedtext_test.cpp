// Loading the compressed texts: the resource store, inflation into a growing buffer, and the
// damaged streams that must fail with "error".
#include "data/compressedtext.h"
#include "platform/core/exceptions.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// compressBound gives the largest size the result can need; compress2 then sets size to the bytes
// really written, and the buffer is cut to that.
std::vector<uint8_t> compress(const std::string& text, int level = 9)
{
    uLongf size = compressBound(uLong(text.size()));
    std::vector<uint8_t> out(size);
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), uLong(text.size()), level);
    out.resize(size);
    return out;
}

std::string inflate(const std::vector<uint8_t>& bytes)
{
    std::string out;
    DecompressStream(ByteSpan(bytes), out);
    return out;
}

// Returns a copy, so tests can damage the bytes without touching the resource.
std::vector<uint8_t> resourceBytes(const char* name)
{
    const ByteSpan r = findResource("RT_RCDATA", name);
    return {r.begin(), r.end()};
}

} // namespace

TEST(Resources, LookupIgnoresCase)
{
    EXPECT_EQ(findResource("rt_rcdata", "pento").size(), findResource("RT_RCDATA", "PENTO").size());
    EXPECT_EQ(findResource("RT_RCDATA", "Pento").size(), 250u);
}

TEST(Resources, MissingOnesNameWhatWasAsked)
{
    // Names that look like paths must fail like any unknown name: the lookup goes by resource
    // name, not by file.
    for (const char* name : {"pentz", "", "../PENTO", "RT_RCDATA/PENTO"}) {
        try {
            findResource("RT_RCDATA", name);
            ADD_FAILURE() << name << " was found";
        } catch (const EResNotFound& e) {
            // The name appears exactly as asked, so the empty one leaves two spaces: "Resource
            // not found".
            EXPECT_EQ(e.message(), std::string("Resource ") + name + " not found");
        }
    }
}

TEST(Resources, TextsAreLevelNineZlibStreams)
{
    for (const char* name : {"pento", "pentx"}) {
        const auto bytes = resourceBytes(name);
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes[0], 0x78) << name;
        EXPECT_EQ(bytes[1], 0xDA) << name;
    }
}

TEST(LoadCompressedText, ShippedTextsHaveTheirLineCounts)
{
    StringList pieces;
    LoadCompressedText(pieces, "pento");
    EXPECT_EQ(pieces.count(), 285);
    EXPECT_EQ(pieces[0], "12");
    EXPECT_EQ(pieces[284], "15") << "the final CR LF adds no empty line";

    StringList figures;
    LoadCompressedText(figures, "pentx");
    EXPECT_EQ(figures.count(), 1290);
    EXPECT_EQ(figures[1289], "[");
}

TEST(LoadCompressedText, FailureKeepsTheList)
{
    StringList list{"kept"};
    EXPECT_THROW(LoadCompressedText(list, "nothing"), EResNotFound);
    // The lookup fails before the list is touched, so "kept" is still its one line.
    EXPECT_EQ(list.count(), 1);
}

TEST(DecompressStream, DamagedStreamsFailWithError)
{
    const auto good = resourceBytes("pentx");
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"last byte cut off", {good.begin(), good.end() - 1}},
        {"checksum byte changed",
         [&] {
             // A zlib stream ends with an Adler-32 checksum of the text. With its last byte
             // changed the data still inflates in full, and only the final comparison can detect
             // the damage.
             auto b = good;
             b.back() ^= 0x01;
             return b;
         }()},
        {"deflate data changed",
         [&] {
             auto b = good;
             b[good.size() / 2] ^= 0xFF;
             return b;
         }()},
        {"cut in the middle", {good.begin(), good.begin() + long(good.size() / 2)}},
        {"not a zlib header",
         [&] {
             auto b = good;
             // The low four bits of the first byte name the compression method and must be 8; 0x1F
             // puts 15 there.
             b[0] = 0x1F;
             return b;
         }()},
        {"header only", {0x78, 0xDA}},
        {"raw deflate without header", {good.begin() + 2, good.end()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand, so that both a partial result and a cleared string would show.
        std::string out = "before";
        try {
            DecompressStream(ByteSpan(c.bytes), out);
            ADD_FAILURE() << "no error";
        } catch (const EDecompressionError& e) {
            EXPECT_EQ(e.message(), "error");
        }
        EXPECT_EQ(out, "before") << "nothing is written on failure";
    }
}

TEST(DecompressStream, BytesAfterTheStreamAreIgnored)
{
    auto bytes = compress("a\r\nb\r\n");
    // Inflation must stop where the stream says it ends; these six bytes are neither an error nor
    // output.
    bytes.insert(bytes.end(), {'j', 'u', 'n', 'k', 0, 0xFF});
    EXPECT_EQ(inflate(bytes), "a\r\nb\r\n");
}

TEST(DecompressStream, OutputGrowsAsOftenAsNeeded)
{
    const std::string text(300000, 'x'); // about a thousand times its compressed size
    EXPECT_EQ(inflate(compress(text)), text);
    const std::string exact(256, 'y'); // fills the first buffer exactly
    // Level 0 stores the text without shrinking it. The output space is used up just as the text
    // ends, and that must be taken neither for an error nor for a reason to add bytes.
    EXPECT_EQ(inflate(compress(exact, 0)).size(), 256u);
}

TEST(DecompressStream, EmptySourceWritesNothing)
{
    std::string out;
    // No bytes at all count as an empty text, unlike the two header bytes alone, which fail above.
    // The second check inflates a complete stream that holds no text.
    DecompressStream(ByteSpan(), out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(inflate(compress("")), "");
}

TEST(DecompressStream, ShippedPiecesInflateToTheirText)
{
    const std::string text = inflate(resourceBytes("pento"));
    // The size includes the CR LF pairs, since inflation leaves line breaks as they are; splitting
    // into lines belongs to LoadCompressedText.
    EXPECT_EQ(text.size(), 985u);
    EXPECT_EQ(text.substr(0, 12), "12\r\n[Teil1\r\n");
}
