// The program's settings and records: one INI file in the user's configuration folder
// (~/.config/pentomino/pentomino.ini on Linux, through QSettings). Tests run with
// XDG_CONFIG_HOME pointing at a temporary folder, so they never touch the user's file.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// A fresh QSettings object on the program's file; cheap enough to open for each use, and each
// use sees what another running copy of the game has written meanwhile. Never null.
// A file that cannot be read or parsed is not written over: it is renamed to
// "pentomino.ini.damaged" (or ".damaged-2", ".damaged-3", ... when that name is taken) and the
// settings start empty. If even that fails, the object returned keeps what is set in memory
// and writes nothing, so the game goes on without remembering.
std::unique_ptr<QSettings> openSettings();

// Where the settings file lies (it need not exist).
QString SettingsFilePath();
