// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/widgets/DigitKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace tallowin;

// Checks which keys change a line edit that has DigitKeyFilter installed, and which keys move the
// focus out of it. The two table-driven tests build their key events by hand, so that key code,
// text and modifiers can be set apart from each other; the rest use QTest's key helpers or insert
// text directly. Each test makes its own box, so none depends on another having run.
class TstDigitKeyFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyFilter_data();
    void keyFilter();
    void keyFilterSwallowsChords_data();
    void keyFilterSwallowsChords();
    void keyFilterKeepsEditingKeys();
    void keyFilterLetsTabMoveOn();
    void pastedNonDigitsAreRefused();
};

void TstDigitKeyFilter::keyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << QStringLiteral("0123456789") << QStringLiteral("0123456789");
    QTest::newRow("letters and signs") << QStringLiteral("a1-2 .+3x") << QStringLiteral("123");
    // The backspace removes the 2 before the 3 arrives, so 1, 2, backspace, 3 leaves 13.
    QTest::newRow("backspace") << QStringLiteral("12\b3") << QStringLiteral("13");
    // The literal is split because a hex escape takes in the hex digits after it: unsplit, the 5
    // would become part of the escape.
    QTest::newRow("tab and escape characters") << QStringLiteral("4\t\x1b"
                                                                 "5")
                                               << QStringLiteral("45");
    // QChar counts the Arabic-Indic three as a digit, so it is sent with the key code of 3; the
    // filter has to refuse it by its text.
    QTest::newRow("other scripts") << QStringLiteral("٣7é") << QStringLiteral("7");
}

void TstDigitKeyFilter::keyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit box;
    DigitKeyFilter::install(&box);
    box.show();
    for (const QChar c : typed) {
        // Backspace gets its real key code and a digit its own, so '7' becomes Key_7. Other
        // characters, tab and escape included, go with key 0 and are told apart by their text
        // alone.
        const int key = c == QChar(8) ? int(Qt::Key_Backspace) : c.isDigit() ? Qt::Key_0 + c.digitValue() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
        QApplication::sendEvent(&box, &release);
    }
    QCOMPARE(box.text(), shown);
}

// A digit that comes with Ctrl, Alt or Meta is no typed character; with Shift, or from
// the keypad, it is.
void TstDigitKeyFilter::keyFilterSwallowsChords_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("typed");
    QTest::newRow("Ctrl") << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt") << int(Qt::AltModifier) << false;
    QTest::newRow("Meta") << int(Qt::MetaModifier) << false;
    QTest::newRow("Ctrl+Alt") << int(Qt::ControlModifier | Qt::AltModifier) << false;
    // Shift must not make a digit typed with Alt acceptable.
    QTest::newRow("Alt+Shift") << int(Qt::AltModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Shift") << int(Qt::ShiftModifier) << true;
    QTest::newRow("keypad") << int(Qt::KeypadModifier) << true;
    QTest::newRow("none") << 0 << true;
}

void TstDigitKeyFilter::keyFilterSwallowsChords()
{
    QFETCH(int, modifiers);
    QFETCH(bool, typed);
    QLineEdit box;
    DigitKeyFilter::install(&box);
    box.show();
    for (const QChar digit : QStringLiteral("17")) {
        const int key = Qt::Key_0 + digit.digitValue();
        // The event carries the digit as its text even with Ctrl or Alt, so only the modifiers can
        // tell the filter to drop it.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(digit));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), QString(digit));
        QApplication::sendEvent(&box, &press);
        QApplication::sendEvent(&box, &release);
    }
    QCOMPARE(box.text(), typed ? QStringLiteral("17") : QString());
}

void TstDigitKeyFilter::keyFilterKeepsEditingKeys()
{
    QLineEdit box;
    DigitKeyFilter::install(&box);
    box.show();
    QTest::keyClicks(&box, QStringLiteral("123"));
    // Left puts the cursor between 2 and 3, so Delete takes the 3; after Home, the 9 goes in front
    // and gives 912.
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, QStringLiteral("9"));
    QCOMPARE(box.text(), QStringLiteral("912"));
}

// The Tab key moves on to the next control (and Shift+Tab back) rather than being
// swallowed as a character, which would trap a player without a mouse in the box.
void TstDigitKeyFilter::keyFilterLetsTabMoveOn()
{
    QWidget window;
    // The order in which the three boxes are created is their tab order, with the filtered one in
    // the middle.
    auto *before = new QLineEdit(&window);
    auto *box = new QLineEdit(&window);
    auto *after = new QLineEdit(&window);
    DigitKeyFilter::install(box);
    window.show();
    window.activateWindow();
    // Focus is only given to a widget of the active window, so the checks below would fail without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    box->setFocus();
    // Shift+Tab reaches a widget as Key_Backtab, not as Key_Tab with Shift.
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(box->text(), QString());
}

void TstDigitKeyFilter::pastedNonDigitsAreRefused()
{
    QLineEdit box;
    DigitKeyFilter::install(&box);
    // insert() sends no key event, so the letters have to be refused by a check on the text
    // itself.
    box.insert(QStringLiteral("ab"));
    QCOMPARE(box.text(), QString());
    box.insert(QStringLiteral("42"));
    QCOMPARE(box.text(), QStringLiteral("42"));
}

QTEST_MAIN(TstDigitKeyFilter)
#include "tst_digitkeyfilter.moc"
