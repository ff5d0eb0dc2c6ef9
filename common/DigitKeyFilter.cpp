// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tallowin {

bool DigitKeyFilter::accepts(QChar c)
{
    return c == QChar(8) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void DigitKeyFilter::install(QLineEdit *box)
{
    box->installEventFilter(new DigitKeyFilter(box));
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
}

bool DigitKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    static const QKeySequence::StandardKey kept[] = {QKeySequence::Paste, QKeySequence::Copy,
        QKeySequence::Cut, QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo};
    for (const auto standard : kept) {
        if (key->matches(standard))
            return false;
    }
    // Tab and Shift+Tab move the focus on: they belong to the window, not to the box,
    // and swallowing them would trap a keyboard player in the box.
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const QString text = key->text();
    if (text.isEmpty())
        return false; // arrows, Home, End, Delete: no character is typed
    return !accepts(text.at(0));
}

} // namespace tallowin
