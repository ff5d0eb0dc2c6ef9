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
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{1,2}$")).match(form->answer()).hasMatch());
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
    void fileFaultsThroughTheWindow_data();
    void fileFaultsThroughTheWindow();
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

void TstDrillHostileSettings::fileFaultsThroughTheWindow_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a damaged file") << QStringLiteral("damaged");
    QTest::newRow("a folder in the file's place") << QStringLiteral("folder");
    QTest::newRow("a full disk") << QStringLiteral("full disk");
}

// The drill reads and writes its file through the shared settings code, whose damaged,
// unusable, linked and contended files are tried in tst_storedsettings; here the drill
// itself meets one of each: it starts quietly, "Exit" still closes it, and the file is
// left as that code promises (a damaged one kept beside the fresh one, an old one whole).
void TstDrillHostileSettings::fileFaultsThroughTheWindow()
{
    QFETCH(QString, fault);
    const QByteArray old = userSection + valueLine("multc", dword(1)) + valueLine("timelimit", dword(12));
    Drill drill;
    const QString file = drill.temp.userFile();
    if (fault == QLatin1String("damaged"))
        drill.temp.writeUserFile(
            userSection + "junk\n" + valueLine("multc", dword(1)) + valueLine("timelimit", dword(12)));
    else if (fault == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file));
    else
        drill.temp.writeUserFile(old);
    drill.start();
    QCOMPARE(drill.form->Settings.TimeLimit, fault == QLatin1String("folder") ? 30 : 12);
    QCOMPARE(drill.platform.messages, QStringList());
    drill.form->Settings.ShowAnswer = false;
    {
        std::unique_ptr<FullDisk> full;
        if (fault == QLatin1String("full disk"))
            full = std::make_unique<FullDisk>(200);
        QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
    }
    QVERIFY(!drill.form->isVisible());
    QCOMPARE(drill.platform.messages, QStringList());
    if (fault == QLatin1String("damaged")) {
        QVERIFY(QFileInfo::exists(file + QLatin1String(".bak")));
        drill.start();
        QCOMPARE(drill.form->Settings.ShowAnswer, false);
        QCOMPARE(drill.form->Settings.TimeLimit, 12);
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QFileInfo(file).isDir());
    } else {
        QCOMPARE(drill.temp.readUserFile(), old);
    }
}

QTEST_MAIN(TstDrillHostileSettings)
#include "tst_drillhostilesettings.moc"
