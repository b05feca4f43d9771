// The board paint: composed off screen, tested for coverage and handed to the paint box in one
// step: the very image that is shown.
#include "app/pentomino.h"

#include "app/completion_view.h"
#include "platform/paintbox.h"
#include "play/board.h"

void Tpentoform::PB1Paint()
{
    // The shown board is drawn over in its own memory, which the caches still hold: no copy and
    // no second image. A paint that fails shows it again as it was.
    Bitmap board;
    board.image() = PB1->TakeShown();
    try {
        paintBoard(m_state, board, PB1->width(), PB1->height());
    } catch (...) {
        PB1->showImage(board.image());
        throw;
    }
    PB1->showImage(board.image());
    // Last, so a paint that fails leaves the previous answer.
    m_state.Solved = coverageTest(m_state, board);
    m_completion->boardShown();
}
