// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopWindows.h"
#include "GameFixture.h"
#include "tablegame/windows/InfoWindow.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WinDialog.h"
#include "tablegame/windows/WrapButton.h"
#include "tablegame/windows/WrapCheckBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tallowin;
using namespace tallowin::game;

Q_DECLARE_METATYPE(QList<int>)

namespace {

const QByteArray section = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n";

QByteArray dword(const char *name, quint32 value)
{
    return QByteArray("\"") + name + "\"=dword:" + QByteArray::number(value, 16).rightJustified(8, '0')
        + "\n";
}

void tickNumbers(const std::array<QCheckBox *, 10> &boxes, const QList<int> &numbers)
{
    for (int k = 1; k <= 10; ++k)
        boxes[k - 1]->setChecked(numbers.contains(k));
}

QList<int> tickedNumbers(const std::array<QCheckBox *, 10> &boxes)
{
    QList<int> numbers;
    for (int k = 1; k <= 10; ++k) {
        if (boxes[k - 1]->isChecked())
            numbers << k;
    }
    return numbers;
}

// The value lines of a settings file, in a fixed order.
QList<QByteArray> valueLines(const QByteArray &content)
{
    QList<QByteArray> values;
    for (const QByteArray &line : content.split('\n')) {
        if (line.startsWith('"'))
            values << line;
    }
    std::sort(values.begin(), values.end());
    return values;
}

QList<int> chosenList(const std::array<quint8, 11> &chosen)
{
    QList<int> numbers;
    for (int i = 1; i <= chosen[0]; ++i)
        numbers << chosen[i];
    return numbers;
}

} // namespace

class TstSettingsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstRunDefaults();
    void othersMadeAfterTheFirstPaint_data();
    void othersMadeAfterTheFirstPaint();
    void start_data();
    void start();
    void storedValues_data();
    void storedValues();
    void wrongTypeReportsAndStopsReading();
    void closingStoresTheControls_data();
    void closingStoresTheControls();
    void untickedTimeLimitKeepsStoredSeconds();
    void pastedTextIsRefused();
    void leavingTheTableReturnsToSettings_data();
    void leavingTheTableReturnsToSettings();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void helpAndInfo_data();
    void helpAndInfo();
};

void TstSettingsWindow::firstRunDefaults()
{
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    QCOMPARE(tickedNumbers(settings->TopBoxes), (QList<int> {1, 2, 3, 4, 5}));
    QCOMPARE(tickedNumbers(settings->LeftBoxes), (QList<int> {1, 2, 3, 4, 5}));
    QCOMPARE(settings->ComboBox1->currentText(), QStringLiteral("x"));
    QVERIFY(!settings->CheckBox1->isChecked());
    QVERIFY(!settings->CheckBox2->isChecked());
    QCOMPARE(settings->Edit1->text(), QStringLiteral("5"));
    QCOMPARE(settings->Settings.AppDir, fixture.platform.folder);
    QVERIFY(fixture.platform.messages.isEmpty());
    QVERIFY(fixture.temp.readUserFile().isEmpty()); // reading creates nothing
}

// As the program starts: the settings window alone is made before it is painted, the
// table, Info and win windows after; one the player opens sooner is made then.
void TstSettingsWindow::othersMadeAfterTheFirstPaint_data()
{
    QTest::addColumn<QString>("opened"); // before the first paint: "", "table" or "Info"
    QTest::newRow("painted first") << QString();
    QTest::newRow("Start game before the paint") << QStringLiteral("table");
    QTest::newRow("About before the paint") << QStringLiteral("Info");
}

void TstSettingsWindow::othersMadeAfterTheFirstPaint()
{
    QFETCH(QString, opened);
    GameFixture fixture;
    GameProgram program(fixture.context, GameProgram::Making::OthersAfterFirstPaint);
    TForm2 *settings = program.windows().Form2;
    QVERIFY(settings);
    QVERIFY(!program.windows().Form1 && !program.windows().Form3 && !program.windows().Form4);
    QStringList shown;
    fixture.platform.whenModal([&](QDialog *window) {
        shown << (qobject_cast<TForm1 *>(window) ? QStringLiteral("table")
                : qobject_cast<TForm3 *>(window) ? QStringLiteral("Info")
                                                 : window->objectName());
        if (auto *table = qobject_cast<TForm1 *>(window))
            table->Exit2->trigger();
        else
            window->reject();
    });
    if (opened == QLatin1String("table")) {
        tickNumbers(settings->TopBoxes, {1, 2, 3});
        tickNumbers(settings->LeftBoxes, {1, 2, 3});
        settings->CheckBox2->setChecked(false);
        settings->Button1Click();
        QCOMPARE(shown, QStringList {QStringLiteral("table")});
    } else if (opened == QLatin1String("Info")) {
        settings->About1->trigger();
        QCOMPARE(shown, QStringList {QStringLiteral("Info")});
    }
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    QTRY_VERIFY(program.windows().Form1 && program.windows().Form3 && program.windows().Form4);
    if (opened.isEmpty())
        QVERIFY(shown.isEmpty());
}

void TstSettingsWindow::start_data()
{
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<bool>("timeLimited");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("message"); // empty: the game starts
    const QList<int> three {1, 2, 3};
    const QString tooFewTop = QStringLiteral("You should choose at least 3 numbers for the top");
    const QString tooFewLeft = QStringLiteral("You should choose at least 3 numbers for the left");
    const QString tooShort = QStringLiteral("Time limit should be at least 3 seconds");
    QTest::newRow("two top, none left") << QList<int> {4, 8} << QList<int> {} << false << "5" << tooFewTop;
    QTest::newRow("three top, two left")
        << QList<int> {7, 2, 9} << QList<int> {1, 10} << false << "5" << tooFewLeft;
    QTest::newRow("three each") << QList<int> {7, 2, 9} << QList<int> {10, 3, 6} << false << "" << QString();
    QTest::newRow("all ten") << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                             << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << false << "5" << QString();
    QTest::newRow("empty seconds") << three << three << true << "" << tooShort;
    QTest::newRow("0 seconds") << three << three << true << "0" << tooShort;
    QTest::newRow("1 second") << three << three << true << "1" << tooShort;
    QTest::newRow("2 seconds") << three << three << true << "2" << tooShort;
    QTest::newRow("02 seconds") << three << three << true << "02" << tooShort;
    QTest::newRow("03 seconds") << three << three << true << "03" << QString();
    QTest::newRow("99 seconds") << three << three << true << "99" << QString();
    QTest::newRow("seconds not looked at") << three << three << false << "0" << QString();
}

// The start's checks and what it hands to the table window.
void TstSettingsWindow::start()
{
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, lefts);
    QFETCH(bool, timeLimited);
    QFETCH(QString, seconds);
    QFETCH(QString, message);
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    TForm1 *table = fixture.table();
    fixture.program->show();
    tickNumbers(settings->TopBoxes, tops);
    tickNumbers(settings->LeftBoxes, lefts);
    settings->CheckBox2->setChecked(timeLimited);
    settings->Edit1->setText(seconds);
    settings->ComboBox1->setCurrentIndex(0);
    settings->CheckBox1->setChecked(true);
    table->TimeLimit = 42;

    bool started = false;
    fixture.platform.whenModal([&](QDialog *) {
        started = true;
        QVERIFY(!settings->isVisible());
        QCOMPARE(table->TimeLimited, timeLimited);
        QCOMPARE(table->TimeLimit, timeLimited ? seconds.toInt() : 42);
        QCOMPARE(table->Game.Operation, tallowin::Operation::Addition);
        QVERIFY(table->UndoOnWrong);
        QCOMPARE(table->HelpDir, settings->Settings.AppDir);
        QCOMPARE(table->StringGrid1->columnCount(), tops.size() + 1);
        table->Exit2->trigger();
    });
    QTest::mouseClick(settings->Button1, Qt::LeftButton);

    QCOMPARE(started, message.isEmpty());
    QCOMPARE(fixture.platform.messages, message.isEmpty() ? QStringList() : QStringList {message});
    if (!message.isEmpty()) {
        QCOMPARE(fixture.platform.messageOwners.value(0), settings);
        fixture.platform.modalActions.clear();
    }
    QVERIFY(settings->isVisible());
    QList<int> sortedTops = tops;
    std::sort(sortedTops.begin(), sortedTops.end());
    QCOMPARE(chosenList(table->Game.TopChosen), sortedTops);
    if (message != QLatin1String("You should choose at least 3 numbers for the top")) {
        QList<int> sortedLefts = lefts;
        std::sort(sortedLefts.begin(), sortedLefts.end());
        QCOMPARE(chosenList(table->Game.LeftChosen), sortedLefts);
    }
    // The ticks stay as the player left them.
    QCOMPARE(tickedNumbers(settings->TopBoxes).size(), tops.size());
}

void TstSettingsWindow::storedValues_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("timeLimited");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<int>>("lefts");
    const QList<int> oneToFive {1, 2, 3, 4, 5};
    QTest::newRow("multiply 5 selects x")
        << section + dword("multiply", 5) << 1 << false << false << "5" << oneToFive << oneToFive;
    QTest::newRow("multiply 0 selects +")
        << section + dword("multiply", 0) << 0 << false << false << "5" << oneToFive << oneToFive;
    QTest::newRow("every value") << section + dword("multiply", 0) + dword("qdel", 1) + dword("interval", 7)
            + dword("intv", 12) + dword("tops", 0x2A4) + dword("lefts", 0x3FF)
                                 << 0 << true << true << "12" << QList<int> {3, 6, 8, 10}
                                 << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("tops 0 clears the top")
        << section + dword("tops", 0) << 1 << false << false << "5" << QList<int> {} << oneToFive;
    QTest::newRow("bits above 9 ignored") << section + dword("tops", 0xFFFFFC01u) + dword("lefts", 0x400) << 1
                                          << false << false << "5" << QList<int> {1} << QList<int> {};
    QTest::newRow("seconds read without interval") << section + dword("interval", 0) + dword("intv", 0) << 1
                                                   << false << false << "0" << oneToFive << oneToFive;
    QTest::newRow("seconds beyond the box")
        << section + dword("intv", 300) << 1 << false << false << "5" << oneToFive << oneToFive;
    QTest::newRow("negative seconds")
        << section + dword("intv", 0xFFFFFFFBu) << 1 << false << false << "5" << oneToFive << oneToFive;
}

void TstSettingsWindow::storedValues()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, operation);
    QFETCH(bool, undo);
    QFETCH(bool, timeLimited);
    QFETCH(QString, seconds);
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, lefts);
    GameFixture fixture(0, stored);
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    QCOMPARE(settings->ComboBox1->currentIndex(), operation);
    QCOMPARE(settings->CheckBox1->isChecked(), undo);
    QCOMPARE(settings->CheckBox2->isChecked(), timeLimited);
    QCOMPARE(settings->Edit1->text(), seconds);
    QCOMPARE(tickedNumbers(settings->TopBoxes), tops);
    QCOMPARE(tickedNumbers(settings->LeftBoxes), lefts);
    QVERIFY(fixture.platform.messages.isEmpty());
}

// A value of the wrong type is reported once, and the values after it keep their defaults.
void TstSettingsWindow::wrongTypeReportsAndStopsReading()
{
    const QByteArray stored
        = section + dword("multiply", 0) + "\"qdel\"=\"yes\"\n" + dword("interval", 1) + dword("tops", 7);
    GameFixture fixture(0, stored);
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    QCOMPARE(fixture.platform.messages.size(), 1);
    QVERIFY(fixture.platform.messages[0].contains(QLatin1String("qdel")));
    QCOMPARE(settings->ComboBox1->currentText(), QStringLiteral("+"));
    QVERIFY(!settings->CheckBox1->isChecked());
    QVERIFY(!settings->CheckBox2->isChecked());
    QCOMPARE(tickedNumbers(settings->TopBoxes), (QList<int> {1, 2, 3, 4, 5}));
}

void TstSettingsWindow::closingStoresTheControls_data()
{
    QTest::addColumn<QString>("means");
    QTest::newRow("Exit button") << QStringLiteral("button");
    QTest::newRow("Game > Exit") << QStringLiteral("menu");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("Exit game after a win") << QStringLiteral("won");
}

// However the settings window closes, the controls' state is stored and the program ends.
void TstSettingsWindow::closingStoresTheControls()
{
    QFETCH(QString, means);
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    QSignalSpy finished(fixture.program.get(), &GameProgram::finished);
    fixture.program->show();
    settings->ComboBox1->setCurrentIndex(0);
    settings->CheckBox1->setChecked(true);
    settings->CheckBox2->setChecked(true);
    settings->Edit1->setText(QStringLiteral("42"));
    tickNumbers(settings->TopBoxes, {2, 5, 9});
    tickNumbers(settings->LeftBoxes, {1, 3, 10});

    if (means == QLatin1String("button")) {
        QTest::mouseClick(settings->Button2, Qt::LeftButton);
    } else if (means == QLatin1String("menu")) {
        settings->Exit1->trigger();
    } else if (means == QLatin1String("close")) {
        settings->close();
    } else {
        fixture.platform.whenModal([](QDialog *table) { playToWin(static_cast<TForm1 *>(table)); });
        fixture.platform.whenModal(
            [](QDialog *win) { QTest::mouseClick(static_cast<TForm4 *>(win)->Button1, Qt::LeftButton); });
        QTest::mouseClick(settings->Button1, Qt::LeftButton);
        QCOMPARE(fixture.platform.modalWindows, (QStringList {"TForm1", "TForm4"}));
    }
    QVERIFY(!settings->isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(valueLines(fixture.temp.readUserFile()),
        valueLines(dword("multiply", 0) + dword("qdel", 1) + dword("interval", 1) + dword("intv", 42)
            + dword("tops", 0x112) + dword("lefts", 0x205)));
}

// Without a time limit "interval" is stored as 0 and the stored seconds stay as they were.
void TstSettingsWindow::untickedTimeLimitKeepsStoredSeconds()
{
    GameFixture fixture(0, section + dword("interval", 1) + dword("intv", 17));
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    QCOMPARE(settings->Edit1->text(), QStringLiteral("17"));
    settings->CheckBox2->setChecked(false);
    settings->Edit1->setText(QStringLiteral("30"));
    settings->close();
    const QByteArray stored = fixture.temp.readUserFile();
    QVERIFY(stored.contains(dword("interval", 0)));
    QVERIFY(stored.contains(dword("intv", 17)));
}

// Only digits reach the seconds box, typed or pasted; it holds at most two.
void TstSettingsWindow::pastedTextIsRefused()
{
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    QLineEdit *box = settings->Edit1;
    box->clear();
    QApplication::clipboard()->setText(QStringLiteral("1x"));
    box->setFocus();
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), QString());
    QTest::keyClicks(box, QStringLiteral("a-7.45"));
    QCOMPARE(box->text(), QStringLiteral("74"));
    QCOMPARE(box->maxLength(), 2);
    QApplication::clipboard()->setText(QStringLiteral("9"));
    box->clear();
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), QStringLiteral("9"));
}

void TstSettingsWindow::leavingTheTableReturnsToSettings_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Exit item") << true;
    QTest::newRow("close box") << false;
}

void TstSettingsWindow::leavingTheTableReturnsToSettings()
{
    QFETCH(bool, byMenu);
    GameFixture fixture(0, section + dword("tops", 0x007) + dword("lefts", 0x380));
    TForm2 *settings = fixture.settings();
    QSignalSpy finished(fixture.program.get(), &GameProgram::finished);
    fixture.program->show();
    fixture.platform.whenModal([byMenu](QDialog *window) {
        auto *table = static_cast<TForm1 *>(window);
        if (byMenu)
            table->Exit2->trigger();
        else
            table->close();
    });
    QTest::mouseClick(settings->Button1, Qt::LeftButton);
    QVERIFY(settings->isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(tickedNumbers(settings->TopBoxes), (QList<int> {1, 2, 3}));
    QCOMPARE(tickedNumbers(settings->LeftBoxes), (QList<int> {8, 9, 10}));
    QVERIFY(fixture.temp.readUserFile().contains(dword("tops", 7))); // nothing stored yet
}

void TstSettingsWindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("result"); // "game", "closed" or "nothing"
    const int keypad = int(Qt::KeypadModifier);
    QTest::newRow("Return on Start game") << "Button1" << int(Qt::Key_Return) << 0 << "game";
    QTest::newRow("keypad Enter on Start game") << "Button1" << int(Qt::Key_Enter) << keypad << "game";
    QTest::newRow("Return on Exit") << "Button2" << int(Qt::Key_Return) << 0 << "closed";
    QTest::newRow("keypad Enter on Exit") << "Button2" << int(Qt::Key_Enter) << keypad << "closed";
    // Neither button is the window's default: Enter elsewhere presses nothing.
    QTest::newRow("Return on a number box") << "CheckBox23" << int(Qt::Key_Return) << 0 << "nothing";
    QTest::newRow("Return on the undo box") << "CheckBox1" << int(Qt::Key_Return) << 0 << "nothing";
    QTest::newRow("keypad Enter in the seconds box") << "Edit1" << int(Qt::Key_Enter) << keypad << "nothing";
    QTest::newRow("Return on the operation") << "ComboBox1" << int(Qt::Key_Return) << 0 << "nothing";
    QTest::newRow("Shift+Return on Start game")
        << "Button1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "nothing";
}

void TstSettingsWindow::enterPressesTheFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, result);
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    QSignalSpy finished(fixture.program.get(), &GameProgram::finished);
    fixture.program->show();
    fixture.platform.whenModal([](QDialog *table) { table->close(); });
    auto *control = settings->findChild<QWidget *>(focus);
    QVERIFY(control);
    QVERIFY(waitUntilActive(settings));
    control->setFocus();
    QVERIFY(control->hasFocus());
    const bool ticked = settings->CheckBox1->isChecked();
    QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fixture.platform.modalWindows,
        result == QLatin1String("game") ? QStringList {QStringLiteral("TForm1")} : QStringList());
    QCOMPARE(finished.count(), result == QLatin1String("closed") ? 1 : 0);
    QCOMPARE(settings->isVisible(), result != QLatin1String("closed"));
    QCOMPARE(settings->CheckBox1->isChecked(), ticked);
    QCOMPARE(fixture.platform.messages, QStringList());
}

void TstSettingsWindow::helpAndInfo_data()
{
    QTest::addColumn<int>("key"); // 0: OK is clicked
    QTest::addColumn<int>("modifiers");
    QTest::newRow("click on OK") << 0 << 0;
    QTest::newRow("Return on OK") << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad Enter on OK") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    // Escape closes it as well, as it closes any dialog.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
}

void TstSettingsWindow::helpAndInfo()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    GameFixture fixture(
        0, {}, "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"AppPath\"=\"/opt/tallowin\"\n");
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    QCOMPARE(settings->Settings.AppDir, QStringLiteral("/opt/tallowin"));
    settings->Help1->trigger();
    QCOMPARE(fixture.platform.messages, QStringList {QStringLiteral("File missing")});
    QCOMPARE(fixture.platform.messageOwners.value(0), settings);
    fixture.platform.existingFiles << QStringLiteral("/opt/tallowin/tallowin.chm");
    settings->Help1->trigger();
    QCOMPARE(fixture.platform.openedFiles, QStringList {QStringLiteral("/opt/tallowin/tallowin.chm")});

    bool closedByOk = false;
    fixture.platform.whenModal([&](QDialog *dialog) {
        auto *info = static_cast<TForm3 *>(dialog);
        QCOMPARE(info->windowTitle(), QStringLiteral("Info"));
        QCOMPARE(info->Label1->text(), QStringLiteral("Tallowin game 1.0"));
        QVERIFY(info->Label3->text().startsWith(QLatin1String("internet site:  ")));
        QVERIFY(info->Label4->text().startsWith(QLatin1String("e-mail:  ")));
        QVERIFY(info->Label5->text().contains(QLatin1String("Zorvane")));
        if (key == 0) {
            QTest::mouseClick(info->Button1, Qt::LeftButton);
        } else {
            QVERIFY(waitUntilActive(info));
            info->Button1->setFocus();
            QVERIFY(info->Button1->hasFocus());
            QTest::keyClick(info->Button1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        closedByOk = !info->isVisible();
    });
    settings->About1->trigger();
    QVERIFY(closedByOk);
    QCOMPARE(fixture.platform.modalWindows, QStringList {QStringLiteral("TForm3")});
    QVERIFY(settings->isVisible());
}

QTEST_MAIN(TstSettingsWindow)
#include "tst_settingswindow.moc"
