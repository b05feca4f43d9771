/*
 * Works out which right clicks and which drop position bring a piece onto given cells, then plays
 * them on the real window. moveOnto() hands the piece's present outline to MoveOnto(), makes the
 * mirrors before the turns and drags by what is left between the present and the wanted position.
 * The key helpers wait until no answer is pending, so a test can read the outlines straight
 * afterwards. The catalogue texts are loaded once and shared by the figure lookups.
 */
#include "piece_moves.h"

#include "data/catalogue.h"
#include "data/compressedtext.h"
#include "data/pieceset.h"
#include "play/setup.h"

#include <algorithm>
#include <climits>

namespace {

// Board cells (rows down) as outline cells (y up), to compare shapes.
CellSet upward(const BoardCells& cells)
{
    CellSet out;
    for (const Cell& c : cells)
        out.insert({c.x, -c.y});
    return out;
}

struct Texts {
    StringList pieces;
    StringList figures;
    StringList list;
};

const Texts& texts()
{
    // Loaded on first use and kept for the whole run. The list is filled from the figures text, so
    // that text has to be loaded before it.
    static const Texts t = [] {
        Texts loaded;
        LoadCompressedText(loaded.pieces, "pento");
        LoadCompressedText(loaded.figures, "pentx");
        FillFigureList(loaded.figures, loaded.list);
        return loaded;
    }();
    return t;
}

} // namespace

std::optional<PieceMove> MoveOnto(const CellSet& outlineCells, const BoardCells& region)
{
    const CellSet target = Normalised(upward(region));
    // Tries the eight orientations, unmirrored ones first, and takes the first that fits. A
    // symmetric shape such as the X therefore needs no click at all.
    for (int mirrors = 0; mirrors < 2; ++mirrors) {
        CellSet cells = mirrors ? MirroredOnScreen(outlineCells) : outlineCells;
        for (int turns = 0; turns < 4; ++turns) {
            if (Normalised(cells) == target) {
                // The extremes come from the cells before normalising, because their offset from
                // the piece's origin decides the position. With x from -2 to 0, y from -1 to 1 and
                // a region starting at column 18, row 10, the move is x = 18 + 2 - 1 = 19 and y =
                // 10 + 1 + 1 = 12.
                int minX = INT_MAX, maxY = INT_MIN, minCol = INT_MAX, minRow = INT_MAX;
                for (const Cell& c : cells) {
                    minX = std::min(minX, c.x);
                    maxY = std::max(maxY, c.y);
                }
                for (const Cell& c : region) {
                    minCol = std::min(minCol, c.x);
                    minRow = std::min(minRow, c.y);
                }
                // Outline cell (x, y) lies on board column X + x + 1 and row Y - y - 1.
                const PieceMove move{mirrors, turns, minCol - minX - 1, minRow + maxY + 1};
                if (PlacedCells(cells, move.x, move.y) == region)
                    return move;
            }
            cells = TurnedOnScreen(cells);
        }
    }
    return std::nullopt;
}

int FigureIndex(const std::string& name)
{
    for (int i = 0; i < texts().list.count(); ++i)
        if (figureName(texts().list.get(i)) == name)
            return i;
    return -1;
}

// The index must be one that FigureIndex() found; its -1 has to be ruled out by the caller.
PlayState ShippedFigureState(int index)
{
    PlayState state;
    resetDrawOrder(state);
    ReadPieceSet(texts().pieces, state);
    ReadFigure(texts().figures, texts().list, index, state);
    return state;
}

#include "app/completion_view.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"
#include "platform/settings.h"

#include <QTest>

namespace {

void forgetStatusLine()
{
    openSettings()->remove(QStringLiteral("view/statusLine"));
}

} // namespace

void HintTest::SetUp()
{
    // Has to come before the base set-up, which starts the window that takes up this setting.
    forgetStatusLine();
    BoardTest::SetUp();
}

void HintTest::TearDown()
{
    BoardTest::TearDown();
    forgetStatusLine();
}

// A failed assertion here leaves this helper but not the calling test.
void HintTest::setUpFigure(const std::string& name)
{
    const int index = FigureIndex(name);
    ASSERT_GE(index, 0) << name;
    window().LB1->setItemIndex(index);
    QTest::keyClick(window().LB1, Qt::Key_Return);
    ASSERT_EQ(figureName(window().LB1->entries().get(window().LB1->itemIndex())), name);
}

bool HintTest::waitForAnswer()
{
    // Counting can take longer than the usual three seconds. With nothing pending the wait ends at
    // once.
    return waitFor([&] { return !window().completion().pending(); }, 20000);
}

void HintTest::pressHint()
{
    QTest::keyClick(window().LB1, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(waitForAnswer());
}

void HintTest::pressStatusLine()
{
    QTest::keyClick(window().LB1, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(waitForAnswer());
}

const std::vector<CellOutline>& HintTest::outlines()
{
    return board().Overlay();
}

BoardCells HintTest::cellsOf(const CellOutline& outline)
{
    BoardCells cells;
    for (const QPoint& p : outline.cells)
        cells.insert({p.x(), p.y()});
    return cells;
}

int HintTest::pieceOfColour(const QColor& colour)
{
    // Slots count from 1, which leaves 0 free to mean that no piece has the colour.
    for (int k = 1; k <= state().PieceCount; ++k)
        if (toQColor(state().Pieces[size_t(k)].Color) == colour)
            return k;
    return 0;
}

// Needs some cell of the piece to be visible before each click and before the drag. The grab point
// is looked up anew each time, since a turn can take the piece away from the old one.
void HintTest::moveOnto(int k, const BoardCells& region)
{
    const std::optional<PieceMove> move = MoveOnto(outlineCells(k), region);
    ASSERT_TRUE(move.has_value()) << "piece " << k << " does not have the region's shape";
    for (int i = 0; i < move->mirrors; ++i)
        click(Qt::RightButton, *visiblePointOf(k), Qt::ControlModifier);
    for (int i = 0; i < move->turns; ++i)
        click(Qt::RightButton, *visiblePointOf(k));
    const TPiece& piece = state().Pieces[size_t(k)];
    const QPoint grab = *visiblePointOf(k);
    // The wanted position is absolute, so the distance is taken after the clicks: from X = 3 to x
    // = 19 it is 16 cells, or 448 pixels.
    const QPoint by((move->x - int(piece.X)) * CellPixels, (move->y - int(piece.Y)) * CellPixels);
    drag(grab, grab + by, 6);
    ASSERT_EQ(displayedCellsOf(k), region);
}
