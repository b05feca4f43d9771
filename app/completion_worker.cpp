/*
 * Passes each question to a single background thread through a one-place slot and posts the answer
 * back to the context's event loop. The solver's index is kept between questions and rebuilt only
 * when the figure key changes. Slot, stop flag and building key change under the mutex; building
 * and counting run outside it, so asking never waits for them.
 */
#include "app/completion_worker.h"

#include "play/completion_text.h"

#include <QMetaObject>
#include <exception>

CompletionWorker::CompletionWorker(QObject* context, std::function<void(const Answer&)> onAnswer)
    : m_context(context), m_onAnswer(std::move(onAnswer))
{
}

CompletionWorker::~CompletionWorker()
{
    {
        // Set under the lock, so the thread cannot miss the wake-up between testing the flag and
        // falling asleep. The cancel flag lets a build under way end early, which keeps the join
        // short.
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_cancel = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CompletionWorker::ask(Question question)
{
    // The thread starts with the first question, and an older question not yet begun is dropped.
    {
        std::lock_guard lock(m_mutex);
        // A build for the same figure goes on, since its index will serve the newer question too.
        if (!m_buildingKey.empty() && question.board.figureKey != m_buildingKey)
            m_cancel = true;
        m_pending = std::move(question);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

void CompletionWorker::run()
{
    for (;;) {
        Question question;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_pending.has_value(); });
            if (m_stop)
                return;
            question = std::move(*m_pending);
            m_pending.reset();
            // Key and cancel flag are set in the same locked step that takes the question, so a
            // later cancel is not overwritten.
            if (question.board.figureKey != m_indexKey) {
                m_buildingKey = question.board.figureKey;
                m_cancel = false;
            }
        }
        if (question.board.figureKey != m_indexKey) {
            std::optional<solver::CompletionIndex> index;
            bool failed = false;
            try {
                index =
                    solver::CompletionIndex::build(question.board.figure, question.board.pieces, &m_cancel);
            } catch (const std::exception&) {
                failed = true;
            }
            {
                std::lock_guard lock(m_mutex);
                m_buildingKey.clear();
            }
            // Given up for another figure: its question is waiting.
            if (!index && !failed)
                continue;
            // A failure is kept under its key as well: further questions on that figure are
            // answered as unavailable without another build.
            m_index = std::move(index);
            m_indexFailed = failed;
            m_indexKey = question.board.figureKey;
        }
        Answer a = answer(question);
        QMetaObject::invokeMethod(
            m_context, [onAnswer = m_onAnswer, a = std::move(a)] { onAnswer(a); }, Qt::QueuedConnection);
    }
}

CompletionWorker::Answer CompletionWorker::answer(const Question& question)
{
    Answer a;
    a.ticket = question.ticket;
    if (m_indexFailed || !m_index)
        return a;
    a.available = true;
    const std::vector<solver::LaidPiece>& placed = question.board.placed;
    a.count = m_index->countCompletions(placed, CompletionCountCap);
    if (question.wantsHint) {
        if (a.count > 0)
            a.next = m_index->nextPiece(placed);
        else if (const auto blocking = m_index->blockingPieces(placed))
            a.blocking = *blocking;
    }
    return a;
}
