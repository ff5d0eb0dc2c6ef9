// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace tallowin {

// Enter (either key) presses the push button that has the keyboard focus, as Space
// does. Anywhere else Enter is left to the window: without a default button it then
// does nothing.
class EnterKey : public QObject
{
    Q_OBJECT
public:
    // Applies to the push buttons that window holds when this is called.
    static void pressFocusedButton(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterKey(QObject *parent) : QObject(parent) { }
};

} // namespace tallowin
