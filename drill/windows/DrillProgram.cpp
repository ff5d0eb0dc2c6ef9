// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillProgram.h"

#include "DrillWindow.h"
#include "common/core/Identity.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/core/Translations.h"
#include "common/record/LoadedRecord.h"
#include "common/widgets/AppStyle.h"
#include "common/widgets/PlayerChooser.h"
#include "common/widgets/QtPlatform.h"

#include <QApplication>
#include <QLocale>

namespace tallowin::drill {

int runDrill(int &argc, char **argv)
{
    QApplication app(argc, argv);
    // The menu entry is named after the AppStream ID; on Wayland the desktop matches the
    // window to it by this name (on X11 by StartupWMClass, the command name).
    QGuiApplication::setDesktopFileName(QLatin1String(identity::drillDesktopId));
    keepLightColours();
    Translations translations;
    translations.useLanguageOf(QLocale::system().uiLanguages());
    QtPlatform platform(QStringLiteral("Tallowin"));
    platform.prepareBell();
    Random random;
    // On an account with players, the child says who is playing first; closing that
    // window ends the program, as closing the drill would.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::optional<Player> player = choosePlayer(platform, SettingsPaths::standard());
    QApplication::setQuitOnLastWindowClosed(true);
    if (!player)
        return 0;
    const SettingsPaths settingsPaths = Players(SettingsPaths::standard()).pathsFor(*player);
    // Loaded and opened once the window is on the screen: start-up loads no Qt SQL and
    // does not wait for the file, and the first answer does not wait for it either.
    LoadedRecord record(QString(), settingsPaths);
    record.setPlayer(player->name);
    record.loadAfterFirstPaint();
    TForm1 window(ProgramContext {platform, random, settingsPaths, &record});
    window.show();
    return app.exec();
}

} // namespace tallowin::drill
