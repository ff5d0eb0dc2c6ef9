// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/Players.h"

#include <algorithm>

namespace tallowin {

namespace {

const char listKey[] = "Players";

} // namespace

Players::Players(SettingsPaths paths) : m_paths(std::move(paths))
{
    // The list is the account's, whichever player the paths were made for.
    m_paths.userKey.clear();
}

QString Players::listKeyPath()
{
    return SettingsKey::keyPath() + QLatin1Char('\\') + QLatin1String(listKey);
}

QList<Player> Players::list() const
{
    SettingsKey key(m_paths);
    if (!key.openKeyReadOnly(SettingsRoot::CurrentUser, listKeyPath()))
        return {};
    QList<std::pair<uint, Player>> numbered;
    for (const QString &value : key.valueNames()) {
        bool isNumber = false;
        const uint number = value.toUInt(&isNumber);
        if (!isNumber || number == 0 || QString::number(number) != value)
            continue;
        const std::optional<QString> name = key.readString(value);
        // A value of another type, or a name nobody could have typed, is passed over.
        key.clearError();
        if (!name || cleaned(*name).isEmpty())
            continue;
        numbered.append({number, {QLatin1String(listKey) + QLatin1Char('\\') + value, cleaned(*name)}});
    }
    std::sort(
        numbered.begin(), numbered.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Player> players;
    for (const auto &[number, player] : numbered) {
        const bool twice = std::any_of(players.cbegin(), players.cend(),
            [&](const Player &p) { return p.name.compare(player.name, Qt::CaseInsensitive) == 0; });
        if (!twice)
            players << player;
    }
    return players;
}

SettingsPaths Players::pathsFor(const Player &player) const
{
    SettingsPaths paths = m_paths;
    paths.userKey = player.key;
    return paths;
}

QString Players::cleaned(const QString &name)
{
    return name.trimmed();
}

NameFault Players::check(const QString &name, const Player &renamed) const
{
    const QString clean = cleaned(name);
    if (clean.isEmpty())
        return NameFault::Empty;
    if (clean.size() > LongestName)
        return NameFault::TooLong;
    for (const QChar c : clean) {
        // Line breaks and other control characters cannot stand in one line of the file.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return NameFault::NotText;
    }
    for (const Player &player : list()) {
        if (player.key != renamed.key && player.name.compare(clean, Qt::CaseInsensitive) == 0)
            return NameFault::Taken;
    }
    return NameFault::None;
}

bool Players::add(const QString &name)
{
    if (check(name) != NameFault::None)
        return false;
    // A new number, never one in use: a removed player's settings are gone with the key.
    uint next = 1;
    {
        SettingsKey key(m_paths);
        if (key.openKeyReadOnly(SettingsRoot::CurrentUser, listKeyPath())) {
            for (const QString &value : key.valueNames())
                next = std::max(next, value.toUInt() + 1);
        }
    }
    SettingsKey key(m_paths);
    if (!key.openKeyForWrite(listKeyPath()))
        return false;
    key.writeString(QString::number(next), cleaned(name));
    return key.close();
}

bool Players::rename(const Player &player, const QString &name)
{
    if (player.key.isEmpty() || check(name, player) != NameFault::None)
        return false;
    SettingsKey key(m_paths);
    if (!key.openKeyForWrite(listKeyPath()))
        return false;
    key.writeString(player.key.section(QLatin1Char('\\'), -1), cleaned(name));
    return key.close();
}

bool Players::remove(const Player &player)
{
    if (player.key.isEmpty())
        return false;
    // The name first: settings left behind by a failed second step are never read again.
    {
        SettingsKey key(m_paths);
        if (!key.openKeyForWrite(listKeyPath()))
            return false;
        key.removeValue(player.key.section(QLatin1Char('\\'), -1));
        if (!key.close())
            return false;
    }
    SettingsKey key(m_paths);
    if (!key.openKeyForWrite(SettingsKey::keyPath() + QLatin1Char('\\') + player.key))
        return false;
    key.removeKey();
    return key.close();
}

} // namespace tallowin
