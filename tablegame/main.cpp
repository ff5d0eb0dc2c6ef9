// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/Identity.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/core/Translations.h"
#include "common/record/LoadedRecord.h"
#include "common/widgets/AppStyle.h"
#include "common/widgets/PlayerChooser.h"
#include "common/widgets/QtPlatform.h"
#include "tablegame/windows/GameProgram.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The menu entry is named after the AppStream ID; on Wayland the desktop matches the
    // window to it by this name (on X11 by StartupWMClass, the command name).
    QGuiApplication::setDesktopFileName(QLatin1String(tallowin::identity::gameDesktopId));
    tallowin::Translations translations;
    translations.useLanguageOf(QLocale::system().uiLanguages());
    // Only the settings window ends the program; the table window closes back to it.
    QApplication::setQuitOnLastWindowClosed(false);
    tallowin::useAppStyle();
    tallowin::keepLightColours();
    tallowin::QtPlatform platform(QStringLiteral("Tallowin game"));
    platform.prepareBell();
    tallowin::Random random;
    // On an account with players, the child says who is playing first; closing that
    // window ends the program, as closing the settings window would.
    const std::optional<tallowin::Player> player
        = tallowin::choosePlayer(platform, tallowin::SettingsPaths::standard());
    if (!player)
        return 0;
    const tallowin::SettingsPaths settingsPaths
        = tallowin::Players(tallowin::SettingsPaths::standard()).pathsFor(*player);
    // Loaded and opened once the first window is on the screen: start-up loads no Qt SQL
    // and does not wait for the file, and the first choice does not wait for it either.
    tallowin::LoadedRecord record(QString(), settingsPaths);
    record.setPlayer(player->name);
    record.loadAfterFirstPaint();
    tallowin::ProgramContext context {platform, random, settingsPaths, &record};
    tallowin::game::GameProgram program(context, tallowin::game::GameProgram::Making::OthersAfterFirstPaint);
    QObject::connect(&program, &tallowin::game::GameProgram::finished, &app, &QCoreApplication::quit,
        Qt::QueuedConnection);
    program.show();
    return app.exec();
}
