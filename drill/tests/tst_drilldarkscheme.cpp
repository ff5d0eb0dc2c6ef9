// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DarkScheme.h"
#include "DrillFixture.h"
#include "drill/windows/DrillWindow.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

QByteArray answerMode(bool multipleChoice)
{
    return QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"multc\"=dword:0000000")
        + (multipleChoice ? "1" : "0") + "\n";
}

// Every window of the drill: the drill window with typed answers and with choices, and
// the Options and Info windows opened from its buttons.
WindowImages grabDrillWindows()
{
    WindowImages images;
    for (const bool multipleChoice : {false, true}) {
        DrillFixture drill(answerMode(multipleChoice));
        images.append(
            {multipleChoice ? QStringLiteral("drill window, choices") : QStringLiteral("drill window, typed"),
                drill.form->grab().toImage()});
    }
    DrillFixture drill(answerMode(false));
    drill.platform.whenModal(
        [&](QDialog *options) { images.append({QStringLiteral("Options"), options->grab().toImage()}); });
    QTest::mouseClick(drill.form->Button3, Qt::LeftButton);
    drill.platform.whenModal(
        [&](QDialog *info) { images.append({QStringLiteral("Info"), info->grab().toImage()}); });
    QTest::mouseClick(drill.form->Button4, Qt::LeftButton);
    return images;
}

} // namespace

class TstDrillDarkScheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowsKeepTheirLightLook();
};

// The drill's own colours (the green window, the white question sheet, the sky-blue
// score panel, the black choices) are drawn for black text on light faces; under a dark
// desktop scheme every window must look exactly as under a light one.
void TstDrillDarkScheme::windowsKeepTheirLightLook()
{
    const SchemeImages images = imagesUnderSchemes(grabDrillWindows);
    QCOMPARE(images.light.size(), 4);
    verifyLightKept(images);
}

QTEST_MAIN(TstDrillDarkScheme)
#include "tst_drilldarkscheme.moc"
