// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/Identity.h"
#include "common/core/SettingsKey.h"
#include "common/core/Translations.h"
#include "common/record/PracticeDatabase.h"
#include "common/widgets/QtPlatform.h"
#include "progress/windows/ClassWindow.h"
#include "progress/windows/ProgressWindow.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The menu entry is named after the AppStream ID; on Wayland the desktop matches the
    // window to it by this name (on X11 by StartupWMClass, the command name).
    QGuiApplication::setDesktopFileName(QLatin1String(tallowin::identity::progressDesktopId));
    tallowin::Translations translations;
    translations.useLanguageOf(QLocale::system().uiLanguages());
    tallowin::QtPlatform platform(
        QCoreApplication::translate("tallowin::progress::ProgressWindow", "Tallowin progress"));
    // A teacher, where the school keeps a class record, sees their classes; everybody else
    // this computer's own record, as without one.
    if (auto store = tallowin::progress::ClassStore::forTeacher(tallowin::SettingsPaths::standard())) {
        tallowin::progress::ClassWindow window(platform, std::move(store));
        window.show();
        return app.exec();
    }
    tallowin::progress::ProgressWindow window(
        platform, tallowin::PracticeDatabase::standardFile(), tallowin::SettingsPaths::standard());
    window.show();
    return app.exec();
}
