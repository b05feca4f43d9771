// Hidden menu items: Enter and Esc act whichever control has the focus and never reach it;
// with Shift, Ctrl or Alt they match nothing and go to the focused control.
#include "platform/core/exceptions.h"
#include "platform/menu.h"
#include "tests/support/messagebox_recorder.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Notes every key press that reaches the watched controls (QTest presses the modifier keys
// themselves too).
class KeyWatch : public QObject {
public:
    // Key and modifiers of each press in order of arrival; tests clear it before a key they want
    // to count.
    std::vector<QKeyCombination> presses;
    // Compares the key alone, so Shift+Return counts as Return while the separate press of Shift
    // does not.
    int count(Qt::Key key) const
    {
        return int(std::count_if(presses.begin(), presses.end(),
                                 [key](QKeyCombination k) { return k.key() == key; }));
    }
    // Returning false passes the event on to the control; true would swallow it and change what is
    // being tested. A key taken by a shortcut is not delivered as a key press, so it leaves no
    // trace here.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            presses.push_back(static_cast<QKeyEvent*>(event)->keyCombination());
        return false;
    }
};

// A window like the main window's bottom panel: a list and two push buttons.
class HiddenMenuTest : public testing::Test {
protected:
    // Puts the watch on all three controls and counts three outcomes separately: Enter item, Esc
    // item and button clicks. A test can then tell whether a key went to an item, to a control or
    // to both.
    HiddenMenuTest()
    {
        auto* layout = new QVBoxLayout(&window);
        list = new QListWidget;
        list->addItems({"eins", "zwei"});
        button1 = new QPushButton("Zur\u00fccksetzen");
        button2 = new QPushButton("L\u00f6sung anzeigen");
        for (QWidget* w : std::initializer_list<QWidget*>{list, button1, button2}) {
            layout->addWidget(w);
            w->installEventFilter(&watch);
        }
        QObject::connect(button1, &QPushButton::clicked, [this] { ++buttonClicks; });
        QObject::connect(button2, &QPushButton::clicked, [this] { ++buttonClicks; });
        addHiddenMenuItem(&window, "M", enterKeys(), [this] { ++enters; });
        addHiddenMenuItem(&window, "Programm beenden", escapeKeys(), [this] { ++escapes; });
        window.show();
        // Shortcuts with window context match only while their window is active, so the tests
        // cannot start before that.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::vector<QWidget*> focusTargets() const { return {list, button1, button2}; }

    // Adding the controls to its layout makes them children of this window, which deletes them;
    // the pointers below own nothing.
    QWidget window;
    QListWidget* list = nullptr;
    QPushButton* button1 = nullptr;
    QPushButton* button2 = nullptr;
    KeyWatch watch;
    int enters = 0;
    int escapes = 0;
    int buttonClicks = 0;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    // For the keypad Enter these are the flags that belong to the key itself, not a modifier held
    // by the user.
    Qt::KeyboardModifiers modifiers;
};

// Qt has separate codes for the two Enter keys and marks the keypad one with KeypadModifier, so
// both need a row.
const KeyCase EnterKeyCases[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

TEST_F(HiddenMenuTest, EnterActsWhicheverControlHasTheFocus)
{
    for (QWidget* target : focusTargets()) {
        for (const KeyCase& c : EnterKeyCases) {
            target->setFocus();
            watch.presses.clear();
            // Reset for each pair of control and key, so that the expected count is 1 and the
            // message names the pair that failed.
            enters = 0;
            QTest::keyClick(target, c.key, c.modifiers);
            EXPECT_EQ(enters, 1) << c.name << " on " << target->metaObject()->className();
            EXPECT_EQ(watch.count(c.key), 0) << c.name << " reached the control";
        }
    }
    // Never reset in the loops: none of the six key presses, four of them on a focused button, may
    // have clicked a button.
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(escapes, 0);
}

TEST_F(HiddenMenuTest, EscActsWhicheverControlHasTheFocus)
{
    for (QWidget* target : focusTargets()) {
        target->setFocus();
        watch.presses.clear();
        escapes = 0;
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_EQ(escapes, 1) << target->metaObject()->className();
        // The key must act through the item alone and not arrive at the control as well.
        EXPECT_EQ(watch.count(Qt::Key_Escape), 0);
    }
    EXPECT_EQ(enters, 0);
}

TEST_F(HiddenMenuTest, KeysWithAModifierMatchNothingAndReachTheFocusedControl)
{
    const Qt::KeyboardModifiers modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    const KeyCase keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Esc", Qt::Key_Escape, Qt::NoModifier},
    };
    for (QWidget* target : focusTargets()) {
        for (const KeyCase& k : keys) {
            for (const Qt::KeyboardModifiers m : modifiers) {
                target->setFocus();
                watch.presses.clear();
                // Adds the held modifier to the key's own flags, so the keypad Enter keeps
                // KeypadModifier. Three controls, three keys and three modifiers make 27
                // combinations.
                QTest::keyClick(target, k.key, k.modifiers | m);
                EXPECT_EQ(watch.count(k.key), 1) << k.name << " with modifier 0x" << std::hex << m.toInt()
                                                 << " on " << target->metaObject()->className();
            }
        }
    }
    // These totals cover all combinations, as nothing resets them on the way.
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(escapes, 0);
    EXPECT_EQ(buttonClicks, 0);
}

TEST_F(HiddenMenuTest, ItemsShowNowhere)
{
    ASSERT_EQ(window.actions().size(), 2);
    for (QAction* action : window.actions()) {
        EXPECT_TRUE(action->isVisible()); // a hidden QAction would lose its shortcut
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
        // An action lists each widget it was added to; a menu or tool bar showing it would be a
        // second one.
        EXPECT_TRUE(action->associatedObjects().size() == 1) << "shown somewhere besides the window";
    }
    // With Qt::ActionsContextMenu the window would offer its actions on a right click.
    EXPECT_EQ(window.contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(HiddenMenuTest, FailingItemIsReported)
{
    MessageBoxRecorder recorder;
    // A third item on a key of its own, so the two from the fixture stay out of the test.
    addHiddenMenuItem(&window, "F", {QKeySequence(Qt::Key_F5)}, [] { throw Exception("failed"); });
    QTest::keyClick(list, Qt::Key_F5);
    // The thrown text has no full stop, the displayed one does.
    EXPECT_EQ(recorder.texts(), std::vector<QString>{"failed."});
}

// A push button inside a QDialog is auto-default and is clicked by Enter when it has the focus.
// With Shift held, the key matches no plain Enter shortcut and would get through to such a button;
// the two cases show the click with that property on and its absence once it is switched off.
TEST(HiddenMenuInADialog, AutoDefaultButtonsTakeShiftEnterUnlessSwitchedOff)
{
    const struct {
        const char* name;
        bool switchedOff;
        int expectedClicks;
    } cases[] = {
        {"QDialog as it comes", false, 1},
        {"auto-default switched off", true, 0},
    };
    for (const auto& c : cases) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* button = new QPushButton("OK");
        layout->addWidget(button);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        // By now the layout has made the button a child of the dialog.
        if (c.switchedOff)
            disableAutoDefaultButtons(&dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Leaves the test if the window does not become active, since the focus and key steps
        // below depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(clicks, c.expectedClicks) << c.name;
    }
}

} // namespace
