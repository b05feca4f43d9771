// The board paint: composed off screen, tested for coverage and handed to the paint box in one
// step: the very image that is shown.
#include "app/pentomino.h"

#include "platform/paintbox.h"
#include "play/board.h"

void Tpentoform::PB1Paint()
{
    // Drawn into the image shown the paint before last, which the box hands back.
    PaintBoard(m_state, m_board, PB1->width(), PB1->height());
    const bool solved = CoverageTest(m_state, m_board);
    PB1->Exchange(m_board.image());
    // Last, so a paint that fails leaves the previous answer.
    m_state.Solved = solved;
}
