/*
 * Names a piece by comparing its normalized cells with the orientations of twelve stored pictures.
 * pentominoLetter() does this for one shape; pentominoLetters() calls it piece by piece and drops
 * the whole list at the first unnamed or repeated one. Nothing is cached: the pictures are parsed
 * and turned again for each shape of five cells.
 */
#include "solver/piece_letters.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace solver {

namespace {

struct Picture {
    char letter;
    // Pictures of fewer than five rows are padded with empty ones, which add no cells.
    std::array<std::string_view, 5> rows;
};

// One orientation of each pentomino; the others are found by turning the piece.
constexpr std::array<Picture, 12> Pentominoes{{
    {'F', {".##", "##.", ".#.", "", ""}},
    {'I', {"#", "#", "#", "#", "#"}},
    {'L', {"#.", "#.", "#.", "##", ""}},
    {'N', {".#", "##", "#.", "#.", ""}},
    {'P', {"##", "##", "#.", "", ""}},
    {'T', {"###", ".#.", ".#.", "", ""}},
    {'U', {"#.#", "###", "", "", ""}},
    {'V', {"#..", "#..", "###", "", ""}},
    {'W', {"#..", "##.", ".##", "", ""}},
    {'X', {".#.", "###", ".#.", "", ""}},
    {'Y', {".#", "##", ".#", ".#", ""}},
    {'Z', {"##.", ".#.", ".##", "", ""}},
}};

Shape shapeOf(const Picture& picture)
{
    Shape cells;
    for (size_t y = 0; y < picture.rows.size(); ++y)
        for (size_t x = 0; x < picture.rows[y].size(); ++x)
            if (picture.rows[y][x] == '#')
                cells.push_back({static_cast<int>(x), static_cast<int>(y)});
    return normalized(std::move(cells));
}

} // namespace

char pentominoLetter(const Shape& cells)
{
    const Shape piece = normalized(cells);
    // Counted after normalized() has dropped duplicates, so five distinct cells are needed.
    if (piece.size() != 5)
        return 0;
    for (const Picture& p : Pentominoes) {
        const std::vector<Orientation> all = orientations(shapeOf(p));
        if (std::any_of(all.begin(), all.end(), [&](const Orientation& o) { return o.cells == piece; }))
            return p.letter;
    }
    return 0;
}

std::vector<char> pentominoLetters(const std::vector<Shape>& pieces)
{
    std::vector<char> letters;
    for (const Shape& p : pieces) {
        const char letter = pentominoLetter(p);
        // For pieces F, I, F the third finds its letter taken, and the result is empty, just as it
        // is for no pieces.
        if (letter == 0 || std::find(letters.begin(), letters.end(), letter) != letters.end())
            return {};
        letters.push_back(letter);
    }
    return letters;
}

} // namespace solver
