// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tallowin {

class Platform;
class SettingsKey;
struct SettingsPaths;

// The install folder: the machine-wide "AppPath" text when it is there, otherwise
// the current folder. Uses key's paths; leaves key closed.
QString readAppDir(SettingsKey &key, const Platform &platform);
// The same through a key of its own, as both programs read it: a damaged install-folder
// entry then leaves the key that reads the player's settings untouched.
QString readAppDir(const SettingsPaths &paths, const Platform &platform);

} // namespace tallowin
