// Fonts of the designed look, with stand-ins where the designed face is missing: for Verdana
// DejaVu Sans (close to its widths), then Liberation Sans, then the system's sans face; for
// MS Sans Serif Liberation Sans (its metrics), then DejaVu Sans.
#pragma once

#include <QFont>

// Pixel sizes, as designed (96 dpi, no scaling).
QFont verdanaFont(int pixelSize, bool bold = false, bool italic = false);
// The face verdanaFont gives, named directly: the first installed stand-in alone where Verdana
// is not installed, else verdanaFont itself. Qt answers a missing first family by searching
// every installed font for its fall-backs before it tries the next family, which costs the
// start-up of a window milliseconds for the very same face.
QFont verdanaOrStandInFont(int pixelSize, bool bold = false, bool italic = false);
QFont sansSerifFont(int pixelSize);
