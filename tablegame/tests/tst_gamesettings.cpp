// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestPlatform.h"
#include "common/core/SettingsKey.h"
#include "tablegame/rules/GameSettings.h"
#include "tablegame/rules/GameSettingsStorage.h"

#include <QTest>

using namespace tallowin;
using namespace tallowin::game;

namespace {

const QByteArray userSection = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n";

QByteArray dword(const char *name, quint32 value)
{
    return QByteArray("\"") + name + "\"=dword:" + QByteArray::number(value, 16).rightJustified(8, '0')
        + "\n";
}

QString describe(const GameSettings &s)
{
    return QStringLiteral(
        "Multiply %1, UndoOnWrong %2, TimeLimited %3, TimeLimit %4, TopMask %5, LeftMask %6")
        .arg(s.Multiply)
        .arg(s.UndoOnWrong)
        .arg(s.TimeLimited)
        .arg(s.TimeLimit)
        .arg(s.TopMask, 0, 16)
        .arg(s.LeftMask, 0, 16);
}

GameSettings loaded(const TempSettings &temp, TestPlatform &platform)
{
    GameSettings settings;
    LoadSettings(settings, temp.paths(), platform, nullptr);
    return settings;
}

} // namespace

// The table game's stored settings without a window: what a file gives, what a save
// writes.
class TstGameSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstRunKeepsTheDefaults();
    void storedValues_data();
    void storedValues();
    void unreadableValueIsReportedAndStopsTheReading();
    void saveWritesTheTimeLimitOnlyWhileItIsOn_data();
    void saveWritesTheTimeLimitOnlyWhileItIsOn();
};

void TstGameSettings::firstRunKeepsTheDefaults()
{
    TempSettings temp;
    TestPlatform platform;
    const GameSettings settings = loaded(temp, platform);
    QCOMPARE(describe(settings),
        QStringLiteral("Multiply 1, UndoOnWrong 0, TimeLimited 0, TimeLimit 5, TopMask 1f, LeftMask 1f"));
    QCOMPARE(settings.AppDir, platform.folder);
    QCOMPARE(platform.messages, QStringList());
    // Reading leaves no file behind: nothing is stored before the program closes.
    QVERIFY(!QFile::exists(temp.userFile()));
}

void TstGameSettings::storedValues_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all six") << dword("multiply", 0) + dword("qdel", 1) + dword("interval", 1)
            + dword("intv", 12) + dword("tops", 0x2A4)
            + dword("lefts",
                0x3FF) << "Multiply 0, UndoOnWrong 1, TimeLimited 1, TimeLimit 12, TopMask 2a4, LeftMask 3ff";
    // Any value but 0 reads as yes; masks are taken whole, bits above the tenth too.
    QTest::newRow("yes as all ones") << dword("qdel", 0xFFFFFFFF) + dword("tops", 0xFFFFF800)
                                     << "Multiply 1, UndoOnWrong 1, TimeLimited 0, TimeLimit 5, TopMask "
                                        "-800, LeftMask 1f";
    // The seconds box shows 0 to 99; a stored 0 to 2 is kept for "Start game" to refuse.
    QTest::newRow("seconds of 0") << dword(
        "intv", 0) << "Multiply 1, UndoOnWrong 0, TimeLimited 0, TimeLimit 0, TopMask 1f, LeftMask 1f";
    QTest::newRow("seconds of 99") << dword(
        "intv", 99) << "Multiply 1, UndoOnWrong 0, TimeLimited 0, TimeLimit 99, TopMask 1f, LeftMask 1f";
    QTest::newRow("seconds of 100") << dword(
        "intv", 100) << "Multiply 1, UndoOnWrong 0, TimeLimited 0, TimeLimit 5, TopMask 1f, LeftMask 1f";
    QTest::newRow("seconds below 0") << dword("intv",
        0xFFFFFFFF) << "Multiply 1, UndoOnWrong 0, TimeLimited 0, TimeLimit 5, TopMask 1f, LeftMask 1f";
    // The drill's values are not the game's.
    QTest::newRow("only the drill's values")
        << dword("tlimited", 1) + dword("timelimit", 45)
        << "Multiply 1, UndoOnWrong 0, TimeLimited 0, TimeLimit 5, TopMask "
           "1f, LeftMask 1f";
}

void TstGameSettings::storedValues()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, expected);
    TempSettings temp;
    temp.writeUserFile(userSection + values);
    TestPlatform platform;
    QCOMPARE(describe(loaded(temp, platform)), expected);
    QCOMPARE(platform.messages, QStringList());
}

void TstGameSettings::unreadableValueIsReportedAndStopsTheReading()
{
    TempSettings temp;
    temp.writeUserFile(
        userSection + dword("multiply", 0) + "\"qdel\"=\"yes\"\n" + dword("interval", 1) + dword("tops", 7));
    TestPlatform platform;
    const GameSettings settings = loaded(temp, platform);
    QCOMPARE(describe(settings),
        QStringLiteral("Multiply 0, UndoOnWrong 0, TimeLimited 0, TimeLimit 5, TopMask 1f, LeftMask 1f"));
    QCOMPARE(platform.messages,
        QStringList {QStringLiteral("The setting \"qdel\" is not a whole number and cannot be read.")});
}

void TstGameSettings::saveWritesTheTimeLimitOnlyWhileItIsOn_data()
{
    QTest::addColumn<bool>("timeLimited");
    QTest::newRow("time limit on") << true;
    QTest::newRow("time limit off") << false;
}

// With the time limit off, the seconds stored before stay as they were.
void TstGameSettings::saveWritesTheTimeLimitOnlyWhileItIsOn()
{
    QFETCH(bool, timeLimited);
    TempSettings temp;
    temp.writeUserFile(userSection + dword("intv", 17));
    GameSettings settings;
    settings.Multiply = false;
    settings.UndoOnWrong = true;
    settings.TimeLimited = timeLimited;
    settings.TimeLimit = 42;
    settings.TopMask = 0x2A4;
    settings.LeftMask = 0x3FF;
    QVERIFY(SaveSettings(settings, temp.paths()));

    TestPlatform platform;
    GameSettings expected = settings;
    if (!timeLimited)
        expected.TimeLimit = 17;
    QCOMPARE(describe(loaded(temp, platform)), describe(expected));
    QCOMPARE(platform.messages, QStringList());
}

QTEST_GUILESS_MAIN(TstGameSettings)
#include "tst_gamesettings.moc"
