// The board's image composed in one pass over its memory: rows of the grid, and solid rectangles
// (figure cells, pieces) over them, each pixel of the image stored once.
#pragma once

#include "platform/core/rectilinear.h"

#include <span>

// How the pixels go into memory: Portable everywhere; Wide in stores of 32 bytes, on processors
// that have them (x86 with AVX2), where it is the default. Both give the same pixels.
enum class BoardStores { Portable, Wide };
bool wideBoardStoresAvailable();

// A new width x height image whose rows y with y mod period = 0 are `lineRow` and all others
// `otherRow` (each of width pixels), with `rects` (each within the image) filled over it in
// order: the same pixels as filling the rectangles one by one over the whole image of rows.
Bitmap composeBoardImage(int width, int height, int period, std::span<const QRgb> lineRow,
                         std::span<const QRgb> otherRow, std::span<const PixelRect> rects);
// The same into `bitmap`, whose memory is used again where it is already a width x height RGB32
// image that nothing else shares (its old pixels do not matter), and made anew otherwise.
void composeBoardImage(Bitmap& bitmap, int width, int height, int period, std::span<const QRgb> lineRow,
                       std::span<const QRgb> otherRow, std::span<const PixelRect> rects);
// The same with the stores chosen; Wide where wideBoardStoresAvailable() is false gives Portable.
Bitmap composeBoardImage(int width, int height, int period, std::span<const QRgb> lineRow,
                         std::span<const QRgb> otherRow, std::span<const PixelRect> rects,
                         BoardStores stores);
