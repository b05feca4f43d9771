// The main window started as the program starts it, on the offscreen platform, with a clock the
// test sets by hand and every message box recorded and closed; and what a player does and sees
// on its board: real mouse events on PB1, the cells the screen shows in a piece's colour.
#pragma once

#include "app/pentomino.h"
#include "platform/core/bitmap.h"
#include "tests/play/outline_picture.h"
#include "tests/support/messagebox_recorder.h"

#include <QLocale>
#include <QPoint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PaintBox;

constexpr int CellPixels = 28; // CellSize with the designed layout
constexpr double SecondInDays = 1.0 / 86400.0;

// What a screen cell shows: board cell (col, row), col to the right, row downwards.
using BoardCells = CellSet;

// The board cells an outline's cells cover with the piece at whole position (x, y).
BoardCells PlacedCells(const CellSet& outlineCells, int x, int y);
// A quarter turn clockwise and a left-right flip as the player sees them, on outline cells
// (y up): the cell right of the origin's column goes below it, and so on.
CellSet TurnedOnScreen(const CellSet& cells);
CellSet MirroredOnScreen(const CellSet& cells);

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the window (again, if the test wants texts of its own; call before anything else).
    void startWindow(const Tpentoform::TextLoader& loader = {});

    Tpentoform& window() { return *m_window; }
    PlayState& state() { return m_window->state(); }
    PaintBox& board();

    // Mouse on PB1. Buttons held are tracked across calls, so a press while another button is
    // down carries both in the event, as the window system reports them.
    void press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {});
    void release(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {});
    void click(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {});
    // The second press of a double click (the first click must have come just before).
    void secondPressOfDoubleClick(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {});
    void move(QPoint to);
    // Left press at `from`, moves in `steps` steps, release at `to`.
    void drag(QPoint from, QPoint to, int steps = 4);

    // What the board shows now.
    TColor pixel(QPoint at) const;
    QImage displayed() const;
    BoardCells displayedCells(TColor colour) const;
    BoardCells displayedCellsOf(int piece) const
    {
        return displayedCells(state().Pieces[size_t(piece)].Color);
    }
    // The centre of a cell showing the piece's colour, preferring one whose whole middle shows
    // it; nullopt when none is visible.
    std::optional<QPoint> visiblePointOf(int piece) const;
    // Those of `cells` whose centre lies inside the paint box, where displayedCells can see them.
    BoardCells onScreen(const BoardCells& cells) const;
    // Centre of board cell (col, row).
    static QPoint cellCentre(int col, int row)
    {
        return {col * CellPixels + CellPixels / 2, row * CellPixels + CellPixels / 2};
    }

    // The piece's outline cells as the state holds them, and where they lie on the board.
    CellSet outlineCells(int piece) const;
    BoardCells placedNow(int piece) const;

    // Clock: nowDays() answers `now`; reads counts how often the program asked.
    void setNow(double days) { m_now = days; }
    double now() const { return m_now; }
    int clockReads() const { return m_reads; }
    // Lets the event loop run until `done` or `ms` milliseconds have passed.
    bool waitFor(const std::function<bool()>& done, int ms = 3000);
    // Runs at least `count` ticks of Timer1 (with a short interval, see SetUp).
    bool waitForTicks(int count);

    std::vector<QString> congratulations() const;
    std::vector<RecordedMessageBox> errorReports() const;

    static QString congratulationText();

    std::unique_ptr<MessageBoxRecorder> m_recorder;

private:
    const PlayState& state() const { return m_window->state(); }

    std::unique_ptr<Tpentoform> m_window;
    double m_now = 0.25;
    int m_reads = 0;
    Qt::MouseButtons m_held;
    QLocale m_savedLocale;
};
