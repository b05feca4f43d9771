// The keyboard: Esc and Enter act through the hidden menu wherever the focus is, before the
// focused control sees them; with Shift, Ctrl or Alt they are ordinary keys of that control.
// Moving through the list sets up each figure that becomes selected.
#include "window_harness.h"

#include "platform/listbox.h"
#include "play/playstate.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

enum class Outcome { Closes, SetsUp, GoesToControl };

struct KeyCase {
    const char* focus; // LB1, Button1 or d3
    std::string keyName;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Outcome outcome;
};

std::vector<KeyCase> keyCases()
{
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers base; // the keypad's Enter arrives with the keypad flag
        Outcome alone;
    };
    const Key keys[] = {
        {"Esc", Qt::Key_Escape, Qt::NoModifier, Outcome::Closes},
        {"Return", Qt::Key_Return, Qt::NoModifier, Outcome::SetsUp},
        {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, Outcome::SetsUp},
    };
    const std::pair<const char*, Qt::KeyboardModifiers> modifiers[] = {
        {"", Qt::NoModifier},
        {"Shift", Qt::ShiftModifier},
        {"Ctrl", Qt::ControlModifier},
        {"Alt", Qt::AltModifier},
    };
    std::vector<KeyCase> cases;
    for (const char* focus : {"LB1", "Button1", "d3"})
        for (const Key& key : keys)
            for (const auto& [name, modifier] : modifiers)
                cases.push_back({focus, std::string(name) + key.name, key.key, key.base | modifier,
                                 modifier == Qt::NoModifier ? key.alone : Outcome::GoesToControl});
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<KeyCase>& info)
{
    const char* outcome = info.param.outcome == Outcome::Closes   ? "Closes"
                          : info.param.outcome == Outcome::SetsUp ? "SetsUp"
                                                                  : "GoesToControl";
    return info.param.keyName + "On" + info.param.focus + outcome;
}

QWidget* focusTarget(Tpentoform& window, const std::string& name)
{
    if (name == "LB1")
        return window.LB1;
    if (name == "Button1")
        return window.Button1;
    return window.d3;
}

} // namespace

class ShortcutKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ShortcutKey, ActsWhereverTheFocusIs)
{
    const KeyCase& c = GetParam();
    ManualClock clock(0.25);
    MessageLog log;
    ModalWatch modals;
    auto window = StartWindow();
    ASSERT_NE(window, nullptr);
    QWidget* target = focusTarget(*window, c.focus);
    ASSERT_TRUE(FocusOn(target));

    // Disturb the figure so that a set-up shows: a moved piece, a new paint order, a later time.
    window->state().Pieces[4].X = 18;
    std::swap(window->state().DrawOrder[1], window->state().DrawOrder[12]);
    clock.set(0.75);

    QTest::keyClick(target, c.key, c.modifiers);

    const PlayState& s = window->state();
    const bool setUp = s.StartTime == 0.75;
    EXPECT_EQ(window->isVisible(), c.outcome != Outcome::Closes);
    EXPECT_EQ(setUp, c.outcome == Outcome::SetsUp);
    if (c.outcome == Outcome::SetsUp) {
        EXPECT_EQ(s.Pieces[4].X, 3);
        EXPECT_EQ(s.DrawOrder[1], 1);
        EXPECT_EQ(s.DrawOrder[12], 12);
        EXPECT_EQ(window->LB1->itemIndex(), 0);
    } else {
        EXPECT_EQ(s.Pieces[4].X, 18);
    }
    EXPECT_EQ(modals.opened(), 0) << "Enter on d3 must not open the solution window";
    EXPECT_TRUE(log.messages().empty()) << log.texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryFocus, ShortcutKey, ::testing::ValuesIn(keyCases()), caseName);

namespace {

// Every figure of this catalogue has 59 cells, so each set-up leaves one "Fehler: " message:
// the messages count the set-ups.
std::string cells(int n)
{
    return std::string(size_t(n), '#');
}

const std::vector<std::string> CountingCatalogue = {
    "Eins\tya", "Zwei\tyb", "Drei\tyc", "Vier\tyd", "[Eins",   cells(10), cells(10), cells(10), cells(10),
    cells(10),  cells(9),   "[Zwei",    cells(12),  cells(12), cells(12), cells(12), cells(11), "[Drei",
    cells(30),  cells(29),  "[Vier",    cells(20),  cells(20), cells(19), "["};

QString fehler(const char* entry)
{
    return QString("Fehler: ") + entry + " / 59";
}

} // namespace

TEST(FigureList, EachSelectionChangeByKeyboardSetsUpThatFigureOnce)
{
    MessageLog log;
    auto window = StartWindow(LoaderWithCatalogue(CountingCatalogue));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(FocusOn(window->LB1));
    EXPECT_EQ(log.texts(), QStringList{fehler("Eins\tya")});

    struct Step {
        Qt::Key key;
        int selected;
        QStringList messages; // the set-ups this key caused
        int32_t rows;
    };
    const Step steps[] = {
        {Qt::Key_Down, 1, {fehler("Zwei\tyb")}, 5},
        {Qt::Key_Down, 2, {fehler("Drei\tyc")}, 2},
        {Qt::Key_Up, 1, {fehler("Zwei\tyb")}, 5},
        {Qt::Key_End, 3, {fehler("Vier\tyd")}, 3},
        {Qt::Key_Down, 3, {}, 3}, // already at the end: no change, no set-up
        {Qt::Key_Home, 0, {fehler("Eins\tya")}, 6},
    };
    for (const Step& step : steps) {
        log.clear();
        QTest::keyClick(window->LB1, step.key);
        EXPECT_EQ(window->LB1->itemIndex(), step.selected);
        EXPECT_EQ(log.texts(), step.messages) << "key " << step.key;
        EXPECT_EQ(window->state().FigureRowCount, step.rows);
    }
}

TEST(FigureList, ClickOnAnEntrySetsItUpOnce)
{
    MessageLog log;
    auto window = StartWindow(LoaderWithCatalogue(CountingCatalogue));
    ASSERT_NE(window, nullptr);
    log.clear();
    const QRect row = window->LB1->visualItemRect(window->LB1->item(2));
    QTest::mouseClick(window->LB1->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(window->LB1->itemIndex(), 2);
    EXPECT_EQ(log.texts(), QStringList{fehler("Drei\tyc")});
}

TEST(ShowSolutionButton, SpaceOnItRunsTheShowSolutionHandlerNotTheSetUp)
{
    ManualClock clock(0.25);
    MessageLog log;    // whatever the solution window reports
    ModalWatch modals; // and the window itself, closed at once
    auto window = StartWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(FocusOn(window->d3));
    window->state().Pieces[4].X = 18;
    clock.set(0.75);
    QTest::keyClick(window->d3, Qt::Key_Space);
    // One minute charged on the clock of the set-up at 0.25; no new set-up.
    EXPECT_DOUBLE_EQ(window->state().StartTime, 0.25 - 1.0 / 1440);
    EXPECT_EQ(window->state().Pieces[4].X, 18);
}
