/*
 * Turns the built-in texts into part-filled boards that a seed reproduces. CorpusFigures sets up
 * each list entry, reads it as a solver board and builds the index of its tilings; MakeCorpus then
 * draws its states from those indexes. Pieces are laid as 64-bit masks whose bit numbers are
 * positions in the figure's cell list, so overlap is a plain AND. Each state's stored verdict
 * comes from the index, not from how the state was meant to turn out.
 */
#include "board_corpus.h"

#include "data/catalogue.h"
#include "data/compressedtext.h"
#include "data/pieceset.h"
#include "play/setup.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <random>
#include <stdexcept>

namespace {

// Every placement of a shape on the figure's cells, as figure-cell masks.
std::vector<uint64_t> placementsOf(const solver::Figure& figure, const solver::Shape& shape)
{
    std::vector<uint64_t> out;
    const auto indexOf = [&](int x, int y) {
        for (size_t i = 0; i < figure.cells.size(); ++i)
            if (figure.cells[i].x == x && figure.cells[i].y == y)
                return int(i);
        return -1;
    };
    for (const solver::Orientation& o : solver::orientations(shape))
        for (const solver::Cell& anchor : figure.cells) {
            uint64_t mask = 0;
            bool fits = true;
            for (const solver::Cell& c : o.cells) {
                // The orientation's first cell sits on the anchor, so each orientation yields a
                // given placement once. With first cell (1, 0) on anchor (4, 2), cell (0, 1) lands
                // on (3, 3); one cell off the figure drops the placement.
                const int i = indexOf(anchor.x + c.x - o.cells[0].x, anchor.y + c.y - o.cells[0].y);
                if (i < 0) {
                    fits = false;
                    break;
                }
                mask |= uint64_t(1) << i;
            }
            if (fits)
                out.push_back(mask);
        }
    return out;
}

} // namespace

ShippedTexts::ShippedTexts()
{
    LoadCompressedText(pieceText, "pento");
    LoadCompressedText(figureText, "pentx");
    // Reads figureText, which therefore has to be loaded first.
    FillFigureList(figureText, list);
}

PlayState SetUpFigure(const ShippedTexts& texts, int entry)
{
    PlayState state;
    resetDrawOrder(state);
    ReadPieceSet(texts.pieceText, state);
    ReadFigure(texts.figureText, texts.list, entry, state);
    return state;
}

std::vector<CorpusFigure> CorpusFigures()
{
    const ShippedTexts texts;
    std::vector<CorpusFigure> figures;
    for (int i = 0; i < texts.list.count(); ++i) {
        const PlayState state = SetUpFigure(texts, i);
        std::optional<CompletionBoard> board = ReadCompletionBoard(state, 979, 573);
        if (!board)
            throw std::runtime_error("figure " + texts.list.get(i) + " is not for the solver");
        // Only the enumeration is timed; setting up and reading the board stay outside.
        const auto start = std::chrono::steady_clock::now();
        std::optional<solver::CompletionIndex> index =
            solver::CompletionIndex::build(board->figure, board->pieces);
        const auto end = std::chrono::steady_clock::now();
        figures.push_back(
            {std::move(*board), std::move(*index), std::chrono::duration<double>(end - start).count()});
    }
    return figures;
}

std::vector<CorpusState> MakeCorpus(const std::vector<CorpusFigure>& figures, int perFigure, uint64_t seed)
{
    // One generator serves all figures and states, so an added or dropped draw shifts the draws of
    // all later states.
    std::mt19937_64 rng(seed);
    // The bound has to be at least 1, since 0 - 1 would wrap to the largest size_t.
    const auto uniform = [&](size_t below) {
        return size_t(std::uniform_int_distribution<uint64_t>(0, below - 1)(rng));
    };
    std::vector<CorpusState> corpus;
    for (size_t f = 0; f < figures.size(); ++f) {
        const CorpusFigure& figure = figures[f];
        const size_t pieceCount = figure.board.pieces.size();
        std::vector<std::vector<uint64_t>> placements;
        for (const solver::Shape& shape : figure.board.pieces)
            placements.push_back(placementsOf(figure.board.figure, shape));
        for (int s = 0; s < perFigure; ++s) {
            CorpusState state;
            state.figure = f;
            const bool deadEnd = s % 2 == 1;
            const size_t placed = uniform(12); // 0..11
            // Pieces of one tiling, in random order; a dead end keeps one piece fewer of them
            // and lays another where no tiling that holds the others has it.
            const std::span<const uint64_t> tiling = figure.index.tiling(uniform(figure.index.tilingCount()));
            std::vector<int> order(pieceCount);
            for (size_t k = 0; k < pieceCount; ++k)
                order[k] = int(k);
            std::shuffle(order.begin(), order.end(), rng);
            // A dead end leaves room for its wrong piece: placed 5 takes 4 from the tiling, while
            // 0 and 1 both take none.
            const size_t fromTiling = deadEnd ? std::max<size_t>(placed, 1) - 1 : placed;
            uint64_t covered = 0;
            for (size_t i = 0; i < fromTiling; ++i) {
                state.placed.push_back({order[i], tiling[size_t(order[i])]});
                covered |= tiling[size_t(order[i])];
            }
            if (deadEnd) {
                const int piece = order[fromTiling];
                // An overlap uses up a try, and a piece that still allows a tiling is taken off
                // again. If all 500 tries fail, the state keeps just its tiling pieces.
                for (int attempt = 0; attempt < 500; ++attempt) {
                    const std::vector<uint64_t>& options = placements[size_t(piece)];
                    const uint64_t mask = options[uniform(options.size())];
                    if ((mask & covered) != 0)
                        continue;
                    state.placed.push_back({piece, mask});
                    if (!figure.index.completable(state.placed))
                        break;
                    state.placed.pop_back();
                }
            }
            std::sort(
                state.placed.begin(), state.placed.end(),
                [](const solver::LaidPiece& a, const solver::LaidPiece& b) { return a.piece < b.piece; });
            // Asked afresh, because a state meant as a dead end stays completable when the tries
            // above run out.
            state.completable = figure.index.completable(state.placed);
            corpus.push_back(std::move(state));
        }
    }
    return corpus;
}
