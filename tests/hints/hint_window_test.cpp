// Ctrl+H on the real window: hint after hint from the start positions until the figure is
// covered and congratulated, each charged 30 seconds; a dead end outlines the piece in the way
// in red; the outlines never reach what a press picks or the coverage test reads; nothing
// happens during a drag or on a covered figure.
#include "piece_moves.h"

#include "app/completion_view.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "platform/timer.h"
#include "play/clocktick.h"
#include "tests/support/case_name.h"

#include <QLabel>
#include <QTest>

namespace {

const QColor Red(255, 0, 0);

// On "Rechteck 6 x 10" (top-left board cell (18, 7)): the X cutting off the bottom-left corner.
BoardCells crossCuttingOffCorner()
{
    return {{19, 10}, {18, 11}, {19, 11}, {20, 11}, {19, 12}};
}

struct FigureCase {
    std::string name;
    std::string figure;
};

class HintsAlone : public HintTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(HintsAlone, CoverTheFigureAndChargeTheClock)
{
    setUpFigure(GetParam().figure);
    const double start = state().StartTime;
    int hints = 0;
    while (!state().Solved) {
        ASSERT_LT(hints, 12) << "twelve hints cover any figure";
        pressHint();
        ++hints;
        ASSERT_EQ(outlines().size(), 1u) << "hint " << hints;
        const CellOutline hint = outlines().front();
        const int k = pieceOfColour(hint.colour);
        ASSERT_NE(k, 0) << "the outline is in a piece's colour";
        EXPECT_EQ(hint.cells.size(), 5u);
        EXPECT_DOUBLE_EQ(state().StartTime, start - hints * OneMinute / 2);
        moveOnto(k, cellsOf(hint));
        EXPECT_TRUE(outlines().empty()) << "the drop changed the board";
    }
    EXPECT_EQ(hints, 12);
    EXPECT_TRUE(state().HelpUsed);

    setNow(start + 0.001); // 86.4 seconds of play, plus six minutes of hints
    ASSERT_TRUE(waitFor([&] { return !congratulations().empty(); }));
    EXPECT_EQ(window().L3->text(), "00:07:26");

    // A covered figure gets no hint and costs nothing.
    const double stopped = state().StartTime;
    pressHint();
    EXPECT_TRUE(outlines().empty());
    EXPECT_EQ(state().StartTime, stopped);
    EXPECT_TRUE(errorReports().empty());
}

const FigureCase FigureCases[] = {
    {"rectangle", "Rechteck 6 x 10"},
    {"animal", "Elefant"},
    {"letter", "Buchstabe A"},
};

INSTANTIATE_TEST_SUITE_P(Figures, HintsAlone, ::testing::ValuesIn(FigureCases), NameOfCase());

TEST_F(HintTest, DeadEndOutlinesBlockingPieceInRed)
{
    moveOnto(1, crossCuttingOffCorner());
    const double start = state().StartTime;
    pressHint();
    ASSERT_EQ(outlines().size(), 1u);
    EXPECT_EQ(outlines().front().colour, Red);
    EXPECT_EQ(cellsOf(outlines().front()), crossCuttingOffCorner());
    EXPECT_DOUBLE_EQ(state().StartTime, start - OneMinute / 2);
    EXPECT_TRUE(state().HelpUsed);
}

TEST_F(HintTest, OutlineIsSeenButNeverPickedNorCovering)
{
    const QImage before = displayed();
    pressHint();
    ASSERT_EQ(outlines().size(), 1u);
    const CellOutline hint = outlines().front();
    const int k = pieceOfColour(hint.colour);
    // The band along the left side of the hinted cell nearest the top-left.
    const QPoint cell =
        *std::min_element(hint.cells.begin(), hint.cells.end(), [](const QPoint& a, const QPoint& b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
    const QPoint band(cell.x() * CellPixels + 1, cell.y() * CellPixels + CellPixels / 2);

    EXPECT_EQ(displayed(), before) << "the board's image stays as painted";
    EXPECT_EQ(board().grab().toImage().pixelColor(band), hint.colour) << "the screen shows the outline";
    EXPECT_FALSE(state().Solved);

    const TPiece piece = state().Pieces[size_t(k)];
    press(Qt::LeftButton, band);
    EXPECT_EQ(state().SelectedPiece, 0) << "a press on the outline picks nothing";
    move(band + QPoint(CellPixels * 2, CellPixels));
    release(Qt::LeftButton, band + QPoint(CellPixels * 2, CellPixels));
    EXPECT_EQ(state().Pieces[size_t(k)].X, piece.X);
    EXPECT_EQ(state().Pieces[size_t(k)].Y, piece.Y);
    EXPECT_FALSE(outlines().empty()) << "a drag of nothing changes no piece";
}

TEST_F(HintTest, NothingDuringDragNorTwiceForOneBoard)
{
    const double start = state().StartTime;
    const QPoint grab = *visiblePointOf(1);
    press(Qt::LeftButton, grab);
    pressHint();
    EXPECT_TRUE(outlines().empty());
    EXPECT_EQ(state().StartTime, start);
    release(Qt::LeftButton, grab);
    EXPECT_FALSE(state().HelpUsed);

    pressHint();
    pressHint();
    EXPECT_EQ(outlines().size(), 1u);
    EXPECT_DOUBLE_EQ(state().StartTime, start - OneMinute / 2) << "the same hint again costs nothing";

    QTest::keyClick(window().LB1, Qt::Key_Return);
    EXPECT_TRUE(outlines().empty()) << "a set-up is a board change";
    EXPECT_FALSE(state().HelpUsed);
}

TEST_F(HintTest, SameBoardSameHint)
{
    pressHint();
    ASSERT_EQ(outlines().size(), 1u);
    const CellOutline first = outlines().front();
    QTest::keyClick(window().LB1, Qt::Key_Return);
    pressHint();
    ASSERT_EQ(outlines().size(), 1u);
    EXPECT_EQ(outlines().front().colour, first.colour);
    EXPECT_EQ(cellsOf(outlines().front()), cellsOf(first));
}

} // namespace
