// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SettingsKey.h"

namespace tallowin {

class Platform;
class Random;

// What a program's windows share: the desktop, the one random generator, and where
// the settings are kept. Tests hand in a double, a seeded generator and a temporary folder.
struct ProgramContext
{
    Platform &platform;
    Random &random;
    SettingsPaths settingsPaths;
};

} // namespace tallowin
