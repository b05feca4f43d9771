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

    // Controls, as designed.
    QFrame* P1 = nullptr;
    QFrame* P8 = nullptr;
    QFrame* P5 = nullptr;
    QFrame* TB1 = nullptr; // the empty tool bar of the title strip
    QFrame* P4 = nullptr;
    QAction* M3 = nullptr; // Esc: S7Click
    QAction* M1 = nullptr; // Enter: D1Click
    QAction* RecordsItem = nullptr; // F2: RecordsClick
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
    QAction* M4 = nullptr; // Ctrl+H: HintClick
    QAction* M5 = nullptr; // Ctrl+L: StatusLineClick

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
    void RecordsClick(); // the records window

    // Undo and redo (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y), the help window (F1), the wheel on the board.
    QAction* UndoItem = nullptr;
    QAction* RedoItem = nullptr;
    QAction* HelpItem = nullptr;
    void UndoClick();
    void RedoClick();
    void HelpClick();
    void PB1MouseWheel(ShiftState shift, int delta, int x, int y);
    void HintClick();
    void StatusLineClick();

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

    std::unique_ptr<StringList> PieceText;
    std::unique_ptr<StringList> FigureText;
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
