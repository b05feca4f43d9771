// The help window: F1 opens it from wherever the focus is, modal, of fixed size and with its
// German caption; Esc and its button close only it; its text and the README's "How to play"
// name every mouse action and every key.
#include "tests/app/window_harness.h"

#include "app/xhilfe.h"
#include "platform/listbox.h"
#include "tests/support/case_name.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Seen {
    bool opened = false;
    bool modal = false;
    bool fixedSize = false;
    QString caption;
    QSize size;
};

// Presses `key` on `target` and, inside the modal loop it opens, records the help window and
// closes it with `close`.
Seen pressAndLook(QWidget* target, Qt::Key key, const std::function<void(Thilfe&)>& close)
{
    Seen seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        Thilfe* w = hilfe;
        if (w == nullptr || !w->isVisible())
            return;
        poll.stop();
        seen.opened = true;
        seen.modal = QApplication::activeModalWidget() == w;
        seen.fixedSize = w->minimumSize() == w->maximumSize();
        seen.caption = w->windowTitle();
        seen.size = w->size();
        close(*w);
    });
    poll.start();
    QTest::keyClick(target, key);
    poll.stop();
    // A window manager gives the activation back to the main window; the offscreen platform
    // needs asking.
    QWidget* main = target->window();
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    return seen;
}

void escape(Thilfe& w)
{
    QTest::keyClick(&w, Qt::Key_Escape);
}

QString plainHelpText()
{
    QTextDocument document;
    document.setHtml(HelpText());
    return document.toPlainText();
}

QString howToPlay()
{
    QFile file(QStringLiteral(PENTOMINO_README));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype start = readme.indexOf("## How to play");
    const qsizetype end = readme.indexOf("\n## ", start + 1);
    // One line, as a sentence wraps in the README wherever it likes.
    return readme.mid(start, end - start).simplified();
}

} // namespace

class HelpWindow : public StartedWindowTest {};

TEST_F(HelpWindow, FOneOpensItModalWithItsCaptionFromEveryFocus)
{
    for (QWidget* focus : std::initializer_list<QWidget*>{window->LB1, window->Button1, window->d3}) {
        ASSERT_TRUE(FocusOn(focus));
        const double start = window->state().StartTime;
        const Seen seen = pressAndLook(focus, Qt::Key_F1, escape);
        ASSERT_TRUE(seen.opened);
        EXPECT_TRUE(seen.modal);
        EXPECT_TRUE(seen.fixedSize) << "the window cannot be resized";
        EXPECT_EQ(seen.caption, QString::fromUtf8("Pentomino-Hilfe"));
        EXPECT_EQ(window->state().StartTime, start) << "help costs nothing";
        EXPECT_EQ(window->LB1->itemIndex(), 0);
    }
    EXPECT_TRUE(log.texts().isEmpty());
}

TEST_F(HelpWindow, FitsOnTheSmallestScreenTheMainWindowFitsOn)
{
    const Seen seen = pressAndLook(window->LB1, Qt::Key_F1, escape);
    ASSERT_TRUE(seen.opened);
    EXPECT_LE(seen.size.width(), window->width());
    EXPECT_LE(seen.size.height(), window->height());
}

TEST_F(HelpWindow, EscAndItsButtonCloseOnlyIt)
{
    const std::pair<const char*, std::function<void(Thilfe&)>> ways[] = {
        {"Esc", escape},
        {"Schließen", [](Thilfe& w) { QTest::mouseClick(w.Button1, Qt::LeftButton); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(pressAndLook(window->LB1, Qt::Key_F1, close).opened);
        QTest::qWait(10);
        EXPECT_EQ(hilfe, nullptr) << "the window is released after it closed";
        EXPECT_TRUE(window->isVisible()) << "the program goes on";
        EXPECT_TRUE(window->isEnabled());
    }
}

namespace {

// Each thing the player can do, as the help window names it and as the README does.
struct Named {
    const char* name;
    const char* german;
    const char* english;
};

const Named kNamed[] = {
    {"left drag", "Linke Maustaste ziehen", "left mouse button"},
    {"right click", "Rechte Maustaste", "right click"},
    {"Ctrl right click", "Strg + rechte Maustaste", "with Ctrl held mirrors"},
    {"wheel away", "Mausrad nach vorn", "away from you clockwise"},
    {"wheel towards", "Mausrad nach hinten", "towards you counter-clockwise"},
    {"list keys", "Pfeiltasten, Bild auf/ab, Pos1, Ende, Anfangsbuchstabe",
     "arrow keys, Page Up/Down, Home, End"},
    {"reset button", "„Zurücksetzen“", "\"Zurücksetzen\""},
    {"Enter", "Eingabetaste", "Enter"},
    {"undo", "Strg+Z", "Ctrl+Z"},
    {"redo", "Strg+Umschalt+Z, Strg+Y", "Ctrl+Shift+Z or Ctrl+Y"},
    {"hint", "Strg+H", "Ctrl+H"},
    {"status line", "Strg+L", "Ctrl+L"},
    {"help", "F1", "F1"},
    {"records", "F2", "F2"},
    {"Esc", "Esc", "Esc"},
    {"solution picture", "„Lösung anzeigen“", "\"Lösung anzeigen\""},
    {"price of the picture", "um eine Minute", "one minute"},
    {"price of a hint", "30 Sekunden", "30 seconds"},
    {"without help", "„ohne Hilfe“", "\"ohne Hilfe\""},
};

class HelpNames : public ::testing::TestWithParam<Named> {};

TEST_P(HelpNames, TheHelpWindowAndTheReadmeBothNameIt)
{
    EXPECT_TRUE(plainHelpText().contains(QString::fromUtf8(GetParam().german)))
        << "help window: " << GetParam().german;
    EXPECT_TRUE(howToPlay().contains(QString::fromUtf8(GetParam().english)))
        << "README's How to play: " << GetParam().english;
}

INSTANTIATE_TEST_SUITE_P(Everything, HelpNames, ::testing::ValuesIn(kNamed), NameOfCase());

} // namespace
