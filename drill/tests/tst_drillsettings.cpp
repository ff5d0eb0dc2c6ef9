// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DescribeSettings.h"
#include "TestPlatform.h"
#include "common/core/SettingsKey.h"
#include "drill/rules/DrillSettings.h"
#include "drill/rules/SettingsStorage.h"

#include <QDir>
#include <QTest>
#include <QWidget>

#include <limits>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

const QByteArray userSection = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n";
const QByteArray machineSection = "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n";

DrillSettings loaded(const TempSettings &temp, TestPlatform &platform, QWidget *owner = nullptr)
{
    DrillSettings settings;
    LoadSettings(settings, temp.paths(), platform, owner);
    return settings;
}

} // namespace

class TstDrillSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstRunKeepsTheDefaults();
    void setDefaultsKeepsTheInstallFolder();
    void storedValues_data();
    void storedValues();
    void unreadableValueIsReportedAndStopsTheReading_data();
    void unreadableValueIsReportedAndStopsTheReading();
    void installFolder_data();
    void installFolder();
    void kindsMadeUsable_data();
    void kindsMadeUsable();
    void timeLimitMadeUsable_data();
    void timeLimitMadeUsable();
    void anyStoredKindsGiveAskableQuestions();
    void loadingMakesHandEditedValuesUsable();
    void surviveASaveAndAFreshLoad();
    void allSixValuesAreWritten();
    void tableGameValuesSurviveTheDrillsSave();
    void unwritableFileStoresNothing();
};

void TstDrillSettings::firstRunKeepsTheDefaults()
{
    TempSettings temp;
    TestPlatform platform;
    const DrillSettings settings = loaded(temp, platform);
    QCOMPARE(settings.OpCount, quint8(4));
    QCOMPARE(opsBytes(settings), QByteArray::fromHex("00010203"));
    QCOMPARE(settings.ShowAnswer, true);
    QCOMPARE(settings.TimeLimited, true);
    QCOMPARE(settings.MultipleChoice, false);
    QCOMPARE(settings.TimeLimit, 30);
    QCOMPARE(settings.AppDir, platform.folder);
    QCOMPARE(platform.messages, QStringList());
    // Reading must not leave a file behind: the first run stores nothing until "Exit".
    QVERIFY(!QFile::exists(temp.userFile()));
}

void TstDrillSettings::setDefaultsKeepsTheInstallFolder()
{
    DrillSettings settings {1, {3, 3, 3, 3}, false, false, true, 7, QStringLiteral("/opt/tallowin")};
    settings.setDefaults();
    DrillSettings expected;
    expected.AppDir = QStringLiteral("/opt/tallowin");
    QCOMPARE(describe(settings), describe(expected));
}

void TstDrillSettings::storedValues_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("expected"); // described settings after loading

    QTest::newRow("all six") << QByteArray("\"tlimited\"=dword:00000000\n"
                                           "\"showr\"=dword:00000001\n"
                                           "\"multc\"=dword:00000001\n"
                                           "\"timelimit\"=dword:0000002d\n"
                                           "\"checked\"=dword:00000002\n"
                                           "\"ops\"=hex:01,03,00,02\n")
                             << "OpCount 2, Ops 1 3 0 2, ShowAnswer 1, TimeLimited 0, MultipleChoice 1, "
                                "TimeLimit 45, AppDir /nonexistent/current";
    // Any value but 0 reads as yes.
    QTest::newRow("multc of 7") << QByteArray("\"multc\"=dword:00000007\n")
                                << "OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 1, "
                                   "TimeLimit 30, AppDir /nonexistent/current";
    QTest::newRow("yes as all ones")
        << QByteArray("\"tlimited\"=dword:ffffffff\n\"showr\"=dword:80000000\n")
        << "OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, "
           "TimeLimit 30, AppDir /nonexistent/current";
    // Only the lowest byte of "checked" counts.
    QTest::newRow("checked above a byte") << QByteArray("\"checked\"=dword:00000103\n")
                                          << "OpCount 3, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, "
                                             "MultipleChoice 0, TimeLimit 30, AppDir /nonexistent/current";
    // Shorter data replaces only as many entries as it has bytes.
    QTest::newRow("ops of one byte")
        << QByteArray("\"checked\"=dword:00000001\n\"ops\"=hex:03\n")
        << "OpCount 1, Ops 3 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, "
           "TimeLimit 30, AppDir /nonexistent/current";
    QTest::newRow("ops of three bytes") << QByteArray("\"checked\"=dword:00000003\n\"ops\"=hex:02,00,01\n")
                                        << "OpCount 3, Ops 2 0 1 3, ShowAnswer 1, TimeLimited 1, "
                                           "MultipleChoice 0, TimeLimit 30, AppDir /nonexistent/current";
    QTest::newRow("ops empty") << QByteArray("\"ops\"=hex:\n")
                               << "OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, "
                                  "TimeLimit 30, AppDir /nonexistent/current";
    // A key that holds only the table game's values changes nothing.
    QTest::newRow("only the table game's values")
        << QByteArray("\"multiply\"=dword:00000000\n\"intv\"=dword:00000007\n")
        << "OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, TimeLimit 30, "
           "AppDir /nonexistent/current";
}

void TstDrillSettings::storedValues()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, expected);
    TempSettings temp;
    temp.writeUserFile(userSection + values);
    TestPlatform platform;
    QCOMPARE(describe(loaded(temp, platform)), expected);
    QCOMPARE(platform.messages, QStringList());
}

void TstDrillSettings::unreadableValueIsReportedAndStopsTheReading_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    // Every value is stored unlike its default, so a value read after the bad one shows.
    const QByteArray before = "\"tlimited\"=dword:00000000\n";
    const QByteArray after = "\"multc\"=dword:00000001\n\"timelimit\"=dword:0000000a\n"
                             "\"checked\"=dword:00000001\n\"ops\"=hex:02,02,02,02\n";
    QTest::newRow("showr as text")
        << before + "\"showr\"=\"no\"\n" + after
        << "The setting \"showr\" is not a whole number and cannot be read."
        << "OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 0, MultipleChoice 0, "
           "TimeLimit 30, AppDir /nonexistent/current";
    QTest::newRow("checked as binary")
        << QByteArray("\"timelimit\"=dword:0000000a\n\"checked\"=hex:01\n\"ops\"=hex:02,02,02,02\n")
        << "The setting \"checked\" is not a whole number and cannot be read."
        << "OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, TimeLimit 10, "
           "AppDir /nonexistent/current";
    QTest::newRow("ops as a number") << QByteArray("\"checked\"=dword:00000001\n\"ops\"=dword:00000002\n")
                                     << "The setting \"ops\" is not binary data and cannot be read."
                                     << "OpCount 1, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, "
                                        "MultipleChoice 0, TimeLimit 30, AppDir /nonexistent/current";
    QTest::newRow("ops longer than four bytes")
        << QByteArray("\"checked\"=dword:00000002\n\"ops\"=hex:03,02,01,00,03\n")
        << "The setting \"ops\" holds more data than expected and cannot be read."
        << "OpCount 2, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, TimeLimit 30, "
           "AppDir /nonexistent/current";
}

void TstDrillSettings::unreadableValueIsReportedAndStopsTheReading()
{
    QFETCH(QByteArray, values);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    TempSettings temp;
    temp.writeUserFile(userSection + values);
    TestPlatform platform;
    QWidget owner;
    QCOMPARE(describe(loaded(temp, platform, &owner)), expected);
    QCOMPARE(platform.messages, QStringList {message});
    QCOMPARE(platform.messageOwners.value(0), &owner);
}

void TstDrillSettings::installFolder_data()
{
    QTest::addColumn<QByteArray>("machineFile");
    QTest::addColumn<QString>("appDir");
    QTest::newRow("AppPath") << machineSection + "\"AppPath\"=\"/opt/tallowin\"\n"
                             << QStringLiteral("/opt/tallowin");
    QTest::newRow("no machine file") << QByteArray() << QStringLiteral("/nonexistent/current");
    QTest::newRow("no AppPath") << machineSection + "\"Other\"=\"/opt\"\n"
                                << QStringLiteral("/nonexistent/current");
    QTest::newRow("AppPath not a text") << machineSection + "\"AppPath\"=dword:00000001\n"
                                        << QStringLiteral("/nonexistent/current");
    QTest::newRow("AppPath binary") << machineSection + "\"AppPath\"=hex:2f,6f,70,74\n"
                                    << QStringLiteral("/nonexistent/current");
    QTest::newRow("AppPath empty") << machineSection + "\"AppPath\"=\"\"\n" << QString();
    QTest::newRow("AppPath in the user's section") << userSection + "\"AppPath\"=\"/opt/tallowin\"\n"
                                                   << QStringLiteral("/nonexistent/current");
}

void TstDrillSettings::installFolder()
{
    QFETCH(QByteArray, machineFile);
    QFETCH(QString, appDir);
    TempSettings temp;
    if (!machineFile.isEmpty())
        temp.writeMachineFile(machineFile);
    temp.writeUserFile(userSection + "\"timelimit\"=dword:0000000c\n");
    TestPlatform platform;
    const DrillSettings settings = loaded(temp, platform);
    QCOMPARE(settings.AppDir, appDir);
    // The install folder never keeps the player's own settings from being read.
    QCOMPARE(settings.TimeLimit, 12);
    QCOMPARE(platform.messages, QStringList());
}

void TstDrillSettings::kindsMadeUsable_data()
{
    QTest::addColumn<int>("opCount");
    QTest::addColumn<QByteArray>("ops");
    QTest::addColumn<int>("usableCount");
    QTest::addColumn<QByteArray>("usableOps");

    QTest::newRow("usable, unused entries left alone")
        << 2 << QByteArray::fromHex("0103ff07") << 2 << QByteArray::fromHex("0103ff07");
    QTest::newRow("the same kind twice is askable")
        << 4 << QByteArray::fromHex("02020202") << 4 << QByteArray::fromHex("02020202");
    QTest::newRow("no kind: every kind")
        << 0 << QByteArray::fromHex("03020100") << 4 << QByteArray::fromHex("00010203");
    QTest::newRow("five kinds: all four entries")
        << 5 << QByteArray::fromHex("03020100") << 4 << QByteArray::fromHex("03020100");
    QTest::newRow("255 kinds") << 255 << QByteArray::fromHex("01000302") << 4
                               << QByteArray::fromHex("01000302");
    QTest::newRow("unknown kind dropped")
        << 3 << QByteArray::fromHex("00070203") << 2 << QByteArray::fromHex("00020203");
    QTest::newRow("unknown kinds among more than four")
        << 9 << QByteArray::fromHex("04010ff3") << 1 << QByteArray::fromHex("01010ff3");
    QTest::newRow("only unknown kinds: every kind")
        << 2 << QByteArray::fromHex("04ff0102") << 4 << QByteArray::fromHex("00010203");
}

void TstDrillSettings::kindsMadeUsable()
{
    QFETCH(int, opCount);
    QFETCH(QByteArray, ops);
    QFETCH(int, usableCount);
    QFETCH(QByteArray, usableOps);
    DrillSettings settings;
    settings.OpCount = quint8(opCount);
    setOps(settings, ops);
    settings.makeUsable();
    QCOMPARE(int(settings.OpCount), usableCount);
    QCOMPARE(opsBytes(settings), usableOps);
}

void TstDrillSettings::timeLimitMadeUsable_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<qint32>("usable");
    QTest::newRow("0: never reaches 0 after a tick") << 0 << 30;
    QTest::newRow("-1") << -1 << 30;
    QTest::newRow("lowest") << std::numeric_limits<qint32>::min() << 30;
    QTest::newRow("1: shortest allowed") << 1 << 5;
    QTest::newRow("4") << 4 << 5;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("30") << 30 << 30;
    QTest::newRow("999") << 999 << 999;
    QTest::newRow("1000: what the box holds") << 1000 << 999;
    QTest::newRow("highest") << std::numeric_limits<qint32>::max() << 999;
}

void TstDrillSettings::timeLimitMadeUsable()
{
    QFETCH(qint32, stored);
    QFETCH(qint32, usable);
    for (const bool limited : {true, false}) {
        DrillSettings settings;
        settings.TimeLimited = limited;
        settings.TimeLimit = stored;
        settings.makeUsable();
        QCOMPARE(settings.TimeLimit, usable);
        QCOMPARE(settings.TimeLimited, limited);
    }
}

void TstDrillSettings::anyStoredKindsGiveAskableQuestions()
{
    // Every count a byte can hold, with entries known, unknown and at the edges:
    // the drill draws the kind as Ops[below(OpCount)], so each of those must be 0 to 3.
    const quint8 entries[] = {0, 3, 4, 255};
    for (int count = 0; count <= 255; ++count) {
        for (int pattern = 0; pattern < 256; ++pattern) {
            DrillSettings settings;
            settings.OpCount = quint8(count);
            for (int i = 0; i < 4; ++i)
                settings.Ops[i] = entries[(pattern >> (2 * i)) & 3];
            settings.makeUsable();
            QVERIFY2(settings.OpCount >= 1 && settings.OpCount <= 4, qPrintable(describe(settings)));
            for (int i = 0; i < settings.OpCount; ++i)
                QVERIFY2(settings.Ops[i] <= 3, qPrintable(describe(settings)));
        }
    }
}

void TstDrillSettings::loadingMakesHandEditedValuesUsable()
{
    TempSettings temp;
    temp.writeUserFile(userSection
        + "\"tlimited\"=dword:00000001\n\"timelimit\"=dword:00000000\n"
          "\"checked\"=dword:00000000\n\"ops\"=hex:09,09,09,09\n");
    TestPlatform platform;
    QCOMPARE(describe(loaded(temp, platform)),
        QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, TimeLimit 30, "
                       "AppDir /nonexistent/current"));
}

void TstDrillSettings::surviveASaveAndAFreshLoad()
{
    TempSettings temp;
    TestPlatform platform;
    DrillSettings saved;
    saved.OpCount = 2;
    saved.Ops = {1, 3, 0, 2}; // the unused entries are kept too
    saved.ShowAnswer = false;
    saved.TimeLimited = false;
    saved.MultipleChoice = true;
    saved.TimeLimit = 999;
    saved.AppDir = platform.folder;
    QVERIFY(SaveSettings(saved, temp.paths()));
    QCOMPARE(describe(loaded(temp, platform)), describe(saved));

    // A second save replaces what the first one stored.
    saved.OpCount = 4;
    saved.Ops = {0, 1, 2, 3};
    saved.ShowAnswer = true;
    saved.TimeLimited = true;
    saved.MultipleChoice = false;
    saved.TimeLimit = 5;
    QVERIFY(SaveSettings(saved, temp.paths()));
    QCOMPARE(describe(loaded(temp, platform)), describe(saved));
    QCOMPARE(platform.messages, QStringList());
}

void TstDrillSettings::allSixValuesAreWritten()
{
    TempSettings temp;
    DrillSettings settings;
    settings.OpCount = 1;
    settings.Ops = {2, 1, 2, 3};
    settings.ShowAnswer = false;
    QVERIFY(SaveSettings(settings, temp.paths()));
    const QByteArray file = temp.readUserFile();
    QVERIFY2(file.contains(userSection), file);
    for (const char *line :
        {"\"tlimited\"=dword:00000001\n", "\"showr\"=dword:00000000\n", "\"multc\"=dword:00000000\n",
            "\"timelimit\"=dword:0000001e\n", "\"checked\"=dword:00000001\n", "\"ops\"=hex:02,01,02,03\n"})
        QVERIFY2(file.contains(line),
            qPrintable(QString::fromLatin1(line) + QLatin1String(" missing in\n") + file));
    QVERIFY2(!file.contains("AppPath"), file);
}

void TstDrillSettings::tableGameValuesSurviveTheDrillsSave()
{
    TempSettings temp;
    temp.writeUserFile(userSection
        + "\"multiply\"=dword:00000000\n\"qdel\"=dword:00000001\n\"interval\"=dword:00000001\n"
          "\"intv\"=dword:0000000c\n\"tops\"=dword:000003ff\n\"lefts\"=dword:00000015\n"
          "\"timelimit\"=dword:00000063\n");
    DrillSettings settings;
    settings.TimeLimit = 40;
    QVERIFY(SaveSettings(settings, temp.paths()));

    SettingsKey key(temp.paths());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    const QList<std::pair<QString, qint32>> tableGame
        = {{QStringLiteral("multiply"), 0}, {QStringLiteral("qdel"), 1}, {QStringLiteral("interval"), 1},
            {QStringLiteral("intv"), 12}, {QStringLiteral("tops"), 1023}, {QStringLiteral("lefts"), 21}};
    for (const auto &[name, value] : tableGame)
        QCOMPARE(key.readInteger(name), std::optional<qint32>(value));
    QCOMPARE(key.readInteger(QStringLiteral("timelimit")), std::optional<qint32>(40));
    QCOMPARE(key.error(), QString());
}

void TstDrillSettings::unwritableFileStoresNothing()
{
    TempSettings temp;
    // A folder where the file should be: nothing can be stored, and nothing breaks.
    QVERIFY(QDir().mkpath(temp.userFile()));
    QVERIFY(!SaveSettings(DrillSettings(), temp.paths()));
    TestPlatform platform;
    QCOMPARE(describe(loaded(temp, platform)), describe(DrillSettings {.AppDir = platform.folder}));
    QCOMPARE(platform.messages, QStringList());
}

QTEST_MAIN(TstDrillSettings)
#include "tst_drillsettings.moc"
