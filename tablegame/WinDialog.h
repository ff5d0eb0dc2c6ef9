// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameWindows.h"

#include <QDialog>

class QLabel;

namespace tallowin::game {

class WrapButton;

// The win dialog: the player's choice after a won game, left in the table window's
// GameOutcome.
class TForm4 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm4(GameWindows &windows, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    WrapButton *Button1 = nullptr; // "Exit game"
    WrapButton *Button2 = nullptr; // "Play with same settings"
    WrapButton *Button3 = nullptr; // "Play with new settings"

public Q_SLOTS:
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(quint8 outcome);

    GameWindows &m_windows;
    bool m_placed = false;
};

} // namespace tallowin::game
