// Start and end of play: the start-up sequence on the window's first activation, the Esc
// handler and the release of the two texts when the window goes.
#include "app/pentomino.h"

#include "data/catalogue.h"
#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "play/setup.h"

#include <QEvent>
#include <QLabel>

bool Tpentoform::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Showing the window activates it, as the start-up expects; a window system without a window
    // manager (a bare X server) would otherwise never activate it, and nothing would be loaded.
    if (event->type() == QEvent::Show && !m_activated)
        activateWindow();
    // Once per run: later activations (after a message box, the solution window or another
    // program) leave the texts, the list and the figure as they are. The flag is set first, so
    // a start-up that fails is not attempted again.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        guarded([this] { FormActivate(); });
    }
    return handled;
}

void Tpentoform::FormActivate()
{
    // Both lists exist before anything is loaded, so they are there even if a load fails.
    PieceText = std::make_unique<StringList>();
    FigureText = std::make_unique<StringList>();
    m_loadText(*PieceText, "pento");
    m_loadText(*FigureText, "pentx");
    m_state.CellSize = cellSizeForHeight(PB1->height());
    FillFigureList(*FigureText, LB1->entries());
    LB1->setItemIndex(0);
    L1->setText(QString::number(LB1->entries().count()) + QStringLiteral(" Aufgaben"));
    placeCountLabel();
    D1Click();
}

void Tpentoform::S7Click()
{
    close();
}

void Tpentoform::FormDestroy()
{
    PieceText.reset();
    FigureText.reset();
}
