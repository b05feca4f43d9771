#include "app/recordbook.h"

#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <optional>

namespace {

// Catalogue names hold no "/" or "\\", which QSettings would take for a group separator.
QString keyOf(const QString& figure, const char* field)
{
    return QStringLiteral("records/") + figure + u'/' + QLatin1String(field);
}

std::optional<FigureRecord> readRecord(QSettings& settings, const QString& figure)
{
    return ParseRecord(settings.value(keyOf(figure, "solved")).toString(),
                       settings.value(keyOf(figure, "bestMs")).toString(),
                       settings.value(keyOf(figure, "bestWithoutHelp")).toString());
}

// QSettings reads a file again only when its size or its modification time (to the
// millisecond) differs from what it saw last, and the file system's clock advances in ticks of
// up to 10 ms: two writes within one tick, of the same size, would look alike to a copy that
// read the first. Each write of a record therefore waits until the file's time lies a clear
// tick in the past, so the times of successive writes all differ.
void waitPastLastWrite(const QString& path)
{
    constexpr qint64 ClearTickMs = 25;
    const QDateTime modified = QFileInfo(path).lastModified();
    if (!modified.isValid())
        return;
    // A time in the future (a clock set back) differs from the next one anyway.
    const qint64 age = modified.msecsTo(QDateTime::currentDateTime());
    if (age >= 0 && age < ClearTickMs)
        QThread::msleep(static_cast<unsigned long>(ClearTickMs - age));
}

} // namespace

std::optional<FigureRecord> RecordBook::find(const QString& figure)
{
    refresh();
    const auto found = m_records.find(figure);
    if (found == m_records.end())
        return std::nullopt;
    return found->second;
}

FigureRecord RecordBook::addSolve(const QString& figure, int64_t ms, bool withoutHelp)
{
    refresh();
    // The lock is the records' own: QSettings takes "<file>.lock" while it writes, and would wait
    // for ever on a lock this process already holds under that name.
    std::optional<QLockFile> lock;
    if (!m_path.isEmpty()) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        lock.emplace(m_path + QStringLiteral(".records-lock"));
        lock->setStaleLockTime(10'000);
        // A copy that hangs while holding the lock costs its record, not this one.
        lock->tryLock(5'000);
        waitPastLastWrite(m_path);
    }

    // Opened under the lock, so it sees what another copy wrote up to the moment it got it.
    auto settings = openSettings();
    std::optional<FigureRecord> before = readRecord(*settings, figure);
    // While the file takes nothing, this run's solves live on in memory.
    if (m_writeFailed) {
        const auto kept = m_records.find(figure);
        if (kept != m_records.end() && (!before || kept->second.Solved > before->Solved))
            before = kept->second;
    }
    const FigureRecord after = AddSolve(before, ms, withoutHelp);
    settings->setValue(keyOf(figure, "solved"), SolvedText(after));
    settings->setValue(keyOf(figure, "bestMs"), BestMsText(after));
    settings->setValue(keyOf(figure, "bestWithoutHelp"), WithoutHelpText(after));
    settings->sync();
    m_records[figure] = after;
    m_writeFailed = settings->status() != QSettings::NoError || settings->fileName().isEmpty();
    // Read everything again at the next need: the file may hold news from other copies too.
    if (!m_writeFailed)
        m_loaded = false;
    return after;
}

void RecordBook::refresh()
{
    if (m_loaded && !m_path.isEmpty()) {
        const QFileInfo file(m_path);
        if (file.lastModified() != m_modified || (file.exists() ? file.size() : -1) != m_size)
            m_loaded = false;
    }
    if (!m_loaded)
        load();
}

void RecordBook::load()
{
    auto settings = openSettings();
    m_path = settings->fileName();
    const QFileInfo file(m_path);
    m_modified = file.lastModified();
    m_size = file.exists() ? file.size() : -1;

    std::map<QString, FigureRecord> records;
    settings->beginGroup(QStringLiteral("records"));
    const QStringList figures = settings->childGroups();
    settings->endGroup();
    for (const QString& figure : figures)
        if (const auto record = readRecord(*settings, figure))
            records[figure] = *record;
    m_records = std::move(records);
    m_loaded = true;
}
