#include "config_folder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstdlib>

ConfigFolder::ConfigFolder()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
}

ConfigFolder::~ConfigFolder()
{
    // Back to the folder the test run's main chose.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromLocal8Bit(std::getenv("XDG_CONFIG_HOME")));
}

QString ConfigFolder::file() const
{
    return m_dir.path() + QStringLiteral("/pentomino/pentomino.ini");
}

void ConfigFolder::write(const QByteArray& bytes) const
{
    QDir().mkpath(m_dir.path() + QStringLiteral("/pentomino"));
    QFile out(file());
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
}

QByteArray ConfigFolder::read(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
