// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tallowin {

void EnterKey::pressFocusedButton(QWidget *window)
{
    auto *filter = new EnterKey(window);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->installEventFilter(filter);
}

bool EnterKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Shift+Enter and the like are someone else's; the keypad's Enter carries the
    // keypad flag and is still Enter.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || !button->isEnabled())
        return QObject::eventFilter(watched, event);
    button->click();
    return true;
}

} // namespace tallowin
