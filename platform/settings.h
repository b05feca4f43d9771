// The program's settings and records: one INI file in the user's configuration folder
// (~/.config/pentomino/pentomino.conf on Linux, through QSettings). Tests run with
// XDG_CONFIG_HOME pointing at a temporary folder, so they never touch the user's file.
#pragma once

#include <QSettings>
#include <memory>

// A fresh QSettings object on the program's file; cheap enough to open for each use, and each
// use sees what another running copy of the game has written meanwhile.
std::unique_ptr<QSettings> OpenSettings();
