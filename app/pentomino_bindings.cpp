// Which event calls which handler: the hidden menu's shortcuts, the clock's timer, the list, the
// buttons and the board. Every handler runs guarded exactly once, so an error that escapes it is
// reported and the program goes on with the next event: the platform's menu items, list box,
// timer and paint box guard what is bound to them, and a plain Qt signal is guarded here.
#include "app/pentomino.h"

#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/menu.h"
#include "platform/paintbox.h"
#include "platform/timer.h"

#include <QPushButton>

namespace {

// The clock's tick period in milliseconds: often enough for a clock of seconds.
constexpr int ClockTickMilliseconds = 500;

// A handler for a platform callback (addHiddenMenuItem, ListBox, Timer, PaintBox). These guard
// every call themselves, so the binding adds no guard of its own. Not for a plain Qt signal:
// connect those through buttonHandler().
template <typename... Args>
std::function<void(Args...)> handler(Tpentoform* form, void (Tpentoform::*method)(Args...))
{
    return [form, method](Args... args) { (form->*method)(args...); };
}

// A handler for a plain Qt signal (a push button's click): the one guard it gets.
auto buttonHandler(Tpentoform* form, void (Tpentoform::*method)())
{
    return [form, method] { guarded([form, method] { (form->*method)(); }); };
}

} // namespace

void Tpentoform::createMenuAndTimer()
{
    // Main menu "Datei", never shown; its items exist for their shortcuts alone.
    M3 = addHiddenMenuItem(this, QStringLiteral("Programm beenden"), escapeKeys(),
                           handler(this, &Tpentoform::S7Click));
    M1 = addHiddenMenuItem(this, QStringLiteral("M"), enterKeys(), handler(this, &Tpentoform::D1Click));
    RecordsItem = addHiddenMenuItem(this, QStringLiteral("Bestzeiten"), {QKeySequence(Qt::Key_F2)},
                                    handler(this, &Tpentoform::RecordsClick));
    UndoItem = addHiddenMenuItem(this, QStringLiteral("Rückgängig"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                 handler(this, &Tpentoform::UndoClick));
    RedoItem = addHiddenMenuItem(
        this, QStringLiteral("Wiederherstellen"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        handler(this, &Tpentoform::RedoClick));
    HelpItem = addHiddenMenuItem(this, QStringLiteral("Hilfe"), {QKeySequence(Qt::Key_F1)},
                                 handler(this, &Tpentoform::HelpClick));
    M4 = addHiddenMenuItem(this, QStringLiteral("Tipp"), {QKeySequence(Qt::CTRL | Qt::Key_H)},
                           handler(this, &Tpentoform::HintClick));
    M5 = addHiddenMenuItem(this, QStringLiteral("Lösbarkeit anzeigen"), {QKeySequence(Qt::CTRL | Qt::Key_L)},
                           handler(this, &Tpentoform::StatusLineClick));

    Timer1 = new Timer(this);
    Timer1->setInterval(ClockTickMilliseconds);
    Timer1->setEnabled(false);
}

void Tpentoform::bindEvents()
{
    Timer1->OnTimer = handler(this, &Tpentoform::Timer1Timer);
    LB1->OnClick = handler(this, &Tpentoform::D1Click);
    LB1->OnToolTip = [this](int row) { return figureToolTip(row); };
    connect(Button1, &QPushButton::clicked, this, buttonHandler(this, &Tpentoform::D1Click));
    connect(d3, &QPushButton::clicked, this, buttonHandler(this, &Tpentoform::D3Click));

    PB1->OnPaint = handler(this, &Tpentoform::PB1Paint);
    PB1->OnMouseDown = handler(this, &Tpentoform::PB1MouseDown);
    PB1->OnMouseMove = handler(this, &Tpentoform::PB1MouseMove);
    PB1->OnMouseUp = handler(this, &Tpentoform::PB1MouseUp);
    PB1->OnMouseWheel = handler(this, &Tpentoform::PB1MouseWheel);
}
