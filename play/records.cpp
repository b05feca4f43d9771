/*
 * Turns the play clock's time into whole milliseconds, folds it into a figure's record and
 * converts records to and from text. No state is kept here: AddSolve works on a copy and returns
 * it. The limits hold on both ways in, by rejection in ParseRecord and by clamping in
 * RecordMilliseconds and AddSolve.
 */
#include "records.h"

#include "platform/core/clock.h"
#include "platform/core/conversions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MillisecondsPerDay = 86'400'000.0;

// Plain decimal digits only: no sign, no blanks, no hexadecimal, nothing after them; a value a
// person could have typed into the file by hand is read only if it is the plain number.
std::optional<int64_t> plainNumber(const QString& text)
{
    // Eighteen digits stay below 10^18, so the sum in the loop cannot overflow int64_t; longer
    // text is refused even if it is mostly leading zeros.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    int64_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

int64_t RecordMilliseconds(double days)
{
    const double ms = std::fabs(days) * MillisecondsPerDay;
    // The negated comparison sends NaN into this branch as well: it becomes 0, while an infinite
    // or overlong time becomes the limit.
    if (!(ms <= double(MaxRecordMs))) // also NaN
        return std::isnan(ms) ? 0 : MaxRecordMs;
    return Round(ms);
}

std::optional<FigureRecord> ParseRecord(const QString& solved, const QString& bestMs,
                                        const QString& bestWithoutHelp)
{
    const auto count = plainNumber(solved);
    const auto ms = plainNumber(bestMs);
    // plainNumber accepts no sign, so the time needs no lower check; 0 ms is valid, 0 solves are
    // not.
    if (!count || *count < 1 || *count > MaxSolveCount || !ms || *ms > MaxRecordMs)
        return std::nullopt;
    if (bestWithoutHelp != u"true" && bestWithoutHelp != u"false")
        return std::nullopt;
    return FigureRecord{*count, *ms, bestWithoutHelp == u"true"};
}

QString SolvedText(const FigureRecord& record)
{
    return QString::number(record.Solved);
}

QString BestMsText(const FigureRecord& record)
{
    return QString::number(record.BestMs);
}

QString WithoutHelpText(const FigureRecord& record)
{
    return record.BestWithoutHelp ? QStringLiteral("true") : QStringLiteral("false");
}

FigureRecord AddSolve(const std::optional<FigureRecord>& before, int64_t ms, bool withoutHelp)
{
    ms = std::clamp<int64_t>(ms, 0, MaxRecordMs);
    if (!before)
        return {1, ms, withoutHelp};
    FigureRecord after = *before;
    after.Solved = std::min(before->Solved + 1, MaxSolveCount);
    // After 133000 ms with help, 133000 ms without help replaces the best; the other way round the
    // record keeps its best.
    const bool better =
        ms < before->BestMs || (ms == before->BestMs && withoutHelp && !before->BestWithoutHelp);
    if (better) {
        after.BestMs = ms;
        after.BestWithoutHelp = withoutHelp;
    }
    return after;
}

QString HelpText(bool withoutHelp)
{
    return withoutHelp ? QStringLiteral("ohne Hilfe") : QStringLiteral("mit Hilfe");
}

QString BestTimeText(const FigureRecord& record, const QLocale& locale)
{
    return formatElapsed(double(record.BestMs) / MillisecondsPerDay, locale);
}

QString RecordToolTip(const std::optional<FigureRecord>& record, const QLocale& locale)
{
    if (!record)
        return QStringLiteral("noch nicht gelöst");
    // The two texts are filled in together, which leaves %3 as the lowest marker for the count.
    return QStringLiteral("Bestzeit %1 %2, %3-mal gelöst")
        .arg(BestTimeText(*record, locale), HelpText(record->BestWithoutHelp))
        .arg(record->Solved);
}

QString SolvedTotalText(int solvedFigures, int figures)
{
    return QStringLiteral("%1 von %2 Figuren gelöst").arg(solvedFigures).arg(figures);
}
