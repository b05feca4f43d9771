// The main window: title strip, the board (paint box PB1), and the bottom panel with the figure
// list, the two buttons and the labels. It owns the play state and the two resource texts, and
// binds every event of its controls to the handlers below.
#pragma once

#include "platform/core/input.h"
#include "platform/core/stringlist.h"
#include "play/history.h"
#include "play/playstate.h"
#include "play/wheel.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class CompletionView;
class QAction;
class QFrame;
class QLabel;
class QPushButton;
class ListBox;
class PaintBox;
class RecordBook;
class Timer;

class Tpentoform : public QWidget {
public:
    explicit Tpentoform(QWidget* parent = nullptr);
    ~Tpentoform() override;

    // Controls, as designed. They keep the designer's short names (a kind letter and a number) on
    // purpose: the design, the tests and the notes on this window all speak of them so, and other
    // names would have to be translated back at every mention. What each one is stands beside it.
    QFrame* P1 = nullptr;           // P1: the title strip "Pentomino" (a bevelled label)
    QFrame* P8 = nullptr;           // P8: everything right of P2: the board frame above, P4 below
    QFrame* P5 = nullptr;           // P5: the white bevelled frame around the board
    QFrame* TB1 = nullptr;          // TB1: the empty tool bar at the left end of the title strip
    QFrame* P4 = nullptr;           // P4: the bottom panel: list, buttons and labels
    QAction* M3 = nullptr;          // M3: hidden menu item "Programm beenden", Esc: S7Click
    QAction* M1 = nullptr;          // M1: hidden menu item "M", Enter: D1Click
    QFrame* P2 = nullptr;           // P2: the one-pixel strip along the window's left edge
    QFrame* P6 = nullptr;           // P6: the white upper part of P2
    ListBox* LB1 = nullptr;         // LB1: the figure list (name TAB picture name per entry)
    QLabel* L1 = nullptr;           // L1: the entry count "100 Aufgaben", right-aligned left of LB1
    PaintBox* PB1 = nullptr;        // PB1: the board: grid, figure and pieces; takes the mouse
    QLabel* L2 = nullptr;           // L2: the four-line instructions
    Timer* Timer1 = nullptr;        // Timer1: the clock's 500 ms tick: Timer1Timer
    QLabel* L3 = nullptr;           // L3: the elapsed time
    QPushButton* Button1 = nullptr; // Button1: "Zurücksetzen": D1Click
    QPushButton* d3 = nullptr;      // d3: "Lösung anzeigen": D3Click; hidden for an entry without TAB

    // Event handlers, named after their control and event or with a short name of their own.
    // Each runs guarded exactly once: an error that escapes it is shown in the default error report
    // and the program goes on. The list box, the menu items, the paint box and the timer guard what
    // is bound to them (platform/); the two push buttons are guarded where they are connected
    // (pentomino_bindings.cpp), FormActivate and FormDestroy where the window's events call them.
    // A handler called by another one (D1Click calls PB1Paint) runs inside the caller's guard.
    void S7Click();      // end the program: M3 (Esc)
    void D1Click();      // set up the selected figure: LB1's click, Button1 and M1 (Enter)
    void PB1Paint();     // draw the board into PB1 and recompute Solved
    void FormActivate(); // the start-up sequence, on the first activation only
    void PB1MouseDown(MouseButton button, ShiftState shift, int x, int y); // pick, turn, mirror
    void PB1MouseMove(ShiftState shift, int x, int y);                     // drag the picked piece
    void PB1MouseUp(MouseButton button, ShiftState shift, int x, int y);   // drop and snap it
    void Timer1Timer(); // the clock tick: show the time, announce a solved figure
    void D3Click();     // show the solution picture (d3), charging a minute
    void FormDestroy(); // free the two texts

    // The player's helpers beyond the described game: window-wide hidden menu items as well.
    QAction* UndoItem = nullptr;    // Ctrl+Z: UndoClick
    QAction* RedoItem = nullptr;    // Ctrl+Shift+Z and Ctrl+Y: RedoClick
    QAction* HelpItem = nullptr;    // F1: HelpClick
    QAction* RecordsItem = nullptr; // F2: RecordsClick
    QAction* M4 = nullptr;          // Ctrl+H: HintClick
    QAction* M5 = nullptr;          // Ctrl+L: StatusLineClick
    void UndoClick();               // take back the last board change or figure set-up
    void RedoClick();               // do again what the last undo took back
    void HelpClick();               // the help window "Pentomino-Hilfe"
    void RecordsClick();            // the records window "Pentomino-Bestzeiten"
    void HintClick();               // outline one piece where it goes, or in red the pieces in the way
    void StatusLineClick();         // the "noch lösbar" line in the title strip on or off
    void PB1MouseWheel(ShiftState shift, int delta, int x, int y); // turn the piece under the pointer

    PlayState& state() { return m_state; }
    const PlayState& state() const { return m_state; }
    const PlayHistory& history() const { return m_history; }
    const StringList* pieceText() const { return PieceText.get(); }
    const StringList* figureText() const { return FigureText.get(); }
    // The hint and the status line (app/completion_view.h).
    CompletionView& completion() { return *m_completion; }

    // How the start-up fills a text list from a resource name ("pento", "pentx"); the default
    // inflates the built-in resource. Tests install another before the first activation to play
    // with a catalogue of their own or to make a load fail.
    using TextLoader = std::function<void(StringList& list, const std::string& name)>;
    void setTextLoader(TextLoader loader);

protected:
    bool event(QEvent* event) override;

private:
    void createControls();
    void createMenuAndTimer();
    void bindEvents();
    void placeCountLabel();
    void centreOnScreen();
    void loadMainIcon();
    // Records: read on first need, never at start-up.
    RecordBook& records();
    void recordSolve(double elapsedDays);
    QString figureToolTip(int row);
    void setUpFigure();
    ClockState clockState() const;
    void setClock(const ClockState& clock);
    void beginStep();
    void endStep(StepKind kind);
    void travel(bool back);

    std::unique_ptr<StringList> PieceText;  // the piece-set text ("pento"), from the first activation
    std::unique_ptr<StringList> FigureText; // the figure catalogue ("pentx"), likewise
    PlayState m_state;
    bool m_activated = false;
    TextLoader m_loadText;
    std::unique_ptr<RecordBook> m_records;
    PlayHistory m_history;
    WheelNotches m_wheel;
    bool m_figureSetUp = false; // the start-up's set-up is no step: there is nothing before it
    int32_t m_boardFigure = -1; // the entry the board was set up from (the list moves before the set-up)
    std::unique_ptr<CompletionView> m_completion;
};

// The one main window of the run.
extern Tpentoform* pentoform;
