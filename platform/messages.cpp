#include "messages.h"

#include "platform/application.h"
#include "platform/core/cp1252.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

MessageBoxObserver& observerSlot()
{
    static MessageBoxObserver observer;
    return observer;
}

} // namespace

ProgramMessageBox::ProgramMessageBox(Icon icon, const QString& caption, const QString& text)
    : QMessageBox(icon, caption, text, QMessageBox::Ok)
{
    setTextFormat(Qt::PlainText);
    // No QObject parent: a window closing during the box's own message loop would otherwise
    // delete the box under its caller. The active window is still named as the box's owner, so
    // the window manager keeps the box above it.
    if (QWidget* owner = QApplication::activeWindow()) {
        create();
        if (windowHandle() != nullptr && owner->windowHandle() != nullptr)
            windowHandle()->setTransientParent(owner->windowHandle());
    }
}

void ProgramMessageBox::showEvent(QShowEvent* event)
{
    // The base class gives the box its final size here, so it can be centred only afterwards;
    // this still happens before the window appears.
    QMessageBox::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void showMessage(const std::string& text)
{
    ProgramMessageBox box(QMessageBox::NoIcon, applicationTitle(), fromCp1252(text));
    execMessageBox(box);
}

void setMessageBoxObserver(MessageBoxObserver observer)
{
    observerSlot() = std::move(observer);
}

const MessageBoxObserver& currentMessageBoxObserver()
{
    return observerSlot();
}

int execMessageBox(QMessageBox& box)
{
    if (const MessageBoxObserver observer = observerSlot()) {
        bool closed = false;
        const auto connection = QObject::connect(&box, &QDialog::finished, [&closed] { closed = true; });
        observer(box);
        QObject::disconnect(connection);
        if (closed)
            return box.result();
    }
    return box.exec();
}
