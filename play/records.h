// A figure's record: how often it was solved, its best time and whether that time came without
// help. Reading a record back from stored text trusts nothing: a value out of range or not a
// number leaves the figure without a record. No storage here; app/ keeps the records on disk.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

struct FigureRecord {
    int64_t Solved = 0;           // times solved, at least 1 in a record
    int64_t BestMs = 0;           // best time in milliseconds, as the clock showed it when it stopped
    bool BestWithoutHelp = false; // that best time was reached without solution picture or hint

    bool operator==(const FigureRecord&) const = default;
};

// Limits of what a stored record may hold: a best time of up to 1000 hours, up to ten million
// solves. Counting stops at the limit instead of running over it.
constexpr int64_t MaxRecordMs = 1000LL * 3'600'000;
constexpr int64_t MaxSolveCount = 10'000'000;

// The clock's time (in days, as the play clock measures it) in whole milliseconds, rounded as
// the clock's display rounds; negative times count by magnitude, and the result is kept within
// 0..MaxRecordMs.
int64_t RecordMilliseconds(double days);

// The record stored as three texts (each as the settings file holds it: decimal integers and
// "true"/"false"). nullopt unless every value is present and within range.
std::optional<FigureRecord> ParseRecord(const QString& solved, const QString& bestMs,
                                        const QString& bestWithoutHelp);

// The texts ParseRecord reads back to the same record.
QString SolvedText(const FigureRecord& record);
QString BestMsText(const FigureRecord& record);
QString WithoutHelpText(const FigureRecord& record);

// The record after one more solve in `ms` milliseconds. The best time is the shortest one; of
// two equal times, one without help counts as the better.
FigureRecord AddSolve(const std::optional<FigureRecord>& before, int64_t ms, bool withoutHelp);

// "ohne Hilfe" or "mit Hilfe".
QString HelpText(bool withoutHelp);
// The best time as the clock shows a time: "00:02:13" in German.
QString BestTimeText(const FigureRecord& record, const QLocale& locale = QLocale());
// The list entry's tooltip: "Bestzeit 00:02:13 ohne Hilfe, 3-mal gelöst" or "noch nicht gelöst".
QString RecordToolTip(const std::optional<FigureRecord>& record, const QLocale& locale = QLocale());
// The records window's last line: "37 von 100 Figuren gelöst".
QString SolvedTotalText(int solvedFigures, int figures);
