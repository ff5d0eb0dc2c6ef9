// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsStorage.h"

#include "DrillSettings.h"
#include "common/core/AppDir.h"
#include "common/core/Platform.h"
#include "common/core/SettingsKey.h"

#include <algorithm>

namespace tallowin::drill {

namespace {

const QString timeLimitedName = QStringLiteral("tlimited");
const QString showAnswerName = QStringLiteral("showr");
const QString multipleChoiceName = QStringLiteral("multc");
const QString timeLimitName = QStringLiteral("timelimit");
const QString opCountName = QStringLiteral("checked");
const QString opsName = QStringLiteral("ops");

} // namespace

void LoadSettings(DrillSettings &settings, const SettingsPaths &paths, Platform &platform, QWidget *owner)
{
    {
        // A key of its own, so that a damaged install-folder entry does not stop
        // the player's settings from being read.
        SettingsKey machineKey(paths);
        settings.AppDir = readAppDir(machineKey, platform);
    }

    SettingsKey key(paths);
    if (key.openReadOnly(SettingsRoot::CurrentUser)) {
        // The order matters: a value that cannot be read stops every read after it.
        if (const auto value = key.readInteger(timeLimitedName))
            settings.TimeLimited = *value != 0;
        if (const auto value = key.readInteger(showAnswerName))
            settings.ShowAnswer = *value != 0;
        if (const auto value = key.readInteger(multipleChoiceName))
            settings.MultipleChoice = *value != 0;
        if (const auto value = key.readInteger(timeLimitName))
            settings.TimeLimit = *value;
        if (const auto value = key.readInteger(opCountName))
            settings.OpCount = quint8(*value & 0xff);
        if (const auto value = key.readBinary(opsName, DrillSettings::KindCount)) {
            // The key gives at most as many bytes as there are entries; the bound is
            // spelled out for the compiler, which cannot see that.
            const std::size_t count = std::min(std::size_t(value->size()), settings.Ops.size());
            for (std::size_t i = 0; i < count; ++i)
                settings.Ops[i] = quint8(value->at(qsizetype(i)));
        }
        key.close();
        if (!key.error().isEmpty())
            platform.message(owner, key.error());
    }
    settings.makeUsable();
}

bool SaveSettings(const DrillSettings &settings, const SettingsPaths &paths)
{
    SettingsKey key(paths);
    if (!key.openForWrite())
        return false;
    key.writeInteger(timeLimitedName, settings.TimeLimited ? 1 : 0);
    key.writeInteger(showAnswerName, settings.ShowAnswer ? 1 : 0);
    key.writeInteger(multipleChoiceName, settings.MultipleChoice ? 1 : 0);
    key.writeInteger(timeLimitName, settings.TimeLimit);
    key.writeInteger(opCountName, settings.OpCount);
    key.writeBinary(opsName,
        QByteArray(reinterpret_cast<const char *>(settings.Ops.data()), qsizetype(settings.Ops.size())));
    return key.close();
}

} // namespace tallowin::drill
