/*
 * Helpers that start the main window on texts of the test's choosing and observe it from outside.
 * StartWindow installs the loader before it shows the window, because the first activation runs
 * the start-up. ManualClock and ModalWatch act for their own lifetime: one replaces the time
 * source, the other polls for modal windows on a timer, which needs a running event loop.
 */
#include "window_harness.h"

#include "data/compressedtext.h"
#include "platform/application.h"
#include "platform/core/clock.h"
#include "platform/listbox.h"
#include "platform/messages.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& text : texts) {
        PrintTo(text, out);
        *out << ' ';
    }
    *out << '}';
}

void MessageLog::clear()
{
    m_recorder.reset(); // gives the observer back before the new record takes it
    m_recorder = std::make_unique<MessageBoxRecorder>();
}

QStringList MessageLog::texts() const
{
    QStringList result;
    for (const RecordedMessageBox& box : messages())
        result << box.text;
    return result;
}

ManualClock::ManualClock(double now) : m_now(now)
{
    // The lambda holds this object's address, so the clock must stay where it was built. Each call
    // counts as one read.
    setTimeSource([this] {
        ++m_reads;
        return m_now;
    });
}

ManualClock::~ManualClock()
{
    // Takes back the function that points at this object before the object goes.
    setTimeSource({});
}

Tpentoform::TextLoader LoaderWithCatalogue(std::vector<std::string> catalogue)
{
    return [catalogue = std::move(catalogue)](StringList& list, const std::string& name) {
        // Only the catalogue is replaced; any other name still loads the built-in text.
        if (name != "pentx") {
            LoadCompressedText(list, name);
            return;
        }
        list.clear();
        for (const std::string& line : catalogue)
            list.add(line);
    };
}

std::unique_ptr<Tpentoform> StartWindow(const Tpentoform::TextLoader& loader)
{
    setApplicationTitle("Pentomino");
    auto window = std::make_unique<Tpentoform>();
    if (loader)
        window->setTextLoader(loader);
    pentoform = window.get();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) {
        ADD_FAILURE() << "the main window was never activated";
        return nullptr;
    }
    return window;
}

bool FocusOn(QWidget* widget)
{
    widget->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([widget] { return widget->hasFocus(); });
}

QString DisplayedRow(const Tpentoform& window, int row)
{
    const QListWidgetItem* item = window.LB1->item(row);
    return item == nullptr ? QString() : item->data(Qt::DisplayRole).toString();
}

class ModalWatch::Poller : public QObject {
public:
    explicit Poller(int& opened) : m_opened(opened) { m_timer = startTimer(5); }

protected:
    void timerEvent(QTimerEvent*) override
    {
        QWidget* modal = QApplication::activeModalWidget();
        // Message boxes are left alone, since MessageLog answers for them.
        if (modal != nullptr && qobject_cast<QMessageBox*>(modal) == nullptr) {
            ++m_opened;
            modal->close();
        }
    }

private:
    int& m_opened;
    int m_timer = 0;
};

// m_poller is declared before m_opened, so Poller's constructor may bind the reference but must
// not count yet: the counter gets its 0 afterwards.
ModalWatch::ModalWatch() : m_poller(new Poller(m_opened)) {}

ModalWatch::~ModalWatch()
{
    delete m_poller;
}

std::vector<std::string> RectangleRows(int rows, int width)
{
    return std::vector<std::string>(size_t(rows), std::string(size_t(width), '#'));
}
