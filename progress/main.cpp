// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/Translations.h"
#include "common/record/PracticeDatabase.h"
#include "common/widgets/QtPlatform.h"
#include "progress/windows/ProgressWindow.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The menu entry is named after the AppStream ID; on Wayland the desktop matches the
    // window to it by this name (on X11 by StartupWMClass, the command name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zorvane.tallowin_progress"));
    tallowin::Translations translations;
    translations.useLanguageOf(QLocale::system().uiLanguages());
    tallowin::QtPlatform platform(
        QCoreApplication::translate("tallowin::progress::ProgressWindow", "Tallowin progress"));
    tallowin::progress::ProgressWindow window(
        platform, tallowin::PracticeDatabase::standardFile(), tallowin::SettingsPaths::standard());
    window.show();
    return app.exec();
}
