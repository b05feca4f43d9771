// The default error report and the program's messages: what the user sees when a handler fails,
// that the program goes on afterwards, and that a failing timer cannot stack reports.
#include "platform/application.h"
#include "platform/core/cp1252.h"
#include "platform/core/exceptions.h"
#include "platform/messages.h"
#include "platform/timer.h"
#include "tests/support/case_name.h"
#include "tests/support/messagebox_recorder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One message and the text errorReportText has to make of it; name only labels the case.
struct ReportTextCase {
    const char* name;
    std::string message;
    std::string shown;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const ReportTextCase& c, std::ostream* out)
{
    *out << c.name;
}

// The rows pin one rule: a full stop is added when the last character sorts after '.', which is
// 0x2E. So '!' (0x21), ')' (0x29) and '-' (0x2D) get none, while '/' (0x2F), digits and letters
// do. The byte 0xE4 counts as 228; read as a signed char it would be -28 and lose its full stop.
const ReportTextCase ReportTextCases[] = {
    {"letter gets a full stop", "error", "error."},
    {"full stop kept", "ends.", "ends."},
    {"exclamation mark sorts before the full stop", "ends!", "ends!"},
    {"closing parenthesis sorts before the full stop", "List index out of bounds (3)",
     "List index out of bounds (3)"},
    {"minus sorts before the full stop", "ends -", "ends -"},
    {"slash sorts after the full stop", "ends /", "ends /."},
    {"digit", "value 5", "value 5."},
    {"resource message", "Resource y999 not found", "Resource y999 not found."},
    {"high byte compares unsigned", "Fehler \xE4", "Fehler \xE4."},
    {"empty message stays empty", "", ""},
};

class ErrorReportTextTest : public testing::TestWithParam<ReportTextCase> {};

TEST_P(ErrorReportTextTest, FullStopWhereDue)
{
    EXPECT_EQ(errorReportText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorReportTextTest, testing::ValuesIn(ReportTextCases), NameOfCase());

TEST(Guarded, ExceptionReachesTheErrorReportAndTheProgramGoesOn)
{
    // Has to exist before the failing handler runs, since the boxes are recorded as they are
    // opened.
    MessageBoxRecorder recorder;
    bool after = false;
    guarded([] { throw EResNotFound("y999"); });
    // Reached only if guarded keeps the exception to itself; one that escaped would end the test
    // here.
    after = true;
    ASSERT_EQ(recorder.boxes().size(), 1u);
    const RecordedMessageBox& box = recorder.boxes()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Pentomino"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, QStringLiteral("Resource y999 not found."));
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(after);

    // A second failure after the first box has closed must open a box again, so the state that
    // holds back nested reports has to be cleared by then.
    guarded([] { throw EDecompressionError(); });
    ASSERT_EQ(recorder.texts().size(), 2u);
    EXPECT_EQ(recorder.texts()[1], QStringLiteral("error."));
}

TEST(Guarded, TextIsShownFromWindows1252)
{
    MessageBoxRecorder recorder;
    guarded([] {
        // The literal is split because a hex escape takes in as many hex digits as follow: "\xDFe"
        // would be read as one escape, not as the byte 0xDF and an e.
        throw Exception("Gr\xF6\xDF"
                        "e");
    });
    EXPECT_EQ(recorder.texts(), std::vector<QString>{QString::fromUtf8("Größe.")});
}

TEST(Guarded, AnythingThrownIsReported)
{
    MessageBoxRecorder recorder;
    // An int carries no text to show, so for this box only the icon and a non-empty text are
    // checked.
    guarded([] { throw 42; });
    // A standard exception outside the program's own Exception class is reported with its what()
    // text, and gets the full stop too.
    guarded([] { throw std::runtime_error("standard"); });
    ASSERT_EQ(recorder.boxes().size(), 2u);
    EXPECT_EQ(recorder.boxes()[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(recorder.boxes()[0].text.isEmpty());
    EXPECT_EQ(recorder.boxes()[1].text, QStringLiteral("standard."));
}

TEST(Guarded, HandlerThatSucceedsShowsNothing)
{
    MessageBoxRecorder recorder;
    int calls = 0;
    guarded([&] { ++calls; });
    // A null handler counts as one that succeeded: nothing is called and nothing reported.
    guarded(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(recorder.boxes().empty());
}

TEST(Guarded, WrappedHandlerIsGuardedOnEveryCall)
{
    MessageBoxRecorder recorder;
    // guard wraps the handler in a callable that takes the same argument. 1 passes quietly, 2 and
    // 3 each give a report, so one failure does not switch the handler off.
    const auto handler = guard(std::function<void(int)>([](int n) {
        if (n > 1)
            throw Exception("too big " + std::to_string(n));
    }));
    handler(1);
    handler(2);
    handler(3);
    EXPECT_EQ(recorder.texts(), (std::vector<QString>{"too big 2.", "too big 3."}));
}

TEST(ShowException, ReportAskedForWhileOneIsOpenGoesToStderr)
{
    int boxes = 0;
    MessageBoxRecorder recorder; // restores the observer below at the end
    // Replaces the recorder's observer, so this one has to close the box itself. It raises the
    // second failure while the first box is still open, which is the situation under test.
    setMessageBoxObserver([&](QMessageBox& box) {
        ++boxes;
        guarded([] { throw Exception("again"); });
        box.done(0);
    });
    testing::internal::CaptureStderr();
    guarded([] { throw Exception("first"); });
    const std::string written = testing::internal::GetCapturedStderr();
    // A nested box would have called the observer again and made this 2.
    EXPECT_EQ(boxes, 1);
    EXPECT_NE(written.find("Pentomino: again."), std::string::npos) << written;
    // The first report went to its box, so it must not be written to stderr as well.
    EXPECT_EQ(written.find("first"), std::string::npos) << written;
}

TEST(ShowException, FailingTimerInsideTheReportsOwnLoopDoesNotStackBoxes)
{
    // The report really runs its modal loop, and a repeating timer keeps ticking and failing
    // inside it; on its fourth failure it stops and closes the report.
    QMessageBox* open = nullptr;
    int boxes = 0;
    MessageBoxRecorder recorder;
    setMessageBoxObserver([&](QMessageBox& box) {
        ++boxes;
        open = &box;
        // With the box as its context object, this call is dropped if the box is destroyed
        // earlier, so the reference to it cannot be used after its end.
        QTimer::singleShot(5000, &box, [&box] { box.done(0); }); // never wait for ever
    });
    Timer timer;
    timer.setInterval(1);
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        if (ticks == 4) {
            // The timer is stopped before the box is closed, so no fifth tick can follow. The
            // handler still throws afterwards, and that fourth failure also has to reach stderr.
            timer.setEnabled(false);
            open->done(0);
        }
        throw Exception("tick " + std::to_string(ticks));
    };
    // Started before the report is opened, but its ticks wait for an event loop. The first one
    // therefore comes in the box's modal loop, when the observer has already set open.
    timer.setEnabled(true);
    testing::internal::CaptureStderr();
    guarded([] { throw Exception("first"); });
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(recorder.texts(), std::vector<QString>{}); // the recorder's observer was replaced
    for (const char* tick : {"tick 1.", "tick 2.", "tick 3.", "tick 4."})
        EXPECT_NE(written.find(tick), std::string::npos) << written;
}

// The exception leaves an event handler that no guarded call surrounds. sendEvent delivers through
// the application object's notify, which has to catch and report it.
TEST(Application, NotifyIsTheLastSafetyNet)
{
    class Throwing : public QObject {
    public:
        bool event(QEvent* e) override
        {
            // Only the event sent below throws; others take the normal path through QObject.
            if (e->type() == QEvent::User)
                throw Exception("escaped");
            return QObject::event(e);
        }
    };
    MessageBoxRecorder recorder;
    Throwing object;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&object, &event);
    EXPECT_EQ(recorder.texts(), std::vector<QString>{"escaped."});
}

TEST(ShowMessage, CaptionNoIconOneOkAndTextFromWindows1252)
{
    MessageBoxRecorder recorder;
    showMessage("Gratulation. Die L\xF6sung ist richtig");
    ASSERT_EQ(recorder.boxes().size(), 1u);
    const RecordedMessageBox& box = recorder.boxes()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Pentomino"));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    // Unlike an error report, a message is shown without an added full stop, though it ends in a
    // letter.
    EXPECT_EQ(box.text, QString::fromUtf8("Gratulation. Die Lösung ist richtig"));
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(ShowMessage, StandsInTheMiddleOfThePrimaryScreen)
{
    QPoint centre;
    QString caption;
    MessageBoxRecorder recorder;
    setMessageBoxObserver([&](QMessageBox& box) {
        // Looked at once the box is on the screen, inside its own modal loop.
        QTimer::singleShot(0, &box, [&] {
            centre = box.frameGeometry().center();
            caption = box.windowTitle();
            // The click ends the modal loop, so showMessage returns only after centre and caption
            // have been filled in.
            box.button(QMessageBox::Ok)->click();
        });
    });
    showMessage("Fehler: 59 Felder");
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_EQ(caption, QStringLiteral("Pentomino"));
    // QRect::center works in whole pixels, so the two centres may differ by rounding; up to two
    // pixels, x and y added, are accepted.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2) << centre.x() << "," << centre.y();
}

TEST(ApplicationTitle, IsTheEightBitTitleShownAsUnicode)
{
    setApplicationTitle("Pentomino-L\xF6sung");
    EXPECT_EQ(applicationTitle(), QString::fromUtf8("Pentomino-Lösung"));
    EXPECT_EQ(QCoreApplication::applicationName(), QString::fromUtf8("Pentomino-Lösung"));
    // The title belongs to the whole program and other tests expect the caption "Pentomino", so it
    // is set back here.
    setApplicationTitle("Pentomino");
    EXPECT_EQ(applicationTitle(), QStringLiteral("Pentomino"));
}

} // namespace
