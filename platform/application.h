// The application object and the program-wide error handling: every handler the program binds
// to an event runs through guarded(), which shows an escaping exception in the default error
// report and lets the program go on with the next event.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    // Last safety net only: exceptions should never get this far (see guarded).
    bool notify(QObject* receiver, QEvent* event) override;
};

// 8-bit title; caption of every message box of the program ("Pentomino").
void setApplicationTitle(const std::string& title);
QString applicationTitle();

// The report's text: the message, with a full stop appended when its last character sorts
// after ".".
std::string errorReportText(const std::string& message);

// Default error report: modal box, caption = title, stop icon, OK. A report asked for while one
// is open (a repeating timer failing again inside the report's own loop) is written to stderr
// instead of stacking boxes.
void showException(const std::exception& error);

// Runs `handler`, catching whatever it throws; Qt must never see an exception.
void guarded(const std::function<void()>& handler) noexcept;

// Wraps a handler so that every call of it is guarded.
template <typename... Args>
std::function<void(Args...)> guard(std::function<void(Args...)> handler)
{
    return [h = std::move(handler)](Args... args) { guarded([&] { h(args...); }); };
}
