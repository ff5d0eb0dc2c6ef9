// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayersWindow.h"

#include "common/core/Platform.h"
#include "progress/data/ProgressData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowin::progress {

// Lets a user add, rename and remove players through a dialog with one list and one name box.
// showPlayers copies the players into m_shown and fills the list from that copy, so a list row is
// also an index into m_shown; chosenPlayer and the handler that fills the name box both rely on
// this. Add and Rename pass the name through refused, which tells the reason itself, and each
// action that attempts a change ends by building the list again. Platform and ProgressStore are
// held by reference, so both must outlive the dialog.
PlayersWindow::PlayersWindow(
    Platform &platform, const SettingsPaths &paths, const ProgressStore &store, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_players(paths), m_store(store)
{
    setObjectName(QStringLiteral("PlayersWindow"));
    //: Title of the window where a grown-up names the children who share the account
    setWindowTitle(tr("Players"));
    auto *layout = new QVBoxLayout(this);
    //: Explains the Players window
    auto *about = new QLabel(tr("Children who share this account each choose their name when a game "
                                "starts, and keep their own settings and record."),
        this);
    about->setWordWrap(true);
    layout->addWidget(about);
    PlayerList = new QListWidget(this);
    PlayerList->setObjectName(QStringLiteral("PlayerList"));
    PlayerList->setAccessibleName(tr("Players"));
    layout->addWidget(PlayerList, 1);

    auto *nameRow = new QHBoxLayout;
    //: Label of the box where a player's name is typed
    auto *nameLabel = new QLabel(tr("Name:"), this);
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setMaxLength(Players::LongestName);
    nameLabel->setBuddy(NameEdit);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(NameEdit, 1);
    layout->addLayout(nameRow);

    auto *buttons = new QHBoxLayout;
    //: Adds a player with the name typed
    AddButton = new QPushButton(tr("Add"), this);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    //: Gives the chosen player the name typed
    RenameButton = new QPushButton(tr("Rename"), this);
    RenameButton->setObjectName(QStringLiteral("RenameButton"));
    //: Removes the chosen player; the program asks first
    RemoveButton = new QPushButton(tr("Remove..."), this);
    RemoveButton->setObjectName(QStringLiteral("RemoveButton"));
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // In a QDialog, push buttons are auto-default unless told otherwise, so Enter in the name box
    // would click one of them. With this off, typing a name and pressing Enter changes nothing by
    // accident.
    for (QPushButton *button : {AddButton, RenameButton, RemoveButton, CloseButton})
        button->setAutoDefault(false);
    buttons->addWidget(AddButton);
    buttons->addWidget(RenameButton);
    buttons->addWidget(RemoveButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    connect(AddButton, &QPushButton::clicked, this, &PlayersWindow::addClicked);
    connect(RenameButton, &QPushButton::clicked, this, &PlayersWindow::renameClicked);
    connect(RemoveButton, &QPushButton::clicked, this, &PlayersWindow::removeClicked);
    // Add, Rename and Remove act at once, so closing has no pending change to keep or discard.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    // Choosing a row copies its name into the box, ready to be edited for Rename. The range check
    // covers row -1, which Qt reports when no row is current; the box then keeps its text.
    connect(PlayerList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_shown.size())
            NameEdit->setText(m_shown.at(row).name);
    });
    // Comes last because it fills the list and switches buttons that must exist by now.
    showPlayers();
}

// Rebuilds m_shown and the list together, in the same order, so that rows and indexes keep
// matching. Anything that changes m_players has to call this afterwards, or chosenPlayer could
// return an outdated player.
void PlayersWindow::showPlayers()
{
    m_shown = m_players.list();
    PlayerList->clear();
    for (const Player &player : std::as_const(m_shown))
        PlayerList->addItem(player.name);
    // With no players there is nothing to rename or remove. With players but no chosen row the
    // buttons stay enabled, and the click handlers ask for a choice instead.
    RenameButton->setEnabled(!m_shown.isEmpty());
    RemoveButton->setEnabled(!m_shown.isEmpty());
}

std::optional<Player> PlayersWindow::chosenPlayer() const
{
    const int row = PlayerList->currentRow();
    if (row < 0 || row >= m_shown.size())
        return std::nullopt;
    return m_shown.at(row);
}

// Asks m_players.check for a fault and turns it into a message, so callers only need to stop on
// true. For a rename the player's present entry is passed along; for a new player it is a default
// Player.
bool PlayersWindow::refused(const QString &name, const Player &renamed)
{
    switch (m_players.check(name, renamed)) {
    case NameFault::None:
        return false;
    case NameFault::Empty:
        m_platform.message(this, tr("Please type the player's name."));
        break;
    case NameFault::TooLong:
        //: %1 is the longest a name may be, in characters
        m_platform.message(this, tr("A name can be at most %1 characters long.").arg(Players::LongestName));
        break;
    case NameFault::NotText:
        m_platform.message(this, tr("A name can only be one line of text."));
        break;
    case NameFault::Taken:
        //: %1 is a player's name
        m_platform.message(this, tr("There is already a player called %1.").arg(Players::cleaned(name)));
        break;
    }
    return true;
}

void PlayersWindow::addClicked()
{
    // The text goes on as typed, uncleaned; refused cleans it only to show it in the message about
    // a taken name.
    const QString name = NameEdit->text();
    if (refused(name))
        return;
    if (!m_players.add(name))
        m_platform.message(this, tr("The players could not be saved."));
    showPlayers();
    NameEdit->clear();
}

void PlayersWindow::renameClicked()
{
    const std::optional<Player> player = chosenPlayer();
    if (!player) {
        m_platform.message(this, tr("Please choose a player in the list first."));
        return;
    }
    // Cleaned once here, so that the comparison below, the player list and the practice record all
    // work with the same spelling.
    const QString name = Players::cleaned(NameEdit->text());
    // An unchanged name ends quietly, without a message or a write. Below, the || means the record
    // is renamed only after the rename in the player list has succeeded.
    if (name == player->name || refused(name, *player))
        return;
    // The record follows the name, so that the child's practice stays theirs.
    if (!m_players.rename(*player, name) || !m_store.renamePlayer(player->name, name))
        m_platform.message(this, tr("The players could not be saved."));
    showPlayers();
}

// Both questions are asked before anything is changed. A no to the first stops everything, while a
// no to the second still removes the player and only spares the record.
void PlayersWindow::removeClicked()
{
    const std::optional<Player> player = chosenPlayer();
    if (!player) {
        m_platform.message(this, tr("Please choose a player in the list first."));
        return;
    }
    //: %1 is a player's name
    if (!m_platform.ask(this,
            tr("Remove the player %1? Their settings are deleted; their record of practice is kept.")
                .arg(player->name)))
        return;
    //: %1 is a player's name
    const bool withRecord = m_platform.ask(this,
        tr("Delete the record of practice of %1 as well? It cannot be brought back.").arg(player->name));
    // The player goes first, and the record is cleared only if that worked, so a failed removal
    // never costs the child their practice.
    bool done = m_players.remove(*player);
    if (done && withRecord) {
        // A second store on the same file is pointed at the removed player, which leaves the
        // player chosen in m_store alone. The choice must come before clear, since it decides
        // whose record is meant.
        ProgressStore theirs(m_store.file());
        theirs.choosePlayer(player->name);
        done = theirs.clear();
    }
    if (!done)
        m_platform.message(this, tr("The players could not be saved."));
    showPlayers();
}

} // namespace tallowin::progress
