// The help window ("Hilfe" is German for help): the rule of the game, every mouse action and
// every key, and what the helps cost, in a small modal window of fixed size. Esc or its button
// closes it; the main window creates it for each look, as it does the solution window.
#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QPushButton;

// The whole text of the window, as rich text.
QString HelpText();

class Thilfe : public QDialog {
public:
    explicit Thilfe(QWidget* parent = nullptr);
    ~Thilfe() override;

    QLabel* L1 = nullptr;           // the text
    QPushButton* Button1 = nullptr; // "Schließen"
    QAction* M1 = nullptr;          // hidden, Esc

    void M1Click();
};

// The open help window (null when none is open).
extern Thilfe* hilfe;
