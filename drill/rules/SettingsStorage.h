// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/StoredSettings.h"

class QWidget;

namespace tallowin {
class Platform;
struct SettingsPaths;
} // namespace tallowin

namespace tallowin::drill {

struct DrillSettings;

// The six stored values of the drill, as data: names, fields and the Options dialog's limits.
StoredValues<DrillSettings> storedValues();

// Reads the install folder and the stored drill settings over settings, which the
// caller has set to the defaults: each stored value replaces its setting. A value
// that cannot be read is told to the player (owner owns the message) and ends the
// reading; what was not read keeps its default. Afterwards the settings are usable
// by the drill whatever the file held.
void LoadSettings(DrillSettings &settings, const SettingsPaths &paths, Platform &platform, QWidget *owner);

// Stores all six drill settings but those the administrator locked, keeping every other
// value of the settings file.
// False when they could not be stored; the drill tells nobody, as it is closing.
bool SaveSettings(const DrillSettings &settings, const SettingsPaths &paths);

} // namespace tallowin::drill
