// The main window: title strip, the board (paint box PB1), and the bottom panel with the figure
// list, the two buttons and the labels. It owns the play state and the two resource texts, and
// binds every event of its controls to the handlers below.
#pragma once

#include "platform/core/input.h"
#include "platform/core/stringlist.h"
#include "play/playstate.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class ListBox;
class PaintBox;
class Timer;

class Tpentoform : public QWidget {
public:
    explicit Tpentoform(QWidget* parent = nullptr);
    ~Tpentoform() override;

    // Controls, as designed.
    QFrame* P1 = nullptr;
    QFrame* P8 = nullptr;
    QFrame* P5 = nullptr;
    QFrame* TB1 = nullptr; // the empty tool bar of the title strip
    QFrame* P4 = nullptr;
    QAction* M3 = nullptr; // Esc: S7Click
    QAction* M1 = nullptr; // Enter: D1Click
    QFrame* P2 = nullptr;
    QFrame* P6 = nullptr;
    ListBox* LB1 = nullptr;
    QLabel* L1 = nullptr;
    PaintBox* PB1 = nullptr;
    QLabel* L2 = nullptr;
    Timer* Timer1 = nullptr;
    QLabel* L3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* d3 = nullptr;

    // Event handlers (each bound through the platform's guard).
    void S7Click();
    void D1Click();
    void PB1Paint();
    void FormActivate();
    void PB1MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void PB1MouseMove(ShiftState shift, int x, int y);
    void PB1MouseUp(MouseButton button, ShiftState shift, int x, int y);
    void Timer1Timer();
    void D3Click();
    void FormDestroy();

    PlayState& state() { return m_state; }
    const PlayState& state() const { return m_state; }
    const StringList* pieceText() const { return PieceText.get(); }
    const StringList* figureText() const { return FigureText.get(); }

    // How the start-up fills a text list from a resource name ("pento", "pentx"); the default
    // inflates the built-in resource. Tests install another before the first activation to play
    // with a catalogue of their own or to make a load fail.
    using TextLoader = std::function<void(StringList& list, const std::string& name)>;
    void SetTextLoader(TextLoader loader);

protected:
    bool event(QEvent* event) override;

private:
    void createControls();
    void createMenuAndTimer();
    void bindEvents();
    void placeCountLabel();
    void centreOnScreen();
    void loadMainIcon();

    std::unique_ptr<StringList> PieceText;
    std::unique_ptr<StringList> FigureText;
    PlayState m_state;
    bool m_activated = false;
    TextLoader m_loadText;
};

// The one main window of the run.
extern Tpentoform* pentoform;
