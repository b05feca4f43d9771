// Answers questions about the board on a thread of its own, so that no paint, drag or key waits
// for the solver: a figure's tilings are enumerated once, then each question is a look-up. Only
// the latest question counts, and a new figure gives up an enumeration under way.
#pragma once

#include "play/completion_board.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class CompletionWorker {
public:
    struct Question {
        uint64_t ticket = 0;
        CompletionBoard board;
        bool wantsHint = false;
    };
    struct Answer {
        uint64_t ticket = 0;
        bool available = false;                // false: the solver could not take the board
        uint64_t count = 0;                    // completions, up to CompletionCountCap + 1
        std::optional<solver::LaidPiece> next; // with wantsHint, on a completable board
        std::vector<int> blocking;             // with wantsHint, on a dead end: into board.placed
    };

    // `onAnswer` runs on the thread of `context`, through its event loop; answers still queued
    // when `context` goes are dropped. The worker must go before `context` does.
    CompletionWorker(QObject* context, std::function<void(const Answer&)> onAnswer);
    ~CompletionWorker();
    CompletionWorker(const CompletionWorker&) = delete;
    CompletionWorker& operator=(const CompletionWorker&) = delete;

    void ask(Question question);

private:
    void run();
    Answer answer(const Question& question);

    QObject* m_context;
    std::function<void(const Answer&)> m_onAnswer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Question> m_pending;
    std::string m_buildingKey; // the figure whose tilings are being enumerated
    std::atomic<bool> m_cancel{false};
    bool m_stop = false;
    std::thread m_thread;

    // Worker thread only.
    std::string m_indexKey;
    std::optional<solver::CompletionIndex> m_index;
    bool m_indexFailed = false;
};
