// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSettingsStorage.h"

#include "GameSettings.h"
#include "common/core/AppDir.h"
#include "common/core/Platform.h"
#include "common/core/SettingsKey.h"

namespace tallowin::game {

namespace {

const QString multiplyName = QStringLiteral("multiply");
const QString undoOnWrongName = QStringLiteral("qdel");
const QString timeLimitedName = QStringLiteral("interval");
const QString timeLimitName = QStringLiteral("intv");
const QString topMaskName = QStringLiteral("tops");
const QString leftMaskName = QStringLiteral("lefts");

} // namespace

void LoadSettings(GameSettings &settings, const SettingsPaths &paths, Platform &platform, QWidget *owner)
{
    SettingsKey key(paths);
    settings.AppDir = readAppDir(key, platform);
    if (key.openReadOnly(SettingsRoot::CurrentUser)) {
        // The order matters: a value that cannot be read stops every read after it.
        if (const auto value = key.readInteger(multiplyName))
            settings.Multiply = *value != 0;
        if (const auto value = key.readInteger(undoOnWrongName))
            settings.UndoOnWrong = *value != 0;
        if (const auto value = key.readInteger(timeLimitedName))
            settings.TimeLimited = *value != 0;
        if (const auto value = key.readInteger(timeLimitName))
            settings.TimeLimit = *value;
        if (const auto value = key.readInteger(topMaskName))
            settings.TopMask = *value;
        if (const auto value = key.readInteger(leftMaskName))
            settings.LeftMask = *value;
        const QString error = key.error();
        key.close();
        if (!error.isEmpty())
            platform.message(owner, error);
    }
    settings.makeUsable();
}

bool SaveSettings(const GameSettings &settings, const SettingsPaths &paths)
{
    SettingsKey key(paths);
    if (!key.openForWrite())
        return false;
    key.writeInteger(multiplyName, settings.Multiply ? 1 : 0);
    key.writeInteger(undoOnWrongName, settings.UndoOnWrong ? 1 : 0);
    key.writeInteger(timeLimitedName, settings.TimeLimited ? 1 : 0);
    if (settings.TimeLimited)
        key.writeInteger(timeLimitName, settings.TimeLimit);
    key.writeInteger(topMaskName, settings.TopMask);
    key.writeInteger(leftMaskName, settings.LeftMask);
    return key.close();
}

} // namespace tallowin::game
