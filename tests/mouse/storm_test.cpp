// Robustness: a seeded storm of random mouse presses, moves, releases, double clicks and wheel
// turns (every button, every modifier set, inside and outside the board) mixed with set-ups by
// Enter, the reset button and list changes, undo and redo, and the help window, on the real
// window. After every event the paint order is a
// permutation, every piece is still a pentomino on the grid's lattice, and no error was shown.
#include "board_fixture.h"

#include "data/catalogue.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "platform/settings.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <sstream>

namespace {

// The defaults keep CI deterministic; PENTOMINO_STORM_SEED and PENTOMINO_STORM_EVENTS choose
// another storm, and a failure names the seed that repeats it.
constexpr unsigned long long DefaultEvents = 21000; // and more mouse events: a double click is three
constexpr unsigned long long DefaultSeed = 20240603;

// The whole number in the environment variable, the fallback where it is not set, nothing where
// it holds anything else.
std::optional<unsigned long long> stormSetting(const char* name, unsigned long long fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == 0)
        return fallback;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != 0 || *text == '-')
        return std::nullopt;
    return value;
}

const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

const char* buttonName(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? "left" : b == Qt::RightButton ? "right" : "middle";
}

// Checks the state after an event; the cells of an outline are counted again only when the
// outline changed, which keeps the storm quick.
class Invariants {
public:
    explicit Invariants(const PlayState& start)
    {
        for (int k = 1; k <= 12; ++k) {
            m_vertexCounts[size_t(k)] = start.Pieces[size_t(k)].VertexCount;
            m_checked[size_t(k)] = start.Pieces[size_t(k)].Vertices;
        }
    }

    // Empty when the state is whole, else what is wrong.
    std::string broken(const PlayState& state)
    {
        std::array<int, 13> seen{};
        for (int s = 1; s <= 12; ++s) {
            const int32_t k = state.DrawOrder[size_t(s)];
            if (k < 1 || k > 12)
                return "DrawOrder slot " + std::to_string(s) + " holds " + std::to_string(k);
            if (++seen[size_t(k)] > 1)
                return "piece " + std::to_string(k) + " twice in DrawOrder";
        }
        for (size_t s = 13; s < state.DrawOrder.size(); ++s)
            if (state.DrawOrder[s] != 0 || state.DrawOrder[0] != 0)
                return "an unused DrawOrder slot was written";
        for (int k = 1; k <= 12; ++k) {
            const TPiece& p = state.Pieces[size_t(k)];
            const std::string piece = "piece " + std::to_string(k);
            if (p.VertexCount != m_vertexCounts[size_t(k)])
                return piece + " has " + std::to_string(p.VertexCount) + " vertices";
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                return piece + " has no finite position";
            if (p.Vertices == m_checked[size_t(k)])
                continue;
            const auto outline = OutlineOf(p);
            const long long area = TwiceArea(outline);
            if (area != 10 && area != -10)
                return piece + " has twice the area " + std::to_string(area);
            if (!RectilinearOutline(outline) || OutlineCells(outline).size() != 5)
                return piece + " is no longer five whole cells";
            m_checked[size_t(k)] = p.Vertices;
        }
        if (state.SelectedPiece < 0 || state.SelectedPiece > 12)
            return "SelectedPiece " + std::to_string(state.SelectedPiece);
        return {};
    }

private:
    std::array<int32_t, 13> m_vertexCounts{};
    std::array<std::array<TPoint32, 41>, 13> m_checked{};
};

} // namespace

class StormOnBoard : public BoardTest {
protected:
    std::mt19937 m_rng; // seeded by the test

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }

    // Mostly on pieces (where the interesting things happen), else anywhere on the board, else
    // outside it, as a captured pointer reports.
    QPoint somewhere()
    {
        const int pick = uniform(1, 100);
        if (pick <= 50) {
            const int k = uniform(1, 12);
            const TPiece& p = state().Pieces[size_t(k)];
            const CellSet cells = OutlineCells(OutlineOf(p));
            auto it = cells.begin();
            std::advance(it, uniform(0, int(cells.size()) - 1));
            const int ox = int(std::nearbyint(CellPixels * p.X));
            const int oy = int(std::nearbyint(CellPixels * p.Y));
            return {ox + CellPixels * (it->x + 1) + uniform(1, CellPixels - 1),
                    oy - CellPixels * it->y - uniform(1, CellPixels - 1)};
        }
        if (pick <= 85)
            return {uniform(0, board().width() - 1), uniform(0, board().height() - 1)};
        return {uniform(-400, 1400), uniform(-400, 1000)};
    }

    Qt::KeyboardModifiers someKeys()
    {
        Qt::KeyboardModifiers keys;
        if (chance(50))
            keys |= Qt::ControlModifier;
        if (chance(30))
            keys |= Qt::ShiftModifier;
        if (chance(30))
            keys |= Qt::AltModifier;
        if (chance(5))
            keys |= Qt::MetaModifier;
        return keys;
    }

    // One random event; returns what it was.
    std::string oneEvent()
    {
        std::ostringstream what;
        const int kind = uniform(1, 1060);
        const Qt::MouseButton button = Buttons[uniform(0, 2)];
        if (kind <= 300) {
            const QPoint at = somewhere();
            const auto keys = someKeys();
            press(button, at, keys);
            what << "press " << buttonName(button) << " keys " << keys.toInt() << " at " << at.x() << ","
                 << at.y();
        } else if (kind <= 600) {
            const QPoint at = somewhere();
            release(button, at, someKeys());
            what << "release " << buttonName(button) << " at " << at.x() << "," << at.y();
        } else if (kind <= 940) {
            const QPoint at = chance(70) ? m_last + QPoint(uniform(-40, 40), uniform(-40, 40)) : somewhere();
            move(at);
            m_last = at;
            what << "move to " << at.x() << "," << at.y();
        } else if (kind <= 980) {
            const QPoint at = somewhere();
            const auto keys = someKeys();
            click(button, at, keys);
            secondPressOfDoubleClick(button, at, keys);
            what << "double click " << buttonName(button) << " keys " << keys.toInt() << " at " << at.x()
                 << "," << at.y();
        } else if (kind <= 988) {
            QTest::keyClick(window().LB1, Qt::Key_Return);
            what << "Enter";
        } else if (kind <= 992 && hasPlayableNeighbour()) {
            // A step with the arrow keys, to a neighbour that has a figure section.
            const int now = window().LB1->itemIndex();
            const bool down = m_playable.count(now + 1) && (!m_playable.count(now - 1) || chance(60));
            QTest::keyClick(window().LB1, down ? Qt::Key_Down : Qt::Key_Up);
            what << "list key " << (down ? "down" : "up") << " from " << now << " to "
                 << window().LB1->itemIndex();
        } else if (kind <= 996) {
            // A click on an entry that has a figure section, scrolled into view first.
            auto it = m_playable.begin();
            std::advance(it, uniform(0, int(m_playable.size()) - 1));
            QListWidgetItem* item = window().LB1->item(*it);
            window().LB1->scrollToItem(item);
            QTest::mouseClick(window().LB1->viewport(), Qt::LeftButton, {},
                              window().LB1->visualItemRect(item).center());
            what << "list click on " << *it << ", now " << window().LB1->itemIndex();
        } else if (kind == 997) {
            // A hint, or the status line on or off; their answers arrive between later events.
            const bool hint = chance(70);
            QTest::keyClick(window().LB1, hint ? Qt::Key_H : Qt::Key_L, Qt::ControlModifier);
            what << (hint ? "Ctrl+H" : "Ctrl+L");
        } else if (kind <= 1000) {
            QTest::mouseClick(window().Button1, Qt::LeftButton);
            what << "reset button";
        } else {
            what << wheelUndoRedoOrHelp(kind - 1000);
        }
        return what.str();
    }

    // 1..60: the wheel, undo (now and then a run of them, back through set-ups), both redo keys,
    // and F1 with the help window closed at once.
    std::string wheelUndoRedoOrHelp(int kind)
    {
        std::ostringstream what;
        if (kind <= 30) {
            static const int deltas[] = {120, -120, 240, -360, 15, -15, 40, -60, 119, 1};
            const int delta = deltas[uniform(0, 9)];
            const QPoint at = somewhere();
            const auto keys = someKeys();
            QWheelEvent event(QPointF(at), board().mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                              QGuiApplication::mouseButtons(), keys, Qt::NoScrollPhase, chance(10));
            QApplication::sendEvent(&board(), &event);
            what << "wheel " << delta << " keys " << keys.toInt() << " at " << at.x() << "," << at.y();
        } else if (kind <= 48) {
            const int times = kind <= 44 ? 1 : uniform(2, 25);
            for (int i = 0; i < times; ++i)
                QTest::keyClick(window().LB1, Qt::Key_Z, Qt::ControlModifier);
            what << "Ctrl+Z x" << times;
        } else if (kind <= 53) {
            QTest::keyClick(window().LB1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            what << "Ctrl+Shift+Z";
        } else if (kind <= 59) {
            QTest::keyClick(window().LB1, Qt::Key_Y, Qt::ControlModifier);
            what << "Ctrl+Y";
        } else {
            QTimer closer;
            closer.setInterval(1);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal != nullptr && qobject_cast<QMessageBox*>(modal) == nullptr) {
                    modal->close();
                    ++m_helpWindows;
                }
            });
            closer.start();
            QTest::keyClick(window().LB1, Qt::Key_F1);
            closer.stop();
            // The offscreen platform gives the activation back only when asked; the window
            // shortcuts need it.
            window().activateWindow();
            QTest::qWaitForWindowActive(&window());
            what << "F1";
        }
        return what.str();
    }

    // List entries whose section the built-in catalogue holds; the set-up of an entry without
    // one reports an error, which is right but would end the storm.
    void findPlayableEntries()
    {
        const Strings& list = window().LB1->entries();
        const StringList& text = *window().figureText();
        for (int i = 0; i < list.count(); ++i)
            if (std::find(text.lines().begin(), text.lines().end(), "[" + figureName(list.get(i)))
                != text.lines().end())
                m_playable.insert(i);
    }

    bool hasPlayableNeighbour()
    {
        const int now = window().LB1->itemIndex();
        return m_playable.count(now - 1) || m_playable.count(now + 1);
    }

    QPoint m_last{400, 300};
    std::set<int> m_playable;
    int m_helpWindows = 0;
};

TEST_F(StormOnBoard, RandomEventsKeepPiecesAndPaintOrderWhole)
{
    const auto seed = stormSetting("PENTOMINO_STORM_SEED", DefaultSeed);
    const auto events = stormSetting("PENTOMINO_STORM_EVENTS", DefaultEvents);
    ASSERT_TRUE(seed && events && *seed <= 0xFFFFFFFFu)
        << "PENTOMINO_STORM_SEED takes a whole number below 2^32, PENTOMINO_STORM_EVENTS a whole number";
    m_rng.seed(std::mt19937::result_type(*seed));
    SCOPED_TRACE("storm of " + std::to_string(*events)
                 + " events, PENTOMINO_STORM_SEED=" + std::to_string(*seed));

    Invariants invariants(state());
    window().LB1->setFocus();
    findPlayableEntries();
    ASSERT_TRUE(m_playable.count(0));

    std::deque<std::string> recent;
    for (unsigned long long i = 0; i < *events; ++i) {
        recent.push_back(oneEvent());
        if (recent.size() > 8)
            recent.pop_front();
        // Now and then let queued paints and clock ticks run too.
        if (i % 64 == 0)
            QApplication::processEvents();

        const std::string broken = invariants.broken(state());
        if (!broken.empty() || m_recorder->boxes().size() != congratulations().size()) {
            std::string trail;
            for (const auto& e : recent)
                trail += "\n  " + e;
            FAIL() << "after event " << i << ": "
                   << (broken.empty() ? "a message \"" + m_recorder->boxes().back().text.toStdString() + "\""
                                      : broken)
                   << "; last events:" << trail;
        }
    }
    for (const RecordedMessageBox& box : m_recorder->boxes())
        EXPECT_EQ(box.text, congratulationText()) << "only a congratulation may have been shown";
    EXPECT_GT(m_helpWindows, 0) << "the storm opened the help window";
    EXPECT_GT(window().history().UndoCount() + window().history().RedoCount(), 0u);
    // Later tests of this run start with the status line off, as a new user does.
    openSettings()->remove(QStringLiteral("view/statusLine"));
}
