// The wheel on the board: each whole notch turns the piece under the pointer a quarter turn,
// away from the user clockwise as a right click does, towards the user counter-clockwise; each
// notch is one undo step. During a drag the wheel does nothing.
#include "app/pentomino.h"

#include "platform/paintbox.h"

#include <cstdlib>

void Tpentoform::PB1MouseWheel(ShiftState, int delta, int x, int y)
{
    if (m_state.Dragging) {
        m_wheel.Reset();
        return;
    }
    const int notches = m_wheel.Add(delta);
    for (int i = 0; i < std::abs(notches); ++i) {
        beginStep();
        // Picked again at each notch from the board as now shown, as a click there would be.
        const bool turned = PieceWheelTurn(m_state, notches > 0, x, y, PB1->pixel(x, y));
        if (turned)
            PB1Paint();
        endStep(StepKind::Board);
        if (!turned)
            break;
    }
}
