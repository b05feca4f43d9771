// The second floor of the start-up measurement: the bare window of bare_window.cpp with controls
// like the game's (labels with text, a list of 100 entries, two push buttons), quitting once it
// has been painted. Text needs the font database, which a window without text never loads; this
// floor shows what a Qt window that shows text costs before any of the game's own work.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QTimer::singleShot(0, qApp, &QApplication::quit); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.setFixedSize(982, 708);
    auto* title = new QLabel(QStringLiteral("Pentomino"), &window);
    title->setGeometry(10, 5, 300, 30);
    auto* count = new QLabel(QStringLiteral("100 Aufgaben"), &window);
    count->setGeometry(10, 630, 200, 20);
    auto* clock = new QLabel(QStringLiteral("00:00:00"), &window);
    clock->setGeometry(700, 630, 200, 20);
    auto* list = new QListWidget(&window);
    list->setGeometry(280, 610, 300, 90);
    for (int i = 1; i <= 100; ++i)
        list->addItem(QStringLiteral("Figur %1").arg(i));
    list->setCurrentRow(0);
    (new QPushButton(QStringLiteral("Zurücksetzen"), &window))->setGeometry(600, 610, 120, 30);
    (new QPushButton(QStringLiteral("Lösung anzeigen"), &window))->setGeometry(600, 650, 120, 30);
    window.show();
    return QApplication::exec();
}
