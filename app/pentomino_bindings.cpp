// Which event calls which handler: the hidden menu's shortcuts, the clock's timer, the list, the
// buttons and the board. Every handler runs through the platform's guard, so an error that
// escapes it is reported and the program goes on with the next event.
#include "app/pentomino.h"

#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/menu.h"
#include "platform/paintbox.h"
#include "platform/timer.h"

#include <QPushButton>

namespace {

std::function<void()> handler(Tpentoform* form, void (Tpentoform::*method)())
{
    return guard(std::function<void()>([form, method] { (form->*method)(); }));
}

} // namespace

void Tpentoform::createMenuAndTimer()
{
    // Main menu "Datei", never shown; its items exist for their shortcuts alone.
    M3 = AddHiddenMenuItem(this, QStringLiteral("Programm beenden"), EscapeKeys(),
                           handler(this, &Tpentoform::S7Click));
    M1 = AddHiddenMenuItem(this, QStringLiteral("M"), EnterKeys(), handler(this, &Tpentoform::D1Click));
    RecordsItem = AddHiddenMenuItem(this, QStringLiteral("Bestzeiten"), {QKeySequence(Qt::Key_F2)},
                                    handler(this, &Tpentoform::RecordsClick));
    UndoItem = AddHiddenMenuItem(this, QStringLiteral("Rückgängig"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                 handler(this, &Tpentoform::UndoClick));
    RedoItem = AddHiddenMenuItem(this, QStringLiteral("Wiederherstellen"),
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                                 handler(this, &Tpentoform::RedoClick));
    HelpItem = AddHiddenMenuItem(this, QStringLiteral("Hilfe"), {QKeySequence(Qt::Key_F1)},
                                 handler(this, &Tpentoform::HelpClick));
    M4 = AddHiddenMenuItem(this, QStringLiteral("Tipp"), {QKeySequence(Qt::CTRL | Qt::Key_H)},
                           handler(this, &Tpentoform::HintClick));
    M5 = AddHiddenMenuItem(this, QStringLiteral("Lösbarkeit anzeigen"), {QKeySequence(Qt::CTRL | Qt::Key_L)},
                           handler(this, &Tpentoform::StatusLineClick));

    Timer1 = new Timer(this);
    Timer1->SetInterval(500);
    Timer1->SetEnabled(false);
}

void Tpentoform::bindEvents()
{
    Timer1->OnTimer = handler(this, &Tpentoform::Timer1Timer);
    LB1->OnClick = handler(this, &Tpentoform::D1Click);
    LB1->OnToolTip = [this](int row) { return figureToolTip(row); };
    connect(Button1, &QPushButton::clicked, this, [h = handler(this, &Tpentoform::D1Click)] { h(); });
    connect(d3, &QPushButton::clicked, this, [h = handler(this, &Tpentoform::D3Click)] { h(); });

    PB1->OnPaint = handler(this, &Tpentoform::PB1Paint);
    PB1->OnMouseDown = guard(std::function<void(MouseButton, ShiftState, int, int)>(
        [this](MouseButton button, ShiftState shift, int x, int y) { PB1MouseDown(button, shift, x, y); }));
    PB1->OnMouseMove = guard(std::function<void(ShiftState, int, int)>(
        [this](ShiftState shift, int x, int y) { PB1MouseMove(shift, x, y); }));
    PB1->OnMouseUp = guard(std::function<void(MouseButton, ShiftState, int, int)>(
        [this](MouseButton button, ShiftState shift, int x, int y) { PB1MouseUp(button, shift, x, y); }));
    PB1->OnMouseWheel = guard(std::function<void(ShiftState, int, int, int)>(
        [this](ShiftState shift, int delta, int x, int y) { PB1MouseWheel(shift, delta, x, y); }));
}
