// The program's own messages: modal, caption = application title, no icon, one OK button,
// centred on the screen. Texts are 8-bit Windows-1252.
#pragma once

#include <QMessageBox>
#include <functional>
#include <string>

void showMessage(const std::string& text);

// Tests watch every message box the program opens (the program's messages and error reports)
// before it runs modally; the observer may close it. Empty = none.
using MessageBoxObserver = std::function<void(QMessageBox&)>;
void setMessageBoxObserver(MessageBoxObserver observer);
const MessageBoxObserver& currentMessageBoxObserver();
// Used by showMessage and showException: calls the observer, then runs the box modally. A box
// the observer has already closed (accept, done, a click on its button) is not shown at all.
int execMessageBox(QMessageBox& box);

// The box both kinds of message use: caption, icon, text and one OK button, placed in the
// middle of the primary screen when shown, above the active window of the program.
class ProgramMessageBox : public QMessageBox {
public:
    ProgramMessageBox(Icon icon, const QString& caption, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
};
