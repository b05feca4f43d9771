// The main window with undo and redo at hand: the keys as a player presses them, the wheel over
// the board, and what the board shows, kept for comparing before and after a step.
#pragma once

#include "tests/mouse/board_fixture.h"

#include "platform/listbox.h"
#include "platform/paintbox.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

// What a step may change, as the player sees it and as the state holds it.
struct BoardSeen {
    QImage image;
    std::array<int32_t, 26> order;
    std::vector<std::vector<TPoint32>> outlines; // pieces 1..12
    std::vector<std::pair<double, double>> places;

    bool operator==(const BoardSeen& other) const
    {
        return image == other.image && order == other.order && outlines == other.outlines
               && places == other.places;
    }
};

class UndoFixture : public BoardTest {
public:
    BoardSeen seen()
    {
        BoardSeen s{displayed(), state().DrawOrder, {}, {}};
        for (int k = 1; k <= 12; ++k) {
            const auto outline = OutlineOf(state().Pieces[size_t(k)]);
            s.outlines.emplace_back(outline.begin(), outline.end());
            s.places.emplace_back(state().Pieces[size_t(k)].X, state().Pieces[size_t(k)].Y);
        }
        return s;
    }

    // The keys go to the focused control, as the player's do; the hidden menu takes them first.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window().LB1, k, mods);
    }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { key(Qt::Key_Y, Qt::ControlModifier); }
    void redoWithShift() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    void wheel(QPoint at, int delta, Qt::MouseButtons held = {})
    {
        QWheelEvent event(QPointF(at), board().mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), held, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&board(), &event);
    }

    void clickListEntry(int row)
    {
        QListWidgetItem* item = window().LB1->item(row);
        window().LB1->scrollToItem(item);
        QTest::mouseClick(window().LB1->viewport(), Qt::LeftButton, {},
                          window().LB1->visualItemRect(item).center());
    }

    // A few moves so that a set-up visibly changes the board: piece 4 dropped elsewhere and
    // piece 9 turned.
    void playABit()
    {
        const QPoint four = *visiblePointOf(4);
        drag(four, four + QPoint(8 * CellPixels, -2 * CellPixels));
        click(Qt::RightButton, *visiblePointOf(9));
    }

    bool focusOn(QWidget* widget)
    {
        widget->setFocus();
        return QTest::qWaitFor([widget] { return widget->hasFocus(); });
    }

    size_t steps() { return window().history().UndoCount(); }

    // For the actions of case tables.
    using BoardTest::click;
    using BoardTest::drag;
    using BoardTest::move;
    using BoardTest::press;
    using BoardTest::release;
    using BoardTest::visiblePointOf;
    using BoardTest::window;
};
