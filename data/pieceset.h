// The piece table and its reader: the twelve pieces (number, colour, outline, start position)
// are rebuilt from the piece-set text at every figure set-up.
#pragma once

#include "platform/core/stringlist.h"

#include <array>
#include <cstdint>

struct TPoint32 {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const TPoint32&, const TPoint32&) = default;
};

constexpr int MaxPieces = 25;             // slots 1..25; slot 0 is the spare
constexpr int PieceSlots = MaxPieces + 1; // the 26 slots of the table, 0..25
constexpr int MaxVertices = 25;           // what the drawing's point buffer holds
constexpr int MinVertices = 3;            // fewer encloses no area
// Room for outline points in each piece record. The record was designed with room for 41, more
// than the drawing's buffer of MaxVertices; the reader stores at most MaxVertices, so the rest
// stays unused, and is kept so that the record is as designed.
constexpr int VertexRoom = 41;

struct TPiece {
    int32_t Id = 0;
    uint32_t Color = 0;
    int32_t VertexCount = 0;
    std::array<TPoint32, VertexRoom> Vertices{}; // cell units, y upward, centred on the rounded vertex mean
    double X = 0;                                // position in cells
    double Y = 0;
};

struct PieceTable {
    std::array<TPiece, PieceSlots> Pieces{};
    int32_t PieceCount = 0;
};

// Overwrites PieceCount and slots 1..PieceCount from the text; a count of 0 or less reads
// nothing more. Fields are stored as their lines are taken, so a failure keeps what came before.
// throws EConvertError for a line that is no integer, EStringListError past the last line,
// EDataLimitError for a piece count above 25 or a vertex count outside 3..25 (nothing stored
// beyond the tables)
void ReadPieceSet(const Strings& PieceText, PieceTable& table);
