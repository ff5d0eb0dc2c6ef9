// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileFiles.h"
#include "TestPlatform.h"
#include "common/core/SettingsKey.h"
#include "common/core/StoredSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

using namespace tallowin;

namespace {

// Settings of every kind the programs store: a yes/no, a whole number, a count of which
// the lowest byte counts, four bytes of binary data, and a number written only while the
// yes/no is on. Both programs read and write theirs through the same code as these.
struct Sample
{
    bool Flag = true;
    qint32 Number = 30;
    quint8 Count = 4;
    std::array<quint8, 4> Bytes {0, 1, 2, 3};
    qint32 WhileOn = 5;

    QStringList Locked = {};
};

bool flagOn(const Sample &sample)
{
    return sample.Flag;
}

const StoredValue<Sample> sampleValues[] = {
    {.name = "flag", .field = &Sample::Flag},
    {.name = "number", .field = &Sample::Number},
    {.name = "count", .field = &Sample::Count},
    {.name = "bytes", .field = &Sample::Bytes},
    {.name = "whileon", .field = &Sample::WhileOn, .written = flagOn},
};

const QStringList numberNames {"flag", "number", "count", "whileon"};

QString describe(const Sample &s)
{
    return QString::asprintf("flag %d, number %d, count %d, bytes %d %d %d %d, whileon %d", s.Flag, s.Number,
        s.Count, s.Bytes[0], s.Bytes[1], s.Bytes[2], s.Bytes[3], s.WhileOn);
}

// Every value stored unlike its default, so that a value read, or not read, shows.
const QMap<QString, QByteArray> background {{"flag", dword(0)}, {"number", dword(45)}, {"count", dword(2)},
    {"whileon", dword(12)}, {"bytes", "hex:01,03,00,02"}};

struct Loaded
{
    Sample settings;
    QString message;
};

Loaded load(const TempSettings &temp)
{
    Loaded loaded;
    loaded.message = loadStored<Sample>(sampleValues, loaded.settings, loaded.settings.Locked, temp.paths());
    return loaded;
}

bool save(const Sample &sample, const TempSettings &temp)
{
    return saveStored<Sample>(sampleValues, sample, sample.Locked, temp.paths());
}

} // namespace

class TstStoredSettings : public QObject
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
    void writtenInTheFormOfTheirField();
};

void TstStoredSettings::storedValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");

    // The whole numbers, each in every form, the others as in the background.
    const QList<NumberForm> forms = numberForms({4, 5, 99, 100, 256, 1000});
    for (const QString &name : numberNames) {
        for (const NumberForm &form : forms) {
            QByteArray file = userSection;
            Sample read;
            QString message;
            const auto apply = [&read](const QString &value, quint32 number) {
                if (value == QLatin1String("flag"))
                    read.Flag = number != 0;
                else if (value == QLatin1String("number"))
                    read.Number = qint32(number);
                else if (value == QLatin1String("count"))
                    read.Count = quint8(number & 0xff);
                else
                    read.WhileOn = qint32(number);
            };
            // In the declared order: the bytes come between the count and the last number.
            for (const QString &other : QStringList {"flag", "number", "count", "bytes", "whileon"}) {
                if (other == QLatin1String("bytes")) {
                    file += valueLine(other, background[other]);
                    if (message.isEmpty())
                        read.Bytes = {1, 3, 0, 2};
                    continue;
                }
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
            QTest::addRow("%s %s", qPrintable(name), form.name.constData())
                << file << describe(read) << message;
        }
    }

    // The bytes, read after three numbers and before the last.
    const QByteArray numbers = userSection + valueLine("flag", dword(0)) + valueLine("number", dword(45))
        + valueLine("count", dword(2));
    const QByteArray last = valueLine("whileon", dword(12));
    const QString before = QStringLiteral("flag 0, number 45, count 2, bytes ");
    const QString notBinary = QStringLiteral("The setting \"bytes\" is not binary data and cannot be read.");
    const QString tooLong
        = QStringLiteral("The setting \"bytes\" holds more data than expected and cannot be read.");
    QTest::newRow("bytes absent") << numbers + last << before + "0 1 2 3, whileon 12" << QString();
    QTest::newRow("bytes empty") << numbers + valueLine("bytes", "hex:") + last
                                 << before + "0 1 2 3, whileon 12" << QString();
    QTest::newRow("bytes one") << numbers + valueLine("bytes", "hex:03") + last
                               << before + "3 1 2 3, whileon 12" << QString();
    QTest::newRow("bytes of any value") << numbers + valueLine("bytes", "hex:ff,07,80,00") + last
                                        << before + "255 7 128 0, whileon 12" << QString();
    QTest::newRow("bytes five") << numbers + valueLine("bytes", "hex:03,02,01,00,03") + last
                                << before + "0 1 2 3, whileon 5" << tooLong;
    QTest::newRow("bytes a kilobyte")
        << numbers + valueLine("bytes", "hex:" + QByteArray("01,").repeated(1023) + "01") + last
        << before + "0 1 2 3, whileon 5" << tooLong;
    QTest::newRow("bytes as a number") << numbers + valueLine("bytes", dword(0x00010203)) + last
                                       << before + "0 1 2 3, whileon 5" << notBinary;
    QTest::newRow("bytes as text") << numbers + valueLine("bytes", "\"0123\"") + last
                                   << before + "0 1 2 3, whileon 5" << notBinary;
}

// Any stored value, of any type and size, is read as its declared field says; another
// type is reported once, and the values after it keep their defaults. What is then
// stored reads back without a message.
void TstStoredSettings::storedValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    TempSettings temp;
    temp.writeUserFile(file);
    const Loaded loaded = load(temp);
    QCOMPARE(describe(loaded.settings), expected);
    QCOMPARE(loaded.message, message);
    // With the flag on, every value is written.
    Sample leaving = loaded.settings;
    leaving.Flag = true;
    QVERIFY(save(leaving, temp));
    const Loaded again = load(temp);
    QCOMPARE(again.message, QString());
    QCOMPARE(describe(again.settings), describe(leaving));
}

void TstStoredSettings::damagedFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("backedUp"); // lines that cannot be read are kept beside the file
    const QString defaults = describe(Sample());
    const QByteArray values = valueLine("flag", dword(0)) + valueLine("number", dword(12));
    Sample readSample;
    readSample.Flag = false;
    readSample.Number = 12;
    const QString read = describe(readSample);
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
        << userSection + valueLine("number", dword(99)) + values << read << false;
    QTest::newRow("junk between values") << userSection + valueLine("flag", dword(0))
            + "junk\n=\n\"\"=dword:1\n" + valueLine("number", dword(12))
                                         << read << true;
    QTest::newRow("binary junk") << userSection + QByteArray("\x00\xff\xfe\x01\x80\n", 6) + values << read
                                 << true;
    QTest::newRow("UTF-16 as Windows writes it") << utf16(userSection + values) << defaults << true;
    Sample truncated;
    truncated.Flag = false;
    QTest::newRow("truncated in a value")
        << userSection + valueLine("flag", dword(0)) + "\"number\"=dwo" << describe(truncated) << true;
    QTest::newRow("nearly a megabyte of junk")
        << userSection + QByteArray((1 << 20) - 1024, 'j') + "\n" + values << read << true;
    // Values that would read well, in a file too large to be read at all.
    QTest::newRow("larger than a megabyte")
        << userSection + values + QByteArray(1 << 20, '\n') << defaults << true;
}

// A damaged file gives what can be read and the defaults for the rest, quietly; the
// next save writes a sound file and keeps the damaged one beside it.
void TstStoredSettings::damagedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(bool, backedUp);
    TempSettings temp;
    temp.writeUserFile(file);
    const Loaded loaded = load(temp);
    QCOMPARE(describe(loaded.settings), expected);
    QCOMPARE(loaded.message, QString());
    QVERIFY(save(loaded.settings, temp));
    QCOMPARE(QFileInfo::exists(temp.userFile() + QLatin1String(".bak")), backedUp);
    const Loaded again = load(temp);
    QCOMPARE(describe(again.settings), expected);
    QCOMPARE(again.message, QString());
    QVERIFY(temp.readUserFile().startsWith("Windows Registry Editor Version 5.00\n"));
}

void TstStoredSettings::unusablePlace_data()
{
    addUnusablePlaceRows();
}

// A settings file that cannot be read or written leaves the defaults (or what could be
// read) without a message; a save stores nothing and touches nothing.
void TstStoredSettings::unusablePlace()
{
    QFETCH(QString, place);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && runningAsRoot())
        QSKIP("file permissions do not hold back the superuser");
    TempSettings temp;
    const QString file = temp.userFile();
    const QString folder = QFileInfo(file).absolutePath();
    const QByteArray old = userSection + valueLine("flag", dword(0)) + valueLine("number", dword(12));
    Sample expected;
    const auto restored = qScopeGuard([&file] { restoreUsualPermissions(file); });
    QVERIFY(makeUnusablePlace(place, file, old));
    if (contentStaysReadable(place)) {
        expected.Flag = false;
        expected.Number = 12;
    }
    const QStringList before = filesIn(folder);

    Loaded loaded = load(temp);
    QCOMPARE(describe(loaded.settings), describe(expected));
    QCOMPARE(loaded.message, QString());
    loaded.settings.Count = 1;
    QVERIFY(!save(loaded.settings, temp));

    QCOMPARE(filesIn(folder), before); // no file left behind, none taken away
    restoreUsualPermissions(file);
    if (place == QLatin1String("folder") || place == QLatin1String("link to folder"))
        QVERIFY(QFileInfo(file).isDir());
    else if (place == QLatin1String("file for folder"))
        QVERIFY(QFileInfo(folder).isFile());
    else if (place != QLatin1String("dangling link"))
        QCOMPARE(temp.readUserFile(), old);
}

void TstStoredSettings::linkedFile_data()
{
    QTest::addColumn<bool>("oversized");
    QTest::newRow("within the limit") << false;
    QTest::newRow("larger than a megabyte") << true;
}

// A settings file linked in from elsewhere is saved through the link; one too large to
// be read is set aside whole, and the file it links to is never lost.
void TstStoredSettings::linkedFile()
{
    QFETCH(bool, oversized);
    TempSettings temp;
    const QString file = temp.userFile();
    QByteArray old = userSection + valueLine("number", dword(12));
    if (oversized)
        old += QByteArray(1 << 20, '\n');
    const QString target = linkToFileElsewhere(file, old);
    QVERIFY(!target.isEmpty());
    const Loaded loaded = load(temp);
    QCOMPARE(loaded.settings.Number, oversized ? 30 : 12);
    QVERIFY(save(loaded.settings, temp));

    QCOMPARE(QFileInfo(file).symLinkTarget(), target);
    const QByteArray saved = fileContent(target);
    QVERIFY(saved.startsWith("Windows Registry Editor Version 5.00\n"));
    QCOMPARE(saved.contains(valueLine("number", dword(12))), !oversized);
    const QString backup = file + QLatin1String(".bak");
    QCOMPARE(QFileInfo::exists(backup), oversized);
    if (oversized) {
        QCOMPARE(fileContent(backup).size(), old.size());
        QVERIFY(fileContent(backup) == old);
        QVERIFY(!QFileInfo(backup).isSymLink());
    }
}

// A save that fails half way, as on a full disk, fails as a whole: the old file stays whole
// and nothing else is left behind. With room again, the next save stores as usual.
void TstStoredSettings::failedWriteKeepsTheOldFile()
{
    const QByteArray old = userSection + valueLine("flag", dword(0)) + valueLine("number", dword(12));
    TempSettings temp;
    temp.writeUserFile(old);
    Loaded loaded = load(temp);
    const QString folder = QFileInfo(temp.userFile()).absolutePath();
    const QStringList before = filesIn(folder);
    loaded.settings.Flag = true;
    {
        // Files may grow to 200 bytes: too few for the new settings.
        const FullDisk full(200);
        QVERIFY(!save(loaded.settings, temp));
    }
    QCOMPARE(temp.readUserFile(), old);
    QCOMPARE(filesIn(folder), before);

    QVERIFY(save(loaded.settings, temp));
    QVERIFY(temp.readUserFile().contains(valueLine("flag", dword(1))));
}

void TstStoredSettings::otherProgramBetweenLoadAndSave_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("the other program saved its values") << QStringLiteral("other program");
    QTest::newRow("another copy saved") << QStringLiteral("same program");
    QTest::newRow("the file was deleted") << QStringLiteral("deleted");
    QTest::newRow("the file was damaged") << QStringLiteral("damaged");
    QTest::newRow("the file became a folder") << QStringLiteral("folder");
}

// What another program does to the file between a load and a save is kept, except for
// the saving program's own values, which the save replaces; a value written only now and
// then is not the save's to change when it is not written.
void TstStoredSettings::otherProgramBetweenLoadAndSave()
{
    QFETCH(QString, meanwhile);
    const QByteArray otherValues = valueLine("multiply", dword(0)) + valueLine("qdel", dword(1))
        + valueLine("tops", dword(0x3FF)) + valueLine("ops", "hex:01,03,00,02");
    TempSettings temp;
    temp.writeUserFile(userSection + valueLine("flag", dword(0)) + valueLine("whileon", dword(12))
        + valueLine("bytes", "hex:03,02,01,00"));
    Loaded loaded = load(temp);
    loaded.settings.Number = 40;
    const QString file = temp.userFile();

    if (meanwhile == QLatin1String("other program")) {
        temp.writeUserFile(temp.readUserFile() + otherValues);
    } else if (meanwhile == QLatin1String("same program")) {
        Sample other;
        other.Number = 77;
        other.WhileOn = 77;
        QVERIFY(save(other, temp));
        temp.writeUserFile(temp.readUserFile() + otherValues);
    } else if (meanwhile == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(file));
    } else if (meanwhile == QLatin1String("damaged")) {
        temp.writeUserFile(userSection + "junk\n" + otherValues);
    } else {
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
    }
    const bool saved = save(loaded.settings, temp);
    QCOMPARE(saved, meanwhile != QLatin1String("folder"));
    if (!saved) {
        QVERIFY(QFileInfo(file).isDir());
        return;
    }

    SettingsKey key(temp.paths());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("flag")), std::optional<qint32>(0));
    QCOMPARE(key.readInteger(QStringLiteral("number")), std::optional<qint32>(40));
    QCOMPARE(key.readInteger(QStringLiteral("count")), std::optional<qint32>(4));
    QCOMPARE(key.readBinary(QStringLiteral("bytes"), 4),
        std::optional<QByteArray>(QByteArray::fromHex("03020100")));
    // Not written with the flag off: whatever the file holds now stays.
    const qint32 whileOn = meanwhile == QLatin1String("same program")                    ? 77
        : meanwhile == QLatin1String("deleted") || meanwhile == QLatin1String("damaged") ? -1
                                                                                         : 12;
    QCOMPARE(key.readInteger(QStringLiteral("whileon")).value_or(-1), whileOn);
    if (meanwhile != QLatin1String("deleted")) {
        QCOMPARE(key.readInteger(QStringLiteral("multiply")), std::optional<qint32>(0));
        QCOMPARE(key.readInteger(QStringLiteral("qdel")), std::optional<qint32>(1));
        QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(0x3FF));
        QCOMPARE(key.readBinary(QStringLiteral("ops"), 4),
            std::optional<QByteArray>(QByteArray::fromHex("01030002")));
    }
    QCOMPARE(key.error(), QString());
}

// The file a save writes holds each value in the form its field gives, so that older
// copies of the programs, which read the same names, read the same values.
void TstStoredSettings::writtenInTheFormOfTheirField()
{
    TempSettings temp;
    Sample sample;
    sample.Flag = true;
    sample.Number = -2;
    sample.Count = 3;
    sample.Bytes = {3, 2, 1, 0};
    sample.WhileOn = 9;
    QVERIFY(save(sample, temp));
    QCOMPARE(temp.readUserFile(),
        "Windows Registry Editor Version 5.00\n\n" + userSection + valueLine("bytes", "hex:03,02,01,00")
            + valueLine("count", dword(3)) + valueLine("flag", dword(1))
            + valueLine("number", dword(0xFFFFFFFE)) + valueLine("whileon", dword(9)));
}

QTEST_MAIN(TstStoredSettings)
#include "tst_storedsettings.moc"
