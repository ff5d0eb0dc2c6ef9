// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/StoredSettings.h"

namespace tallowin {

QString presetKeyPath()
{
    return SettingsKey::keyPath() + QLatin1String("\\Defaults");
}

QString lockKeyPath()
{
    // Where the registry keeps what an administrator fixes for every user.
    return QStringLiteral("\\Software\\Policies\\Zorvane\\Tallowin");
}

} // namespace tallowin
