#include "DescribeSettings.h"
#include "DrillWindow.h"
#include "HostileFiles.h"
#include "OptionsDialog.h"
#include "ProgramContext.h"
#include "SettingsKey.h"
#include "SettingsStorage.h"
#include "TestPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

const QByteArray section = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n";
const QStringList numberNames {"tlimited", "showr", "multc", "timelimit", "checked"};

QByteArray line(const QString &name, const QByteArray &data)
{
    return "\"" + name.toLatin1() + "\"=" + data + "\n";
}

QByteArray dword(quint32 value)
{
    return "dword:" + QByteArray::number(value, 16).rightJustified(8, '0');
}

// Every value stored unlike its default, so that a value read, or not read, shows.
const QMap<QString, QByteArray> background {{"tlimited", dword(0)}, {"showr", dword(0)}, {"multc", dword(1)},
    {"timelimit", dword(45)}, {"checked", dword(2)}, {"ops", "hex:01,03,00,02"}};

struct Form
{
    const char *name;
    QByteArray data;
    std::optional<quint32> number; // none: a value of another type, which cannot be read
};

// The drill with its own settings folder, started from whatever the folder holds.
class Drill
{
public:
    Drill() = default;
    explicit Drill(const QByteArray &file)
    {
        temp.writeUserFile(file);
        start();
    }
    void start()
    {
        form = std::make_unique<TForm1>(ProgramContext {platform, random, temp.paths()});
        form->show();
    }

    TestPlatform platform;
    Random random;
    TempSettings temp;
    std::unique_ptr<TForm1> form;
};

QByteArray utf16(const QByteArray &text)
{
    QByteArray bytes("\xff\xfe", 2);
    for (const char c : text) {
        bytes.append(c);
        bytes.append('\0');
    }
    return bytes;
}

// The window can still be played and left by "Exit", and what it stores reads back quietly.
void playAnswerAndExit(Drill &drill)
{
    TForm1 *form = drill.form.get();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{1,2}$")).match(form->Answer).hasMatch());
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
    const QList<Form> forms {{"absent", {}, std::nullopt}, {"0", dword(0), 0u}, {"1", dword(1), 1u},
        {"4", dword(4), 4u}, {"5", dword(5), 5u}, {"256", dword(256), 256u}, {"1000", dword(1000), 1000u},
        {"largest", dword(0x7FFFFFFF), 0x7FFFFFFFu}, {"most negative", dword(0x80000000u), 0x80000000u},
        {"-1", dword(0xFFFFFFFFu), 0xFFFFFFFFu}, {"text for a number", "\"12\"", std::nullopt},
        {"empty text", "\"\"", std::nullopt}, {"binary", "hex:0c", std::nullopt},
        {"empty binary", "hex:", std::nullopt},
        {"long binary", "hex:" + QByteArray("01,").repeated(300) + "01", std::nullopt}};
    for (const QString &name : numberNames) {
        for (const Form &form : forms) {
            QByteArray file = section;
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
                    file += line(other, data);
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
            file += line("ops", background["ops"]);
            if (message.isEmpty())
                read.Ops = {1, 3, 0, 2};
            read.makeUsable();
            QTest::addRow("%s %s", qPrintable(name), form.name) << file << describe(read) << message;
        }
    }

    // The kinds, read after the five numbers, which count two of them.
    const QByteArray numbers = section + line("tlimited", dword(0)) + line("showr", dword(0))
        + line("multc", dword(1)) + line("timelimit", dword(45)) + line("checked", dword(2));
    const QString rest = QStringLiteral(", ShowAnswer 0, TimeLimited 0, MultipleChoice 1, TimeLimit 45, "
                                        "AppDir /nonexistent/current");
    const QString notBinary = QStringLiteral("The setting \"ops\" is not binary data and cannot be read.");
    QTest::newRow("ops absent") << numbers << "OpCount 2, Ops 0 1 2 3" + rest << QString();
    QTest::newRow("ops empty") << numbers + line("ops", "hex:") << "OpCount 2, Ops 0 1 2 3" + rest
                               << QString();
    QTest::newRow("ops of one byte") << numbers + line("ops", "hex:03") << "OpCount 2, Ops 3 1 2 3" + rest
                                     << QString();
    QTest::newRow("ops unknown kinds only")
        << numbers + line("ops", "hex:ff,ff,ff,ff") << "OpCount 4, Ops 0 1 2 3" + rest << QString();
    QTest::newRow("ops an unknown kind among known")
        << numbers + line("ops", "hex:02,07,01,01") << "OpCount 1, Ops 2 7 1 1" + rest << QString();
    QTest::newRow("ops of five bytes")
        << numbers + line("ops", "hex:03,02,01,00,03") << "OpCount 2, Ops 0 1 2 3" + rest
        << QStringLiteral("The setting \"ops\" holds more data than expected and cannot be read.");
    QTest::newRow("ops of a kilobyte")
        << numbers + line("ops", "hex:" + QByteArray("01,").repeated(1023) + "01")
        << "OpCount 2, Ops 0 1 2 3" + rest
        << QStringLiteral("The setting \"ops\" holds more data than expected and cannot be read.");
    QTest::newRow("ops as a number") << numbers + line("ops", dword(0x00010203))
                                     << "OpCount 2, Ops 0 1 2 3" + rest << notBinary;
    QTest::newRow("ops as text") << numbers + line("ops", "\"0123\"") << "OpCount 2, Ops 0 1 2 3" + rest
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
    QCOMPARE(describe(*drill.form), expected);
    QCOMPARE(drill.platform.messages, message.isEmpty() ? QStringList() : QStringList {message});
    if (!message.isEmpty())
        QCOMPARE(drill.platform.messageOwners.value(0), drill.form.get());
    drill.platform.messages.clear();
    const QString leaving = describe(*drill.form);
    playAnswerAndExit(drill);
    drill.start();
    QCOMPARE(describe(*drill.form), leaving);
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
    const QByteArray values = line("multc", dword(1)) + line("timelimit", dword(12));
    const QString read
        = QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 1, "
                         "TimeLimit 12, AppDir /nonexistent/current");
    QTest::newRow("empty file") << QByteArray() << defaults << false;
    QTest::newRow("header only") << QByteArray("Windows Registry Editor Version 5.00\n") << defaults << false;
    QTest::newRow("no section") << values << defaults << true;
    QTest::newRow("another program's section")
        << "[HKEY_CURRENT_USER\\Software\\Else]\n" + values << defaults << false;
    QTest::newRow("Windows line ends") << QByteArray(section + values).replace("\n", "\r\n") << read << false;
    QTest::newRow("a value twice: the last counts")
        << section + line("timelimit", dword(99)) + values << read << false;
    QTest::newRow("junk between values")
        << section + line("multc", dword(1)) + "junk\n=\n\"\"=dword:1\n" + line("timelimit", dword(12))
        << read << true;
    QTest::newRow("binary junk") << section + QByteArray("\x00\xff\xfe\x01\x80\n", 6) + values << read
                                 << true;
    QTest::newRow("UTF-16 as Windows writes it") << utf16(section + values) << defaults << true;
    QTest::newRow("truncated in a value")
        << section + line("multc", dword(1)) + "\"timelimit\"=dwo"
        << QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, "
                          "MultipleChoice 1, TimeLimit 30, AppDir /nonexistent/current")
        << true;
    QTest::newRow("a megabyte of junk") << section + QByteArray(1 << 20, 'j') + "\n" + values << read << true;
}

// A damaged file gives what can be read and the defaults for the rest, quietly; the
// save at "Exit" writes a sound file and keeps the damaged one beside it.
void TstDrillHostileSettings::damagedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(bool, backedUp);
    Drill drill(file);
    QCOMPARE(describe(*drill.form), expected);
    QCOMPARE(drill.platform.messages, QStringList());
    QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
    QCOMPARE(QFileInfo::exists(drill.temp.userFile() + QLatin1String(".bak")), backedUp);
    drill.start();
    QCOMPARE(describe(*drill.form), expected);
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
    const QByteArray old = section + line("multc", dword(1)) + line("timelimit", dword(12));
    QString expected
        = QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 0, "
                         "TimeLimit 30, AppDir /nonexistent/current");
    QVERIFY(makeUnusablePlace(place, file, old));
    if (contentStaysReadable(place))
        expected = QStringLiteral("OpCount 4, Ops 0 1 2 3, ShowAnswer 1, TimeLimited 1, MultipleChoice 1, "
                                  "TimeLimit 12, AppDir /nonexistent/current");
    const QStringList before = filesIn(folder);

    drill.start();
    QCOMPARE(describe(*drill.form), expected);
    QCOMPARE(drill.platform.messages, QStringList());
    QVERIFY(!SaveSettings(*drill.form, drill.temp.paths()));
    drill.form->ShowAnswer = false;
    QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
    QVERIFY(!drill.form->isVisible());
    QCOMPARE(drill.platform.messages, QStringList());

    QCOMPARE(filesIn(folder), before); // no file left behind, none taken away
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (place == QLatin1String("folder") || place == QLatin1String("link to folder"))
        QVERIFY(QFileInfo(file).isDir());
    else if (place == QLatin1String("file for folder"))
        QVERIFY(QFileInfo(folder).isFile());
    else if (place != QLatin1String("dangling link"))
        QCOMPARE(drill.temp.readUserFile(), old);
}

// A save that fails half way, as on a full disk, fails as a whole: the old file stays whole
// and leaves nothing else behind; "Exit" still closes the drill.
void TstDrillHostileSettings::failedWriteKeepsTheOldFile()
{
    const QByteArray old = section + line("multc", dword(1)) + line("timelimit", dword(12));
    Drill drill(old);
    const QString folder = QFileInfo(drill.temp.userFile()).absolutePath();
    const QStringList before = filesIn(folder);
    drill.form->ShowAnswer = false;
    {
        // Files may grow to 200 bytes: too few for the new settings.
        const FullDisk full(200);
        QVERIFY(!SaveSettings(*drill.form, drill.temp.paths()));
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
    const QByteArray tableValues = line("multiply", dword(0)) + line("qdel", dword(1))
        + line("interval", dword(1)) + line("intv", dword(12)) + line("tops", dword(0x3FF))
        + line("lefts", dword(0x15));
    Drill drill(section + line("timelimit", dword(40)) + line("ops", "hex:03,02,01,00"));
    drill.form->ShowAnswer = false;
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
        drill.temp.writeUserFile(section + "junk\n" + tableValues);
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
