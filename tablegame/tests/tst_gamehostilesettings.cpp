// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "HostileFiles.h"
#include "common/core/SettingsKey.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WrapCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace tallowin;
using namespace tallowin::game;

namespace {

const QStringList readingOrder {"multiply", "qdel", "interval", "intv", "tops", "lefts"};

// Every value stored unlike its default, so that a value read, or not read, shows.
QByteArray background(const QString &name)
{
    static const QMap<QString, quint32> values {
        {"multiply", 0}, {"qdel", 1}, {"interval", 1}, {"intv", 42}, {"tops", 0x2A4}, {"lefts", 0x3FF}};
    return dword(values.value(name));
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

// The settings window as the player sees it.
QString shown(TForm2 *form)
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

// What the window shows for a value read as a number.
QString fieldShown(const QString &name, quint32 value)
{
    if (name == QLatin1String("multiply"))
        return value != 0 ? QStringLiteral("x") : QStringLiteral("+");
    if (name == QLatin1String("qdel") || name == QLatin1String("interval"))
        return QString::number(value != 0);
    if (name == QLatin1String("intv"))
        return qint32(value) >= 0 && qint32(value) <= 99 ? QString::number(value) : QStringLiteral("5");
    return numbers(value);
}

} // namespace

class TstGameHostileSettings : public QObject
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
    void installFolder_data();
    void installFolder();
};

void TstGameHostileSettings::storedValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    const QList<NumberForm> forms = numberForms({99, 100});
    const QStringList defaults {"x", "0", "0", "5", numbers(31), numbers(31)};
    for (const QString &name : readingOrder) {
        for (const NumberForm &form : forms) {
            QByteArray file = userSection;
            QStringList fields;
            QString message;
            for (const QString &other : readingOrder) {
                const int at = int(readingOrder.indexOf(other));
                if (other != name) {
                    file += valueLine(other, background(other));
                    fields << (message.isEmpty()
                            ? fieldShown(other, background(other).mid(6).toUInt(nullptr, 16))
                            : defaults[at]);
                    continue;
                }
                const bool absent = form.data.isEmpty();
                if (!absent)
                    file += valueLine(other, form.data);
                if (form.number) {
                    fields << fieldShown(other, *form.number);
                } else if (absent) {
                    fields << defaults[at];
                } else {
                    // Another type: reported, and neither it nor any value after it is read.
                    message = QStringLiteral("The setting \"%1\" is not a whole number and cannot be read.")
                                  .arg(other);
                    fields << defaults[at];
                }
            }
            const QString expected
                = QStringLiteral("op %1, undo %2, limit %3, seconds %4, top %5, left %6")
                      .arg(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
            QTest::addRow("%s %s", qPrintable(name), form.name.constData()) << file << expected << message;
        }
    }
}

// Any stored value, of any type and size, reads as the player expects: a number as its
// setting says, another type reported once with the values after it at their
// defaults. The window is usable afterwards, and what it stores reads back quietly.
void TstGameHostileSettings::storedValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    GameFixture fixture(0, file);
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    QCOMPARE(shown(settings), expected);
    QCOMPARE(fixture.platform.messages, message.isEmpty() ? QStringList() : QStringList {message});
    if (!message.isEmpty())
        QCOMPARE(fixture.platform.messageOwners.value(0), settings);

    // A game can still be started and left.
    for (QCheckBox *box : settings->TopBoxes)
        box->setChecked(true);
    for (QCheckBox *box : settings->LeftBoxes)
        box->setChecked(true);
    settings->CheckBox2->setChecked(true);
    settings->Edit1->setText(QStringLiteral("9"));
    bool played = false;
    fixture.platform.whenModal([&](QDialog *table) {
        played = table->isVisible();
        table->close();
    });
    settings->Button1->click();
    QVERIFY(played);
    QVERIFY(settings->isVisible());

    QSignalSpy finished(fixture.program.get(), &GameProgram::finished);
    const QString leaving = shown(settings);
    settings->close();
    QCOMPARE(finished.count(), 1);
    GameFixture next(0, fixture.temp.readUserFile());
    next.program->show();
    QCOMPARE(shown(next.settings()), leaving);
    QCOMPARE(next.platform.messages, QStringList());
}

void TstGameHostileSettings::damagedFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("backedUp"); // lines that cannot be read are kept beside the file
    const QString defaults
        = QStringLiteral("op x, undo 0, limit 0, seconds 5, top 1,2,3,4,5, left 1,2,3,4,5");
    const QByteArray values = valueLine("multiply", dword(0)) + valueLine("tops", dword(7));
    const QString read = QStringLiteral("op +, undo 0, limit 0, seconds 5, top 1,2,3, left 1,2,3,4,5");
    QTest::newRow("empty file") << QByteArray() << defaults << false;
    QTest::newRow("header only") << QByteArray("Windows Registry Editor Version 5.00\n") << defaults << false;
    QTest::newRow("no section") << values << defaults << true;
    QTest::newRow("another program's section")
        << "[HKEY_CURRENT_USER\\Software\\Else]\n" + values << defaults << false;
    QTest::newRow("the machine's section in the user's file")
        << "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n" + values << defaults << false;
    QTest::newRow("Windows line ends")
        << QByteArray(userSection + values).replace("\n", "\r\n") << read << false;
    QTest::newRow("a value twice: the last counts")
        << userSection + valueLine("tops", dword(0x3FF)) + values << read << false;
    QTest::newRow("junk between values") << userSection + valueLine("multiply", dword(0))
            + "junk\n=\n\"\"=dword:1\n" + valueLine("tops", dword(7))
                                         << read << true;
    QTest::newRow("binary junk") << userSection + QByteArray("\x00\xff\xfe\x01\x80\n", 6) + values << read
                                 << true;
    QTest::newRow("UTF-16 as Windows writes it") << utf16(userSection + values) << defaults << true;
    QTest::newRow("truncated in a value")
        << userSection + valueLine("multiply", dword(0)) + "\"tops\"=dwo"
        << QStringLiteral("op +, undo 0, limit 0, seconds 5, top 1,2,3,4,5, left 1,2,3,4,5") << true;
    QTest::newRow("nearly a megabyte of junk")
        << userSection + QByteArray((1 << 20) - 1024, 'j') + "\n" + values << read << true;
    // Values that would read well, in a file too large to be read at all.
    QTest::newRow("larger than a megabyte")
        << userSection + values + QByteArray(1 << 20, '\n') << defaults << true;
}

// A damaged file gives what can be read and the defaults for the rest, quietly; the
// next save writes a sound file and keeps the damaged one beside it.
void TstGameHostileSettings::damagedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(bool, backedUp);
    GameFixture fixture;
    fixture.temp.writeUserFile(file);
    fixture.program = std::make_unique<GameProgram>(fixture.context);
    fixture.program->show();
    QCOMPARE(shown(fixture.settings()), expected);
    QCOMPARE(fixture.platform.messages, QStringList());
    fixture.settings()->close();

    QCOMPARE(QFileInfo::exists(fixture.temp.userFile() + QLatin1String(".bak")), backedUp);
    GameFixture next(0, fixture.temp.readUserFile());
    next.program->show();
    QCOMPARE(shown(next.settings()), expected);
    QCOMPARE(next.platform.messages, QStringList());
    QVERIFY(next.temp.readUserFile().startsWith("Windows Registry Editor Version 5.00\n"));
}

void TstGameHostileSettings::unusablePlace_data()
{
    addUnusablePlaceRows();
}

// A settings file that cannot be read or written leaves the defaults (or what could
// be read) without a message, and closing still ends the program without touching
// what is there.
void TstGameHostileSettings::unusablePlace()
{
    QFETCH(QString, place);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && runningAsRoot())
        QSKIP("file permissions do not hold back the superuser");
    GameFixture fixture;
    const QString file = fixture.temp.userFile();
    const QString folder = QFileInfo(file).absolutePath();
    const QByteArray old = userSection + valueLine("multiply", dword(0)) + valueLine("tops", dword(7));
    QString defaults = QStringLiteral("op x, undo 0, limit 0, seconds 5, top 1,2,3,4,5, left 1,2,3,4,5");
    const auto restored = qScopeGuard([&file] { restoreUsualPermissions(file); });
    QVERIFY(makeUnusablePlace(place, file, old));
    if (contentStaysReadable(place))
        defaults = QStringLiteral("op +, undo 0, limit 0, seconds 5, top 1,2,3, left 1,2,3,4,5");
    const QStringList before = filesIn(folder);

    fixture.program = std::make_unique<GameProgram>(fixture.context); // loads from the place made above
    TForm2 *settings = fixture.settings();
    settings->show();
    QCOMPARE(shown(settings), defaults);
    QCOMPARE(fixture.platform.messages, QStringList());
    QSignalSpy finished(fixture.program.get(), &GameProgram::finished);
    settings->CheckBox1->setChecked(true);
    settings->close();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(fixture.platform.messages, QStringList());

    QCOMPARE(filesIn(folder), before); // no file left behind, none taken away
    restoreUsualPermissions(file);
    if (place == QLatin1String("folder") || place == QLatin1String("link to folder"))
        QVERIFY(QFileInfo(file).isDir());
    else if (place == QLatin1String("file for folder"))
        QVERIFY(QFileInfo(folder).isFile());
    else if (place != QLatin1String("dangling link"))
        QCOMPARE(fixture.temp.readUserFile(), old);
}

void TstGameHostileSettings::linkedFile_data()
{
    QTest::addColumn<bool>("oversized");
    QTest::newRow("within the limit") << false;
    QTest::newRow("larger than a megabyte") << true;
}

// A settings file linked in from elsewhere is saved through the link; one too large to
// be read is set aside whole, and the file it links to is never lost.
void TstGameHostileSettings::linkedFile()
{
    QFETCH(bool, oversized);
    GameFixture fixture;
    const QString file = fixture.temp.userFile();
    QByteArray old = userSection + valueLine("multiply", dword(0));
    if (oversized)
        old += QByteArray(1 << 20, '\n');
    const QString target = linkToFileElsewhere(file, old);
    QVERIFY(!target.isEmpty());
    fixture.program = std::make_unique<GameProgram>(fixture.context);
    fixture.program->show();
    QCOMPARE(shown(fixture.settings()).startsWith(QLatin1String("op +")), !oversized);
    fixture.settings()->close();

    QCOMPARE(QFileInfo(file).symLinkTarget(), target);
    const QByteArray saved = fileContent(target);
    QVERIFY(saved.startsWith("Windows Registry Editor Version 5.00\n"));
    QCOMPARE(saved.contains(valueLine("multiply", dword(0))), !oversized);
    const QString backup = file + QLatin1String(".bak");
    QCOMPARE(QFileInfo::exists(backup), oversized);
    if (oversized) {
        QCOMPARE(fileContent(backup).size(), old.size());
        QVERIFY(fileContent(backup) == old);
        QVERIFY(!QFileInfo(backup).isSymLink());
    }
}

// A save that fails half way, as on a full disk, leaves the old file whole and
// leaves nothing else behind; the program still ends.
void TstGameHostileSettings::failedWriteKeepsTheOldFile()
{
    const QByteArray old = userSection + valueLine("multiply", dword(0)) + valueLine("tops", dword(7));
    GameFixture fixture(0, old);
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    const QString folder = QFileInfo(fixture.temp.userFile()).absolutePath();
    const QStringList before = filesIn(folder);
    for (QCheckBox *box : settings->LeftBoxes)
        box->setChecked(true);
    settings->CheckBox2->setChecked(true);
    QSignalSpy finished(fixture.program.get(), &GameProgram::finished);
    {
        // Files may grow to 200 bytes: too few for the new settings.
        const FullDisk full(200);
        settings->close();
    }
    QCOMPARE(finished.count(), 1);
    QCOMPARE(fixture.temp.readUserFile(), old);
    QCOMPARE(filesIn(folder), before);
    QCOMPARE(fixture.platform.messages, QStringList());

    // With room again, the next run saves as usual.
    GameFixture next(0, old);
    next.program->show();
    next.settings()->CheckBox2->setChecked(true);
    next.settings()->close();
    QVERIFY(next.temp.readUserFile().contains(valueLine("interval", dword(1))));
}

void TstGameHostileSettings::otherProgramBetweenLoadAndSave_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("the drill saved its values") << QStringLiteral("drill");
    QTest::newRow("another table game saved") << QStringLiteral("table game");
    QTest::newRow("the file was deleted") << QStringLiteral("deleted");
    QTest::newRow("the file was damaged") << QStringLiteral("damaged");
    QTest::newRow("the file became a folder") << QStringLiteral("folder");
}

// What another program does to the file while the table game runs is kept, except
// for the table game's own values, which its save replaces.
void TstGameHostileSettings::otherProgramBetweenLoadAndSave()
{
    QFETCH(QString, meanwhile);
    const QByteArray drillValues = valueLine("tlimited", dword(0)) + valueLine("showr", dword(0))
        + valueLine("multc", dword(1)) + valueLine("timelimit", dword(45)) + valueLine("checked", dword(2))
        + valueLine("ops", "hex:01,03,00,02");
    GameFixture fixture(0, userSection + valueLine("multiply", dword(0)) + valueLine("intv", dword(12)));
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    settings->CheckBox1->setChecked(true);
    const QString file = fixture.temp.userFile();

    if (meanwhile == QLatin1String("drill")) {
        fixture.temp.writeUserFile(fixture.temp.readUserFile() + drillValues);
    } else if (meanwhile == QLatin1String("table game")) {
        SettingsKey other(fixture.temp.paths());
        QVERIFY(other.openForWrite());
        other.writeInteger(QStringLiteral("multiply"), 1);
        other.writeInteger(QStringLiteral("intv"), 77);
        other.writeBinary(QStringLiteral("ops"), QByteArray::fromHex("01030002"));
        QVERIFY(other.close());
    } else if (meanwhile == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(file));
    } else if (meanwhile == QLatin1String("damaged")) {
        fixture.temp.writeUserFile(userSection + "junk\n" + drillValues);
    } else {
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
    }
    QSignalSpy finished(fixture.program.get(), &GameProgram::finished);
    settings->close();
    QCOMPARE(finished.count(), 1);
    if (meanwhile == QLatin1String("folder")) {
        QVERIFY(QFileInfo(file).isDir());
        return;
    }

    SettingsKey key(fixture.temp.paths());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    // The table game's own values are as it left them.
    QCOMPARE(key.readInteger(QStringLiteral("multiply")), std::optional<qint32>(0));
    QCOMPARE(key.readInteger(QStringLiteral("qdel")), std::optional<qint32>(1));
    QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(31));
    // Its stored seconds are not its to change without the time limit.
    const qint32 seconds = meanwhile == QLatin1String("table game")                      ? 77
        : meanwhile == QLatin1String("deleted") || meanwhile == QLatin1String("damaged") ? -1
                                                                                         : 12;
    QCOMPARE(key.readInteger(QStringLiteral("intv")).value_or(-1), seconds);
    if (meanwhile == QLatin1String("drill") || meanwhile == QLatin1String("damaged")) {
        QCOMPARE(key.readInteger(QStringLiteral("timelimit")), std::optional<qint32>(45));
        QCOMPARE(key.readInteger(QStringLiteral("checked")), std::optional<qint32>(2));
        QCOMPARE(key.readBinary(QStringLiteral("ops"), 4),
            std::optional<QByteArray>(QByteArray::fromHex("01030002")));
    }
    QCOMPARE(key.error(), QString());
}

void TstGameHostileSettings::installFolder_data()
{
    QTest::addColumn<QByteArray>("machineFile"); // empty: a folder where the file should be
    QTest::addColumn<QString>("appDir");
    const QByteArray machine = "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n";
    const QString current = QStringLiteral("/nonexistent/current");
    QTest::newRow("AppPath a number") << machine + valueLine("AppPath", dword(1)) << current;
    QTest::newRow("AppPath binary") << machine + valueLine("AppPath", "hex:2f,6f,70,74") << current;
    QTest::newRow("AppPath empty") << machine + valueLine("AppPath", "\"\"") << QString();
    QTest::newRow("AppPath long") << machine + valueLine("AppPath", "\"/" + QByteArray(5000, 'd') + "\"")
                                  << "/" + QString(5000, QLatin1Char('d'));
    QTest::newRow("AppPath in the user's section")
        << userSection + valueLine("AppPath", "\"/opt/tallowin\"") << current;
    QTest::newRow("the machine file is a folder") << QByteArray() << current;
}

// Whatever the machine-wide file holds, the install folder is its AppPath text or the
// current folder, without a message, and the player's own settings are still read.
void TstGameHostileSettings::installFolder()
{
    QFETCH(QByteArray, machineFile);
    QFETCH(QString, appDir);
    GameFixture fixture;
    if (machineFile.isEmpty())
        QVERIFY(QDir().mkpath(fixture.temp.machineFile()));
    else
        fixture.temp.writeMachineFile(machineFile);
    fixture.temp.writeUserFile(userSection + valueLine("multiply", dword(0)));
    fixture.program = std::make_unique<GameProgram>(fixture.context);
    TForm2 *settings = fixture.settings();
    settings->show();
    QCOMPARE(settings->Settings.AppDir, appDir);
    QCOMPARE(settings->ComboBox1->currentText(), QStringLiteral("+"));
    QCOMPARE(fixture.platform.messages, QStringList());
    settings->Help1->trigger();
    QCOMPARE(fixture.platform.messages, QStringList {QStringLiteral("File missing")});
}

QTEST_MAIN(TstGameHostileSettings)
#include "tst_gamehostilesettings.moc"
