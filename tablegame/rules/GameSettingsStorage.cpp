// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSettingsStorage.h"

#include "GameSettings.h"
#include "common/core/AppDir.h"
#include "common/core/Platform.h"

#include <bit>

namespace tallowin::game {

namespace {

// "Start game" wants at least three numbers on each side.
int numbersIn(qint32 mask)
{
    return std::popcount(quint32(mask) & ((1u << GameSettings::NumberCount) - 1));
}

bool enoughTops(const GameSettings &settings)
{
    return numbersIn(settings.TopMask) >= GameSettings::FewestNumbers;
}

bool enoughLefts(const GameSettings &settings)
{
    return numbersIn(settings.LeftMask) >= GameSettings::FewestNumbers;
}

bool timeLimitOn(const GameSettings &settings)
{
    return settings.TimeLimited;
}

// The table game's stored values, in the order they are read and written.
const StoredValue<GameSettings> values[] = {
    {.name = "multiply", .field = &GameSettings::Multiply},
    {.name = "qdel", .field = &GameSettings::UndoOnWrong},
    {.name = "interval", .field = &GameSettings::TimeLimited},
    // The seconds are the player's only while the time limit is on.
    {.name = "intv",
        .field = &GameSettings::TimeLimit,
        .minimum = GameSettings::ShortestTimeLimit,
        .maximum = GameSettings::LongestTimeLimit,
        .written = timeLimitOn},
    {.name = "tops", .field = &GameSettings::TopMask, .acceptable = enoughTops},
    {.name = "lefts", .field = &GameSettings::LeftMask, .acceptable = enoughLefts},
};

} // namespace

StoredValues<GameSettings> storedValues()
{
    return values;
}

void LoadSettings(GameSettings &settings, const SettingsPaths &paths, Platform &platform, QWidget *owner)
{
    settings.AppDir = readAppDir(paths, platform);
    const QString error = loadStored(storedValues(), settings, settings.Locked, paths);
    if (!error.isEmpty())
        platform.message(owner, error);
    settings.makeUsable();
}

bool SaveSettings(const GameSettings &settings, const SettingsPaths &paths)
{
    return saveStored(storedValues(), settings, settings.Locked, paths);
}

} // namespace tallowin::game
