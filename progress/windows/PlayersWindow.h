// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/Players.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tallowin {
class Platform;
}

namespace tallowin::progress {

class ProgressStore;

// Players...: where a grown-up names the children who share the account, renames them
// and removes them. Removing asks once more, and then whether the child's record of
// practice should go too; without that second yes the record stays.
class PlayersWindow : public QDialog
{
    Q_OBJECT
public:
    PlayersWindow(Platform &platform, const SettingsPaths &paths, const ProgressStore &store,
        QWidget *parent = nullptr);

    QListWidget *PlayerList;
    QLineEdit *NameEdit;
    QPushButton *AddButton;
    QPushButton *RenameButton;
    QPushButton *RemoveButton;
    QPushButton *CloseButton;

public Q_SLOTS:
    void addClicked();
    void renameClicked();
    void removeClicked();

private:
    void showPlayers();
    // The player chosen in the list; none when the list has no choice.
    std::optional<Player> chosenPlayer() const;
    // Tells why a name cannot be given; false when it can.
    bool refused(const QString &name, const Player &renamed = {});

    Platform &m_platform;
    Players m_players;
    const ProgressStore &m_store;
    QList<Player> m_shown;
};

} // namespace tallowin::progress
