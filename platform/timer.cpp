#include "timer.h"

#include "application.h"

Timer::Timer(QObject* parent) : QObject(parent)
{
    // QTimer's ticks are timer events of the thread's event dispatcher, which every nested
    // event loop (modal windows, message boxes) runs as well.
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { guarded(OnTimer); });
}

void Timer::setInterval(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(); // a running timer keeps its period; start() would begin a new one
}
