// The board's mouse handlers and the clock tick. The play functions decide; these read the
// displayed pixel, repaint directly when asked, mark the undo steps, and show the congratulation.
#include "app/pentomino.h"

#include "platform/core/clock.h"
#include "platform/messages.h"
#include "platform/paintbox.h"
#include "platform/timer.h"
#include "play/clocktick.h"
#include "play/mouse.h"

#include <QLabel>

void Tpentoform::PB1MouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    // Undo steps: a left press begins a drop, which its release ends; a right press outside a
    // drag is a turn or mirror of its own (during a drag it belongs to the drop).
    const bool turnStep = button == MouseButton::Right && !m_state.Dragging;
    if (button == MouseButton::Left || turnStep)
        beginStep();
    // The pixel as displayed, so what the player sees on top is what is picked.
    if (pieceMouseDown(m_state, button, shift, x, y, PB1->pixel(x, y)))
        PB1Paint();
    if (turnStep)
        endStep(StepKind::Board);
}

void Tpentoform::PB1MouseMove(ShiftState, int x, int y)
{
    if (pieceMouseMove(m_state, x, y))
        PB1Paint();
}

void Tpentoform::PB1MouseUp(MouseButton, ShiftState, int x, int y)
{
    if (!pieceMouseUp(m_state, x, y))
        return;
    // The paint of the snapped position decides Solved while the drag still counts as running;
    // the tick can only act on it once the drag has ended.
    PB1Paint();
    endDrag(m_state);
    endStep(StepKind::Board);
}

void Tpentoform::Timer1Timer()
{
    const double now = nowDays();
    L3->setText(elapsedText(m_state, now));
    if (announcesSuccess(m_state)) {
        // Off before the message: no tick runs inside its modal loop or after it.
        Timer1->setEnabled(false);
        // Kept before the message, so quitting right after it loses nothing.
        recordSolve(now - m_state.StartTime);
        showMessage("Gratulation. Die L\xF6sung ist richtig");
    }
}
