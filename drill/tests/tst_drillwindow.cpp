// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopWindows.h"
#include "DrillFixture.h"
#include "common/core/Timer.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/InfoWindow.h"
#include "drill/windows/OptionsDialog.h"
#include "drill/windows/QuestionArea.h"
#include "drill/windows/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <tuple>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

// The stored settings of a run, as the settings file holds them.
QByteArray stored(bool multipleChoice, bool timeLimited, int timeLimit = 30, bool showAnswer = true)
{
    // Numbers are written as eight hexadecimal digits, so a limit of 30 is 1e, padded to 0000001e.
    // "checked" and "ops" are left out on purpose: the runs then use the default four kinds.
    return QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n")
        + "\"multc\"=dword:" + QByteArray::number(multipleChoice ? 1 : 0).rightJustified(8, '0') + "\n"
        + "\"tlimited\"=dword:" + QByteArray::number(timeLimited ? 1 : 0).rightJustified(8, '0') + "\n"
        + "\"showr\"=dword:" + QByteArray::number(showAnswer ? 1 : 0).rightJustified(8, '0') + "\n"
        + "\"timelimit\"=dword:" + QByteArray::number(timeLimit, 16).rightJustified(8, '0') + "\n";
}

// One run of the drill, shown and active, with its own settings folder and a fixed
// clock, and what the player does in it.
class Drill : public DrillFixture
{
public:
    explicit Drill(const QByteArray &settings = {}, qint64 clock = defaultClock)
        : DrillFixture(settings, clock)
    {
        // Without an active window QApplication::focusWidget() is null, and both keyTarget() and
        // the focus checks depend on it.
        activate();
    }

    // Begins another run in the same settings folder, so it sees what the previous run stored. It
    // hides the fixture's start() in order to activate the new window as well.
    void start(qint64 clock = defaultClock)
    {
        DrillFixture::start(clock);
        activate();
    }

    // Keys go where the player's keyboard sends them: to the control with the focus.
    QWidget *keyTarget() const
    {
        // Falls back to the form when nothing has the focus or when the focus is in another
        // window.
        QWidget *focused = QApplication::focusWidget();
        return focused && form->isAncestorOf(focused) ? focused : form.get();
    }
    // The target is looked up once per call, not per character. If the first digit moves the
    // focus, the rest of the text still goes to the control that had it before.
    void type(const QString &text) { QTest::keyClicks(keyTarget(), text); }
    void press(Qt::Key key) { QTest::keyClick(keyTarget(), key); }
    void check() { QTest::mouseClick(form->Button1, Qt::LeftButton); }
    // Drives the countdown by hand, so tests don't wait for real seconds. The ticks are sent even
    // while the timer is disabled, which lets a test show that they then have no effect.
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            form->Timer1->tick();
    }
    // Right answers, wrong answers and questions judged, in that order: one right answer gives
    // "1/0/1".
    QString score() const
    {
        return form->Label7->text() + QLatin1Char('/') + form->Label9->text() + QLatin1Char('/')
            + form->Label10->text();
    }
    // A wrong answer of the current question's length.
    QString wrongAnswer() const
    {
        QString wrong = form->answer();
        wrong[0] = wrong.at(0) == QLatin1Char('9') ? QLatin1Char('1') : QChar(wrong.at(0).unicode() + 1);
        return wrong;
    }
};

} // namespace

// Plays the drill through its real controls: keys and mouse clicks go in, and labels, score and
// the test platform's records are checked. Modal windows and messages are answered by callbacks
// set before the click that opens them, since that click returns only after they have closed.
// Tests that need a certain answer overwrite Questions.Answer or read form.answer() instead of
// depending on the drawn question.
class TstDrillWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsAsDesigned();
    void startsAtTheDesignedPlace();
    void firstQuestionFollowsTheDraws_data();
    void firstQuestionFollowsTheDraws();
    void typedDigits();
    void chordsTypeNothing_data();
    void chordsTypeNothing();
    void typedJudging_data();
    void typedJudging();
    void wrongWithoutShowingTheAnswer();
    void multipleChoiceKeys();
    void multipleChoiceJudging_data();
    void multipleChoiceJudging();
    void countdownTimesOut_data();
    void countdownTimesOut();
    void ticksDuringTheWrongAnswerMessageJudgeNothing();
    void infoPausesTheCountdown();
    void noTimeLimitNeverTimesOut();
    void optionsReplacesTheQuestion();
    void optionsChangesTheAnswerMode();
    void onlyExitStoresTheSettings();
    void helpWithoutTheFile();
    void helpOpensWithTheDesktop();
};

// Runs without stored settings, so what it sees are the defaults: typed answers, a limit of 30 and
// a running countdown.
void TstDrillWindow::startsAsDesigned()
{
    Drill drill;
    TForm1 &form = *drill.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tallowin"));
    QCOMPARE(form.size(), QSize(257, 389));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(drill.score(), QStringLiteral("0/0/0"));
    QVERIFY(form.StaticText1->isVisible());
    QVERIFY(form.RadioGroup1->items().isEmpty());
    QVERIFY(form.Label12->isVisible());
    QCOMPARE(form.Label13->text(), QStringLiteral("30"));
    QVERIFY(form.Timer1->isEnabled());
    // Enter then checks the answer right from the start, without a click.
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    QCOMPARE(form.palette().color(QPalette::Window), QColor(192, 220, 192));
    QCOMPARE(form.Panel2->palette().color(QPalette::Window), QColor(166, 202, 240));
    QCOMPARE(form.Label13->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Positions are relative to each control's parent. Panel1 spans columns 0 to 168 and
    // RadioGroup1 starts at 168, so the two share one column of pixels.
    const QList<QPair<QWidget *, QRect>> places {{form.Panel1, {0, 0, 169, 209}},
        {form.Button5, {2, 2, 23, 23}}, {form.RadioGroup1, {168, 0, 89, 209}},
        {form.StaticText1, {192, 88, 35, 30}}, {form.Button1, {184, 216, 65, 25}},
        {form.Button3, {184, 296, 65, 25}}, {form.Button4, {184, 328, 65, 25}},
        {form.Button2, {184, 360, 65, 25}}, {form.Panel2, {0, 208, 169, 185}}};
    for (const auto &[widget, place] : places)
        QCOMPARE(widget->geometry(), place);
    QCOMPARE(form.Label7->pos(), QPoint(80, 24));
    QCOMPARE(form.Label13->pos(), QPoint(104, 112));
    // Each entry gives widget, height in pixels, bold and italic. Pixel sizes keep the text in
    // step with the fixed positions whatever the screen's resolution. family() returns the
    // requested name, so the check holds even where the font isn't installed.
    const QList<std::tuple<QWidget *, int, bool, bool>> fonts {{&form, 16, false, false},
        {form.Button5, 19, true, false}, {form.StaticText1, 21, false, true}, {form.Label4, 16, true, false},
        {form.Label7, 16, false, false}, {form.Label13, 16, true, false}, {form.Button1, 16, false, false}};
    for (const auto &[widget, pixels, bold, italic] : fonts) {
        QCOMPARE(widget->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(widget->font().pixelSize(), pixels);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().italic(), italic);
    }
    // The help button and the typed digits stand above what they sit on.
    QCOMPARE(form.childAt(10, 10), form.Button5);
    // The middle of StaticText1: 192 + 17 and 88 + 15. RadioGroup1 covers this point as well, so
    // the check fails if the stacking order changes; the point 10, 10 does the same for Button5
    // over Panel1.
    QCOMPARE(form.childAt(209, 103), form.StaticText1);
}

void TstDrillWindow::startsAtTheDesignedPlace()
{
    // On such desktops pos() says nothing about the real place, so the comparison would be
    // meaningless.
    if (compositorPlacesWindows())
        QSKIP("the compositor places the window and keeps its place to itself");
    Drill drill;
    QCOMPARE(drill.form->pos(), QPoint(372, 171));
}

void TstDrillWindow::firstQuestionFollowsTheDraws_data()
{
    // The kind is the first draw after seeding from the clock: seed := clock mod 2^32,
    // seed := seed * 134775813 + 1, kind = (seed * 4) >> 32 (worked out by hand below).
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<int>("kind");
    QTest::newRow("seed 0: seed 1 -> 0") << qint64(0) << 0;
    // Multiplying by 4 and shifting by 32 leaves the top two bits, so the kind goes up at every
    // multiple of 1073741824. 8 * 134775813 + 1 = 1078206505 is just above the first of them.
    QTest::newRow("seed 8: seed 1078206505 -> 1") << qint64(8) << 1;
    QTest::newRow("seed 16: seed 2156413009 -> 2") << qint64(16) << 2;
    QTest::newRow("seed 24: seed 3234619513 -> 3") << qint64(24) << 3;
    // The shift needs a 64-bit operand, since 1 << 32 would overflow an int. The remainder is 24,
    // so the kind must match the row above.
    QTest::newRow("2^32 + 24 is taken mod 2^32") << (qint64(1) << 32) + 24 << 3;
}

// With the default settings the entries are 0 1 2 3, so the drawn index is also the kind.
void TstDrillWindow::firstQuestionFollowsTheDraws()
{
    QFETCH(qint64, clock);
    QFETCH(int, kind);
    Drill drill({}, clock);
    const QuestionArea *area = drill.form->Panel1;
    // The panels add up: kind 0 shows none of the three, kind 2 shows Panel3 and Panel4, kind 3
    // all of them. isVisibleTo() asks about the panel within the area, whether or not the window
    // itself is on screen.
    QCOMPARE(area->Panel3->isVisibleTo(area), kind >= 1);
    QCOMPARE(area->Panel4->isVisibleTo(area), kind >= 2);
    QCOMPARE(area->Panel5->isVisibleTo(area), kind >= 3);
    QCOMPARE(drill.form->RadioGroup1->caption(), drill.form->Questions.Caption);
}

void TstDrillWindow::typedDigits()
{
    Drill drill(stored(false, false));
    TForm1 &form = *drill.form;
    // The answer's length sets how many digits are accepted, so a fixed two-digit answer makes the
    // limit testable whatever question was drawn.
    form.Questions.Answer = QStringLiteral("47");
    // Moves the focus away from the check button, so that its return after the first digit is
    // visible.
    form.Button3->setFocus();
    drill.type(QStringLiteral("4"));
    QCOMPARE(form.StaticText1->text(), QStringLiteral("4"));
    QCOMPARE(QApplication::focusWidget(), form.Button1); // so that Enter then checks
    // The letter and the minus sign are ignored, 7 completes 47, and 9 finds no room.
    drill.type(QStringLiteral("a7-9"));
    QCOMPARE(form.StaticText1->text(), QStringLiteral("47")); // the third digit is dropped
    drill.press(Qt::Key_Up); // the choices keys do nothing in typed mode
    drill.press(Qt::Key_Down);
    QCOMPARE(form.StaticText1->text(), QStringLiteral("47"));
    drill.press(Qt::Key_Backspace);
    QCOMPARE(form.StaticText1->text(), QStringLiteral("4"));
    drill.press(Qt::Key_Backspace);
    drill.press(Qt::Key_Backspace); // nothing left to remove
    QCOMPARE(form.StaticText1->text(), QString());
    drill.type(QStringLiteral("47"));
    drill.press(Qt::Key_Return);
    QCOMPARE(drill.score(), QStringLiteral("1/0/1"));
    QCOMPARE(form.StaticText1->text(), QString()); // the next question starts empty
}

// A key pressed with Ctrl, Alt or Meta types nothing into the answer, whatever text the
// desktop attaches to it; with Shift, as some keyboards type their digits, it does.
void TstDrillWindow::chordsTypeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // what the desktop attaches to the key
    QTest::addColumn<QString>("typed"); // the answer after 4, then the key
    // The table stores keys and modifiers as plain ints; chordsTypeNothing() converts them back.
    const int ctrl = int(Qt::ControlModifier);
    const int alt = int(Qt::AltModifier);
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << QStringLiteral("1") << QStringLiteral("4");
    QTest::newRow("Ctrl+9") << int(Qt::Key_9) << ctrl << QStringLiteral("9") << QStringLiteral("4");
    QTest::newRow("Alt+7") << int(Qt::Key_7) << alt << QStringLiteral("7") << QStringLiteral("4");
    QTest::newRow("Meta+7") << int(Qt::Key_7) << int(Qt::MetaModifier) << QStringLiteral("7")
                            << QStringLiteral("4");
    QTest::newRow("Ctrl+Alt+7") << int(Qt::Key_7) << (ctrl | alt) << QStringLiteral("7")
                                << QStringLiteral("4");
    // Taken as a plain Backspace this would remove the 4 and leave nothing. The Ctrl+H row carries
    // the same character on another key, so the modifier has to be checked before the text.
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << QStringLiteral("\b")
                                    << QStringLiteral("4");
    QTest::newRow("Ctrl+H") << int(Qt::Key_H) << ctrl << QStringLiteral("\b") << QStringLiteral("4");
    QTest::newRow("Shift+7") << int(Qt::Key_7) << int(Qt::ShiftModifier) << QStringLiteral("7")
                             << QStringLiteral("47");
    // The number pad sets a modifier of its own. A rule that refused every modifier would lock out
    // its digits.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << QStringLiteral("7")
                              << QStringLiteral("47");
}

void TstDrillWindow::chordsTypeNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    Drill drill(stored(false, false));
    TForm1 &form = *drill.form;
    // Leaves room for a second digit after the 4; with a one-digit answer the length limit alone
    // would drop the key and hide a mistake.
    form.Questions.Answer = QStringLiteral("47");
    drill.type(QStringLiteral("4"));
    // sendKeyEvent() takes the text separately from the key, which is what lets a row combine Ctrl
    // with a digit or control character.
    QTest::sendKeyEvent(
        QTest::Click, drill.keyTarget(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form.StaticText1->text(), typed);
    QCOMPARE(drill.score(), QStringLiteral("0/0/0"));
}

// Answers are compared as text, not as numbers, so a leading zero has to be typed.
void TstDrillWindow::typedJudging_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("two digits") << QStringLiteral("47") << QStringLiteral("47") << true;
    QTest::newRow("one of two digits") << QStringLiteral("47") << QStringLiteral("4") << false;
    QTest::newRow("7 is not 07") << QStringLiteral("07") << QStringLiteral("7") << false;
    QTest::newRow("leading zero") << QStringLiteral("07") << QStringLiteral("07") << true;
    QTest::newRow("nothing typed") << QStringLiteral("3") << QString() << false;
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0") << true;
}

void TstDrillWindow::typedJudging()
{
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Drill drill(stored(false, false));
    // Nothing is typed, so this counts as wrong and the score stands at 0/1/1. A right answer then
    // gives 1/1/2 and a wrong one 0/2/2.
    drill.check(); // one answer already counted, to see the counts move from there
    // Has to come after the first check, because judging draws a new question with its own answer.
    drill.form->Questions.Answer = answer;
    drill.type(typed);
    const QString before = drill.score();
    QString scoreWhileOpen;
    // Runs while the message is open, which is the only moment to see that the counts haven't
    // moved yet.
    drill.platform.onMessage = [&](const QString &) {
        scoreWhileOpen = drill.score();
    };
    // The first check has already left a message and a beep. The messages are cleared and the
    // beeps counted from here, so only the second answer is measured.
    drill.platform.messages.clear();
    const int beepsBefore = drill.platform.beeps;
    drill.check();
    QCOMPARE(drill.score(), right ? QStringLiteral("1/1/2") : QStringLiteral("0/2/2"));
    QCOMPARE(drill.platform.beeps - beepsBefore, right ? 0 : 1);
    QCOMPARE(drill.platform.messages,
        right ? QStringList() : QStringList {QStringLiteral("The answer is ") + answer});
    if (!right)
        QCOMPARE(scoreWhileOpen, before); // the counts change once the message is closed
}

// Switching the answer off removes the message but not the beep, and the score still counts the
// mistake.
void TstDrillWindow::wrongWithoutShowingTheAnswer()
{
    Drill drill(stored(false, false, 30, false));
    drill.check();
    QCOMPARE(drill.score(), QStringLiteral("0/1/1"));
    QCOMPARE(drill.platform.beeps, 1);
    QVERIFY(drill.platform.messages.isEmpty());
}

void TstDrillWindow::multipleChoiceKeys()
{
    // Multiple choice without a time limit, so the countdown can't judge the question in the
    // middle of the key presses.
    Drill drill(stored(true, false));
    TForm1 &form = *drill.form;
    QVERIFY(!form.StaticText1->isVisible());
    QCOMPARE(form.RadioGroup1->items().size(), 4);
    QCOMPARE(form.RadioGroup1->itemIndex(), 0);
    drill.press(Qt::Key_Up); // nothing above the first
    QCOMPARE(form.RadioGroup1->itemIndex(), 0);
    // The fourth press finds the last choice already selected and stays there: the selection
    // doesn't wrap round to the first.
    for (int expected : {1, 2, 3, 3}) {
        drill.press(Qt::Key_Down);
        QCOMPARE(form.RadioGroup1->itemIndex(), expected);
    }
    drill.press(Qt::Key_Up);
    QCOMPARE(form.RadioGroup1->itemIndex(), 2);
    drill.type(QStringLiteral("12"));
    drill.press(Qt::Key_Backspace);
    QCOMPARE(form.StaticText1->text(), QString()); // typed digits are not taken here
    QCOMPARE(form.RadioGroup1->itemIndex(), 2);
    // A click could leave the focus on the choice itself, where the arrow keys would be handled by
    // the radio button as well. The checks that follow rule out a double step and a lost Enter.
    QTest::mouseClick(form.RadioGroup1->button(1), Qt::LeftButton);
    QCOMPARE(form.RadioGroup1->itemIndex(), 1);
    drill.press(Qt::Key_Down); // one press, one step, also after a click on a choice
    QCOMPARE(form.RadioGroup1->itemIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), form.Button1); // Enter still checks
}

void TstDrillWindow::multipleChoiceJudging_data()
{
    QTest::addColumn<QString>("pick"); // "untouched", "answer" or "other"
    QTest::newRow("untouched judges the first") << QStringLiteral("untouched");
    QTest::newRow("the answer") << QStringLiteral("answer");
    QTest::newRow("another choice") << QStringLiteral("other");
}

void TstDrillWindow::multipleChoiceJudging()
{
    QFETCH(QString, pick);
    Drill drill(stored(true, false));
    TForm1 &form = *drill.form;
    const QStringList items = form.RadioGroup1->items();
    // The answer must stand among the choices exactly once; otherwise "other" below could pick a
    // second right one.
    QCOMPARE(items.count(form.answer()), 1);
    const int answerAt = int(items.indexOf(form.answer()));
    // Zero matches the choice that is selected when a question appears, so the "untouched" row
    // needs no click.
    int chosen = 0;
    if (pick == QLatin1String("answer"))
        chosen = answerAt;
    else if (pick == QLatin1String("other"))
        chosen = (answerAt + 1) % 4;
    // Whether the untouched first choice is right depends on the draw, so the expected result is
    // worked out from the positions and not fixed in the table.
    if (pick != QLatin1String("untouched"))
        QTest::mouseClick(form.RadioGroup1->button(chosen), Qt::LeftButton);
    const bool right = chosen == answerAt;
    drill.check();
    QCOMPARE(drill.score(), right ? QStringLiteral("1/0/1") : QStringLiteral("0/1/1"));
    QCOMPARE(form.RadioGroup1->itemIndex(), 0); // the next question's choices, the first selected
}

void TstDrillWindow::countdownTimesOut_data()
{
    QTest::addColumn<bool>("typeAnswer");
    QTest::newRow("nothing typed is wrong") << false;
    QTest::newRow("right digits without Check are right") << true;
}

void TstDrillWindow::countdownTimesOut()
{
    QFETCH(bool, typeAnswer);
    // A limit of 5 keeps the test short and is the lowest one that loading doesn't raise.
    Drill drill(stored(false, true, 5));
    TForm1 &form = *drill.form;
    QCOMPARE(form.Label13->text(), QStringLiteral("5"));
    // Four ticks take the display from 4 down to 1 without judging anything; the question ends
    // only when the countdown reaches 0.
    for (int left = 4; left >= 1; --left) {
        drill.tick();
        QCOMPARE(form.Label13->text(), QString::number(left));
    }
    QCOMPARE(drill.score(), QStringLiteral("0/0/0"));
    // Typed but never checked: the time running out has to judge what is there.
    if (typeAnswer)
        drill.type(form.answer());
    QString countdownWhileOpen;
    // Called only for a wrong answer, so the value recorded here is compared only in that case.
    drill.platform.onMessage = [&](const QString &) {
        countdownWhileOpen = form.Label13->text();
    };
    drill.tick(); // the fifth tick
    QCOMPARE(drill.score(), typeAnswer ? QStringLiteral("1/0/1") : QStringLiteral("0/1/1"));
    QCOMPARE(drill.platform.messages.size(), typeAnswer ? 0 : 1);
    if (!typeAnswer)
        QCOMPARE(countdownWhileOpen, QStringLiteral("0"));
    QCOMPARE(form.Label13->text(), QStringLiteral("5")); // the next question has its full time
    QCOMPARE(form.StaticText1->text(), QString());
    QVERIFY(form.Timer1->isEnabled());
}

void TstDrillWindow::ticksDuringTheWrongAnswerMessageJudgeNothing()
{
    Drill drill(stored(false, true, 5));
    drill.tick(3);
    // After three ticks 2 are left, so ten more would run out the time if they counted. That would
    // judge the same question twice and open a second message from within the first.
    drill.platform.onMessage = [&](const QString &) {
        drill.tick(10);
    };
    drill.check();
    QCOMPARE(drill.score(), QStringLiteral("0/1/1"));
    QCOMPARE(drill.platform.messages.size(), 1);
    // The next question starts with the full 5 and not with what the ticks during the message
    // would have left.
    QCOMPARE(drill.form->Label13->text(), QStringLiteral("5"));
    QVERIFY(drill.form->Timer1->isEnabled());
}

void TstDrillWindow::infoPausesTheCountdown()
{
    Drill drill(stored(false, true, 5));
    TForm1 &form = *drill.form;
    drill.tick(2);
    // The callback runs while the window is open. A failing check inside it leaves only the
    // callback, though QtTest still records the failure.
    drill.platform.whenModal([&](QDialog *window) {
        QVERIFY(qobject_cast<TForm3 *>(window));
        // Far more ticks than the 3 that are left, so a countdown that wasn't paused would
        // certainly have run out.
        drill.tick(20);
        QCOMPARE(form.Label13->text(), QStringLiteral("3"));
        QTest::mouseClick(static_cast<TForm3 *>(window)->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    QCOMPARE(drill.platform.modalWindows, QStringList {QStringLiteral("TForm3")});
    QCOMPARE(form.Label13->text(), QStringLiteral("3"));
    // The countdown goes on from 3 and is not started afresh, since the question is still the
    // same.
    drill.tick();
    QCOMPARE(form.Label13->text(), QStringLiteral("2"));
    QCOMPARE(drill.score(), QStringLiteral("0/0/0"));
}

void TstDrillWindow::noTimeLimitNeverTimesOut()
{
    // The limit of 5 is stored but switched off, so it must neither be shown nor judge anything.
    Drill drill(stored(false, false, 5));
    QVERIFY(!drill.form->Label12->isVisible());
    QVERIFY(!drill.form->Label13->isVisible());
    drill.tick(100);
    QCOMPARE(drill.score(), QStringLiteral("0/0/0"));
}

void TstDrillWindow::optionsReplacesTheQuestion()
{
    Drill drill(stored(false, true, 5));
    TForm1 &form = *drill.form;
    drill.tick(2);
    // Types a first digit so that there is something to lose when the question is replaced.
    drill.type(form.answer().left(1));
    // Every draw changes the seed, so a different seed afterwards proves a new question even if it
    // happened to look like the old one.
    const quint32 seedBefore = drill.random.seed();
    // Cancel is enough: the question is replaced because the options were opened, not because they
    // were changed. Otherwise a player could study the question there without the clock running.
    drill.platform.whenModal([](QDialog *window) {
        QTest::mouseClick(static_cast<TForm2 *>(window)->Button2, Qt::LeftButton); // Cancel
    });
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QCOMPARE(drill.platform.modalWindows, QStringList {QStringLiteral("TForm2")});
    QCOMPARE(drill.score(), QStringLiteral("0/0/0")); // dropped unjudged
    QCOMPARE(form.StaticText1->text(), QString());
    QVERIFY(drill.random.seed() != seedBefore); // a fresh question was drawn
    QCOMPARE(form.Label13->text(), QStringLiteral("5"));
    QCOMPARE(QApplication::focusWidget(), form.Button1);
}

void TstDrillWindow::optionsChangesTheAnswerMode()
{
    Drill drill(stored(false, true, 5));
    TForm1 &form = *drill.form;
    // Each click toggles its box, so the result depends on the stored start: multiple choice off,
    // time limit on. The new mode has to apply to the question drawn when the window closes.
    drill.platform.whenModal([](QDialog *window) {
        auto *options = static_cast<TForm2 *>(window);
        QTest::mouseClick(options->CheckBox7, Qt::LeftButton); // multiple choice on
        QTest::mouseClick(options->CheckBox5, Qt::LeftButton); // time limit off
        QTest::mouseClick(options->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QVERIFY(form.Settings.MultipleChoice);
    QVERIFY(!form.StaticText1->isVisible());
    QCOMPARE(form.RadioGroup1->items().size(), 4);
    QVERIFY(!form.Label12->isVisible());
    QVERIFY(!form.Label13->isVisible());
    QVERIFY(!form.Timer1->isEnabled());
    // The timer is disabled by now, so ticks sent by hand must not judge the question either.
    drill.tick(10);
    QCOMPARE(drill.score(), QStringLiteral("0/0/0"));
}

// Three runs share one settings folder: the first is closed with the close box, the second with
// the exit button, and the third shows what was stored.
void TstDrillWindow::onlyExitStoresTheSettings()
{
    Drill drill;
    drill.form->Settings.MultipleChoice = true;
    drill.form->close(); // the close box
    QVERIFY(drill.temp.readUserFile().isEmpty());

    // The second run starts with the defaults again, since the change made in the first was lost
    // with its window.
    drill.start();
    QVERIFY(!drill.form->Settings.MultipleChoice);
    drill.form->Settings.MultipleChoice = true;
    drill.form->Settings.TimeLimit = 12;
    QTest::mouseClick(drill.form->Button2, Qt::LeftButton);
    QVERIFY(!drill.form->isVisible());
    QVERIFY(drill.temp.readUserFile().contains("\"multc\"=dword:00000001"));

    drill.start();
    QVERIFY(drill.form->Settings.MultipleChoice);
    QCOMPARE(drill.form->Settings.TimeLimit, 12);
    QCOMPARE(drill.form->RadioGroup1->items().size(), 4);
}

void TstDrillWindow::helpWithoutTheFile()
{
    Drill drill(stored(false, true, 5));
    // Unlike the info and options windows, this message doesn't pause the countdown, so the tick
    // takes it from 5 to 4.
    drill.platform.onMessage = [&](const QString &) {
        drill.tick();
    };
    QTest::mouseClick(drill.form->Button5, Qt::LeftButton);
    QCOMPARE(drill.platform.messages, QStringList {QStringLiteral("File missing")});
    QCOMPARE(drill.platform.messageOwners.value(0), drill.form.get());
    QCOMPARE(drill.form->Label13->text(), QStringLiteral("4")); // the countdown goes on meanwhile
}

// The "?" hands the help file to the desktop, and the question waits as it was.
void TstDrillWindow::helpOpensWithTheDesktop()
{
    Drill drill(stored(false, true, 5));
    TForm1 &form = *drill.form;
    form.Settings.AppDir = QStringLiteral("/opt/tallowin");
    // The test platform reports only listed files as existing. The path is AppDir followed by the
    // file's name, so both have to match for the file to be opened.
    drill.platform.existingFiles << QStringLiteral("/opt/tallowin/tallowin.chm");
    const QString digit = form.answer().left(1);
    drill.type(digit);
    QTest::mouseClick(form.Button5, Qt::LeftButton);
    QCOMPARE(drill.platform.openedFiles, QStringList {QStringLiteral("/opt/tallowin/tallowin.chm")});
    QCOMPARE(drill.platform.messages, QStringList());
    QCOMPARE(form.StaticText1->text(), digit);
    QCOMPARE(drill.score(), QStringLiteral("0/0/0"));
}

// Creates the QApplication that the windows need before the tests run.
QTEST_MAIN(TstDrillWindow)
#include "tst_drillwindow.moc"
