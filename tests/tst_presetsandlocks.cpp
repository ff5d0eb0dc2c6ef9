// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DescribeSettings.h"
#include "DrillFixture.h"
#include "GameFixture.h"
#include "HostileFiles.h"
#include "RecordRows.h"
#include "common/core/Players.h"
#include "common/record/PracticeDatabase.h"
#include "common/widgets/PlayerChooser.h"
#include "drill/rules/SettingsStorage.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/OptionsDialog.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/WrapCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tallowin;

namespace {

const QByteArray presetSection = "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin\\Defaults]\n";
const QByteArray lockSection = "[HKEY_LOCAL_MACHINE\\Software\\Policies\\Zorvane\\Tallowin]\n";

// The controls each program's settings are edited with, by their names.
const QStringList drillControls {
    "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "Edit1", "CheckBox7"};
const QStringList kindBoxes {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};

QStringList gameControls()
{
    QStringList names {"ComboBox1", "CheckBox1", "CheckBox2", "Edit1"};
    for (int n = 21; n <= 40; ++n)
        names << QStringLiteral("CheckBox%1").arg(n);
    return names;
}

QStringList numberBoxes(int first)
{
    QStringList names;
    for (int n = first; n < first + 10; ++n)
        names << QStringLiteral("CheckBox%1").arg(n);
    return names;
}

QString numbers(quint32 mask)
{
    QStringList list;
    for (int k = 0; k < 10; ++k) {
        if (mask & (1u << k))
            list << QString::number(k + 1);
    }
    return list.join(QLatin1Char(','));
}

// The table game's settings window as the player sees it.
QString shown(game::TForm2 *form)
{
    quint32 top = 0;
    quint32 left = 0;
    for (int k = 0; k < 10; ++k) {
        top |= form->TopBoxes[k]->isChecked() ? 1u << k : 0;
        left |= form->LeftBoxes[k]->isChecked() ? 1u << k : 0;
    }
    return QStringLiteral("op %1, undo %2, limit %3, seconds %4, top %5, left %6")
        .arg(form->ComboBox1->currentText())
        .arg(form->CheckBox1->isChecked())
        .arg(form->CheckBox2->isChecked())
        .arg(form->Edit1->text(), numbers(top), numbers(left));
}

// Every control of a window is enabled, or locked and saying why, as locked names it.
void checkControls(QWidget *window, const QStringList &controls, const QStringList &locked)
{
    const QString why = QStringLiteral("Set by the administrator");
    for (const QString &name : controls) {
        auto *control = window->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        const bool isLocked = locked.contains(name);
        QVERIFY2(control->isEnabled() != isLocked, qPrintable(name));
        QVERIFY2((control->toolTip() == why) == isLocked, qPrintable(name));
        QVERIFY2((control->accessibleDescription() == why) == isLocked, qPrintable(name));
    }
}

struct Case
{
    const char *program;
    const char *what;
    QByteArray machine; // the administrator's value lines
    QByteArray user; // the user's own, stored unlike them
    QString withPreset; // as the window shows the setting: the preset, where the user stored nothing
    QString withUser; // the user's own value
    QStringList controls; // the controls of the setting
};

const QString drillDefaults
    = QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, "
                     "TimeLimit 30, AppDir /nonexistent/current");
const QString gameDefaults
    = QStringLiteral("op x, undo 0, limit 0, seconds 5, top 1,2,3,4,5, left 1,2,3,4,5");

QString drillWith(const QString &from, const QString &to)
{
    return QString(drillDefaults).replace(from, to);
}

QString gameWith(const QString &from, const QString &to)
{
    return QString(gameDefaults).replace(from, to);
}

// Every stored value of both programs, as an administrator would fix it.
QList<Case> everyValue()
{
    return {
        {"drill", "tlimited", valueLine("tlimited", dword(0)), valueLine("tlimited", dword(1)),
            drillWith("TimeLimited 1", "TimeLimited 0"), drillDefaults, {"CheckBox5"}},
        {"drill", "showr", valueLine("showr", dword(0)), valueLine("showr", dword(1)),
            drillWith("ShowAnswer 1", "ShowAnswer 0"), drillDefaults, {"CheckBox6"}},
        {"drill", "multc", valueLine("multc", dword(1)), valueLine("multc", dword(0)),
            drillWith("MultipleChoice 0", "MultipleChoice 1"), drillDefaults, {"CheckBox7"}},
        {"drill", "timelimit", valueLine("timelimit", dword(20)), valueLine("timelimit", dword(45)),
            drillWith("TimeLimit 30", "TimeLimit 20"), drillWith("TimeLimit 30", "TimeLimit 45"), {"Edit1"}},
        {"drill", "checked and ops", valueLine("checked", dword(2)) + valueLine("ops", "hex:02,03,00,01"),
            valueLine("checked", dword(1)) + valueLine("ops", "hex:01,00,02,03"),
            drillWith("OpCount 4, Ops 0 1 2 3", "OpCount 2, Ops 2 3 0 1"),
            drillWith("OpCount 4, Ops 0 1 2 3", "OpCount 1, Ops 1 0 2 3"), kindBoxes},
        {"table game", "multiply", valueLine("multiply", dword(0)), valueLine("multiply", dword(1)),
            gameWith("op x", "op +"), gameDefaults, {"ComboBox1"}},
        {"table game", "qdel", valueLine("qdel", dword(1)), valueLine("qdel", dword(0)),
            gameWith("undo 0", "undo 1"), gameDefaults, {"CheckBox1"}},
        {"table game", "interval", valueLine("interval", dword(1)), valueLine("interval", dword(0)),
            gameWith("limit 0", "limit 1"), gameDefaults, {"CheckBox2"}},
        {"table game", "intv", valueLine("intv", dword(20)), valueLine("intv", dword(9)),
            gameWith("seconds 5", "seconds 20"), gameWith("seconds 5", "seconds 9"), {"Edit1"}},
        {"table game", "tops", valueLine("tops", dword(0x3FF)), valueLine("tops", dword(0x7)),
            gameWith("top 1,2,3,4,5", "top 1,2,3,4,5,6,7,8,9,10"), gameWith("top 1,2,3,4,5", "top 1,2,3"),
            numberBoxes(21)},
        {"table game", "lefts", valueLine("lefts", dword(0x301)), valueLine("lefts", dword(0x1C)),
            gameWith("left 1,2,3,4,5", "left 1,9,10"), gameWith("left 1,2,3,4,5", "left 3,4,5"),
            numberBoxes(31)},
    };
}

// Values an administrator might write that the window would refuse if they were typed
// or ticked, each passed over as a damaged stored value is.
QList<Case> refusedValues()
{
    return {
        {"drill", "a time limit of 1 second", valueLine("timelimit", dword(1)), {}, drillDefaults, {}, {}},
        {"drill", "a time limit of 1000 seconds", valueLine("timelimit", dword(1000)), {}, drillDefaults, {},
            {}},
        {"drill", "a time limit as text", valueLine("timelimit", "\"20\""), {}, drillDefaults, {}, {}},
        {"drill", "no kind at all", valueLine("checked", dword(0)) + valueLine("ops", "hex:00,01,02,03"), {},
            drillDefaults, {}, {}},
        {"drill", "five kinds", valueLine("checked", dword(5)) + valueLine("ops", "hex:00,01,02,03"), {},
            drillDefaults, {}, {}},
        {"drill", "an unknown kind", valueLine("checked", dword(2)) + valueLine("ops", "hex:02,07,00,00"), {},
            drillDefaults, {}, {}},
        {"drill", "a kind twice", valueLine("checked", dword(2)) + valueLine("ops", "hex:02,02,00,00"), {},
            drillDefaults, {}, {}},
        {"drill", "the count of kinds without the kinds", valueLine("checked", dword(2)), {}, drillDefaults,
            {}, {}},
        {"drill", "the kinds without their count", valueLine("ops", "hex:02,03,00,01"), {}, drillDefaults, {},
            {}},
        {"drill", "kinds of five bytes",
            valueLine("checked", dword(2)) + valueLine("ops", "hex:02,03,00,01,00"), {}, drillDefaults, {},
            {}},
        {"table game", "a time limit of 1 second", valueLine("intv", dword(1)), {}, gameDefaults, {}, {}},
        {"table game", "a time limit of 100 seconds", valueLine("intv", dword(100)), {}, gameDefaults, {},
            {}},
        {"table game", "two numbers at the top", valueLine("tops", dword(0x3)), {}, gameDefaults, {}, {}},
        {"table game", "no numbers at the left beyond ten", valueLine("lefts", dword(0xFFFFFC00)), {},
            gameDefaults, {}, {}},
        {"table game", "the operation as text", valueLine("multiply", "\"+\""), {}, gameDefaults, {}, {}},
    };
}

} // namespace

class TstPresetsAndLocks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void machineValue_data();
    void machineValue();
    void damagedPolicies_data();
    void damagedPolicies();
    void classExample();
    void everyPlayerGetsThem();
};

void TstPresetsAndLocks::machineValue_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("machineFile");
    QTest::addColumn<QByteArray>("userValues");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("locked");
    for (const Case &c : everyValue()) {
        // A preset is where a user starts; what the user stored wins over it.
        QTest::addRow("%s %s preset", c.program, c.what)
            << c.program << presetSection + c.machine << QByteArray() << c.withPreset << QStringList();
        QTest::addRow("%s %s preset under the user's own", c.program, c.what)
            << c.program << presetSection + c.machine << c.user << c.withUser << QStringList();
        // A lock is what every user gets, whatever they stored, and cannot be changed.
        QTest::addRow("%s %s locked", c.program, c.what)
            << c.program << lockSection + c.machine << c.user << c.withPreset << c.controls;
        QTest::addRow("%s %s locked and preset otherwise", c.program, c.what)
            << c.program << presetSection + c.user + lockSection + c.machine << QByteArray() << c.withPreset
            << c.controls;
    }
    for (const Case &c : refusedValues()) {
        for (const QByteArray &section : {presetSection, lockSection}) {
            QTest::addRow("%s %s %s", c.program, c.what, section == presetSection ? "preset" : "locked")
                << c.program << section + c.machine << QByteArray() << c.withPreset << QStringList();
        }
    }
}

// A value in the machine-wide file reaches the window as a preset or a lock: the window
// shows it, a locked control is disabled and says why, and leaving the program never
// writes a locked value over what the user stored.
void TstPresetsAndLocks::machineValue()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, machineFile);
    QFETCH(QByteArray, userValues);
    QFETCH(QString, expected);
    QFETCH(QStringList, locked);
    const QByteArray userFile = userValues.isEmpty() ? QByteArray() : userSection + userValues;

    if (program == QLatin1String("drill")) {
        drill::DrillFixture drill;
        if (!userFile.isEmpty())
            drill.temp.writeUserFile(userFile);
        drill.temp.writeMachineFile(machineFile);
        drill.start();
        QCOMPARE(describe(drill.form->Settings), expected);
        QCOMPARE(drill.platform.messages, QStringList());
        bool looked = false;
        drill.platform.whenModal([&](QDialog *dialog) {
            checkControls(dialog, drillControls, locked);
            looked = true;
            static_cast<drill::TForm2 *>(dialog)->Button1->click();
        });
        QTest::mouseClick(drill.form->Button3, Qt::LeftButton);
        QVERIFY(looked);
        QCOMPARE(describe(drill.form->Settings), expected); // "OK" changed nothing
        QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
        const QByteArray saved = drill.temp.readUserFile();
        // A locked value is not written: what the user stored stays, and nothing more.
        for (const QByteArray &line : userValues.split('\n')) {
            if (!line.isEmpty() && !locked.isEmpty())
                QVERIFY2(saved.contains(line), line.constData());
        }
        if (!locked.isEmpty() && userValues.isEmpty()) {
            for (const QByteArray &line : machineFile.split('\n')) {
                if (!line.isEmpty() && !line.startsWith('['))
                    QVERIFY2(!saved.contains(line.left(line.indexOf('=') + 1)), line.constData());
            }
        }
        drill.start();
        QCOMPARE(describe(drill.form->Settings), expected);
        return;
    }

    game::GameFixture fixture(0, userFile, machineFile);
    game::TForm2 *settings = fixture.settings();
    fixture.program->show();
    QCOMPARE(shown(settings), expected);
    QCOMPARE(fixture.platform.messages, QStringList());
    checkControls(settings, gameControls(), locked);
    // The player changes what can be changed; the locked controls cannot be.
    for (QCheckBox *box : settings->TopBoxes) {
        if (box->isEnabled())
            box->setChecked(!box->isChecked());
    }
    if (settings->CheckBox2->isEnabled())
        settings->CheckBox2->setChecked(true);
    QSignalSpy finished(fixture.program.get(), &game::GameProgram::finished);
    settings->close();
    QCOMPARE(finished.count(), 1);
    const QByteArray saved = fixture.temp.readUserFile();
    for (const QByteArray &line : userValues.split('\n')) {
        if (!line.isEmpty() && !locked.isEmpty())
            QVERIFY2(saved.contains(line), line.constData());
    }
    if (!locked.isEmpty() && userValues.isEmpty()) {
        for (const QByteArray &line : machineFile.split('\n')) {
            if (!line.isEmpty() && !line.startsWith('['))
                QVERIFY2(!saved.contains(line.left(line.indexOf('=') + 1)), line.constData());
        }
    }
    game::GameFixture next(0, saved, machineFile);
    next.program->show();
    if (!locked.isEmpty())
        QCOMPARE(shown(next.settings()).section(QLatin1String(", "), 0, 0),
            expected.section(QLatin1String(", "), 0, 0));
    checkControls(next.settings(), gameControls(), locked);
}

void TstPresetsAndLocks::damagedPolicies_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("section");
    const QByteArray junk = "junk\n=\n\"\"=dword:1\n\"timelimit\"=dwo\n\x00\xff\xfe\n";
    QTest::newRow("drill: junk and wrong types") << QStringLiteral("drill")
                                                 << lockSection + junk + valueLine("tlimited", "\"no\"")
            + valueLine("showr", "hex:00") + valueLine("multc", "\"1\"") + valueLine("timelimit", "hex:14")
            + valueLine("checked", "\"2\"") + valueLine("ops", dword(0x0203));
    QTest::newRow("table game: junk and wrong types") << QStringLiteral("table game")
                                                      << lockSection + junk + valueLine("multiply", "\"+\"")
            + valueLine("qdel", "hex:01") + valueLine("interval", "\"yes\"") + valueLine("intv", "hex:14")
            + valueLine("tops", "\"7\"") + valueLine("lefts", "hex:ff,03");
    QTest::newRow("drill: written as Windows writes it")
        << QStringLiteral("drill") << utf16(lockSection + valueLine("tlimited", dword(0)));
    QTest::newRow("table game: written as Windows writes it")
        << QStringLiteral("table game") << utf16(lockSection + valueLine("multiply", dword(0)));
}

// A Policies section that cannot be read leaves every setting as the user has it, every
// control free, and says nothing about it.
void TstPresetsAndLocks::damagedPolicies()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, section);
    if (program == QLatin1String("drill")) {
        drill::DrillFixture drill;
        drill.temp.writeUserFile(userSection + valueLine("timelimit", dword(12)));
        drill.temp.writeMachineFile(section);
        drill.start();
        QCOMPARE(describe(drill.form->Settings), drillWith("TimeLimit 30", "TimeLimit 12"));
        QCOMPARE(drill.form->Settings.Locked, QStringList());
        drill.platform.whenModal([&](QDialog *dialog) { checkControls(dialog, drillControls, {}); });
        QTest::mouseClick(drill.form->Button3, Qt::LeftButton);
        QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
        QCOMPARE(drill.platform.messages, QStringList());
        return;
    }
    game::GameFixture fixture(0, userSection + valueLine("intv", dword(12)), section);
    fixture.program->show();
    QCOMPARE(shown(fixture.settings()), gameWith("seconds 5", "seconds 12"));
    checkControls(fixture.settings(), gameControls(), {});
    fixture.settings()->close();
    QCOMPARE(fixture.platform.messages, QStringList());
}

// The class of the administrators' guide: only multiplication and division, 20 seconds,
// both locked; a pupil who stored other settings gets them all the same, and the
// machine's install folder is still read from the same file.
void TstPresetsAndLocks::classExample()
{
    QTemporaryDir dir;
    drill::DrillFixture drill;
    PracticeDatabase record(dir.filePath(QStringLiteral("progress.sqlite")), drill.temp.paths());
    drill.record = &record;
    drill.temp.writeUserFile(userSection + valueLine("checked", dword(4))
        + valueLine("ops", "hex:00,01,02,03") + valueLine("tlimited", dword(0))
        + valueLine("timelimit", dword(60)));
    drill.temp.writeMachineFile("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                                "\"AppPath\"=\"/usr/share/tallowin\"\n\n"
        + lockSection + valueLine("checked", dword(2)) + valueLine("ops", "hex:02,03,00,00")
        + valueLine("tlimited", dword(1)) + valueLine("timelimit", dword(20)));
    drill.start();
    QCOMPARE(describe(drill.form->Settings),
        QStringLiteral("OpCount 2, Ops 2 3 0 0, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, TimeLimit 20, "
                       "AppDir /usr/share/tallowin"));
    QVERIFY2(
        drill.form->Label13->text().contains(QLatin1String("20")), qPrintable(drill.form->Label13->text()));
    drill.platform.whenModal([&](QDialog *dialog) {
        checkControls(dialog, drillControls, kindBoxes + QStringList {"CheckBox5", "Edit1"});
        static_cast<drill::TForm2 *>(dialog)->Button2->click();
    });
    QTest::mouseClick(drill.form->Button3, Qt::LeftButton);
    // Every question asked is a multiplication or a division.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClicks(drill.form.get(), drill.form->answer());
        QTest::mouseClick(drill.form->Button1, Qt::LeftButton);
    }
    QCOMPARE(drill.form->RightCount, 20);
    QVERIFY(record.waitForWrites()); // the record's own thread writes the rows
    QCOMPARE(recordRows(dir.filePath(QStringLiteral("progress.sqlite")),
                 QStringLiteral("SELECT DISTINCT kind FROM drill_answers ORDER BY kind")),
        (QStringList {QStringLiteral("2"), QStringLiteral("3")}));
}

// Presets and locks reach each player of an account as they reach the account: a player
// who stored nothing starts from the preset, one who did keeps their own, and the lock
// holds for both.
void TstPresetsAndLocks::everyPlayerGetsThem()
{
    TempSettings temp;
    temp.writeMachineFile(
        presetSection + valueLine("timelimit", dword(20)) + lockSection + valueLine("multc", dword(1)));
    Players players(temp.paths());
    QVERIFY(players.add(QStringLiteral("Ana")));
    QVERIFY(players.add(QStringLiteral("小明")));
    const QList<Player> list = players.list();
    {
        SettingsKey key(players.pathsFor(list[1]));
        QVERIFY(key.openForWrite());
        key.writeInteger(QStringLiteral("timelimit"), 45);
        key.writeInteger(QStringLiteral("multc"), 0);
        QVERIFY(key.close());
    }
    TestPlatform platform;
    drill::DrillSettings ana;
    drill::LoadSettings(ana, players.pathsFor(list[0]), platform, nullptr);
    drill::DrillSettings ming;
    drill::LoadSettings(ming, players.pathsFor(list[1]), platform, nullptr);
    QCOMPARE(ana.TimeLimit, 20);
    QCOMPARE(ming.TimeLimit, 45);
    QVERIFY(ana.MultipleChoice && ming.MultipleChoice);
    QCOMPARE(ana.Locked, QStringList {QStringLiteral("multc")});
    QCOMPARE(ming.Locked, QStringList {QStringLiteral("multc")});
    QVERIFY(drill::SaveSettings(ming, players.pathsFor(list[1])));
    SettingsKey key(players.pathsFor(list[1]));
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("multc")), std::optional<qint32>(0));
    QCOMPARE(platform.messages, QStringList());
}

QTEST_MAIN(TstPresetsAndLocks)
#include "tst_presetsandlocks.moc"
