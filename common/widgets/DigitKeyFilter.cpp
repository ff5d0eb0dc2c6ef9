// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace tallowin {

namespace {

// Takes text that is digits alone, as pasted. A regular expression would do the same, but
// would load and start the expression engine with the first window that has a seconds box.
class DigitsValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        const bool digits = std::all_of(input.cbegin(), input.cend(),
            [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        return digits ? Acceptable : Invalid;
    }
};

} // namespace

bool DigitKeyFilter::accepts(QChar c)
{
    return c == QChar(8) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void DigitKeyFilter::install(QLineEdit *box)
{
    box->installEventFilter(new DigitKeyFilter(box));
    box->setValidator(new DigitsValidator(box));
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
    // A desktop attaches a control character to some keys (Delete U+007F, Escape U+001B,
    // Enter U+000D, Tab U+0009). Those keys edit the box, move through it or belong to the
    // window (Tab moves the focus on, Escape cancels a dialog), so they pass whatever
    // their text; only characters that are typed meet the filter.
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty())
        return false; // a key that types nothing, such as a function key
    // A chord types no character, whatever text the desktop attaches to it (Alt+7 comes
    // with "7"); Shift is part of typing, as on keyboards that need it for the digits.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    return !accepts(text.at(0));
}

} // namespace tallowin
