// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpLauncher.h"

#include "Platform.h"

namespace tallowin {

QString helpFilePath(const QString &folder)
{
    return folder + QLatin1String("/tallowin.chm");
}

void openHelp(Platform &platform, QWidget *owner, const QString &folder)
{
    const QString path = helpFilePath(folder);
    if (!platform.fileExists(path)) {
        platform.message(owner, QStringLiteral("File missing"));
        return;
    }
    if (!platform.openWithDesktop(owner, path))
        platform.message(
            owner, QStringLiteral("No program on this computer can open the help file %1.").arg(path));
}

} // namespace tallowin
