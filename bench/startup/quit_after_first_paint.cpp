// Linked into the start-up probe only, beside the game's own app/main.cpp: once the application
// object exists, a timer polls for the first board shown and ends the run there.
#include "app/pentomino.h"
#include "platform/paintbox.h"

#include <QApplication>
#include <QTimer>

namespace {

void quitAfterFirstPaint()
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        if (pentoform != nullptr && !pentoform->PB1->displayed().isNull())
            QApplication::quit();
    });
    poll->start(0);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstPaint)
