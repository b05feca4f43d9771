// Writes a Windows icon file (.ico) holding several pictures of the same icon; Windows picks
// the size and colour depth it needs.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace icon {

struct IcoImage {
    QImage image; // square, at most 256 pixels
    enum Kind { TrueColour, Palette, Png } kind;
    // TrueColour: 32-bit BMP with alpha; Palette: 8-bit BMP of an Indexed8 image (transparency
    // through the AND mask, from colour table alpha below 128); Png: the PNG file as it is.
};

QByteArray writeIco(const QList<IcoImage>& images);

} // namespace icon
