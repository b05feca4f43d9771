// Undo and redo of the main window: the steps the handlers mark, and the way back and forth.
// The history in play/ keeps pieces and paint order; here are the figure list, the clock's
// timer and label, and the solution button, which a set-up step also brings back.
#include "app/pentomino.h"

#include "data/catalogue.h"
#include "platform/core/clock.h"
#include "platform/listbox.h"
#include "platform/timer.h"
#include "play/clocktick.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

ClockState Tpentoform::clockState() const
{
    return {m_state.StartTime, m_state.HelpUsed, Timer1->isEnabled(), L3->text()};
}

void Tpentoform::setClock(const ClockState& clock)
{
    m_state.StartTime = clock.StartTime;
    m_state.HelpUsed = clock.HelpUsed;
    Timer1->setEnabled(clock.Running);
    // At once, not at the next tick: the player sees the clock come back with the figure.
    L3->setText(clock.Running ? elapsedText(m_state, nowDays()) : clock.Caption);
}

void Tpentoform::beginStep()
{
    // A step still open outside a drag was cut short by an error: it is recorded as far as it went.
    if (m_history.StepBegun() && !m_state.Dragging)
        endStep(StepKind::Board);
    m_history.BeginStep(TakeSnapshot(m_state, m_boardFigure, clockState()));
}

void Tpentoform::endStep(StepKind kind)
{
    m_history.EndStep(kind, TakeSnapshot(m_state, m_boardFigure, clockState()));
}

void Tpentoform::UndoClick()
{
    travel(true);
}

void Tpentoform::RedoClick()
{
    travel(false);
}

void Tpentoform::travel(bool back)
{
    if (m_state.Dragging)
        return;
    const std::optional<StepTarget> target = back ? m_history.UndoTarget() : m_history.RedoTarget();
    if (!target)
        return;
    const bool setUp = target->Kind == StepKind::SetUp;
    // The other figure is read before anything changes, so a read that fails leaves the board,
    // the clock and the history as they were.
    std::optional<FigureTable> figure;
    if (setUp && target->Figure != m_boardFigure) {
        figure.emplace();
        ReadFigure(*FigureText, LB1->entries(), target->Figure, *figure);
    }

    const ClockState now = clockState();
    if (back)
        m_history.Undo(m_state, now);
    else
        m_history.Redo(m_state, now);
    if (setUp) {
        if (figure)
            static_cast<FigureTable&>(m_state) = std::move(*figure);
        // Selected by the program, which runs no set-up.
        LB1->setItemIndex(target->Figure);
        m_boardFigure = target->Figure;
        const int entry = std::max(target->Figure, 0);
        if (entry < LB1->entries().count())
            d3->setVisible(LB1->entries().get(entry).find('\t') != std::string::npos);
        setClock(target->Clock);
    }
    // As every handler that changes the board; the next tick notices a covered figure.
    PB1Paint();
}
