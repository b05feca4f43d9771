/*
 * The timer fires inside the modal loop that the click starts: mouseClick returns only after that
 * loop has ended, so the timer must run first.
 */
#include "tests/solution/solution_window_driver.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

bool InsideSolutionWindow(QPushButton* button, const std::function<void(Tzusatzbild2&)>& inside)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        Tzusatzbild2* w = zusatzbild2;
        if (w == nullptr || !w->isVisible() || QApplication::activeModalWidget() != w)
            return;
        // Stopped before `inside` runs, whose own event loops could fire it again.
        poll.stop();
        opened = true;
        if (inside)
            inside(*w);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    poll.stop();
    return opened;
}
