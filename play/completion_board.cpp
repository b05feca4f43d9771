#include "completion_board.h"

#include "board.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Outlines come from a text; one wider than this cannot be a piece of any figure the solver
// takes, and walking its box cell by cell would take long.
constexpr int MaxOutlineSpan = 64;

// The cells (outline coordinates, y up) inside the closed rectilinear polygon of piece `p`, by
// the even-odd rule; nullopt for an oblique edge, fewer than four corners or a huge box.
std::optional<solver::Shape> outlineCells(const TPiece& p)
{
    const int count = std::min<int>(p.VertexCount, MaxVertices);
    if (count < 4)
        return std::nullopt;
    int64_t minX = p.Vertices[0].x, maxX = minX, minY = p.Vertices[0].y, maxY = minY;
    for (int i = 0; i < count; ++i) {
        const TPoint32& a = p.Vertices[size_t(i)];
        const TPoint32& b = p.Vertices[size_t((i + 1) % count)];
        if (a.x != b.x && a.y != b.y)
            return std::nullopt;
        minX = std::min<int64_t>(minX, a.x);
        maxX = std::max<int64_t>(maxX, a.x);
        minY = std::min<int64_t>(minY, a.y);
        maxY = std::max<int64_t>(maxY, a.y);
    }
    if (maxX - minX > MaxOutlineSpan || maxY - minY > MaxOutlineSpan)
        return std::nullopt;
    solver::Shape cells;
    // A ray from a cell's centre to the right crosses the vertical edges an odd number of times
    // when the cell is inside; centres lie at half coordinates and never meet a corner.
    for (int64_t y = minY; y < maxY; ++y)
        for (int64_t x = minX; x < maxX; ++x) {
            bool inside = false;
            for (int i = 0; i < count; ++i) {
                const TPoint32& a = p.Vertices[size_t(i)];
                const TPoint32& b = p.Vertices[size_t((i + 1) % count)];
                if (a.x == b.x && a.x > x && std::min(a.y, b.y) <= y && y < std::max(a.y, b.y))
                    inside = !inside;
            }
            if (inside)
                cells.push_back({int(x), int(y)});
        }
    return cells;
}

// The one orientation that all eight turns and mirrorings of a shape share.
solver::Shape canonical(const solver::Shape& cells)
{
    solver::Shape best;
    for (const solver::Transform& t : solver::allTransforms()) {
        solver::Shape image = solver::transformed(cells, t);
        if (best.empty() || image < best)
            best = std::move(image);
    }
    return best;
}

// " x,y" onto the key.
void appendCell(std::string& key, const solver::Cell& c)
{
    key += ' ';
    key += std::to_string(c.x);
    key += ',';
    key += std::to_string(c.y);
}

bool isWhole(double v)
{
    return std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e9;
}

} // namespace

std::vector<QPoint> CompletionBoard::boardCellsOf(uint64_t figureCells) const
{
    std::vector<QPoint> out;
    for (size_t i = 0; i < boardCells.size(); ++i)
        if ((figureCells >> i) & 1)
            out.push_back(boardCells[i]);
    return out;
}

std::optional<CompletionBoard> ReadCompletionBoard(const PlayState& state, int width, int height)
{
    const BoardGeometry g = computeBoardGeometry(state, width, height);
    CompletionBoard board;
    std::vector<std::string> rows;
    for (int32_t r = 1; r <= state.FigureRowCount; ++r)
        rows.push_back(state.FigureRows[size_t(r)]);
    board.figure = solver::parseFigure(rows);
    if (board.figure.cells.size() > size_t(solver::MaxFigureCells)
        || state.PieceCount > solver::MaxPieceCount)
        return std::nullopt;

    std::map<std::pair<int, int>, int> figureIndex;
    for (size_t i = 0; i < board.figure.cells.size(); ++i) {
        const solver::Cell& c = board.figure.cells[i];
        const QPoint at(g.cx + g.halfW + c.x, g.cy + g.halfH + c.y);
        board.boardCells.push_back(at);
        figureIndex[{at.x(), at.y()}] = int(i);
    }

    board.figureKey = std::to_string(board.figure.width) + "x" + std::to_string(board.figure.height);
    for (const solver::Cell& c : board.figure.cells)
        appendCell(board.figureKey, c);

    // Candidates first: pieces at whole positions with every cell on the figure.
    std::vector<solver::LaidPiece> onFigure;
    for (int32_t k = 1; k <= state.PieceCount; ++k) {
        const TPiece& piece = state.Pieces[size_t(k)];
        const std::optional<solver::Shape> cells = outlineCells(piece);
        if (!cells || cells->empty())
            return std::nullopt;
        solver::Shape grid;
        for (const solver::Cell& c : *cells)
            grid.push_back({c.x, -c.y});
        board.pieces.push_back(canonical(grid));
        board.figureKey += " |";
        for (const solver::Cell& c : board.pieces.back())
            appendCell(board.figureKey, c);

        if (!isWhole(piece.X) || !isWhole(piece.Y))
            continue;
        // Cell (x, y) of the outline fills board column X + x + 1 and row Y - y - 1.
        uint64_t mask = 0;
        bool onCells = true;
        for (const solver::Cell& c : *cells) {
            const auto at = figureIndex.find({int(piece.X) + c.x + 1, int(piece.Y) - c.y - 1});
            if (at == figureIndex.end()) {
                onCells = false;
                break;
            }
            mask |= uint64_t(1) << at->second;
        }
        if (onCells)
            onFigure.push_back({int(k - 1), mask});
    }
    for (size_t i = 0; i < onFigure.size(); ++i) {
        bool overlaps = false;
        for (size_t j = 0; j < onFigure.size() && !overlaps; ++j)
            overlaps = i != j && (onFigure[i].cells & onFigure[j].cells) != 0;
        if (!overlaps)
            board.placed.push_back(onFigure[i]);
    }
    return board;
}

std::string BoardSignature(const PlayState& state)
{
    std::string s;
    s.reserve(512);
    for (int32_t r = 1; r <= state.FigureRowCount; ++r) {
        s += state.FigureRows[size_t(r)];
        s += '/';
    }
    const auto add = [&](const void* data, size_t size) { s.append(static_cast<const char*>(data), size); };
    add(&state.PieceCount, sizeof state.PieceCount);
    for (int32_t k = 1; k <= std::min<int32_t>(state.PieceCount, MaxPieces); ++k) {
        const TPiece& p = state.Pieces[size_t(k)];
        add(&p.X, sizeof p.X);
        add(&p.Y, sizeof p.Y);
        add(&p.VertexCount, sizeof p.VertexCount);
        add(p.Vertices.data(), sizeof(TPoint32) * size_t(std::clamp<int32_t>(p.VertexCount, 0, 41)));
    }
    return s;
}
