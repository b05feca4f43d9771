// A timer whose switching on leaves a running period undisturbed: enabling a running timer does
// not restart its period (a plain QTimer::start would). Ticks go on in the modal loops of other
// handlers; while OnTimer itself runs (a message box it opened, say) Qt holds back its next tick.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class Timer : public QObject {
public:
    explicit Timer(QObject* parent = nullptr);

    std::function<void()> OnTimer; // guarded

    void setInterval(int milliseconds); // restarts a running period, like any change of interval
    int interval() const { return m_timer.interval(); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
