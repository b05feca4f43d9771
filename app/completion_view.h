// The main window's help from the solver: the hint (a piece's place, or the pieces in the way,
// outlined over the board until the next board change) and the status line in the title strip
// that tells whether the board can still be completed. No solver work until one is asked for.
#pragma once

#include "app/completion_worker.h"

#include <QString>
#include <memory>
#include <string>

class QLabel;
class QTimer;
class Tpentoform;

class CompletionView {
public:
    explicit CompletionView(Tpentoform& form);
    ~CompletionView();

    // After every paint of the board: a changed board takes the outlines away and, with the
    // status line on, is counted afresh. The first call reads the status line's setting.
    void boardShown();
    // A figure set-up: the next paint is a board change even where the pieces lie as before.
    void figureSetUp() { m_shownBoard.clear(); }
    // Ctrl+H: nothing while a drag is in progress or the figure is covered; otherwise the hint,
    // charged 30 seconds on the clock when it shows.
    void hint();
    // Ctrl+L: the status line on or off, kept as a setting.
    void switchStatusLine();

    bool statusLineOn() const { return m_statusLineOn; }
    QLabel* statusLine() const { return m_label; }
    // A question is out whose answer has not yet been shown.
    bool pending() const { return m_asked != m_answered; }

private:
    void readSetting();
    void showStatusLine(bool on);
    void ask(bool wantsHint);
    void answered(const CompletionWorker::Answer& answer);
    void showHint(const CompletionWorker::Answer& answer);
    void setStatusText(const QString& text);

    Tpentoform& m_form;
    std::unique_ptr<CompletionWorker> m_worker;
    QLabel* m_label = nullptr;
    QTimer* m_countingDelay = nullptr;
    bool m_settingRead = false;
    bool m_statusLineOn = false;
    std::string m_shownBoard; // BoardSignature at the last board change
    bool m_hintShown = false; // the outlines show the hint for this board
    uint64_t m_asked = 0;     // ticket of the latest question
    uint64_t m_answered = 0;
    uint64_t m_hintTicket = 0; // the question a hint waits for, 0 = none
    std::optional<CompletionBoard> m_askedBoard;
};
