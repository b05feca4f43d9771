// The hint (Ctrl+H) and the status line switch (Ctrl+L): the work is in CompletionView.
#include "app/pentomino.h"

#include "app/completion_view.h"

void Tpentoform::HintClick()
{
    m_completion->hint();
}

void Tpentoform::StatusLineClick()
{
    m_completion->switchStatusLine();
}
