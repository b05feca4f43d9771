// The board as the completion solver sees it: the figure's cells, the pieces' shapes and the
// pieces that count as placed, plus the way back from figure cells to board cells for drawing
// a hint. A piece counts as placed when it lies at a whole-number position, all its cells are
// cells of the figure and it overlaps no other piece that lies so.
#pragma once

#include "playstate.h"
#include "solver/completion.h"
#include "solver/solver_limits.h"

#include <QPoint>
#include <optional>
#include <string>
#include <vector>

struct CompletionBoard {
    solver::Figure figure;
    // Piece k of the table is pieces[k - 1], in one fixed orientation of its shape, so that
    // turning or mirroring a piece leaves `figureKey` alone.
    std::vector<solver::Shape> pieces;
    // Figure and shapes in one string: boards with equal keys share their tilings.
    std::string figureKey;
    // Placed pieces in table order; LaidPiece::piece is the slot less one.
    std::vector<solver::LaidPiece> placed;
    // Board cell (column, row; rows downward) of each figure cell, in Figure::cells order.
    std::vector<QPoint> boardCells;

    // The board cells of a set of figure cells (bit i = Figure::cells[i]).
    std::vector<QPoint> boardCellsOf(uint64_t figureCells) const;
};

// The board of `state` for a paint box of width x height pixels; nullopt when the solver cannot
// take it (a piece outline that is not whole cells, above 64 figure cells or 32 pieces).
// throws as computeBoardGeometry
std::optional<CompletionBoard> ReadCompletionBoard(const PlayState& state, int width, int height);

// What the pieces and the figure look like now, in one string: equal strings, equal boards.
// Cheap enough for every paint.
std::string BoardSignature(const PlayState& state);
