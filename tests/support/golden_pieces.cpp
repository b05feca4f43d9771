#include "golden_pieces.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace golden {

namespace {

constexpr Corner Outline1[] = {{0, 0},  {1, 0},  {1, 1},  {2, 1},  {2, 0},  {3, 0},
                               {3, -1}, {2, -1}, {2, -2}, {1, -2}, {1, -1}, {0, -1}};
constexpr Corner Outline2[] = {{0, 0}, {0, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 0}};
constexpr Corner Outline3[] = {{0, 0}, {0, 2}, {1, 2},  {1, 1},  {2, 1},
                               {2, 0}, {3, 0}, {3, -1}, {1, -1}, {1, 0}};
constexpr Corner Outline4[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}};
constexpr Corner Outline5[] = {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}};
constexpr Corner Outline6[] = {{0, 0}, {0, 2}, {-1, 2}, {-1, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 0}};
constexpr Corner Outline7[] = {{0, 0}, {0, 1}, {-1, 1}, {-1, 2}, {0, 2},
                               {0, 3}, {2, 3}, {2, 2},  {1, 2},  {1, 0}};
constexpr Corner Outline8[] = {{0, 0}, {0, 4}, {1, 4}, {1, 1}, {2, 1}, {2, 0}};
constexpr Corner Outline9[] = {{0, 0}, {0, 2}, {-1, 2}, {-1, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 0}};
constexpr Corner Outline10[] = {{0, 0}, {0, 5}, {1, 5}, {1, 0}};
constexpr Corner Outline11[] = {{0, 0}, {0, 4}, {1, 4}, {1, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 0}};
constexpr Corner Outline12[] = {{0, 0}, {0, 2}, {1, 2}, {1, 4}, {2, 4}, {2, 1}, {1, 1}, {1, 0}};

} // namespace

// Written from the piece-set text by hand; ReadPieceSet.ShippedTextGivesTheGoldenPieces (data_tests)
// fails where the two part. One piece a row, its picture below it.
// clang-format off
constinit const std::array<Piece, PieceCount> ShippedPieces = {{
    {1, 132, 132, 0, Outline1, {2, 0}, 3, 2, 'X',
     ".#.\n"
     "###\n"
     ".#.\n"},
    {2, 0, 0, 255, Outline2, {1, 1}, 6, 3, 'P',
     "##\n"
     "##\n"
     "#.\n"},
    {3, 0, 0, 132, Outline3, {1, 0}, 9, 3, 'W',
     "#..\n"
     "##.\n"
     ".##\n"},
    {4, 255, 255, 0, Outline4, {2, 1}, 3, 6, 'U',
     "#.#\n"
     "###\n"},
    {5, 198, 198, 198, Outline5, {1, 1}, 6, 7, 'V',
     "#..\n"
     "#..\n"
     "###\n"},
    {6, 255, 0, 0, Outline6, {0, 2}, 9, 6, 'T',
     "###\n"
     ".#.\n"
     ".#.\n"},
    {7, 132, 0, 0, Outline7, {0, 2}, 5, 10, 'F',
     ".##\n"
     "##.\n"
     ".#.\n"},
    {8, 132, 0, 132, Outline8, {1, 2}, 2, 10, 'L',
     "#.\n"
     "#.\n"
     "#.\n"
     "##\n"},
    {9, 255, 0, 255, Outline9, {0, 2}, 9, 10, 'Z',
     "##.\n"
     ".#.\n"
     ".##\n"},
    {10, 0, 190, 255, Outline10, {0, 2}, 1, 16, 'I',
     "#\n"
     "#\n"
     "#\n"
     "#\n"
     "#\n"},
    {11, 0, 255, 0, Outline11, {1, 2}, 4, 15, 'Y',
     "#.\n"
     "##\n"
     "#.\n"
     "#.\n"},
    {12, 0, 132, 132, Outline12, {1, 2}, 7, 15, 'N',
     ".#\n"
     ".#\n"
     "##\n"
     "#.\n"},
}};
// clang-format on

std::vector<Corner> Piece::centredOutline() const
{
    std::vector<Corner> centred;
    for (const Corner& c : outline)
        centred.push_back({c.x - centring.x, c.y - centring.y});
    return centred;
}

const Piece& shipped(int number)
{
    if (number < 1 || number > PieceCount)
        throw std::out_of_range("no shipped piece " + std::to_string(number));
    return ShippedPieces[size_t(number - 1)];
}

void PrintTo(const Piece& piece, std::ostream* os)
{
    *os << "piece " << piece.number << " (" << piece.letter << ")";
}

const Piece& shippedLetter(char letter)
{
    for (const Piece& p : ShippedPieces)
        if (p.letter == letter)
            return p;
    throw std::out_of_range(std::string("no shipped piece ") + letter);
}

} // namespace golden
