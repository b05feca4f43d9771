// The status line's words for what can still become of the board: the count of completions
// written the German way, the dead end, and the sign shown while counting.
#pragma once

#include <QString>
#include <cstdint>

// Counts above this show as "über 10.000 Lösungen"; counting stops one above it.
constexpr uint64_t CompletionCountCap = 10000;

// A whole number the German way, with a point every three digits: 9.356.
QString GermanNumber(uint64_t n);

// "noch lösbar: 9.356 Lösungen", "noch lösbar: 1 Lösung", "noch lösbar: über 10.000 Lösungen"
// (for a count above CompletionCountCap), "nicht mehr lösbar" for 0.
QString CompletionText(uint64_t count);

// What the line shows while the count is not yet known.
QString CountingText();
