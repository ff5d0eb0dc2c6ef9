// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/PracticeRecord.h"
#include "common/core/SettingsKey.h"

#include <QString>

namespace tallowin {

// The one entry of the record module, which the programs find by this name: makes the
// record of practice in file (the user's own when empty) for the player named (none on
// an account without players), opens it when an earlier run made it, and hands it over.
// The module is built with the programs from the same sources, so the types match.
inline constexpr char recordModuleEntry[] = "tallowinOpenRecord";
using RecordModuleEntry
    = PracticeRecord *(*)(const QString &file, const SettingsPaths &settingsPaths, const QString &player);

} // namespace tallowin
