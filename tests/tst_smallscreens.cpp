// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Where windows start on screens too small for the design's places: run on a screen of
// the size in TALLOWIN_SCREEN (such as 1366x768), at the scale in QT_SCALE_FACTOR.
#include "GameFixture.h"
#include "TestPlatform.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/widgets/ScreenFit.h"
#include "drill/windows/DrillWindow.h"
#include "tablegame/windows/GameProgram.h"
#include "tablegame/windows/GameWindows.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace tallowin;

class TstSmallScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fitInside_data();
    void fitInside();
    void initTestCase();
    void windowsStartOnScreen();
    void drillKeepsItsPlaceWhereItFits();

private:
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Wholly inside the available area where it fits; its top left inside it always.
    bool startsOnScreen(const QRect &frame) const
    {
        const QRect area = available();
        const bool fitsAcross = frame.width() <= area.width();
        const bool fitsDown = frame.height() <= area.height();
        return area.contains(frame.topLeft()) && (!fitsAcross || frame.right() <= area.right())
            && (!fitsDown || frame.bottom() <= area.bottom());
    }
    static QString place(const QRect &frame)
    {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height());
    }
};

void TstSmallScreens::fitInside_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("placed");
    const QSize window(257, 389);
    // The available area of a 1366 x 768 screen at 1.5 x with a 27-pixel top panel.
    QTest::newRow("fits: the design's place") << QPoint(372, 171) << QSize(257, 100) << QPoint(372, 171);
    QTest::newRow("below the bottom: moved up") << QPoint(372, 171) << window << QPoint(372, 512 - 389);
    QTest::newRow("past the right: moved left") << QPoint(800, 40) << window << QPoint(910 - 257, 40);
    QTest::newRow("above the top panel: moved down") << QPoint(10, -21) << window << QPoint(10, 27);
    QTest::newRow("left of the screen: moved right") << QPoint(-30, 40) << window << QPoint(0, 40);
    QTest::newRow("taller than the screen: top") << QPoint(100, -21) << QSize(300, 600) << QPoint(100, 27);
    QTest::newRow("larger than the screen: top left")
        << QPoint(-50, -21) << QSize(1000, 600) << QPoint(0, 27);
    QTest::newRow("exactly the screen's size") << QPoint(3, 30) << QSize(910, 485) << QPoint(0, 27);
}

void TstSmallScreens::fitInside()
{
    QFETCH(QPoint, wanted);
    QFETCH(QSize, frame);
    QFETCH(QPoint, placed);
    QCOMPARE(tallowin::fitInside(wanted, frame, QRect(0, 27, 910, 485)), placed);
}

void TstSmallScreens::initTestCase()
{
    // The screen is the one asked for, so that the windows below are tried where they
    // do not fit.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize physical = screen->geometry().size() * screen->devicePixelRatio();
    const QStringList asked = qEnvironmentVariable("TALLOWIN_SCREEN").split(QLatin1Char('x'));
    QCOMPARE(asked.size(), 2);
    // A logical size in whole pixels comes back to within a pixel of the one asked for.
    QVERIFY2(
        qAbs(physical.width() - asked[0].toInt()) <= 1 && qAbs(physical.height() - asked[1].toInt()) <= 1,
        qPrintable(QStringLiteral("%1x%2").arg(physical.width()).arg(physical.height())));
    QVERIFY(screen->devicePixelRatio() > 1);
}

// The drill window, the settings window and the largest table window each start
// wholly inside the screen, title bar included.
void TstSmallScreens::windowsStartOnScreen()
{
    game::GameFixture game;
    game::TForm2 *settings = game.settings();
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    QVERIFY2(startsOnScreen(settings->frameGeometry()), qPrintable(place(settings->frameGeometry())));

    QList<int> all;
    for (int i = 1; i <= 10; ++i)
        all << i;
    game.configure({all, all});
    QRect tablePlace;
    game.playTable([&tablePlace](game::TForm1 *table) { tablePlace = table->frameGeometry(); });
    QVERIFY2(startsOnScreen(tablePlace), qPrintable(place(tablePlace)));

    TestPlatform platform;
    TempSettings temp;
    Random random;
    drill::TForm1 form(ProgramContext {platform, random, temp.paths()});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY2(available().contains(form.frameGeometry()), qPrintable(place(form.frameGeometry())));
}

// Moved only as far as it has to: the drill window keeps the design's left edge and
// moves up no further than a window manager's frame needs.
void TstSmallScreens::drillKeepsItsPlaceWhereItFits()
{
    TestPlatform platform;
    TempSettings temp;
    Random random;
    drill::TForm1 form(ProgramContext {platform, random, temp.paths()});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos().x(), drill::TForm1::StartPosition.x());
    QVERIFY2(available().contains(form.frameGeometry()), qPrintable(place(form.frameGeometry())));
    QVERIFY2(
        available().bottom() - form.frameGeometry().bottom() <= 40, qPrintable(place(form.frameGeometry())));
}

QTEST_MAIN(TstSmallScreens)
#include "tst_smallscreens.moc"
