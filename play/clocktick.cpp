/*
 * Derives the clock's text and the success signal from the play state without changing it.
 */
#include "clocktick.h"

#include "platform/core/clock.h"

QString elapsedText(const PlayState& state, double nowDays, const QLocale& locale)
{
    return formatElapsed(nowDays - state.StartTime, locale);
}

bool announcesSuccess(const PlayState& state)
{
    return state.Solved && !state.Dragging;
}
