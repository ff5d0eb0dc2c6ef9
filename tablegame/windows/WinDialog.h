// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tablegame/rules/GameOutcome.h"

#include <QDialog>

class QLabel;

namespace tallowin::game {

class WrapButton;

// The win dialog: the player's choice after a won game, which the program leaves in the
// table window's GameOutcome.
class TForm4 : public QDialog
{
    Q_OBJECT
public:
    // The dialog opens centred over mainWindow, the settings window.
    explicit TForm4(const QWidget *mainWindow, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    WrapButton *Button1 = nullptr; // "Exit game"
    WrapButton *Button2 = nullptr; // "Play with same settings"
    WrapButton *Button3 = nullptr; // "Play with new settings"

public Q_SLOTS:
    void Button1Click();
    void Button2Click();
    void Button3Click();

Q_SIGNALS:
    // The player chose; sent before the dialog closes.
    void chosen(tallowin::game::GameOutcome outcome);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(GameOutcome outcome);

    const QWidget *m_mainWindow;
    bool m_placed = false;
};

} // namespace tallowin::game
