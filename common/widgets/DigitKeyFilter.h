// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QLineEdit;

namespace tallowin {

// Lets only digits and Backspace be typed into a seconds box; every other typed
// character is swallowed, and so is any character that comes with Ctrl, Alt or Meta
// (a chord types nothing). Keys that edit or move through the box (Delete, arrows,
// Home, End, Ctrl+Backspace), the clipboard, undo, redo and select-all shortcuts and
// the keys the window handles (Tab, Enter, Escape) keep working, whatever text the
// desktop attaches to them.
class DigitKeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit DigitKeyFilter(QObject *parent = nullptr) : QObject(parent) { }

    // Whether a typed character reaches the box.
    static bool accepts(QChar c);

    // Installs the filter on box, and a validator that refuses pasted text that is
    // not digits.
    static void install(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tallowin
