#include "menu.h"

#include "application.h"

#include <QPushButton>

QList<QKeySequence> enterKeys()
{
    // Qt reports the keypad's Enter with the keypad modifier; the plain Key_Enter is there for
    // platforms that leave that modifier out.
    return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::KeypadModifier | Qt::Key_Enter),
            QKeySequence(Qt::Key_Enter)};
}

QList<QKeySequence> escapeKeys()
{
    return {QKeySequence(Qt::Key_Escape)};
}

QAction* addHiddenMenuItem(QWidget* window, const QString& caption, const QList<QKeySequence>& keys,
                           std::function<void()> onClick)
{
    // An action that no menu or tool bar shows, yet visible and enabled: Qt ignores the
    // shortcuts of hidden actions. Added to the window, its shortcut is looked at before the
    // focused control of that window sees the key.
    auto* action = new QAction(caption, window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, action,
                     [handler = std::move(onClick)] { guarded(handler); });
    return action;
}

void disableAutoDefaultButtons(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}
