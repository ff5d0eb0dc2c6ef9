// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/SettingsKey.h"

#include <QList>
#include <QString>

namespace tallowin {

// One of the children who share an account. The names live in the user's settings file
// as text values of the key "Players", each under a number; a player's settings are the
// same values as an account's, in the key below it of that number. A file without
// players is an account's settings as it always was, and older copies read it so.
struct Player
{
    QString key; // below the programs' key: "Players\3"; empty for an account without players
    QString name;

    bool operator==(const Player &) const = default;
};

// Why a name cannot be given.
enum class NameFault { None, Empty, TooLong, NotText, Taken };

class Players
{
public:
    static constexpr int LongestName = 40;

    explicit Players(SettingsPaths paths);

    // The players named on this account, in the order they were added; none when the file
    // holds none or cannot be read.
    QList<Player> list() const;
    // The settings paths that keep this player's settings (the account's for no player).
    SettingsPaths pathsFor(const Player &player) const;

    // The name as it would be kept: without spaces at either end. A name may be in any
    // script and hold any sign but a control character; two players differ in more than
    // the case of their letters.
    static QString cleaned(const QString &name);
    NameFault check(const QString &name, const Player &renamed = {}) const;

    // Each false when the name is refused or the file could not be written.
    bool add(const QString &name);
    bool rename(const Player &player, const QString &name);
    // Removes the name and every setting of the player; their record is not touched here.
    bool remove(const Player &player);

    static QString listKeyPath();

private:
    SettingsPaths m_paths;
};

} // namespace tallowin
