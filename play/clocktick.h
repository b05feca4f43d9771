// The play clock's tick: the elapsed time to show, and whether this tick announces success.
#pragma once

#include "playstate.h"

#include <QLocale>
#include <QString>

constexpr double OneMinute = 1.0 / 1440.0;

QString elapsedText(const PlayState& state, double nowDays, const QLocale& locale = QLocale());
// A covered figure counts only when no drag is in progress.
bool announcesSuccess(const PlayState& state);
