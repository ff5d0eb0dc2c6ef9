// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The seconds boxes of both programs under the key events a Linux desktop sends: X11
// and Wayland attach a character to Delete, Escape, Enter, Tab and Backspace, which a
// bare Qt Test key click leaves out.

#include "GameFixture.h"
#include "TestPlatform.h"
#include "drill/rules/DrillSettings.h"
#include "drill/windows/OptionsDialog.h"
#include "tablegame/windows/SettingsWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace tallowin;

namespace {

// Presses and releases a key with the text the desktop attaches to it, through the
// application as a real key would arrive, at the widget with the keyboard focus.
void press(int key, int modifiers, const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
}

// Presses one key combination ("Ctrl+1", "Alt+7", "Shift+1") with the text a desktop
// attaches to it: the digit with Shift, Alt or Meta (a keyboard may need Shift for the
// digits), the control character with Ctrl and a letter.
void pressCombination(const QString &combination)
{
    const QKeyCombination pressed = QKeySequence::fromString(combination)[0];
    const int key = int(pressed.key());
    const Qt::KeyboardModifiers modifiers = pressed.keyboardModifiers();
    QString text;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        text = QChar(u'0' + (key - Qt::Key_0));
    else if (key >= Qt::Key_A && key <= Qt::Key_Z)
        text = modifiers & Qt::ControlModifier ? QChar(key - Qt::Key_A + 1) : QChar(u'a' + (key - Qt::Key_A));
    else if (key == Qt::Key_Backspace)
        text = QStringLiteral("\b");
    press(key, int(modifiers), text);
}

// Puts the focus into box, showing text with the cursor at cursor.
void focusWithText(QLineEdit *box, const QString &text, int cursor)
{
    box->window()->activateWindow();
    // A dialog counts as active with its owner; the focus needs it active itself.
    QTRY_COMPARE(QApplication::activeWindow(), box->window());
    box->setFocus();
    QVERIFY(box->hasFocus());
    box->setText(text);
    box->setCursorPosition(cursor);
}

} // namespace

class TstSecondsBoxKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void desktopKeys_data();
    void desktopKeys();
    void chords_data();
    void chords();
};

void TstSecondsBoxKeys::desktopKeys_data()
{
    QTest::addColumn<QString>("program"); // "game": the settings window; "drill": Options
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // in "4", where the key is pressed
    // The box after the key and a typed 7; "cancelled" when the dialog is gone, "moved on"
    // when the focus went to another control.
    QTest::addColumn<QString>("result");
    const int ctrl = int(Qt::ControlModifier);
    const int keypad = int(Qt::KeypadModifier);
    for (const char *program : {"game", "drill"}) {
        const QString name = QString::fromLatin1(program);
        const auto row = [&](const char *key) {
            return &QTest::addRow("%s: %s", program, key);
        };
        *row("Delete") << name << int(Qt::Key_Delete) << 0 << QStringLiteral("\x7f") << 0 << "7";
        *row("Ctrl+Delete") << name << int(Qt::Key_Delete) << ctrl << QStringLiteral("\x7f") << 0 << "7";
        *row("Backspace") << name << int(Qt::Key_Backspace) << 0 << QStringLiteral("\b") << 1 << "7";
        *row("Left") << name << int(Qt::Key_Left) << 0 << QString() << 1 << "74";
        *row("Home") << name << int(Qt::Key_Home) << 0 << QString() << 1 << "74";
        *row("End") << name << int(Qt::Key_End) << 0 << QString() << 0 << "47";
        *row("Ctrl+A") << name << int(Qt::Key_A) << ctrl << QStringLiteral("\x01") << 1 << "7";
        *row("letter") << name << int(Qt::Key_X) << 0 << QStringLiteral("x") << 1 << "47";
        *row("minus") << name << int(Qt::Key_Minus) << 0 << QStringLiteral("-") << 1 << "47";
        *row("Ctrl+B") << name << int(Qt::Key_B) << ctrl << QStringLiteral("\x02") << 1 << "47";
        // No default button in either window: Enter presses nothing and types nothing.
        *row("Return") << name << int(Qt::Key_Return) << 0 << QStringLiteral("\r") << 1 << "47";
        *row("keypad Enter") << name << int(Qt::Key_Enter) << keypad << QStringLiteral("\r") << 1 << "47";
        *row("Tab") << name << int(Qt::Key_Tab) << 0 << QStringLiteral("\t") << 1 << "moved on";
        *row("Shift+Tab") << name << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << QStringLiteral("\t")
                          << 1 << "moved on";
        // The settings window is no dialog: Escape leaves it as it is.
        *row("Escape") << name << int(Qt::Key_Escape) << 0 << QStringLiteral("\x1b") << 1
                       << (name == QLatin1String("drill") ? "cancelled" : "47");
    }
}

void TstSecondsBoxKeys::desktopKeys()
{
    QFETCH(QString, program);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, result);
    const auto pressAndType = [&](QLineEdit *box) {
        focusWithText(box, QStringLiteral("4"), cursor);
        press(key, modifiers, text);
        if (result == QLatin1String("cancelled"))
            return;
        if (result == QLatin1String("moved on")) {
            QVERIFY(QApplication::focusWidget() != box);
            QCOMPARE(box->text(), QStringLiteral("4"));
            return;
        }
        QCOMPARE(QApplication::focusWidget(), box);
        press(Qt::Key_7, 0, QStringLiteral("7"));
        QCOMPARE(box->text(), result);
    };
    if (program == QLatin1String("game")) {
        game::GameFixture fixture;
        fixture.program->show();
        pressAndType(fixture.settings()->Edit1);
        QVERIFY(fixture.settings()->isVisible());
        QCOMPARE(fixture.platform.modalWindows, QStringList());
        return;
    }
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TestPlatform platform;
    drill::DrillSettings settings;
    settings.TimeLimit = 12;
    platform.whenModal([&](QDialog *window) {
        auto *dialog = static_cast<drill::TForm2 *>(window);
        pressAndType(dialog->Edit1);
        QCOMPARE(dialog->isVisible(), result != QLatin1String("cancelled"));
        if (dialog->isVisible())
            dialog->Button2Click();
    });
    drill::TForm2 dialog(settings, platform, &owner);
    QCOMPARE(platform.showModal(&dialog), int(QDialog::Rejected));
    QCOMPARE(settings.TimeLimit, 12);
    QCOMPARE(platform.messages, QStringList());
}

// Chords type no digit in either seconds box; the editing shortcuts keep working.
void TstSecondsBoxKeys::chords_data()
{
    QTest::addColumn<QString>("program"); // as in desktopKeys
    QTest::addColumn<QString>("typed"); // digits typed after the cursor, before the keys
    QTest::addColumn<QStringList>("keys"); // combinations, pressed in turn
    QTest::addColumn<QString>("result"); // the box after the keys and a typed 7
    // The table game's box takes two digits, the drill's three.
    for (const char *program : {"game", "drill"}) {
        const QString name = QString::fromLatin1(program);
        const auto row = [&](const char *keys) {
            return &QTest::addRow("%s: %s", program, keys);
        };
        const QString none;
        for (const char *chord :
            {"Ctrl+1", "Ctrl+9", "Alt+7", "Alt+1", "Meta+1", "Ctrl+Alt+1", "Ctrl+Shift+1", "Alt+Shift+1"})
            *row(chord) << name << none << QStringList {QLatin1String(chord)} << "47";
        // Shift stays as the keyboard makes it: a layout that types digits with it.
        *row("Ctrl+A, Shift+1") << name << none
                                << QStringList {QStringLiteral("Ctrl+A"), QStringLiteral("Shift+1")} << "17";
        *row("Ctrl+Z") << name << "5" << QStringList {QStringLiteral("Ctrl+Z")} << "47";
        *row("Ctrl+Z, Ctrl+Shift+Z") << name << "5"
                                     << QStringList {QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Shift+Z")}
                                     << (name == QLatin1String("game") ? "45" : "457");
        *row("Ctrl+A") << name << none << QStringList {QStringLiteral("Ctrl+A")} << "7";
        *row("Ctrl+Backspace") << name << "5" << QStringList {QStringLiteral("Ctrl+Backspace")} << "7";
    }
}

void TstSecondsBoxKeys::chords()
{
    QFETCH(QString, program);
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(QString, result);
    const auto pressAndType = [&](QLineEdit *box) {
        focusWithText(box, QStringLiteral("4"), 1);
        for (const QChar digit : typed)
            press(Qt::Key_0 + digit.digitValue(), 0, QString(digit));
        for (const QString &combination : keys)
            pressCombination(combination);
        QCOMPARE(QApplication::focusWidget(), box);
        press(Qt::Key_7, 0, QStringLiteral("7"));
        QCOMPARE(box->text(), result);
    };
    if (program == QLatin1String("game")) {
        game::GameFixture fixture;
        fixture.program->show();
        pressAndType(fixture.settings()->Edit1);
        return;
    }
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TestPlatform platform;
    drill::DrillSettings settings;
    platform.whenModal([&](QDialog *window) {
        auto *dialog = static_cast<drill::TForm2 *>(window);
        pressAndType(dialog->Edit1);
        dialog->Button2Click();
    });
    drill::TForm2 dialog(settings, platform, &owner);
    platform.showModal(&dialog);
}

QTEST_MAIN(TstSecondsBoxKeys)
#include "tst_secondsboxkeys.moc"
