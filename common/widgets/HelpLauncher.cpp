// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpLauncher.h"

#include "common/core/Platform.h"
#include "common/core/Translations.h"

#include <QCoreApplication>

#include <algorithm>

namespace tallowin {

namespace {

bool isCompiledHelp(const QString &path)
{
    return path.endsWith(QLatin1String(".chm"));
}

} // namespace

QString helpFolder(const Platform &platform, const QString &folder)
{
    const QString language = Translations::firstShipped(platform.uiLanguages(), [&](const QString &name) {
        return platform.fileExists(helpFilePath(folder + QLatin1Char('/') + name));
    });
    return language.isEmpty() ? folder : folder + QLatin1Char('/') + language;
}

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
    const QStringList candidates = helpCandidates(helpFolder(platform, folder));
    // The pages come with the compiled file; without it the install is incomplete, and
    // the player is told so rather than shown whatever pages happen to be left.
    const auto compiled = std::find_if(candidates.begin(), candidates.end(),
        [&](const QString &path) { return isCompiledHelp(path) && platform.fileExists(path); });
    if (compiled == candidates.end()) {
        //: The help file is not where the program looks for it
        platform.message(owner, QCoreApplication::translate("HelpLauncher", "File missing"));
        return;
    }
    for (const QString &path : candidates) {
        if (platform.fileExists(path) && platform.openWithDesktop(owner, path))
            return;
    }
    //: %1 is the help file's full path
    const QString text = QCoreApplication::translate(
        "HelpLauncher", "No program on this computer can open the help file %1.");
    platform.message(owner, text.arg(*compiled));
}

} // namespace tallowin
