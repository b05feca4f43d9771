// The main icon's stored pixels: the built-in icon is the shipped 64 x 64 picture pixel for
// pixel, any picture comes back as it went in, and bytes that are not a stored icon give no
// picture rather than a wrong one.
#include "data/iconpixels.h"
#include "platform/core/resources.h"
#include "tests/support/case_name.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

ByteSpan bytesOf(const QByteArray& data)
{
    return {reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())};
}

QByteArray compressed(const std::string& plain)
{
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
              uLong(plain.size()), 9);
    out.resize(qsizetype(size));
    return out;
}

// A stored form that says `width` x `height` and holds `pixelBytes` bytes of pixels.
QByteArray storedForm(unsigned width, unsigned height, size_t pixelBytes)
{
    const char header[] = {char(width & 0xFF), char(width >> 8), char(height & 0xFF), char(height >> 8)};
    return QByteArray(header, 4) + compressed(std::string(pixelBytes, '\x7f'));
}

struct DamagedCase {
    const char* name;
    QByteArray packed;
};

void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<DamagedCase> DamagedCases = {
    {"nothing", QByteArray()},
    {"size only", storedForm(2, 2, 16).left(4)},
    {"a PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    {"truncated stream", storedForm(2, 2, 16).left(10)},
    {"one pixel short", storedForm(2, 2, 12)},
    {"one pixel too many", storedForm(2, 2, 20)},
    {"zero width", storedForm(0, 2, 0)},
    {"zero height", storedForm(2, 0, 0)},
};

class DamagedIcon : public testing::TestWithParam<DamagedCase> {};

} // namespace

TEST(IconPixels, BuiltInIconIsTheShippedPictureExactly)
{
    const QImage shipped = QImage(PENTOMINO_ICON_PNG).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(shipped.isNull());
    const QImage stored = unpackIconPixels(findResource("ICON", "MAINICON"));
    EXPECT_EQ(stored.size(), QSize(64, 64));
    EXPECT_EQ(stored.format(), QImage::Format_ARGB32);
    EXPECT_TRUE(stored == shipped);
}

TEST(IconPixels, PictureComesBackAsItWentIn)
{
    // Odd sizes, see-through and half see-through pixels, every channel different.
    QImage picture(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {0x00000000, 0xFFFFFFFF, 0x80FF0000, 0x0100FF00, 0xFE0000FF, 0x12345678};
    for (int i = 0; i < 6; ++i)
        picture.setPixel(i % 3, i / 3, pixels[i]);
    const QByteArray packed = packIconPixels(picture);
    ASSERT_FALSE(packed.isEmpty());
    EXPECT_TRUE(unpackIconPixels(bytesOf(packed)) == picture);
    // Other formats are stored as ARGB32.
    EXPECT_TRUE(unpackIconPixels(bytesOf(packIconPixels(picture.convertToFormat(QImage::Format_RGB32))))
                == picture.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32));
}

TEST(IconPixels, WellFormedCaseOfTheDamagedOnesIsRead)
{
    // The damaged forms below differ from this one in one respect each.
    const QImage image = unpackIconPixels(bytesOf(storedForm(2, 2, 16)));
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(1, 1), 0x7F7F7F7Fu);
}

TEST_P(DamagedIcon, GivesNoPicture)
{
    EXPECT_TRUE(unpackIconPixels(bytesOf(GetParam().packed)).isNull());
}

INSTANTIATE_TEST_SUITE_P(Bytes, DamagedIcon, testing::ValuesIn(DamagedCases), NameOfCase());
