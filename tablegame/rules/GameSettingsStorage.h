// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/StoredSettings.h"

class QWidget;

namespace tallowin {
class Platform;
struct SettingsPaths;
} // namespace tallowin

namespace tallowin::game {

struct GameSettings;

// The six stored values of the table game, as data: names, fields and the window's limits.
StoredValues<GameSettings> storedValues();

// Reads the install folder and the stored game settings over settings, which the
// caller has set to the defaults: each stored value replaces its setting. A value that
// cannot be read is told to the player (owner owns the message) and ends the reading;
// what was not read keeps its default. Afterwards the settings are usable whatever
// the file held.
void LoadSettings(GameSettings &settings, const SettingsPaths &paths, Platform &platform, QWidget *owner);

// Stores the game settings but those the administrator locked, keeping every other value
// of the settings file; the time limit only while it is on. False when they could not be stored; the game
// tells nobody, as it is closing.
bool SaveSettings(const GameSettings &settings, const SettingsPaths &paths);

} // namespace tallowin::game
