// The shipped piece set as the tests know it: one golden copy of the twelve pieces of the
// built-in piece-set text (colour, outline, start place, shape), for every test that needs one.
// The reader test holds ReadPieceSet's result on the real text against it; the others read it.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

namespace golden {

// A corner of an outline in cells, x to the right and y upward, as the text writes it.
struct Corner {
    int x = 0;
    int y = 0;
    friend bool operator==(const Corner&, const Corner&) = default;
};

struct Piece {
    int number;                      // its slot in the table and its Id line, 1..12
    int r, g, b;                     // colour components as the text gives them
    std::span<const Corner> outline; // as the text stores it, before the reader centres it
    Corner centring;                 // the rounded vertex mean the reader subtracts
    int startX, startY;              // start position in cells
    char letter;                     // the pentomino's usual name
    const char* picture;             // its cells as first shown, highest row first, '#' and '.'

    // Windows RGB: red in the low byte.
    constexpr uint32_t colour() const { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }
    // The outline as the reader leaves it: every corner minus the centring.
    std::vector<Corner> centredOutline() const;
};

constexpr int PieceCount = 12;

extern const std::array<Piece, PieceCount> ShippedPieces;

// Piece `number` (1..12).
const Piece& shipped(int number);

// gtest names a failing case by its number.
void PrintTo(const Piece& piece, std::ostream* os);

// The piece with the given letter (one of F I L N P T U V W X Y Z).
const Piece& shippedLetter(char letter);

} // namespace golden
