// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppDir.h"

#include "Platform.h"
#include "SettingsKey.h"

namespace tallowin {

QString readAppDir(SettingsKey &key, const Platform &platform)
{
    std::optional<QString> path;
    if (key.openReadOnly(SettingsRoot::LocalMachine))
        path = key.readString(QStringLiteral("AppPath"));
    key.close();
    return path ? *path : platform.currentFolder();
}

QString readAppDir(const SettingsPaths &paths, const Platform &platform)
{
    SettingsKey key(paths);
    return readAppDir(key, platform);
}

} // namespace tallowin
