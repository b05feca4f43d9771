// Time for the play clock: a monotonic clock read in days (so a minute is 1/1440), which a test
// can replace, and the display of an elapsed time as a duration in the user's time format.
#pragma once

#include <QLocale>
#include <QString>
#include <functional>

using TimeSource = std::function<double()>;

// Days since an arbitrary fixed moment of this run; never goes back, ignores clock changes.
double monotonicNowDays();

// The clock used by the program; monotonicNowDays unless a test installed another.
double nowDays();
void setTimeSource(TimeSource source); // an empty source restores the monotonic clock

// Hours, minutes and seconds of a duration (negative values by magnitude, milliseconds rounded
// half to even, then dropped): hours not wrapping, with a leading zero where the locale's long
// time format writes one ("HH"), joined by the locale's time separator, no AM/PM marker.
// German: "00:03:27"; US English: "0:03:27".
QString formatElapsed(double days, const QLocale& locale = QLocale());
