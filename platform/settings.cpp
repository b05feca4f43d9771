#include "platform/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {

std::unique_ptr<QSettings> openUserFile()
{
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QStringLiteral("pentomino"), QStringLiteral("pentomino"));
    // A damaged system-wide file must not count as damage of the user's file.
    settings->setFallbacksEnabled(false);
    return settings;
}

// QSettings parses the sections of an INI file only when they are first asked for, and only
// then reports a line it cannot read.
bool readsCleanly(QSettings& settings)
{
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}

QString freeDamagedName(const QString& path)
{
    QString name = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = path + QStringLiteral(".damaged-%1").arg(n);
    return name;
}

// Renames the damaged file, holding the lock QSettings itself takes before it writes, so that
// no other running copy writes the file over in between. True when the path is free afterwards
// (also when another copy moved the file away first).
bool moveAside(const QString& path)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10'000);
    if (!lock.tryLock(2'000))
        return false;
    if (!QFileInfo::exists(path))
        return true;
    return QFile::rename(path, freeDamagedName(path));
}

} // namespace

QString SettingsFilePath()
{
    return openUserFile()->fileName();
}

std::unique_ptr<QSettings> openSettings()
{
    auto settings = openUserFile();
    if (readsCleanly(*settings))
        return settings;
    const QString path = settings->fileName();
    settings.reset();
    if (moveAside(path)) {
        settings = openUserFile();
        if (readsCleanly(*settings))
            return settings;
    }
    // No file name: reads find nothing, writes go nowhere.
    auto inMemory = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    inMemory->setFallbacksEnabled(false);
    return inMemory;
}
