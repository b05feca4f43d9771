// Ctrl+L on the real window: the status line at the right end of the title strip, off at
// start, with the count of the tilings that complete the board, "nicht mehr lösbar" on a dead
// end, the cap, and its on/off kept in the settings for the next start.
#include "piece_moves.h"

#include "app/completion_view.h"
#include "platform/settings.h"

#include <QLabel>
#include <QTest>

namespace {

QString statusText(Tpentoform& window)
{
    QLabel* line = window.completion().statusLine();
    return line != nullptr && line->isVisible() ? line->text() : QString();
}

TEST_F(HintTest, StatusLineOffAtStartAndNoSolverAsked)
{
    EXPECT_EQ(window().completion().statusLine(), nullptr);
    moveOnto(1, {{19, 10}, {18, 11}, {19, 11}, {20, 11}, {19, 12}});
    EXPECT_FALSE(window().completion().pending());
    EXPECT_EQ(window().completion().statusLine(), nullptr);
}

TEST_F(HintTest, StatusLineCountsAndSaysDeadEnd)
{
    pressStatusLine();
    EXPECT_EQ(statusText(window()), QString::fromUtf8("noch lösbar: 9.356 Lösungen"));
    QLabel* line = window().completion().statusLine();
    EXPECT_EQ(line->parentWidget(), window().P1);
    EXPECT_EQ(line->geometry().right(), 973) << "at the right end, inside the bevel";
    EXPECT_LE(line->font().pixelSize(), window().P1->font().pixelSize());

    // The X cutting off the bottom-left corner.
    moveOnto(1, {{19, 10}, {18, 11}, {19, 11}, {20, 11}, {19, 12}});
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(statusText(window()), QString::fromUtf8("nicht mehr lösbar"));

    pressStatusLine();
    EXPECT_FALSE(line->isVisible());
}

TEST_F(HintTest, StatusLineCountsAboveCap)
{
    setUpFigure("Quadrat ohne Ecken");
    pressStatusLine();
    EXPECT_EQ(statusText(window()), QString::fromUtf8("noch lösbar: über 10.000 Lösungen"));
}

TEST_F(HintTest, StatusLineKeptForNextStart)
{
    pressStatusLine();
    EXPECT_TRUE(openSettings()->value(QStringLiteral("view/statusLine")).toBool());
    startWindow();
    QLabel* line = window().completion().statusLine();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible()) << "on from the start";
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(statusText(window()), QString::fromUtf8("noch lösbar: 9.356 Lösungen"));

    pressStatusLine();
    EXPECT_FALSE(openSettings()->value(QStringLiteral("view/statusLine")).toBool());
    startWindow();
    EXPECT_EQ(window().completion().statusLine(), nullptr);
}

} // namespace
