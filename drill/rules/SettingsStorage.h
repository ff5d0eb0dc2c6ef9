// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tallowin {
class Platform;
struct SettingsPaths;
} // namespace tallowin

namespace tallowin::drill {

struct DrillSettings;

// Reads the install folder and the stored drill settings over settings, which the
// caller has set to the defaults: each stored value replaces its setting. A value
// that cannot be read is told to the player (owner owns the message) and ends the
// reading; what was not read keeps its default. Afterwards the settings are usable
// by the drill whatever the file held.
void LoadSettings(DrillSettings &settings, const SettingsPaths &paths, Platform &platform, QWidget *owner);

// Stores all six drill settings, keeping every other value of the settings file.
// False when they could not be stored; the drill tells nobody, as it is closing.
bool SaveSettings(const DrillSettings &settings, const SettingsPaths &paths);

} // namespace tallowin::drill
