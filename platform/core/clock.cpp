#include "clock.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace {

constexpr double MillisecondsPerDay = 86'400'000.0;
// About 31,000 years; keeps the conversion to an integer defined for any input.
constexpr double MaxMilliseconds = 1e15;

TimeSource& installedSource()
{
    static TimeSource source;
    return source;
}

// How the locale writes the hour of its long time format: with a leading zero or not, and which
// character follows it. Locales whose hour is followed by a word ("時", "시") or a quoted text
// get the colon, so a duration never reads like a clock time in words.
struct HourStyle {
    bool leadingZero = true;
    QChar separator = u':';
};

HourStyle hourStyle(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    HourStyle style;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted || (c != u'h' && c != u'H'))
            continue;
        qsizetype end = i;
        while (end < format.size() && format[end] == c)
            ++end;
        style.leadingZero = end - i >= 2;
        if (end < format.size()) {
            const QChar next = format[end];
            if (!next.isLetterOrNumber() && !next.isSpace() && next != u'\'')
                style.separator = next;
        }
        break;
    }
    return style;
}

QString twoDigits(int64_t value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

double monotonicNowDays()
{
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return elapsed.count() / 86'400.0;
}

double nowDays()
{
    const TimeSource& source = installedSource();
    return source ? source() : monotonicNowDays();
}

void setTimeSource(TimeSource source)
{
    installedSource() = std::move(source);
}

QString formatElapsed(double days, const QLocale& locale)
{
    double ms = std::nearbyint(std::fabs(days) * MillisecondsPerDay);
    if (!(ms <= MaxMilliseconds)) // also NaN
        ms = std::isnan(ms) ? 0.0 : MaxMilliseconds;
    const auto total = static_cast<int64_t>(ms);
    const int64_t hours = total / 3'600'000;
    const int64_t minutes = total / 60'000 % 60;
    const int64_t seconds = total / 1'000 % 60;

    const HourStyle style = hourStyle(locale);
    const QString hourText = style.leadingZero ? twoDigits(hours) : QString::number(hours);
    return hourText + style.separator + twoDigits(minutes) + style.separator + twoDigits(seconds);
}
