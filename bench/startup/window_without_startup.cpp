// The third floor of the start-up measurement: the game's own main window as Qt builds and
// paints it, with its fonts, labels, buttons and empty list, but without the game's start-up
// (no texts loaded, no list filled, no figure set up). It holds back the window's first
// activation, which would run the start-up, and quits once the window has been painted. The
// paint box still draws its board as at any paint, the grid alone, into the board image. Against
// it the probe shows what the game's own start-up costs; against the bare windows it shows what
// this window costs as such: Qt's fonts, text and widgets in its layout, and the board image.
#include "app/pentomino.h"
#include "platform/application.h"

#include <QEvent>
#include <QTimer>
#include <memory>

namespace {

class WithoutStartUp : public QObject {
public:
    explicit WithoutStartUp(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowActivate)
            return true;
        // The window's own background lies under its panels, so the first paint is a child's;
        // the whole window is painted in the same pass, before the queued quit runs.
        if (event->type() == QEvent::Paint && !m_quitting) {
            m_quitting = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_quitting = false;
};

} // namespace

int main(int argc, char** argv)
{
    Application application(argc, argv);
    setApplicationTitle("Pentomino");
    auto window = std::make_unique<Tpentoform>();
    pentoform = window.get();
    WithoutStartUp hold(window.get());
    window->show();
    const int result = Application::exec();
    window.reset();
    return result;
}
