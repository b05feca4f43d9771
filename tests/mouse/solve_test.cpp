// A whole game: "Rechteck 6 x 10" solved from the start positions with the mouse alone, right
// clicks and Ctrl+right clicks to orient each piece and a drag to put it in place, until the
// clock stops and congratulates.
#include "board_fixture.h"

#include "platform/listbox.h"
#include "platform/timer.h"

#include <QLabel>
#include <algorithm>
#include <climits>
#include <optional>

namespace {

// One tiling of the 6 x 10 rectangle; letters name the pentominoes by their usual shapes.
const char* const SolvedTiling[6] = {
    "PPWWIIIIIY", "PPNWWLLFYY", "PXNNWLFFFY", "XXXNTLVZFY", "UXUNTLVZZZ", "UUUTTTVVVZ",
};

// The piece set's order of shapes: piece 1 is the X, piece 2 the P, ...
const char PieceLetters[] = "XPWUVTFLZIYN";

// With the designed board the rectangle's top-left cell is board cell (18, 7).
constexpr int FigureLeft = 18;
constexpr int FigureTop = 7;

BoardCells regionOf(char letter)
{
    BoardCells cells;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 10; ++col)
            if (SolvedTiling[row][col] == letter)
                cells.insert({FigureLeft + col, FigureTop + row});
    return cells;
}

// Board cells as outline cells (y up) of some position, for comparing shapes.
CellSet upward(const BoardCells& cells)
{
    CellSet out;
    for (const Cell& c : cells)
        out.insert({c.x, -c.y});
    return out;
}

struct Plan {
    int mirrors = 0; // Ctrl+right clicks, done first
    int turns = 0;   // right clicks
    int x = 0;       // whole position to drop the piece at
    int y = 0;
    BoardCells cells;
};

// How a piece whose outline covers `start` gets onto `region`; nullopt if it cannot.
std::optional<Plan> planFor(const CellSet& start, const BoardCells& region)
{
    const CellSet target = Normalised(upward(region));
    for (int mirrors = 0; mirrors < 2; ++mirrors) {
        CellSet cells = mirrors ? MirroredOnScreen(start) : start;
        for (int turns = 0; turns < 4; ++turns) {
            if (Normalised(cells) == target) {
                // Column x + cx + 1 and row y - cy - 1 of the board: match the corners.
                int minCx = INT_MAX, maxCy = INT_MIN, minCol = INT_MAX, minRow = INT_MAX;
                for (const Cell& c : cells) {
                    minCx = std::min(minCx, c.x);
                    maxCy = std::max(maxCy, c.y);
                }
                for (const Cell& c : region) {
                    minCol = std::min(minCol, c.x);
                    minRow = std::min(minRow, c.y);
                }
                Plan plan{mirrors, turns, minCol - minCx - 1, minRow + maxCy + 1, region};
                if (PlacedCells(cells, plan.x, plan.y) == region)
                    return plan;
            }
            cells = TurnedOnScreen(cells);
        }
    }
    return std::nullopt;
}

} // namespace

TEST_F(BoardTest, RectangleSixByTenSolvedByMouseIsCongratulated)
{
    ASSERT_EQ(window().LB1->itemIndex(), 0);
    setNow(0.25 + 0.001);

    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k) + " (" + PieceLetters[k - 1] + ")");
        const BoardCells region = regionOf(PieceLetters[k - 1]);
        ASSERT_EQ(region.size(), 5u);
        const auto plan = planFor(outlineCells(k), region);
        ASSERT_TRUE(plan.has_value()) << "the tiling's shape is not this piece's";

        for (int i = 0; i < plan->mirrors; ++i)
            click(Qt::RightButton, *visiblePointOf(k), Qt::ControlModifier);
        for (int i = 0; i < plan->turns; ++i)
            click(Qt::RightButton, *visiblePointOf(k));

        const TPiece& piece = state().Pieces[size_t(k)];
        const QPoint grab = *visiblePointOf(k);
        const QPoint by((plan->x - int(piece.X)) * CellPixels, (plan->y - int(piece.Y)) * CellPixels);
        drag(grab, grab + by, 6);

        EXPECT_EQ(displayedCellsOf(k), plan->cells);
        if (k < 12) {
            EXPECT_FALSE(state().Solved);
        }
    }

    EXPECT_TRUE(state().Solved);
    ASSERT_TRUE(waitFor([&] { return !congratulations().empty(); }));
    EXPECT_EQ(congratulations().size(), 1u);
    EXPECT_FALSE(window().Timer1->isEnabled());
    EXPECT_EQ(window().L3->text(), "00:01:26"); // 0.001 days
    EXPECT_TRUE(errorReports().empty());
}
