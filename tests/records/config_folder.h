// A configuration folder of the test's own: while it lives, the program's settings file is
// <folder>/pentomino/pentomino.ini, so no test sees another's records. Helpers read and write
// that file byte for byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ConfigFolder {
public:
    ConfigFolder();
    ~ConfigFolder();
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    QString home() const { return m_dir.path(); } // what XDG_CONFIG_HOME names
    QString file() const;                         // the settings file
    void write(const QByteArray& bytes) const;    // the settings file, folder made as needed
    static QByteArray read(const QString& path);  // empty when there is no such file

private:
    QTemporaryDir m_dir;
};
