// What the picture maker takes from the piece set (each piece's cells and its picture colour)
// and the one call that turns a figure into the bytes of its solution picture.
#pragma once

#include "picture.h"

#include "data/pieceset.h"
#include "solver/geometry.h"

#include <stdexcept>
#include <string>
#include <vector>

struct PictureSet {
    std::vector<solver::Shape> shapes; // shapes[k - 1] for piece k
    std::array<Rgb, 13> colours{};     // colours[k] for piece k
};

// The shapes and colours of the table's pieces; `path` names the piece set in messages.
// throws tools::InputError when an outline is not rectilinear
PictureSet PictureSetFrom(const PieceTable& table, const std::string& path = "the piece set");

// A figure without a tiling.
class NoSolution : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pictures whose grid stays invisible (drawn white); the name in upper case.
bool HidesGrid(const std::string& picture);

// The GIF87a file of one solution of the figure `rows`, for the picture named `picture`.
// throws NoSolution when the figure has no solution
std::vector<uint8_t> MakePicture(const PictureSet& set, const std::vector<std::string>& rows,
                                 const std::string& picture);
