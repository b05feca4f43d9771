// Board states for measuring the hint and the status line: every figure of the built-in
// catalogue as the game sets it up, with 0 to 11 pieces placed, half of the states taken from a
// tiling (so they can be completed) and half dead ends (one piece laid where no tiling has it,
// or where it leaves the rest unfillable). The same seed gives the same corpus.
#pragma once

#include "platform/core/stringlist.h"
#include "play/completion_board.h"
#include "play/playstate.h"
#include "solver/completion.h"

#include <cstdint>
#include <vector>

struct CorpusFigure {
    CompletionBoard board;         // as the set-up leaves it, nothing placed
    solver::CompletionIndex index; // its tilings
    double buildSeconds = 0;       // how long the enumeration took
};

struct CorpusState {
    size_t figure = 0; // into the figures
    std::vector<solver::LaidPiece> placed;
    bool completable = false;
};

// The built-in texts and the figure list, read once.
struct ShippedTexts {
    StringList pieceText;
    StringList figureText;
    StringList list;
    ShippedTexts();
};

// The play state as the set-up leaves it for entry `entry` of the list.
PlayState SetUpFigure(const ShippedTexts& texts, int entry);

// The 100 figures of the built-in catalogue, each with its index built once.
std::vector<CorpusFigure> CorpusFigures();

// `perFigure` states for each figure, from `seed`.
std::vector<CorpusState> MakeCorpus(const std::vector<CorpusFigure>& figures, int perFigure, uint64_t seed);
