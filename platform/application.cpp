#include "application.h"

#include "messages.h"
#include "platform/core/cp1252.h"
#include "platform/core/exceptions.h"

#include <cstdio>

namespace {

std::string& titleSlot()
{
    static std::string title;
    return title;
}

bool& reportOpen()
{
    static bool open = false;
    return open;
}

void writeToStderr(const std::string& text) noexcept
{
    std::fprintf(stderr, "%s: %s\n", applicationTitle().toLocal8Bit().constData(), text.c_str());
    std::fflush(stderr);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showException(error);
    } catch (...) {
        showException(Exception("Unknown error"));
    }
    return false;
}

void setApplicationTitle(const std::string& title)
{
    titleSlot() = title;
    // The application name, not the display name: Qt appends a display name to every window
    // caption that does not end in it ("Pentomino-Lösung — Pentomino"). The name still labels
    // the program's windows for the task bar and the window manager.
    QCoreApplication::setApplicationName(fromCp1252(title));
}

QString applicationTitle()
{
    if (titleSlot().empty())
        return QCoreApplication::applicationName();
    return fromCp1252(titleSlot());
}

std::string errorReportText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + '.';
    return message;
}

void showException(const std::exception& error)
{
    std::string text;
    try {
        text = errorReportText(error.what());
    } catch (...) {
        return; // not even the text could be made
    }
    // A repeating timer can fail again inside the report's own message loop; its reports go to
    // stderr rather than stacking boxes on top of each other.
    if (reportOpen()) {
        writeToStderr(text);
        return;
    }
    reportOpen() = true;
    try {
        ProgramMessageBox box(QMessageBox::Critical, applicationTitle(), fromCp1252(text));
        execMessageBox(box);
    } catch (...) {
        writeToStderr(text);
    }
    reportOpen() = false;
}

void guarded(const std::function<void()>& handler) noexcept
{
    try {
        if (handler)
            handler();
    } catch (const std::exception& error) {
        showException(error);
    } catch (...) {
        showException(Exception("Unknown error"));
    }
}
