// The figure list: whole 8-bit entries behind, names only on screen, and one click event per
// selection change by the user, none for a selection made by the program.
#include "platform/core/exceptions.h"
#include "platform/listbox.h"
#include "tests/support/messagebox_recorder.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows a small list box with seven entries and drives it both ways: by setItemIndex, as the
// program does, and by simulated keys and mouse clicks, as a user does. The OnClick handler notes
// the selected index each time it runs, so a test compares that record with the clicks it expects
// and itemIndex() with the final selection. Mouse events go to the viewport, because centreOfRow()
// returns viewport coordinates.
class ListBoxTest : public testing::Test {
protected:
    ListBoxTest()
    {
        list.resize(161, 74);
        // The literal for "Straße" is split because a hex escape takes in all hex digits that
        // follow, and the 'e' is one. "B\xE4r" needs no split, as 'r' is no hex digit.
        for (const char* entry : {"Rechteck 6 x 10\ty302", "B\xE4r\ty303", "Ohne Bild",
                                  "Stra\xDF"
                                  "e\ty305",
                                  "Hund\ty306", "Katze\ty307", "Maus\ty308"})
            list.entries().add(entry);
        // Reads the index inside the handler, so the tests also show that the selection has
        // already moved when OnClick runs.
        list.OnClick = [this] { clicks.push_back(list.itemIndex()); };
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.setFocus();
    }

    QPoint centreOfRow(int row) { return list.visualItemRect(list.item(row)).center(); }

    ListBox list;
    std::vector<int> clicks; // ItemIndex at each OnClick
};

TEST_F(ListBoxTest, ShowsNamesOnlyAndKeepsWholeEntries)
{
    // Stops the test on a wrong count, since the item(i) calls below would return null for missing
    // rows.
    ASSERT_EQ(list.entries().count(), 7);
    ASSERT_EQ(list.count(), 7);
    EXPECT_EQ(list.entries().get(0), "Rechteck 6 x 10\ty302");
    EXPECT_EQ(list.entries()[1], "B\xE4r\ty303");
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Rechteck 6 x 10"));
    EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("Bär"));
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("Ohne Bild"));
    EXPECT_EQ(list.item(3)->text(), QString::fromUtf8("Straße"));
    for (int i = 0; i < list.count(); ++i)
        EXPECT_FALSE(list.item(i)->text().contains(u'\t')) << i;
}

TEST_F(ListBoxTest, EntryOutsideTheListIsAnError)
{
    // The first index past the seven entries, and the one below the first.
    for (int index : {7, -1}) {
        try {
            list.entries().get(index);
            ADD_FAILURE() << index;
        } catch (const EStringListError& error) {
            EXPECT_EQ(error.message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

TEST_F(ListBoxTest, ClearEmptiesListAndDisplayWithoutAClick)
{
    // Something must be selected beforehand, so that clearing also has a selection to drop without
    // a click.
    list.setItemIndex(2);
    list.entries().clear();
    EXPECT_EQ(list.entries().count(), 0);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ListBoxTest, SelectionByTheProgramRaisesNoClick)
{
    EXPECT_EQ(list.itemIndex(), -1);
    list.setItemIndex(0);
    EXPECT_EQ(list.itemIndex(), 0);
    list.setItemIndex(4);
    EXPECT_EQ(list.itemIndex(), 4);
    list.setItemIndex(-1);
    EXPECT_EQ(list.itemIndex(), -1);
    // Selects a valid row first; otherwise the -1 checked below could be left over from the step
    // before.
    list.setItemIndex(3);
    list.setItemIndex(99);
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ListBoxTest, ArrowKeysClickOncePerChange)
{
    list.setItemIndex(0);
    const struct {
        Qt::Key key;
        std::vector<int> clicks; // all clicks so far
    } steps[] = {
        {Qt::Key_Down, {1}},
        {Qt::Key_Down, {1, 2}},
        {Qt::Key_Up, {1, 2, 1}},
        {Qt::Key_Up, {1, 2, 1, 0}},
        {Qt::Key_Up, {1, 2, 1, 0}}, // already at the top: no change, no click
        {Qt::Key_End, {1, 2, 1, 0, 6}},
        {Qt::Key_Down, {1, 2, 1, 0, 6}},
    };
    // The expected lists are cumulative, so a surplus click fails at the key that caused it. End
    // goes to 6, the last of seven rows, and Down from there changes nothing.
    for (const auto& step : steps) {
        QTest::keyClick(&list, step.key);
        EXPECT_EQ(clicks, step.clicks) << "after key " << step.key;
    }
}

TEST_F(ListBoxTest, MouseClickOnAnEntryClicksOnce)
{
    list.setItemIndex(0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOfRow(2));
    EXPECT_EQ(clicks, std::vector<int>{2});
    // Clicking the selected entry again is a click too: the figure is set up afresh.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOfRow(2));
    EXPECT_EQ(clicks, (std::vector<int>{2, 2}));
}

TEST_F(ListBoxTest, CtrlClickKeepsTheSelectionAndRightClickSelectsNothing)
{
    list.setItemIndex(1);
    // In Qt's single selection mode, Ctrl with a click on the selected row normally deselects it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOfRow(1));
    EXPECT_EQ(list.itemIndex(), 1);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, centreOfRow(3));
    EXPECT_EQ(list.itemIndex(), 1);
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.itemIndex(), 1);
    // Of the three inputs above, just one may count as a click.
    EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST_F(ListBoxTest, RowsAreFourteenPixelsAndNothingScrollsSideways)
{
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 14);
    // A distance equal to the row height means that there is no gap between rows.
    EXPECT_EQ(list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top(), 14);
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(list.isSortingEnabled());
}

TEST_F(ListBoxTest, FailingClickHandlerIsReportedAndTheSelectionStays)
{
    MessageBoxRecorder recorder;
    list.setItemIndex(0);
    // Replaces the recording handler, so this test looks at the message box and the selection
    // instead of clicks.
    list.OnClick = [] { throw EResNotFound("pentx"); };
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(recorder.texts(), std::vector<QString>{"Resource pentx not found."});
    // The selection had moved from 0 to 1 before the handler threw, and it is not taken back.
    EXPECT_EQ(list.itemIndex(), 1);
}

} // namespace
