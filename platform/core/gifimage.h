// Decoding of GIF pictures from the resource store into an image of the picture's size.
#pragma once

#include "resources.h"

#include <QImage>

// The first image of the GIF, painted on the logical screen (background colour where the image
// does not cover it), as QImage::Format_RGB32.
// throws Exception with a message naming the fault for data that is no readable GIF
QImage decodeGif(ByteSpan data);
