#include "wheel.h"

#include "geometry.h"
#include "mouse.h"

#include <algorithm>

int WheelNotches::Add(int delta)
{
    if ((delta > 0 && m_rest < 0) || (delta < 0 && m_rest > 0))
        m_rest = 0;
    // In 64 bits: a wild delta near the int limit must not overflow the sum.
    const long long sum = (long long)m_rest + delta;
    const long long notches = sum / WheelNotch; // toward zero: the rest keeps the sign
    m_rest = int(sum - notches * WheelNotch);
    return int(std::clamp<long long>(notches, -1000, 1000));
}

bool PieceWheelTurn(PlayState& state, bool clockwise, int x, int y, TColor pixel)
{
    if (state.Dragging)
        return false;
    // The middle press picks as the right press does and goes no further.
    pieceMouseDown(state, MouseButton::Middle, 0, x, y, pixel);
    const int32_t k = state.SelectedPiece;
    if (k < 1 || k > std::min<int32_t>(state.PieceCount, MaxPieces))
        return false;
    TPiece& piece = state.Pieces[size_t(k)];
    const auto n = std::clamp<int32_t>(piece.VertexCount, 0, int32_t(piece.Vertices.size()));
    const std::span<TPoint32> outline(piece.Vertices.data(), size_t(n));
    // Back is three turns forward, vertex for vertex the same as the inverse turn.
    for (int turns = clockwise ? 1 : 3; turns > 0; --turns)
        turn(outline);
    return true;
}
