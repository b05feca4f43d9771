// The timer: switching it on leaves a running period alone, ticks go on in modal loops, and a
// failing tick is reported. Short intervals only; no check waits for a real second.
#include "platform/core/exceptions.h"
#include "platform/messages.h"
#include "platform/timer.h"
#include "tests/support/messagebox_recorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the event loop until `done` or the (generous) deadline.
template <typename Done>
bool runUntil(Done done, int deadlineMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > deadlineMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

TEST(Timer, IsOffUntilEnabled)
{
    Timer timer;
    timer.setInterval(500);
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(timer.interval(), 500);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isEnabled());
}

TEST(Timer, EnablingARunningTimerKeepsItsPeriod)
{
    // Switched on again every few milliseconds, far more often than its period: a timer whose
    // period started anew each time would never tick.
    Timer timer;
    timer.setInterval(40);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    QTimer hammer;
    hammer.setInterval(5);
    QObject::connect(&hammer, &QTimer::timeout, [&] { timer.setEnabled(true); });
    hammer.start();
    EXPECT_TRUE(runUntil([&] { return ticks >= 3; }));
    hammer.stop();
    timer.setEnabled(false);
}

TEST(Timer, DisabledTimerDoesNotTick)
{
    Timer timer;
    timer.setInterval(1);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    EXPECT_TRUE(runUntil([&] { return ticks >= 1; }));
    timer.setEnabled(false);
    const int stoppedAt = ticks;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(Timer, TicksGoOnWhileAMessageIsOpen)
{
    Timer timer;
    timer.setInterval(1);
    int ticksInBox = 0;
    bool boxOpen = false;
    QMessageBox* open = nullptr;
    timer.OnTimer = [&] {
        if (!boxOpen)
            return;
        if (++ticksInBox == 3)
            open->done(0);
    };
    MessageBoxRecorder recorder;
    setMessageBoxObserver([&](QMessageBox& box) {
        boxOpen = true;
        open = &box;
        QTimer::singleShot(5000, &box, [&box] { box.done(0); }); // never wait for ever
    });
    timer.setEnabled(true);
    showMessage("Gratulation. Die L\xF6sung ist richtig");
    boxOpen = false;
    timer.setEnabled(false);
    EXPECT_EQ(ticksInBox, 3);
}

TEST(Timer, FailingTickIsReportedAndTheTimerRunsOn)
{
    MessageBoxRecorder recorder;
    Timer timer;
    timer.setInterval(1);
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        throw EConvertError::invalidInteger("x");
    };
    timer.setEnabled(true);
    EXPECT_TRUE(runUntil([&] { return ticks >= 2; }));
    timer.setEnabled(false);
    ASSERT_GE(recorder.texts().size(), 2u);
    EXPECT_EQ(recorder.texts()[0], QStringLiteral("'x' is not a valid integer value."));
}

} // namespace
