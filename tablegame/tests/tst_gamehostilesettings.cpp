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
    void fileFaultsThroughTheWindow_data();
    void fileFaultsThroughTheWindow();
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

void TstGameHostileSettings::fileFaultsThroughTheWindow_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a damaged file") << QStringLiteral("damaged");
    QTest::newRow("a folder in the file's place") << QStringLiteral("folder");
    QTest::newRow("a full disk") << QStringLiteral("full disk");
}

// The table game reads and writes its file through the shared settings code, whose
// damaged, unusable, linked and contended files are tried in tst_storedsettings; here the
// game itself meets one of each: it starts quietly, closing still ends it, and the file
// is left as that code promises (a damaged one kept beside the fresh one, an old one whole).
void TstGameHostileSettings::fileFaultsThroughTheWindow()
{
    QFETCH(QString, fault);
    const QByteArray old = userSection + valueLine("multiply", dword(0)) + valueLine("tops", dword(7));
    GameFixture fixture;
    const QString file = fixture.temp.userFile();
    if (fault == QLatin1String("damaged"))
        fixture.temp.writeUserFile(
            userSection + "junk\n" + valueLine("multiply", dword(0)) + valueLine("tops", dword(7)));
    else if (fault == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file));
    else
        fixture.temp.writeUserFile(old);
    fixture.program = std::make_unique<GameProgram>(fixture.context);
    TForm2 *settings = fixture.settings();
    settings->show();
    QCOMPARE(shown(settings),
        fault == QLatin1String("folder")
            ? QStringLiteral("op x, undo 0, limit 0, seconds 5, top 1,2,3,4,5, left 1,2,3,4,5")
            : QStringLiteral("op +, undo 0, limit 0, seconds 5, top 1,2,3, left 1,2,3,4,5"));
    QCOMPARE(fixture.platform.messages, QStringList());
    settings->CheckBox1->setChecked(true);
    QSignalSpy finished(fixture.program.get(), &GameProgram::finished);
    {
        std::unique_ptr<FullDisk> full;
        if (fault == QLatin1String("full disk"))
            full = std::make_unique<FullDisk>(200);
        settings->close();
    }
    QCOMPARE(finished.count(), 1);
    QCOMPARE(fixture.platform.messages, QStringList());
    if (fault == QLatin1String("damaged")) {
        QVERIFY(QFileInfo::exists(file + QLatin1String(".bak")));
        GameFixture next(0, fixture.temp.readUserFile());
        next.program->show();
        QCOMPARE(shown(next.settings()),
            QStringLiteral("op +, undo 1, limit 0, seconds 5, top 1,2,3, left 1,2,3,4,5"));
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QFileInfo(file).isDir());
    } else {
        QCOMPARE(fixture.temp.readUserFile(), old);
    }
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
