// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/Players.h"

#include <QDialog>
#include <QList>

#include <optional>

class QPushButton;
class QScrollArea;

namespace tallowin {

class Platform;

// "Who is playing?": one large button for each player of the account, named for a screen
// reader by the player's name. The arrow keys move between the buttons and Enter (or a
// click) chooses; Escape and the close box choose nobody.
class PlayerChooser : public QDialog
{
    Q_OBJECT
public:
    explicit PlayerChooser(const QList<Player> &players, QWidget *parent = nullptr);

    QScrollArea *List; // the buttons, scrolling when there are many
    QList<QPushButton *> Buttons;
    // The player chosen; none until a button was pressed.
    std::optional<Player> chosen() const { return m_chosen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Moves between the buttons or chooses; false for a key it does not take.
    bool handleKey(int key);

    QList<Player> m_players;
    qsizetype m_current = 0;
    std::optional<Player> m_chosen;
};

// Who plays this run: the account itself (a player without a key) when it names no
// players, without a window; otherwise the player chosen in the "Who is playing?"
// window, or none when it was closed without a choice, and the program then ends.
std::optional<Player> choosePlayer(Platform &platform, const SettingsPaths &paths);

// Shows a control whose setting the administrator locked: disabled, with its value, and
// "Set by the administrator" as its tooltip and its description for a screen reader.
void showLocked(QWidget *control);
QString lockedText();

} // namespace tallowin
