#include "app/completion_view.h"

#include "app/pentomino.h"
#include "platform/fonts.h"
#include "platform/paintbox.h"
#include "platform/settings.h"
#include "play/clocktick.h"
#include "play/completion_text.h"

#include <QLabel>
#include <QTimer>
#include <exception>

namespace {

const QString StatusLineKey = QStringLiteral("view/statusLine");

// A hint costs half of what a look at the solution picture costs.
constexpr double HintCharge = OneMinute / 2;

// Pieces in the way are outlined in red whatever their own colour.
const QColor BlockingRed(255, 0, 0);

// An answer that comes this quickly replaces the old text without "…" flashing in between.
constexpr int CountingDelayMs = 100;

// The right end of the title strip, inside its bevel, clear of the centred title.
constexpr QRect StatusLinePlace(582, 1, 392, 25);

} // namespace

CompletionView::CompletionView(Tpentoform& form) : m_form(form) {}

CompletionView::~CompletionView()
{
    // The worker's thread goes first: it may be about to queue an answer to the window.
    m_worker.reset();
}

void CompletionView::readSetting()
{
    m_settingRead = true;
    showStatusLine(openSettings()->value(StatusLineKey, false).toBool());
}

void CompletionView::showStatusLine(bool on)
{
    m_statusLineOn = on;
    if (on && m_label == nullptr) {
        m_label = new QLabel(m_form.P1);
        m_label->setGeometry(StatusLinePlace);
        m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_label->setTextFormat(Qt::PlainText);
        m_label->setFont(verdanaOrStandInFont(12));
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
        m_label->setPalette(palette);
    }
    if (m_label != nullptr)
        m_label->setVisible(on);
}

void CompletionView::boardShown()
{
    if (!m_settingRead)
        readSetting();
    std::string board = BoardSignature(m_form.state());
    if (board == m_shownBoard)
        return;
    m_shownBoard = std::move(board);
    m_form.PB1->SetOverlay({});
    m_hintShown = false;
    m_hintTicket = 0;
    if (m_statusLineOn)
        ask(false);
}

void CompletionView::switchStatusLine()
{
    if (!m_settingRead)
        readSetting();
    showStatusLine(!m_statusLineOn);
    openSettings()->setValue(StatusLineKey, m_statusLineOn);
    if (m_statusLineOn)
        ask(false);
}

void CompletionView::hint()
{
    const PlayState& state = m_form.state();
    if (state.Dragging || state.Solved || state.FigureRowCount <= 0 || m_hintShown)
        return;
    ask(true);
}

void CompletionView::ask(bool wantsHint)
{
    const PlayState& state = m_form.state();
    const uint64_t ticket = ++m_asked;
    if (wantsHint)
        m_hintTicket = ticket;
    std::optional<CompletionBoard> board;
    if (state.FigureRowCount > 0) {
        try {
            board = ReadCompletionBoard(state, m_form.PB1->width(), m_form.PB1->height());
        } catch (const std::exception&) {
            // a board that cannot be drawn is no board to count either
        }
    }
    if (!board) {
        // Nothing the solver could take: no count, no hint.
        m_answered = ticket;
        m_hintTicket = 0;
        setStatusText(QString());
        return;
    }
    m_askedBoard = *board;
    if (!m_worker)
        m_worker = std::make_unique<CompletionWorker>(
            &m_form, [this](const CompletionWorker::Answer& a) { answered(a); });
    m_worker->ask({ticket, std::move(*board), wantsHint});

    if (m_countingDelay == nullptr) {
        m_countingDelay = new QTimer(&m_form);
        m_countingDelay->setSingleShot(true);
        QObject::connect(m_countingDelay, &QTimer::timeout, &m_form, [this] {
            if (pending())
                setStatusText(CountingText());
        });
    }
    m_countingDelay->start(CountingDelayMs);
}

void CompletionView::answered(const CompletionWorker::Answer& answer)
{
    if (answer.ticket != m_asked)
        return; // a newer question is out
    m_answered = answer.ticket;
    setStatusText(answer.available ? CompletionText(answer.count) : QString());
    if (answer.ticket == m_hintTicket) {
        m_hintTicket = 0;
        showHint(answer);
    }
}

void CompletionView::showHint(const CompletionWorker::Answer& answer)
{
    if (!answer.available || !m_askedBoard)
        return;
    PlayState& state = m_form.state();
    const int32_t size = state.CellSize;
    std::vector<CellOutline> outlines;
    if (answer.next) {
        const TPiece& piece = state.Pieces[size_t(answer.next->piece + 1)];
        outlines.push_back({m_askedBoard->boardCellsOf(answer.next->cells), size, toQColor(piece.Color)});
    }
    for (const int i : answer.blocking)
        outlines.push_back(
            {m_askedBoard->boardCellsOf(m_askedBoard->placed[size_t(i)].cells), size, BlockingRed});
    if (outlines.empty())
        return;
    m_form.PB1->SetOverlay(std::move(outlines));
    m_hintShown = true;
    state.StartTime -= HintCharge;
    state.HelpUsed = true;
}

void CompletionView::setStatusText(const QString& text)
{
    if (m_statusLineOn && m_label != nullptr)
        m_label->setText(text);
}
