// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/AppDir.h"
#include "common/core/SettingsKey.h"
#include "common/core/Translations.h"
#include "common/record/LoadedRecord.h"
#include "common/widgets/HelpLauncher.h"
#include "common/widgets/QtPlatform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

// Stands in for an installed program in the install test. Copied into an install's bin
// folder, it finds the install folder exactly as the programs do (the standard settings
// paths, then readAppDir), prints it, and exits with 0 only when the help file is there.
// A second line names the language a German desktop gets from the translations the
// programs find beside their folder: "de", or "en" when they find none. A third says
// whether the games find their record module there: "record" or "no record".
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    tallowin::QtPlatform platform(QStringLiteral("Tallowin"));
    tallowin::SettingsKey key;
    const QString folder = tallowin::readAppDir(key, platform);
    const QString language = tallowin::Translations::chooseLanguage(
        {QStringLiteral("de")}, tallowin::Translations::installedFolder());
    QTextStream(stdout) << folder << Qt::endl
                        << (language.isEmpty() ? QStringLiteral("en") : language) << Qt::endl
                        << (QFileInfo(tallowin::LoadedRecord::installedModule()).isFile()
                                   ? QStringLiteral("record")
                                   : QStringLiteral("no record"))
                        << Qt::endl;
    return platform.fileExists(tallowin::helpFilePath(folder)) ? 0 : 1;
}
