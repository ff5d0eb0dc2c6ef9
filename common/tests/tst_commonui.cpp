// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppDir.h"
#include "AppStyle.h"
#include "DigitKeyFilter.h"
#include "HelpLauncher.h"
#include "SettingsKey.h"
#include "TestPlatform.h"
#include "Timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

using namespace tallowin;

class TstCommonUi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyFilter_data();
    void keyFilter();
    void keyFilterKeepsEditingKeys();
    void keyFilterLetsTabMoveOn();
    void pastedNonDigitsAreRefused();
    void helpLauncher_data();
    void helpLauncher();
    void appDir_data();
    void appDir();
    void manualTimerTicksOnlyWhenOn();
    void switchingOnAgainKeepsTheBeat();
    void appStyleKeepsTheStyleButTheOverflowIcon();
};

void TstCommonUi::keyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << QStringLiteral("0123456789") << QStringLiteral("0123456789");
    QTest::newRow("letters and signs") << QStringLiteral("a1-2 .+3x") << QStringLiteral("123");
    QTest::newRow("backspace") << QStringLiteral("12\b3") << QStringLiteral("13");
    QTest::newRow("tab and escape characters") << QStringLiteral("4\t\x1b"
                                                                 "5")
                                               << QStringLiteral("45");
    QTest::newRow("other scripts") << QStringLiteral("٣7é") << QStringLiteral("7");
}

void TstCommonUi::keyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit box;
    DigitKeyFilter::install(&box);
    box.show();
    for (const QChar c : typed) {
        const int key = c == QChar(8) ? int(Qt::Key_Backspace) : c.isDigit() ? Qt::Key_0 + c.digitValue() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
        QApplication::sendEvent(&box, &release);
    }
    QCOMPARE(box.text(), shown);
}

void TstCommonUi::keyFilterKeepsEditingKeys()
{
    QLineEdit box;
    DigitKeyFilter::install(&box);
    box.show();
    QTest::keyClicks(&box, QStringLiteral("123"));
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, QStringLiteral("9"));
    QCOMPARE(box.text(), QStringLiteral("912"));
}

// The Tab key moves on to the next control (and Shift+Tab back) rather than being
// swallowed as a character, which would trap a player without a mouse in the box.
void TstCommonUi::keyFilterLetsTabMoveOn()
{
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *box = new QLineEdit(&window);
    auto *after = new QLineEdit(&window);
    DigitKeyFilter::install(box);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(box->text(), QString());
}

void TstCommonUi::pastedNonDigitsAreRefused()
{
    QLineEdit box;
    DigitKeyFilter::install(&box);
    box.insert(QStringLiteral("ab"));
    QCOMPARE(box.text(), QString());
    box.insert(QStringLiteral("42"));
    QCOMPARE(box.text(), QStringLiteral("42"));
}

void TstCommonUi::helpLauncher_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("canOpen");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << false << true << QStringLiteral("File missing");
    QTest::newRow("opened") << true << true << QString();
    QTest::newRow("nothing can open it")
        << true << false
        << QStringLiteral("No program on this computer can open the help file "
                          "/opt/tallowin/tallowin.chm.");
}

void TstCommonUi::helpLauncher()
{
    QFETCH(bool, exists);
    QFETCH(bool, canOpen);
    QFETCH(QString, message);
    TestPlatform platform;
    platform.desktopCanOpen = canOpen;
    if (exists)
        platform.existingFiles << QStringLiteral("/opt/tallowin/tallowin.chm");
    QWidget owner;
    openHelp(platform, &owner, QStringLiteral("/opt/tallowin"));
    QCOMPARE(platform.messages, message.isEmpty() ? QStringList() : QStringList {message});
    QCOMPARE(platform.openedFiles,
        exists ? QStringList {QStringLiteral("/opt/tallowin/tallowin.chm")} : QStringList());
    if (!message.isEmpty())
        QCOMPARE(platform.messageOwners.value(0), &owner);
}

void TstCommonUi::appDir_data()
{
    QTest::addColumn<QByteArray>("machineFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("AppPath") << QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                                           "\"AppPath\"=\"/usr/share/tallowin\"\n")
                             << QStringLiteral("/usr/share/tallowin");
    QTest::newRow("no file") << QByteArray() << QStringLiteral("/work/here");
    QTest::newRow("no such value") << QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                                                 "\"Other\"=\"x\"\n")
                                   << QStringLiteral("/work/here");
    QTest::newRow("user section only") << QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n"
                                                     "\"AppPath\"=\"/wrong\"\n")
                                       << QStringLiteral("/work/here");
}

void TstCommonUi::appDir()
{
    QFETCH(QByteArray, machineFile);
    QFETCH(QString, expected);
    TempSettings temp;
    if (!machineFile.isEmpty())
        temp.writeMachineFile(machineFile);
    TestPlatform platform;
    platform.folder = QStringLiteral("/work/here");
    SettingsKey key(temp.paths());
    QCOMPARE(readAppDir(key, platform), expected);
}

void TstCommonUi::manualTimerTicksOnlyWhenOn()
{
    TestPlatform platform;
    QObject owner;
    Timer *timer = platform.createTimer(&owner);
    QSignalSpy spy(timer, &Timer::timeout);
    QCOMPARE(timer->interval(), 1000);
    timer->tick();
    QCOMPARE(spy.count(), 0);
    timer->setEnabled(true);
    timer->tick();
    QCOMPARE(spy.count(), 1);
    QTest::qWait(1200); // a manual timer never runs by itself
    QCOMPARE(spy.count(), 1);
}

void TstCommonUi::switchingOnAgainKeepsTheBeat()
{
    Timer timer(Timer::Clock::RealTime);
    timer.setInterval(400);
    QElapsedTimer clock;
    QSignalSpy spy(&timer, &Timer::timeout);
    timer.setEnabled(true);
    clock.start();
    QTest::qWait(250);
    timer.setEnabled(true); // must not restart the period
    QVERIFY(spy.wait(2000));
    // A restarted period would end no sooner than 650 ms.
    QVERIFY2(clock.elapsed() < 600, qPrintable(QString::number(clock.elapsed())));
    timer.setEnabled(false);
    QVERIFY(!spy.wait(600));
}

// The program keeps the style it was started with; only the menu bar's overflow button,
// which our one-menu bars never show, goes without its icon.
void TstCommonUi::appStyleKeepsTheStyleButTheOverflowIcon()
{
    const QString started = QApplication::style()->name();
    const QString startedObjectName = QApplication::style()->objectName();
    const QPalette startedPalette = QApplication::palette();
    useAppStyle();
    const auto *style = qobject_cast<const AppStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), started);
    QCOMPARE(style->objectName(), startedObjectName);
    QCOMPARE(QApplication::palette(), startedPalette);
    QVERIFY(!style->standardIcon(QStyle::SP_DialogOkButton).isNull());

    QMenuBar bar;
    bar.addMenu(QStringLiteral("Game"));
    const auto *overflow = bar.findChild<QToolButton *>();
    QVERIFY(overflow);
    QVERIFY(overflow->icon().isNull());

    QApplication::setStyle(QStyleFactory::create(started));
}

QTEST_MAIN(TstCommonUi)
#include "tst_commonui.moc"
