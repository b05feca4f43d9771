// Test support for the main window: a started window on the offscreen platform (optionally with
// texts of the test's own), a log of the message boxes the program opens (each is closed at once
// with OK), and a clock the test sets by hand.
#pragma once

#include "app/pentomino.h"
#include "platform/core/stringlist.h"
#include "tests/support/messagebox_recorder.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable failures for Qt strings.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

// The message boxes the program opened while it lives (each closed at once with OK); clear()
// starts the record afresh.
class MessageLog {
public:
    MessageLog() : m_recorder(std::make_unique<MessageBoxRecorder>()) {}

    const std::vector<RecordedMessageBox>& messages() const { return m_recorder->boxes(); }
    QStringList texts() const;
    void clear();

private:
    std::unique_ptr<MessageBoxRecorder> m_recorder;
};

// nowDays() gives `now` until the clock goes; tick() moves it on.
class ManualClock {
public:
    explicit ManualClock(double now = 0.25);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    double now() const { return m_now; }
    void set(double now) { m_now = now; }
    int reads() const { return m_reads; }

private:
    double m_now;
    int m_reads = 0;
};

// The built-in piece set with a catalogue given as lines ("\t" for TAB).
Tpentoform::TextLoader LoaderWithCatalogue(std::vector<std::string> catalogue);

// Creates the main window (as the program's `pentoform`), shows it and waits until its first
// activation has run the start-up. Returns null, with a test failure, if it never activates.
std::unique_ptr<Tpentoform> StartWindow(const Tpentoform::TextLoader& loader = {});

// A fixture with the main window started on the built-in texts; `log` holds the message boxes
// shown after the start-up.
class StartedWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = StartWindow();
        ASSERT_NE(window, nullptr);
        log.clear();
    }
    void TearDown() override { window.reset(); }

    MessageLog log;
    std::unique_ptr<Tpentoform> window;
};

// Gives `widget` the keyboard focus and waits until it has it.
bool FocusOn(QWidget* widget);

// Text of the displayed list row `row` (what the user sees).
QString DisplayedRow(const Tpentoform& window, int row);

// Closes, and counts, every modal window other than a message box that opens while it lives
// (the solution window must not open where a test does not expect it).
class ModalWatch {
public:
    ModalWatch();
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;
    int opened() const { return m_opened; }

private:
    class Poller;
    Poller* m_poller;
    int m_opened = 0;
};

// Catalogue rows of a rectangle of `rows` x `width` cells.
std::vector<std::string> RectangleRows(int rows, int width);
