#include "mouse.h"

#include "geometry.h"
#include "platform/core/conversions.h"

#include <algorithm>

namespace {

std::span<TPoint32> outline(TPiece& piece)
{
    const auto n = std::clamp<int32_t>(piece.VertexCount, 0, int32_t(piece.Vertices.size()));
    return {piece.Vertices.data(), size_t(n)};
}

// Slot 0 while nothing is selected: a drag that began on no piece moves the spare slot.
TPiece& selected(PlayState& state)
{
    const auto k = std::clamp<int32_t>(state.SelectedPiece, 0, MaxPieces);
    return state.Pieces[size_t(k)];
}

} // namespace

bool pieceMouseDown(PlayState& state, MouseButton button, ShiftState shift, int x, int y, TColor pixel)
{
    state.SelectedPiece = 0;
    // Every match counts, so with equal colours the last of them in table order wins.
    const int32_t count = std::min<int32_t>(state.PieceCount, MaxPieces);
    for (int32_t k = 1; k <= count; ++k) {
        const TPiece& piece = state.Pieces[size_t(k)];
        if (piece.Color != pixel)
            continue;
        state.DragOffsetX = x - state.CellSize * piece.X;
        state.DragOffsetY = y - state.CellSize * piece.Y;
        state.SelectedPiece = k;
        moveToTop(state.DrawOrder, k);
    }

    switch (button) {
    case MouseButton::Left:
        state.Dragging = true; // also on no piece
        return false;
    case MouseButton::Right:
        if (state.SelectedPiece == 0)
            return false;
        // Any other key, button or the double-click flag makes it a turn.
        if (shift == (ssCtrl | ssRight))
            mirror(outline(selected(state)));
        else
            turn(outline(selected(state)));
        return true;
    case MouseButton::Middle:
        return false;
    }
    return false;
}

bool pieceMouseMove(PlayState& state, int x, int y)
{
    if (!state.Dragging)
        return false;
    TPiece& piece = selected(state);
    piece.X = (x - state.DragOffsetX) / state.CellSize;
    piece.Y = (y - state.DragOffsetY) / state.CellSize;
    return true;
}

bool pieceMouseUp(PlayState& state, int x, int y)
{
    if (!state.Dragging)
        return false;
    TPiece& piece = selected(state);
    piece.X = double(Round((x - state.DragOffsetX) / state.CellSize));
    piece.Y = double(Round((y - state.DragOffsetY) / state.CellSize));
    return true;
}

void endDrag(PlayState& state)
{
    state.Dragging = false;
}
