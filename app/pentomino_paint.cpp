// The board paint: composed off screen, copied to the paint box in one step, then tested for
// coverage on the very image that was shown.
#include "app/pentomino.h"

#include "app/completion_view.h"
#include "platform/paintbox.h"
#include "play/board.h"

void Tpentoform::PB1Paint()
{
    const Bitmap bitmap = PaintBoard(m_state, PB1->width(), PB1->height());
    PB1->Show(bitmap.image());
    // Last, so a paint that fails leaves the previous answer.
    m_state.Solved = CoverageTest(m_state, bitmap);
    m_completion->boardShown();
}
