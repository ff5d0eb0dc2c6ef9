// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SettingsKey.h"

namespace tallowin {

class Platform;
class PracticeRecord;
class Random;

// What a program's windows share: the desktop, the one random generator, and where
// the settings are kept, and where practice is recorded (nowhere when none). Tests hand in
// a double, a seeded generator, a temporary folder and a record in it.
struct ProgramContext
{
    Platform &platform;
    Random &random;
    SettingsPaths settingsPaths;
    PracticeRecord *record = nullptr;
};

} // namespace tallowin
