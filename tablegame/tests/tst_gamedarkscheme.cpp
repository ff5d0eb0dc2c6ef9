// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DarkScheme.h"
#include "GameFixture.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableWindow.h"

#include <QAction>
#include <QDialog>
#include <QTest>

using namespace tallowin;
using namespace tallowin::game;

namespace {

// Every window of the table game as the player meets it: the settings window, the Info
// window from its menu, a timed table before the first choice, the win dialog, and the
// table behind it with every number uncovered.
WindowImages grabGameWindows()
{
    WindowImages images;
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    images.append({QStringLiteral("settings window"), settings->grab().toImage()});
    fixture.platform.whenModal(
        [&](QDialog *info) { images.append({QStringLiteral("Info"), info->grab().toImage()}); });
    settings->About1->trigger();
    fixture.configure({{2, 3, 4}, {5, 6, 7}, true, false, 10});
    fixture.playTable(
        [&](TForm1 *table) {
            images.append({QStringLiteral("table window"), table->grab().toImage()});
            playToWin(table);
        },
        [&](QDialog *win) {
            images.append({QStringLiteral("win dialog"), win->grab().toImage()});
            images.append({QStringLiteral("table window, won"), fixture.table()->grab().toImage()});
        });
    return images;
}

} // namespace

class TstGameDarkScheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowsKeepTheirLightLook();
};

// The windows' own colours (maroon captions, the money-green and sky-blue panels, the
// striped table) are drawn for black text on light faces; under a dark desktop scheme
// they must still look exactly as under a light one.
void TstGameDarkScheme::windowsKeepTheirLightLook()
{
    const SchemeImages images = imagesUnderSchemes(grabGameWindows);
    QCOMPARE(images.light.size(), 5);
    verifyLightKept(images);
}

QTEST_MAIN(TstGameDarkScheme)
#include "tst_gamedarkscheme.moc"
