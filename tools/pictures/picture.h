// Drawing of a solution picture: the figure's cells filled in the colours of the pieces that
// cover them, black outlines along the pieces' borders, on white with a light grid, cut to the
// figure with a narrow margin. The result is an indexed image with a 16-entry palette.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int PictureCell = 28;  // pixels per cell, as on the board
constexpr int PictureMargin = 5; // white border around the outermost outline pixels

struct Rgb {
    uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // row-major palette indices
    std::array<Rgb, 16> palette{};
    uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Palette layout: 0 white (also the GIF background), 1 grid, 2 black, 3 + k - 1 for piece k.
constexpr uint8_t WhiteIndex = 0;
constexpr uint8_t GridIndex = 1;
constexpr uint8_t OutlineIndex = 2;
constexpr uint8_t pieceIndex(int piece)
{
    return uint8_t(2 + piece);
}

struct SolvedFigure {
    // pieceAt[row][col]: 1..12 for a covered cell, 0 for no cell; all rows equally long
    std::vector<std::vector<int>> pieceAt;
    std::array<Rgb, 13> pieceColours{}; // index 1..12
    bool gridVisible = true;            // false draws the grid lines in white
};

// The grid lines lie on the cells' edges: x = PictureMargin + 28 * column.
IndexedImage DrawSolutionPicture(const SolvedFigure& solution);

// Cell (col, row) of a picture, for reading a picture back: the pixel in its middle.
inline int cellCentreX(int col)
{
    return PictureMargin + PictureCell * col + PictureCell / 2;
}
inline int cellCentreY(int row)
{
    return PictureMargin + PictureCell * row + PictureCell / 2;
}
