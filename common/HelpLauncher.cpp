// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpLauncher.h"

#include "Platform.h"

#include <algorithm>

namespace tallowin {

namespace {

bool isCompiledHelp(const QString &path)
{
    return path.endsWith(QLatin1String(".chm"));
}

} // namespace

QString helpFilePath(const QString &folder)
{
    return folder + QLatin1String("/tallowin.chm");
}

QStringList helpCandidates(const QString &folder)
{
    return {helpFilePath(folder), folder + QLatin1String("/html/index.html")};
}

void openHelp(Platform &platform, QWidget *owner, const QString &folder)
{
    const QStringList candidates = helpCandidates(folder);
    // The pages come with the compiled file; without it the install is incomplete, and
    // the player is told so rather than shown whatever pages happen to be left.
    const auto compiled = std::find_if(candidates.begin(), candidates.end(),
        [&](const QString &path) { return isCompiledHelp(path) && platform.fileExists(path); });
    if (compiled == candidates.end()) {
        platform.message(owner, QStringLiteral("File missing"));
        return;
    }
    for (const QString &path : candidates) {
        if (platform.fileExists(path) && platform.openWithDesktop(owner, path))
            return;
    }
    platform.message(
        owner, QStringLiteral("No program on this computer can open the help file %1.").arg(*compiled));
}

} // namespace tallowin
