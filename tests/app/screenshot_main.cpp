// Renders the started main window into a PNG (default docs/screenshot.png) for the README. Runs
// on the offscreen platform unless another is chosen, so it needs no display.
#include "app/pentomino.h"
#include "platform/application.h"

#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application application(argc, argv);
    setApplicationTitle("Pentomino");
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshot.png");

    Tpentoform window;
    pentoform = &window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window was never activated\n");
        return 1;
    }
    QTest::qWait(50); // let the labels settle on their text
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}
