#include "ico.h"

#include <QBuffer>
#include <QtEndian>

namespace icon {

namespace {

void put16(QByteArray& out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Rows are stored bottom-up; the AND mask (1 = transparent) follows the colour bits.
QByteArray bmpEntry(const QImage& image, bool palette)
{
    const int w = image.width();
    const int h = image.height();
    const int bits = palette ? 8 : 32;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(2 * h)); // colour bits and mask together
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0); // BI_RGB
    put32(out, quint32((rowBytes(w, bits) + rowBytes(w, 1)) * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, palette ? 256 : 0);
    put32(out, 0);

    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    auto transparent = [&](int x, int y) {
        return palette ? qAlpha(image.color(image.pixelIndex(x, y))) < 128 : qAlpha(argb.pixel(x, y)) == 0;
    };
    if (palette) {
        const QVector<QRgb> table = image.colorTable();
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < table.size() && qAlpha(table[i]) >= 128 ? table[i] : qRgb(0, 0, 0);
            out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            if (palette) {
                row.append(char(transparent(x, y) ? 0 : image.pixelIndex(x, y)));
            } else {
                const QRgb c = argb.pixel(x, y);
                row.append(char(qBlue(c)))
                    .append(char(qGreen(c)))
                    .append(char(qRed(c)))
                    .append(char(qAlpha(c)));
            }
        }
        row.resize(rowBytes(w, bits), '\0');
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes(w, 1), '\0');
        for (int x = 0; x < w; ++x)
            if (transparent(x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

QByteArray pngEntry(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

} // namespace

QByteArray writeIco(const QList<IcoImage>& images)
{
    QList<QByteArray> data;
    for (const IcoImage& i : images)
        data.append(i.kind == IcoImage::Png ? pngEntry(i.image)
                                            : bmpEntry(i.image, i.kind == IcoImage::Palette));

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon, not cursor
    put16(out, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype n = 0; n < images.size(); ++n) {
        const QImage& image = images[n].image;
        const bool palette = images[n].kind == IcoImage::Palette;
        out.append(char(image.width() >= 256 ? 0 : image.width()));
        out.append(char(image.height() >= 256 ? 0 : image.height()));
        out.append('\0'); // colour count: 0 for 256 colours and more
        out.append('\0');
        put16(out, 1);
        put16(out, palette ? 8 : 32);
        put32(out, quint32(data[n].size()));
        put32(out, offset);
        offset += quint32(data[n].size());
    }
    for (const QByteArray& d : data)
        out.append(d);
    return out;
}

} // namespace icon
