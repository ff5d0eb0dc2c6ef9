// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpLauncher.h"

#include "Platform.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace tallowin {

namespace {

bool isCompiledHelp(const QString &path)
{
    return path.endsWith(QLatin1String(".chm"));
}

// "de-AT", "de_AT.UTF-8" and "de_AT@euro" all name de_AT.
QString localeName(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return end < 0 ? name : name.left(end);
}

} // namespace

QString helpFolder(const Platform &platform, const QString &folder)
{
    for (const QString &wanted : platform.uiLanguages()) {
        const QString name = localeName(wanted);
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || language == QLatin1String("C")
            || language == QLatin1String("POSIX"))
            return folder;
        // A language alone means its usual country's form (QLocale makes "pt" pt_BR); a
        // country's form without its own help reads the language's (de_AT reads de).
        for (const QString &candidate : {name, QLocale(name).name(), language}) {
            const QString languageFolder = folder + QLatin1Char('/') + candidate;
            if (!candidate.isEmpty() && platform.fileExists(helpFilePath(languageFolder)))
                return languageFolder;
        }
    }
    return folder;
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
