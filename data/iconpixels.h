// The main icon as the game stores it: its pixels, zlib-compressed behind their width and
// height. A PNG would take Qt's image reader, which asks every image plug-in for its formats at
// its first use, and libpng, at every start, for a picture that never changes.
#pragma once

#include "platform/core/resources.h"

#include <QByteArray>
#include <QImage>

// The stored form of `image` as ARGB32 (the build step's job). `image` is at most 65,535 pixels
// wide and high.
QByteArray packIconPixels(const QImage& image);

// The image in `packed` as ARGB32; a null image where the bytes are not a stored form.
QImage unpackIconPixels(ByteSpan packed);
