// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsStorage.h"

#include "DrillSettings.h"
#include "common/core/AppDir.h"
#include "common/core/Platform.h"

namespace tallowin::drill {

namespace {

// The kinds the Options dialog would write: between one and four, each a kind the drill
// asks, none twice.
bool knownKinds(const DrillSettings &settings)
{
    if (settings.OpCount < 1 || settings.OpCount > DrillSettings::KindCount)
        return false;
    std::array<bool, DrillSettings::KindCount> seen {};
    for (int i = 0; i < settings.OpCount; ++i) {
        const quint8 kind = settings.Ops[std::size_t(i)];
        if (kind >= DrillSettings::KindCount || seen[kind])
            return false;
        seen[kind] = true;
    }
    return true;
}

// The drill's stored values, in the order they are read and written.
const StoredValue<DrillSettings> values[] = {
    {.name = "tlimited", .field = &DrillSettings::TimeLimited},
    {.name = "showr", .field = &DrillSettings::ShowAnswer},
    {.name = "multc", .field = &DrillSettings::MultipleChoice},
    {.name = "timelimit",
        .field = &DrillSettings::TimeLimit,
        .minimum = DrillSettings::ShortestTimeLimit,
        .maximum = DrillSettings::LongestTimeLimit},
    // The count of kinds in use and the kinds: one setting kept as two values.
    {.name = "checked",
        .field = &DrillSettings::OpCount,
        .minimum = 1,
        .maximum = DrillSettings::KindCount,
        .partner = "ops"},
    {.name = "ops", .field = &DrillSettings::Ops, .acceptable = knownKinds, .partner = "checked"},
};

} // namespace

StoredValues<DrillSettings> storedValues()
{
    return values;
}

void LoadSettings(DrillSettings &settings, const SettingsPaths &paths, Platform &platform, QWidget *owner)
{
    settings.AppDir = readAppDir(paths, platform);
    const QString error = loadStored(storedValues(), settings, settings.Locked, paths);
    if (!error.isEmpty())
        platform.message(owner, error);
    settings.makeUsable();
}

bool SaveSettings(const DrillSettings &settings, const SettingsPaths &paths)
{
    return saveStored(storedValues(), settings, settings.Locked, paths);
}

} // namespace tallowin::drill
