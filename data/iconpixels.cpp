#include "iconpixels.h"

#include <QtEndian>
#include <cstring>
#include <zlib.h>

namespace {

// Width and height (two bytes each, low byte first), then one zlib stream of every pixel as its
// ARGB value, rows from the top, low byte first: the same form on every machine, and on a
// little-endian one the very bytes of an ARGB32 QImage, so reading it is one inflation into
// the image.
constexpr qsizetype HeaderSize = 4;

} // namespace

QByteArray packIconPixels(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray pixels;
    pixels.reserve(qsizetype(argb.width()) * argb.height() * 4);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const quint32 little = qToLittleEndian(quint32(row[x]));
            pixels.append(reinterpret_cast<const char*>(&little), 4);
        }
    }
    uLongf size = compressBound(static_cast<uLong>(pixels.size()));
    QByteArray packed(HeaderSize + static_cast<qsizetype>(size), '\0');
    const char header[HeaderSize] = {char(argb.width() & 0xFF), char(argb.width() >> 8 & 0xFF),
                                     char(argb.height() & 0xFF), char(argb.height() >> 8 & 0xFF)};
    std::memcpy(packed.data(), header, HeaderSize);
    if (compress2(reinterpret_cast<Bytef*>(packed.data() + HeaderSize), &size,
                  reinterpret_cast<const Bytef*>(pixels.constData()), static_cast<uLong>(pixels.size()), 9)
        != Z_OK)
        return {};
    packed.resize(HeaderSize + static_cast<qsizetype>(size));
    return packed;
}

QImage unpackIconPixels(ByteSpan packed)
{
    if (packed.size() <= size_t(HeaderSize))
        return {};
    const int width = packed[0] | packed[1] << 8;
    const int height = packed[2] | packed[3] << 8;
    if (width == 0 || height == 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull() || image.bytesPerLine() != qsizetype(width) * 4)
        return {};
    // Exactly the pixels: a stream that gives fewer, or would give more, is not an icon.
    const uLongf expected = uLongf(width) * uLongf(height) * 4;
    uLongf produced = expected;
    uLong consumed = static_cast<uLong>(packed.size() - HeaderSize);
    if (uncompress2(image.bits(), &produced, packed.data() + HeaderSize, &consumed) != Z_OK
        || produced != expected)
        return {};
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) {
        auto* pixel = reinterpret_cast<quint32*>(image.bits());
        for (uLongf i = 0; i < expected / 4; ++i)
            pixel[i] = qFromLittleEndian(pixel[i]);
    }
    return image;
}
