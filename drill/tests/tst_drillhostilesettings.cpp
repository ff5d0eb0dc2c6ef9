// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DescribeSettings.h"
#include "DrillFixture.h"
#include "HostileFiles.h"
#include "common/core/SettingsKey.h"
#include "drill/rules/SettingsStorage.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/OptionsDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

const QStringList numberNames {"tlimited", "showr", "multc", "timelimit", "checked"};

// Every value stored unlike its default, so that a value read, or not read, shows.
const QMap<QString, QByteArray> background {{"tlimited", dword(0)}, {"showr", dword(0)}, {"multc", dword(1)},
    {"timelimit", dword(45)}, {"checked", dword(2)}, {"ops", "hex:01,03,00,02"}};

// The drill started from a settings file, whatever it holds, an empty one too.
struct Drill : DrillFixture
{
    Drill() = default;
    explicit Drill(const QByteArray &file)
    {
        temp.writeUserFile(file);
        start();
    }
};

// The window can still be played and left by "Exit", and what it stores reads back quietly.
void playAnswerAndExit(Drill &drill)
{
    TForm1 *form = drill.form.get();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{1,2}$")).match(form->Questions.Answer).hasMatch());
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->RightCount + form->WrongCount, 1);
    drill.platform.whenModal([](QDialog *dialog) { static_cast<TForm2 *>(dialog)->Button2->click(); });
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QVERIFY(!form->isVisible());
}

} // namespace

class TstDrillHostileSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedValue_data();
    void storedValue();
    void damagedFile_data();
    void damagedFile();
    void unusablePlace_data();
    void unusablePlace();
    void linkedFile_data();
    void linkedFile();
    void failedWriteKeepsTheOldFile();
    void otherProgramBetweenLoadAndSave_data();
    void otherProgramBetweenLoadAndSave();
};

void TstDrillHostileSettings::storedValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");

    // The whole numbers, each in every form, the others as in the background.
    const QList<NumberForm> forms = numberForms({4, 5, 256, 1000});
    for (const QString &name : numberNames) {
        for (const NumberForm &form : forms) {
            QByteArray file = userSection;
            DrillSettings read; // what reading gives, before the drill makes it usable
            read.AppDir = QStringLiteral("/nonexistent/current");
            QString message;
            const auto apply = [&read](const QString &value, quint32 number) {
                if (value == QLatin1String("tlimited"))
                    read.TimeLimited = number != 0;
                else if (value == QLatin1String("showr"))
                    read.ShowAnswer = number != 0;
                else if (value == QLatin1String("multc"))
                    read.MultipleChoice = number != 0;
                else if (value == QLatin1String("timelimit"))
                    read.TimeLimit = qint32(number);
                else
                    read.OpCount = quint8(number & 0xff);
            };
            for (const QString &other : numberNames) {
                const QByteArray data = other == name ? form.data : background[other];
                if (!data.isEmpty())
                    file += valueLine(other, data);
                if (!message.isEmpty() || data.isEmpty())
                    continue;
                if (other != name)
                    apply(other, data.mid(6).toUInt(nullptr, 16));
                else if (form.number)
                    apply(other, *form.number);
                else
                    message = QStringLiteral("The setting \"%1\" is not a whole number and cannot be read.")
                                  .arg(other);
            }
            file += valueLine("ops", background["ops"]);
            if (message.isEmpty())
                read.Ops = {1, 3, 0, 2};
            read.makeUsable();
            QTest::addRow("%s %s", qPrintable(name), form.name.constData())
                << file << describe(read) << message;
        }
    }

    // The kinds, read after the five numbers, which count two of them.
    const QByteArray numbers = userSection + valueLine("tlimited", dword(0)) + valueLine("showr", dword(0))
        + valueLine("multc", dword(1)) + valueLine("timelimit", dword(45)) + valueLine("checked", dword(2));
    const QString rest = QStringLiteral(", ShowAnswer 0, TimeLimited 0, MultipleChoice 1, TimeLimit 45, "
                                        "AppDir /nonexistent/current");
    const QString notBinary = QStringLiteral("The setting \"ops\" is not binary data and cannot be read.");
    QTest::newRow("ops absent") << numbers << "OpCount 2, Ops 0 1 2 3" + rest << QString();
    QTest::newRow("ops empty") << numbers + valueLine("ops", "hex:") << "OpCount 2, Ops 0 1 2 3" + rest
                               << QString();
    QTest::newRow("ops of one byte") << numbers + valueLine("ops", "hex:03")
                                     << "OpCount 2, Ops 3 1 2 3" + rest << QString();
    QTest::newRow("ops unknown kinds only")
        << numbers + valueLine("ops", "hex:ff,ff,ff,ff") << "OpCount 4, Ops 0 1 2 3" + rest << QString();
    QTest::newRow("ops an unknown kind among known")
        << numbers + valueLine("ops", "hex:02,07,01,01") << "OpCount 1, Ops 2 7 1 1" + rest << QString();
    QTest::newRow("ops of five bytes")
        << numbers + valueLine("ops", "hex:03,02,01,00,03") << "OpCount 2, Ops 0 1 2 3" + rest
        << QStringLiteral("The setting \"ops\" holds more data than expected and cannot be read.");
    QTest::newRow("ops of a kilobyte")
        << numbers + valueLine("ops", "hex:" + QByteArray("01,").repeated(1023) + "01")
        << "OpCount 2, Ops 0 1 2 3" + rest
        << QStringLiteral("The setting \"ops\" holds more data than expected and cannot be read.");
    QTest::newRow("ops as a number") << numbers + valueLine("ops", dword(0x00010203))
                                     << "OpCount 2, Ops 0 1 2 3" + rest << notBinary;
    QTest::newRow("ops as text") << numbers + valueLine("ops", "\"0123\"") << "OpCount 2, Ops 0 1 2 3" + rest
                                 << notBinary;
}

// Any stored value, of any type and size, is read as its setting says and then made
// usable; another type is reported once, owned by the drill window, and the values
// after it keep their defaults. The drill can be played and left afterwards, and what
// it stores reads back without a message.
void TstDrillHostileSettings::storedValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    Drill drill(file);
    QCOMPARE(describe(drill.form->Settings), expected);
    QCOMPARE(drill.platform.messages, message.isEmpty() ? QStringList() : QStringList {message});
    if (!message.isEmpty())
        QCOMPARE(drill.platform.messageOwners.value(0), drill.form.get());
    drill.platform.messages.clear();
    const QString leaving = describe(drill.form->Settings);
    playAnswerAndExit(drill);
    drill.start();
    QCOMPARE(describe(drill.form->Settings), leaving);
    QCOMPARE(drill.platform.messages.filter(QStringLiteral("cannot be read")), QStringList());
}

void TstDrillHostileSettings::damagedFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("backedUp"); // lines that cannot be read are kept beside the file
    const QString defaults
        = QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, "
                         "TimeLimit 30, AppDir /nonexistent/current");
    const QByteArray values = valueLine("multc", dword(1)) + valueLine("timelimit", dword(12));
    const QString read
        = QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 1, "
                         "TimeLimit 12, AppDir /nonexistent/current");
    QTest::newRow("empty file") << QByteArray() << defaults << false;
    QTest::newRow("header only") << QByteArray("Windows Registry Editor Version 5.00\n") << defaults << false;
    QTest::newRow("no section") << values << defaults << true;
    QTest::newRow("another program's section")
        << "[HKEY_CURRENT_USER\\Software\\Else]\n" + values << defaults << false;
    QTest::newRow("Windows line ends")
        << QByteArray(userSection + values).replace("\n", "\r\n") << read << false;
    QTest::newRow("a value twice: the last counts")
        << userSection + valueLine("timelimit", dword(99)) + values << read << false;
    QTest::newRow("junk between values") << userSection + valueLine("multc", dword(1))
            + "junk\n=\n\"\"=dword:1\n" + valueLine("timelimit", dword(12))
                                         << read << true;
    QTest::newRow("binary junk") << userSection + QByteArray("\x00\xff\xfe\x01\x80\n", 6) + values << read
                                 << true;
    QTest::newRow("UTF-16 as Windows writes it") << utf16(userSection + values) << defaults << true;
    QTest::newRow("truncated in a value")
        << userSection + valueLine("multc", dword(1)) + "\"timelimit\"=dwo"
        << QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, "
                          "MultipleChoice 1, TimeLimit 30, AppDir /nonexistent/current")
        << true;
    QTest::newRow("nearly a megabyte of junk")
        << userSection + QByteArray((1 << 20) - 1024, 'j') + "\n" + values << read << true;
    // Values that would read well, in a file too large to be read at all.
    QTest::newRow("larger than a megabyte")
        << userSection + values + QByteArray(1 << 20, '\n') << defaults << true;
}

// A damaged file gives what can be read and the defaults for the rest, quietly; the
// save at "Exit" writes a sound file and keeps the damaged one beside it.
void TstDrillHostileSettings::damagedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(bool, backedUp);
    Drill drill(file);
    QCOMPARE(describe(drill.form->Settings), expected);
    QCOMPARE(drill.platform.messages, QStringList());
    QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
    QCOMPARE(QFileInfo::exists(drill.temp.userFile() + QLatin1String(".bak")), backedUp);
    drill.start();
    QCOMPARE(describe(drill.form->Settings), expected);
    QCOMPARE(drill.platform.messages, QStringList());
    QVERIFY(drill.temp.readUserFile().startsWith("Windows Registry Editor Version 5.00\n"));
}

void TstDrillHostileSettings::unusablePlace_data()
{
    addUnusablePlaceRows();
}

// A settings file that cannot be read or written leaves the defaults (or what could
// be read) without a message; "Exit" still closes the drill and touches nothing.
void TstDrillHostileSettings::unusablePlace()
{
    QFETCH(QString, place);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && runningAsRoot())
        QSKIP("file permissions do not hold back the superuser");
    Drill drill;
    const QString file = drill.temp.userFile();
    const QString folder = QFileInfo(file).absolutePath();
    const QByteArray old = userSection + valueLine("multc", dword(1)) + valueLine("timelimit", dword(12));
    QString expected
        = QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, "
                         "TimeLimit 30, AppDir /nonexistent/current");
    const auto restored = qScopeGuard([&file] { restoreUsualPermissions(file); });
    QVERIFY(makeUnusablePlace(place, file, old));
    if (contentStaysReadable(place))
        expected = QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 1, "
                                  "TimeLimit 12, AppDir /nonexistent/current");
    const QStringList before = filesIn(folder);

    drill.start();
    QCOMPARE(describe(drill.form->Settings), expected);
    QCOMPARE(drill.platform.messages, QStringList());
    QVERIFY(!SaveSettings(drill.form->Settings, drill.temp.paths()));
    drill.form->Settings.ShowAnswer = false;
    QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
    QVERIFY(!drill.form->isVisible());
    QCOMPARE(drill.platform.messages, QStringList());

    QCOMPARE(filesIn(folder), before); // no file left behind, none taken away
    restoreUsualPermissions(file);
    if (place == QLatin1String("folder") || place == QLatin1String("link to folder"))
        QVERIFY(QFileInfo(file).isDir());
    else if (place == QLatin1String("file for folder"))
        QVERIFY(QFileInfo(folder).isFile());
    else if (place != QLatin1String("dangling link"))
        QCOMPARE(drill.temp.readUserFile(), old);
}

void TstDrillHostileSettings::linkedFile_data()
{
    QTest::addColumn<bool>("oversized");
    QTest::newRow("within the limit") << false;
    QTest::newRow("larger than a megabyte") << true;
}

// A settings file linked in from elsewhere is saved through the link at "Exit"; one too
// large to be read is set aside whole, and the file it links to is never lost.
void TstDrillHostileSettings::linkedFile()
{
    QFETCH(bool, oversized);
    Drill drill;
    const QString file = drill.temp.userFile();
    QByteArray old = userSection + valueLine("timelimit", dword(12));
    if (oversized)
        old += QByteArray(1 << 20, '\n');
    const QString target = linkToFileElsewhere(file, old);
    QVERIFY(!target.isEmpty());
    drill.start();
    QCOMPARE(drill.form->Settings.TimeLimit, oversized ? 30 : 12);
    QTest::mouseClick(drill.form->Button2, Qt::LeftButton);

    QCOMPARE(QFileInfo(file).symLinkTarget(), target);
    const QByteArray saved = fileContent(target);
    QVERIFY(saved.startsWith("Windows Registry Editor Version 5.00\n"));
    QCOMPARE(saved.contains(valueLine("timelimit", dword(12))), !oversized);
    const QString backup = file + QLatin1String(".bak");
    QCOMPARE(QFileInfo::exists(backup), oversized);
    if (oversized) {
        QCOMPARE(fileContent(backup).size(), old.size());
        QVERIFY(fileContent(backup) == old);
        QVERIFY(!QFileInfo(backup).isSymLink());
    }
}

// A save that fails half way, as on a full disk, fails as a whole: the old file stays whole
// and leaves nothing else behind; "Exit" still closes the drill.
void TstDrillHostileSettings::failedWriteKeepsTheOldFile()
{
    const QByteArray old = userSection + valueLine("multc", dword(1)) + valueLine("timelimit", dword(12));
    Drill drill(old);
    const QString folder = QFileInfo(drill.temp.userFile()).absolutePath();
    const QStringList before = filesIn(folder);
    drill.form->Settings.ShowAnswer = false;
    {
        // Files may grow to 200 bytes: too few for the new settings.
        const FullDisk full(200);
        QVERIFY(!SaveSettings(drill.form->Settings, drill.temp.paths()));
        QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
    }
    QVERIFY(!drill.form->isVisible());
    QCOMPARE(drill.temp.readUserFile(), old);
    QCOMPARE(filesIn(folder), before);
    QCOMPARE(drill.platform.messages, QStringList());
}

void TstDrillHostileSettings::otherProgramBetweenLoadAndSave_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("the table game saved its values") << QStringLiteral("table game");
    QTest::newRow("another drill saved") << QStringLiteral("drill");
    QTest::newRow("the file was deleted") << QStringLiteral("deleted");
    QTest::newRow("the file was damaged") << QStringLiteral("damaged");
    QTest::newRow("the file became a folder") << QStringLiteral("folder");
}

// What another program does to the file while the drill runs is kept, except for
// the drill's own values, which "Exit" replaces.
void TstDrillHostileSettings::otherProgramBetweenLoadAndSave()
{
    QFETCH(QString, meanwhile);
    const QByteArray tableValues = valueLine("multiply", dword(0)) + valueLine("qdel", dword(1))
        + valueLine("interval", dword(1)) + valueLine("intv", dword(12)) + valueLine("tops", dword(0x3FF))
        + valueLine("lefts", dword(0x15));
    Drill drill(userSection + valueLine("timelimit", dword(40)) + valueLine("ops", "hex:03,02,01,00"));
    drill.form->Settings.ShowAnswer = false;
    const QString file = drill.temp.userFile();

    if (meanwhile == QLatin1String("table game")) {
        drill.temp.writeUserFile(drill.temp.readUserFile() + tableValues);
    } else if (meanwhile == QLatin1String("drill")) {
        DrillSettings other;
        other.TimeLimit = 77;
        other.MultipleChoice = true;
        QVERIFY(SaveSettings(other, drill.temp.paths()));
        drill.temp.writeUserFile(drill.temp.readUserFile() + tableValues);
    } else if (meanwhile == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(file));
    } else if (meanwhile == QLatin1String("damaged")) {
        drill.temp.writeUserFile(userSection + "junk\n" + tableValues);
    } else {
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
    }
    QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
    QVERIFY(!drill.form->isVisible());
    if (meanwhile == QLatin1String("folder")) {
        QVERIFY(QFileInfo(file).isDir());
        return;
    }

    SettingsKey key(drill.temp.paths());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    // All six of the drill's values are as this run left them.
    QCOMPARE(key.readInteger(QStringLiteral("tlimited")), std::optional<qint32>(1));
    QCOMPARE(key.readInteger(QStringLiteral("showr")), std::optional<qint32>(0));
    QCOMPARE(key.readInteger(QStringLiteral("multc")), std::optional<qint32>(0));
    QCOMPARE(key.readInteger(QStringLiteral("timelimit")), std::optional<qint32>(40));
    QCOMPARE(key.readInteger(QStringLiteral("checked")), std::optional<qint32>(4));
    QCOMPARE(
        key.readBinary(QStringLiteral("ops"), 4), std::optional<QByteArray>(QByteArray::fromHex("03020100")));
    if (meanwhile != QLatin1String("deleted")) {
        const QList<std::pair<QString, qint32>> tableGame = {{QStringLiteral("multiply"), 0},
            {QStringLiteral("qdel"), 1}, {QStringLiteral("interval"), 1}, {QStringLiteral("intv"), 12},
            {QStringLiteral("tops"), 0x3FF}, {QStringLiteral("lefts"), 0x15}};
        for (const auto &[name, value] : tableGame)
            QCOMPARE(key.readInteger(name), std::optional<qint32>(value));
    }
    QCOMPARE(key.error(), QString());
}

QTEST_MAIN(TstDrillHostileSettings)
#include "tst_drillhostilesettings.moc"
