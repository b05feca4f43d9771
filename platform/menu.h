// Hidden menu items that exist for their keyboard shortcuts: they act whichever control of the
// window has the focus, before that control sees the key. A key with a modifier the shortcut
// does not name matches nothing and goes on to the focused control.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <functional>

// Both Enter keys without a modifier: Return and the keypad's Enter.
QList<QKeySequence> enterKeys();
QList<QKeySequence> escapeKeys();

// The action belongs to `window` and is never shown; `onClick` runs guarded.
QAction* addHiddenMenuItem(QWidget* window, const QString& caption, const QList<QKeySequence>& keys,
                           std::function<void()> onClick);

// Buttons of a QDialog are auto-default: a focused one takes Enter with any modifier
// (Shift+Enter too), before the key could go anywhere else. Call this on a dialog whose buttons
// must leave Enter alone; a plain QWidget window needs nothing of the kind.
void disableAutoDefaultButtons(QWidget* window);
