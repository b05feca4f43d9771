// The figures' records as the settings file keeps them (group "records", one group per figure
// name with the keys "solved", "bestMs" and "bestWithoutHelp"). Read on first need, read again
// when another running copy of the game has changed the file, and written at once on each
// solve, so that quitting right afterwards loses nothing.
#pragma once

#include "play/records.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>

class RecordBook {
public:
    // The figure's record as the file holds it now; nullopt for a figure never solved or one
    // whose stored values cannot be trusted.
    std::optional<FigureRecord> find(const QString& figure);

    // Adds one solve of `figure` and writes it to the file at once. Another running copy that
    // solves at the same moment waits for this one, so neither loses the other's solve.
    // Returns the record as written (and as kept in memory, if the file cannot be written).
    FigureRecord addSolve(const QString& figure, int64_t ms, bool withoutHelp);

private:
    void refresh();
    void load();

    std::map<QString, FigureRecord> m_records;
    bool m_loaded = false;
    QString m_path; // empty while the settings live in memory only
    QDateTime m_modified;
    qint64 m_size = -1;
    bool m_writeFailed = false; // the last solve could not be written
};
