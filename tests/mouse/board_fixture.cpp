/*
 * Runs the main window under a clock set by hand, sends mouse events straight to its board and
 * reads the result back from the displayed pixels. SetUp() puts the clock, the message recorder
 * and the German locale in place before the window starts, and TearDown() takes them away after
 * the window is gone. Press, release and move share one record of the buttons held, which goes
 * into the events they send. Waiting runs the event loop, and that is when the timer ticks.
 */
#include "board_fixture.h"

#include "platform/application.h"
#include "platform/core/clock.h"
#include "platform/paintbox.h"
#include "platform/timer.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>

BoardCells PlacedCells(const CellSet& outlineCells, int x, int y)
{
    // Vertex (vx, vy) lies at pixel (28 x + 28 (vx + 1), 28 y - 28 vy): the cell from (cx, cy)
    // to (cx + 1, cy + 1) fills board column x + cx + 1 and board row y - cy - 1.
    BoardCells cells;
    for (const Cell& c : outlineCells)
        cells.insert({x + c.x + 1, y - c.y - 1});
    return cells;
}

// A cell is named by its lower left corner, hence the extra -1: the square from (0, 0) to (1, 1)
// turns into the one from (0, -1) to (1, 0). Four turns give the cells back unchanged.
CellSet TurnedOnScreen(const CellSet& cells)
{
    CellSet out;
    for (const Cell& c : cells)
        out.insert({c.y, -c.x - 1});
    return out;
}

// The same -1 as for a turn: column 0 becomes -1 and column 2 becomes -3. Flipping twice restores
// the cells.
CellSet MirroredOnScreen(const CellSet& cells)
{
    CellSet out;
    for (const Cell& c : cells)
        out.insert({-c.x - 1, c.y});
    return out;
}

void BoardTest::SetUp()
{
    // The count of reads is what waitForTicks() and clockReads() go by.
    setTimeSource([this] {
        ++m_reads;
        return m_now;
    });
    m_recorder = std::make_unique<MessageBoxRecorder>();
    m_savedLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    startWindow();
}

void BoardTest::TearDown()
{
    // Leave no button down for the next test's events.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (m_held & b)
            release(b, {1, 1});
    // Cleared before the window is destroyed, so the global never points at a dead window. A
    // pointer to some other window is left alone.
    if (pentoform == m_window.get())
        pentoform = nullptr;
    m_window.reset();
    m_recorder.reset();
    // The time source holds a pointer to this fixture, so it has to be dropped before the fixture
    // goes.
    setTimeSource({});
    QLocale::setDefault(m_savedLocale);
}

void BoardTest::startWindow(const Tpentoform::TextLoader& loader)
{
    // A second start replaces the first window. The clock, its count of reads and the recorded
    // boxes carry on.
    if (m_window) {
        if (pentoform == m_window.get())
            pentoform = nullptr;
        m_window.reset();
    }
    setApplicationTitle("Pentomino");
    m_window = std::make_unique<Tpentoform>();
    // Set before show(), because the activation that follows reads the texts. An empty loader
    // leaves the window's own in place.
    if (loader)
        m_window->setTextLoader(loader);
    pentoform = m_window.get();
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get())) << "the main window was never activated";
    ASSERT_EQ(state().CellSize, CellPixels);
    // Ticks every 10 ms instead of 500: the clock's answers do not depend on the period, and
    // the tests need not wait half a second for each.
    m_window->Timer1->setInterval(10);
}

PaintBox& BoardTest::board()
{
    return *m_window->PB1;
}

namespace {

QMouseEvent mouseEvent(QEvent::Type type, QWidget& widget, QPoint at, Qt::MouseButton button,
                       Qt::MouseButtons held, Qt::KeyboardModifiers keys)
{
    return QMouseEvent(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, keys);
}

} // namespace

void BoardTest::press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys)
{
    // Recorded before the event is built, since a press reports its own button among those held.
    m_held |= button;
    auto event = mouseEvent(QEvent::MouseButtonPress, board(), at, button, m_held, keys);
    QApplication::sendEvent(&board(), &event);
}

void BoardTest::release(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys)
{
    // Taken out first, since a release no longer reports its button as held. sendEvent() delivers
    // at once, so the board has reacted when this returns.
    m_held &= ~Qt::MouseButtons(button);
    auto event = mouseEvent(QEvent::MouseButtonRelease, board(), at, button, m_held, keys);
    QApplication::sendEvent(&board(), &event);
}

void BoardTest::click(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys)
{
    press(button, at, keys);
    release(button, at, keys);
}

// Stands in for the second press, so a release has to follow it.
void BoardTest::secondPressOfDoubleClick(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys)
{
    m_held |= button;
    auto event = mouseEvent(QEvent::MouseButtonDblClick, board(), at, button, m_held, keys);
    QApplication::sendEvent(&board(), &event);
}

void BoardTest::move(QPoint to)
{
    auto event = mouseEvent(QEvent::MouseMove, board(), to, Qt::NoButton, m_held, {});
    QApplication::sendEvent(&board(), &event);
}

void BoardTest::drag(QPoint from, QPoint to, int steps)
{
    press(Qt::LeftButton, from);
    // The last step lands exactly on `to`: an offset of 84 pixels in 4 steps gives 21, 42, 63 and
    // 84. With no steps the drag is a plain click whose release lies elsewhere.
    for (int i = 1; i <= steps; ++i)
        move(from + (to - from) * i / steps);
    release(Qt::LeftButton, to);
}

TColor BoardTest::pixel(QPoint at) const
{
    return m_window->PB1->pixel(at.x(), at.y());
}

QImage BoardTest::displayed() const
{
    return m_window->PB1->displayed();
}

// Samples one pixel per cell, its centre. A cell of the piece that lies under another piece shows
// the other colour and is left out.
BoardCells BoardTest::displayedCells(TColor colour) const
{
    BoardCells cells;
    const PaintBox& box = *m_window->PB1;
    for (int row = 0; row * CellPixels < box.height(); ++row)
        for (int col = 0; col * CellPixels < box.width(); ++col) {
            const QPoint c = cellCentre(col, row);
            if (box.pixel(c.x(), c.y()) == colour)
                cells.insert({col, row});
        }
    return cells;
}

BoardCells BoardTest::onScreen(const BoardCells& cells) const
{
    BoardCells inside;
    const QRect box = m_window->PB1->rect();
    for (const Cell& c : cells)
        if (box.contains(cellCentre(c.x, c.y)))
            inside.insert(c);
    return inside;
}

// A cell is preferred when the 13 x 13 pixels about its centre all show the colour, which keeps
// the point clear of edges and overlapping pieces. Failing that, the first cell with the right
// centre is taken.
std::optional<QPoint> BoardTest::visiblePointOf(int piece) const
{
    const TColor colour = state().Pieces[size_t(piece)].Color;
    std::optional<QPoint> any;
    for (const Cell& c : displayedCells(colour)) {
        const QPoint centre = cellCentre(c.x, c.y);
        bool whole = true;
        for (int dy = -6; dy <= 6 && whole; ++dy)
            for (int dx = -6; dx <= 6 && whole; ++dx)
                whole = pixel(centre + QPoint(dx, dy)) == colour;
        if (whole)
            return centre;
        if (!any)
            any = centre;
    }
    return any;
}

CellSet BoardTest::outlineCells(int piece) const
{
    return OutlineCells(OutlineOf(state().Pieces[size_t(piece)]));
}

// The casts drop fractions, so the result holds for a piece at a whole position, not in mid-drag.
BoardCells BoardTest::placedNow(int piece) const
{
    const TPiece& p = state().Pieces[size_t(piece)];
    return PlacedCells(outlineCells(piece), int(p.X), int(p.Y));
}

bool BoardTest::waitFor(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

// Ticks are counted through clock reads, so any other read counts as well. With the timer stopped
// this gives up after the default wait and returns false.
bool BoardTest::waitForTicks(int count)
{
    const int target = m_reads + count;
    return waitFor([&] { return m_reads >= target; });
}

QString BoardTest::congratulationText()
{
    return QString::fromUtf8("Gratulation. Die L\u00f6sung ist richtig");
}

// Picks boxes by their text, so the size of the result tells how often success was announced.
std::vector<QString> BoardTest::congratulations() const
{
    std::vector<QString> found;
    for (const RecordedMessageBox& box : m_recorder->boxes())
        if (box.text == congratulationText())
            found.push_back(box.text);
    return found;
}

std::vector<RecordedMessageBox> BoardTest::errorReports() const
{
    std::vector<RecordedMessageBox> found;
    for (const RecordedMessageBox& box : m_recorder->boxes())
        if (box.icon == QMessageBox::Critical)
            found.push_back(box);
    return found;
}
