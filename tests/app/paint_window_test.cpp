// The board as the window shows it after start-up: the first figure centred on the designed
// paint box, every piece at its start place in its own colour, and the paint event recomputing
// whether the figure is covered.
#include "window_harness.h"

#include "platform/paintbox.h"
#include "play/playstate.h"
#include "tests/support/golden_pieces.h"

#include <gtest/gtest.h>

namespace {

struct PiecePoint {
    int piece;
    QPoint inside; // the middle of one of its cells at the start place
};

// The middle of one cell of each piece, worked out by hand from its golden start position and
// centred outline, 28 pixels per cell.
const PiecePoint StartPlaces[] = {
    {1, {98, 70}},   {2, {182, 98}}, {3, {266, 70}},  {4, {70, 182}},  {5, {182, 210}},  {6, {294, 182}},
    {7, {182, 294}}, {8, {70, 266}}, {9, {294, 294}}, {10, {70, 434}}, {11, {126, 406}}, {12, {238, 406}},
};

} // namespace

class StartedBoard : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = StartWindow();
        ASSERT_NE(window, nullptr);
    }

    MessageLog log;
    std::unique_ptr<Tpentoform> window;
};

TEST_F(StartedBoard, EveryPieceShowsAtItsStartPlaceInItsColour)
{
    for (const PiecePoint& p : StartPlaces) {
        const TColor colour = golden::shipped(p.piece).colour();
        EXPECT_EQ(window->PB1->pixel(p.inside.x(), p.inside.y()), colour) << "piece " << p.piece;
        EXPECT_EQ(window->state().Pieces[size_t(p.piece)].Color, colour) << "piece " << p.piece;
    }
}

TEST_F(StartedBoard, FirstFigureStandsCentredRightOfThePieces)
{
    const PaintBox& box = *window->PB1;
    EXPECT_EQ(box.displayed().size(), QSize(979, 573));
    EXPECT_EQ(box.pixel(504, 196), CellFrame);
    EXPECT_EQ(box.pixel(532, 224), CellFrame);
    EXPECT_EQ(box.pixel(509, 201), BoardGrey);
    EXPECT_EQ(box.pixel(784, 364), CellFrame); // bottom-right corner of the last cell
    EXPECT_EQ(box.pixel(785, 350), rgbColor(255, 255, 255));
    EXPECT_EQ(box.pixel(476, 210), BoardGrey); // a plain grid line left of the figure
}

TEST_F(StartedBoard, PaintEventRecomputesCoverage)
{
    window->PB1->repaint(); // brings the start-up's image to the screen first
    window->state().Solved = true;
    window->PB1->repaint();
    EXPECT_FALSE(window->state().Solved);

    // A figure of one cell, covered by one piece, is covered as a whole.
    PlayState& s = window->state();
    s.FigureRowCount = 1;
    s.FigureWidth = 10;
    s.FigureRows[1] = "#";
    // Piece 10, the straight one, laid over the single cell: column cx + halfW = 18, row cy = 10.
    // Its centred outline spans x 0..1 and y -2..3, so (X, Y) = (17, 12) puts y -2..3 at rows
    // 9..13 and the cell of row 10 under it.
    s.Pieces[10].X = 17;
    s.Pieces[10].Y = 12;
    window->PB1->repaint();
    EXPECT_TRUE(s.Solved);
}
