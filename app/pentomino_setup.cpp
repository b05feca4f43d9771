// The figure set-up shared by the list, the reset button and the Enter key: clock on, pieces and
// paint order back to their start, the selected figure read, its cell count checked, the board
// painted. Each set-up after the first is a step of the undo history.
#include "app/pentomino.h"

#include "app/completion_view.h"
#include "platform/core/clock.h"
#include "platform/listbox.h"
#include "platform/messages.h"
#include "platform/timer.h"
#include "play/setup.h"

#include <QPushButton>
#include <algorithm>

void Tpentoform::D1Click()
{
    // Every set-up is one undo step, also one that fails half-way: what it changed can be taken
    // back. The start-up's is none, as there is no board before it.
    if (!m_figureSetUp) {
        m_figureSetUp = true;
        setUpFigure();
        return;
    }
    beginStep();
    try {
        setUpFigure();
    } catch (...) {
        endStep(StepKind::SetUp);
        throw;
    }
    endStep(StepKind::SetUp);
    // A set-up while a drag runs takes the drag so far with it; the rest is a step of its own.
    if (m_state.Dragging)
        beginStep();
}

void Tpentoform::setUpFigure()
{
    m_boardFigure = LB1->itemIndex();
    // A running clock keeps its period; only the start time moves.
    Timer1->setEnabled(true);
    m_state.StartTime = nowDays();
    m_state.HelpUsed = false;

    // An empty list fails here, naming entry 0. The texts exist whenever the list has entries:
    // the start-up creates them before it fills the list.
    const int selected = std::max(LB1->itemIndex(), 0);
    const std::string entry = LB1->entries().get(selected);
    d3->setVisible(entry.find('\t') != std::string::npos);

    resetDrawOrder(m_state);
    ReadPieceSet(*PieceText, m_state);
    const int32_t cells = ReadFigure(*FigureText, LB1->entries(), LB1->itemIndex(), m_state);
    if (const auto message = cellCountMessage(entry, cells))
        showMessage(*message);

    // Directly, not by asking for a repaint: the board and Solved match the new figure on return.
    m_completion->figureSetUp();
    PB1Paint();
}
