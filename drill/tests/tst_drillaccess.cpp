// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillFixture.h"
#include "QuestionImages.h"
#include "SpokenLog.h"
#include "common/core/Timer.h"
#include "common/core/Translations.h"
#include "drill/rules/Question.h"
#include "drill/rules/SpokenText.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/OptionsDialog.h"
#include "drill/windows/QuestionArea.h"
#include "drill/windows/RadioGroup.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QByteArray stored(bool multipleChoice, bool timeLimited, int timeLimit = 30)
{
    return QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n")
        + "\"multc\"=dword:" + QByteArray::number(multipleChoice ? 1 : 0).rightJustified(8, '0') + "\n"
        + "\"tlimited\"=dword:" + QByteArray::number(timeLimited ? 1 : 0).rightJustified(8, '0') + "\n"
        + "\"timelimit\"=dword:" + QByteArray::number(timeLimit, 16).rightJustified(8, '0') + "\n";
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the keyboard focus");
    QTest::keyClick(focused, key, modifiers);
}

void type(const QString &digits)
{
    for (const QChar c : digits)
        press(Qt::Key(Qt::Key_0 + c.digitValue()));
}

void tabTo(QWidget *control)
{
    for (int presses = 0; QApplication::focusWidget() != control; ++presses) {
        QVERIFY2(presses < 30, qPrintable(QStringLiteral("Tab never reaches %1").arg(control->objectName())));
        press(Qt::Key_Tab);
    }
}

// One run of the drill, shown and active, with its own settings and clock.
struct Drill : DrillFixture
{
    explicit Drill(const QByteArray &settings, qint64 clock = defaultClock) : DrillFixture(settings, clock)
    {
        activate();
    }
};

} // namespace

class TstDrillAccess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void spokenNumbers_data();
    void spokenNumbers();
    void questionAreaReadsEachKind_data();
    void questionAreaReadsEachKind();
    void namesFollowTheWindow();
    void choicesAndControlsAreNamed();
    void keyboardAloneToAScore();
    void speaksQuestionsAnswersAndVerdicts();
    void scorePanelIsAGrouping();

private:
    // English as the drill shows it: a count's singular and plural come from English's file.
    tallowin::Translations m_english {QStringLiteral(TALLOWIN_QM_FOLDER)};
};

void TstDrillAccess::initTestCase()
{
    QVERIFY(m_english.use({}));
}

void TstDrillAccess::spokenNumbers_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a hidden digit") << "sum"
                                    << "5?77"
                                    << "sum: 5, hidden digit, 7, 7";
    QTest::newRow("two hidden, a padding space") << "first number"
                                                 << "??3 "
                                                 << "first number: hidden digit, hidden digit, 3";
    QTest::newRow("hidden whole") << "remainder"
                                  << "?"
                                  << "remainder: hidden digit";
    QTest::newRow("nothing hidden") << "divisor"
                                    << "47"
                                    << "divisor: 4, 7";
}

void TstDrillAccess::spokenNumbers()
{
    QFETCH(QString, role);
    QFETCH(QString, shown);
    QTEST(SpokenText::number(role, shown), "spoken");
}

void TstDrillAccess::questionAreaReadsEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("spoken"); // the hidden number's name
    QTest::addColumn<QString>("mark");
    QTest::newRow("addition") << 0 << QList<int> {4821, 356} << 2 << 2 << 1 << "sum: 5, hidden digit, 7, 7"
                              << "red mark over 1 hidden digit";
    QTest::newRow("subtraction") << 1 << QList<int> {523, 88} << 0 << 1 << 2
                                 << "first number: hidden digit, hidden digit, 3"
                                 << "red mark over 2 hidden digits";
    QTest::newRow("multiplication") << 2 << QList<int> {1234, 56} << 3 << 2 << 2
                                    << "second partial product: 6, hidden digit, hidden digit, 0"
                                    << "red mark over 2 hidden digits";
    QTest::newRow("division") << 3 << QList<int> {23, 47, 15} << 6 << 1 << 1 << "remainder: hidden digit, 5"
                              << "red mark over 1 hidden digit";
}

// Every number of the sum reads as its part of the sum and its digits, "hidden digit"
// where a "?" stands; the sign in words; the question area as the whole sum.
void TstDrillAccess::questionAreaReadsEachKind()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, drawn);
    QFETCH(int, hidden);
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(QString, spoken);
    QFETCH(QString, mark);
    Random random(1);
    QuestionMaker maker(random);
    const Question question = maker.layOut(Operation(kind), drawn, hidden, position, count);
    QuestionArea area;
    area.show();
    area.showQuestion(question);

    const QStringList labels = numberLabels[kind];
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QLabel *label = area.label(labels[i]);
        const QString name = nameOf(label);
        QVERIFY2(name.startsWith(SpokenText::roleOf(labels[i]) + QStringLiteral(": ")), qPrintable(name));
        QCOMPARE(name.count(QStringLiteral("hidden digit")), int(i) == hidden ? count : 0);
        // The visible text keeps its "?".
        QCOMPARE(label->text().count(QLatin1Char('?')), int(i) == hidden ? count : 0);
    }
    QCOMPARE(nameOf(area.label(labels[hidden])), spoken);
    QCOMPARE(nameOf(area.label(question.markLabel)), mark);
    QAccessibleInterface *areaIface = QAccessible::queryAccessibleInterface(&area);
    QCOMPARE(areaIface->text(QAccessible::Name), QStringLiteral("Question"));
    QVERIFY(areaIface->text(QAccessible::Description).contains(nameOf(area.label(labels[hidden]))));
    QCOMPARE(nameOf(area.Label11), QStringLiteral("plus"));
    QCOMPARE(nameOf(area.Label18), QStringLiteral("minus"));
    QCOMPARE(nameOf(area.Label23), QStringLiteral("times"));
    QCOMPARE(nameOf(area.Label31), QStringLiteral("bracket"));
}

// The names change where the figures change: typed digits, score, countdown.
void TstDrillAccess::namesFollowTheWindow()
{
    Drill drill(stored(false, true, 12));
    TForm1 &form = *drill.form;
    QCOMPARE(nameOf(form.StaticText1), QStringLiteral("your answer: none"));
    QCOMPARE(nameOf(form.Label13), QStringLiteral("Time left: 12 seconds"));
    QCOMPARE(nameOf(form.Label7), QStringLiteral("Right: 0"));
    const QString answer = form.answer();
    type(answer.left(1));
    QCOMPARE(nameOf(form.StaticText1), QStringLiteral("your answer: ") + answer.left(1));
    press(Qt::Key_Backspace);
    QCOMPARE(nameOf(form.StaticText1), QStringLiteral("your answer: none"));
    for (int i = 0; i < 11; ++i)
        form.Timer1->tick();
    QCOMPARE(nameOf(form.Label13), QStringLiteral("Time left: 1 second"));
    QCOMPARE(form.Label13->text(), QStringLiteral("1"));
    type(form.answer());
    press(Qt::Key_Return);
    QCOMPARE(nameOf(form.Label7), QStringLiteral("Right: 1"));
    QCOMPARE(nameOf(form.Label9), QStringLiteral("Wrong: 0"));
    QCOMPARE(nameOf(form.Label10), QStringLiteral("Total: 1"));
    QCOMPARE(form.Label7->text(), QStringLiteral("1"));
    QCOMPARE(nameOf(form.Label13), QStringLiteral("Time left: 12 seconds"));
}

void TstDrillAccess::choicesAndControlsAreNamed()
{
    Drill drill(stored(true, false));
    TForm1 &form = *drill.form;
    QCOMPARE(nameOf(form.Button5), QStringLiteral("Help"));
    QCOMPARE(form.Button5->text(), QStringLiteral("?"));
    QCOMPARE(nameOf(form.Button1), QStringLiteral("Check"));
    QCOMPARE(nameOf(form.Panel2), QStringLiteral("Score"));
    QCOMPARE(nameOf(form.RadioGroup1), SpokenText::choices(form.Questions.Mark));
    QCOMPARE(form.RadioGroup1->caption(), form.Questions.Caption);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(nameOf(form.RadioGroup1->button(i)), form.RadioGroup1->items().at(i));
    QAccessibleInterface *chosen = QAccessible::queryAccessibleInterface(form.RadioGroup1->button(0));
    QVERIFY(chosen->state().checked);
    press(Qt::Key_Down);
    QVERIFY(!chosen->state().checked);
    QVERIFY(QAccessible::queryAccessibleInterface(form.RadioGroup1->button(1))->state().checked);
    for (QWidget *control : form.findChildren<QWidget *>()) {
        if (control->isVisibleTo(&form) && !control->isWindow())
            QVERIFY2(!nameOf(control).trimmed().isEmpty(), qPrintable(control->objectName()));
    }
}

// The drill by keyboard alone: typed answers with digits and Enter, Options opened with
// Tab and Space and switched to multiple choice with Tab and Space, a choice moved with
// Down and taken with Enter.
void TstDrillAccess::keyboardAloneToAScore()
{
    Drill drill(stored(false, false));
    TForm1 &form = *drill.form;
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    for (int i = 0; i < 3; ++i) {
        type(form.answer());
        press(Qt::Key_Return);
    }
    QCOMPARE(form.Label7->text(), QStringLiteral("3"));
    QCOMPARE(form.Label9->text(), QStringLiteral("0"));

    bool optionsSeen = false;
    drill.platform.whenModal([&](QDialog *window) {
        auto *options = qobject_cast<TForm2 *>(window);
        QVERIFY(options);
        optionsSeen = true;
        options->activateWindow();
        // A window's own check counts the owner's focus as the dialog's: wait for the dialog.
        QTRY_COMPARE(QApplication::activeWindow(), options);
        tabTo(options->CheckBox7);
        press(Qt::Key_Space);
        QVERIFY(options->CheckBox7->isChecked());
        tabTo(options->Button1);
        press(Qt::Key_Space); // OK
    });
    tabTo(form.Button3);
    press(Qt::Key_Space);
    QVERIFY(optionsSeen);
    QVERIFY(form.Settings.MultipleChoice);
    // The desktop gives the focus back to the drill when the dialog has closed.
    form.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QCOMPARE(QApplication::focusWidget(), form.Button1);

    // The answer is the first choice or further down: Down until it is chosen, then Enter.
    const int answerAt = int(form.RadioGroup1->items().indexOf(form.answer()));
    QVERIFY(answerAt >= 0);
    for (int i = 0; i < answerAt; ++i)
        press(Qt::Key_Down);
    QCOMPARE(form.RadioGroup1->itemIndex(), answerAt);
    press(Qt::Key_Return);
    QCOMPARE(form.Label7->text(), QStringLiteral("4"));
    QCOMPARE(form.Label9->text(), QStringLiteral("0"));
    QCOMPARE(nameOf(form.Label10), QStringLiteral("Total: 4"));

    // Leaving with the keyboard stores the settings.
    tabTo(form.Button2);
    press(Qt::Key_Space);
    QVERIFY(!form.isVisible());
    QVERIFY(drill.temp.readUserFile().contains("\"multc\"=dword:00000001"));
}

// A player who cannot see the drill hears each question when it appears, the answer as
// it is typed or chosen, and after each answer the verdict and the score.
void TstDrillAccess::speaksQuestionsAnswersAndVerdicts()
{
    SpokenLog spoken;
    DrillFixture typed(stored(false, true, 5));
    TForm1 &form = *typed.form;
    // The first question waits for the window to have the focus, not to be cut off.
    QVERIFY(spoken.lines().isEmpty());
    typed.activate();
    const auto question = [&form] {
        return form.Panel1->accessibleDescription();
    };
    QTRY_COMPARE(spoken.lines().size(), 1);
    VERIFY_HEARD(spoken, question());
    QVERIFY2(question().contains(QLatin1String("hidden digit")), qPrintable(question()));

    const QString answer = form.answer();
    type(answer);
    VERIFY_HEARD(spoken, QStringLiteral("your answer: ") + answer);
    press(Qt::Key_Return);
    VERIFY_HEARD(spoken, QStringLiteral("That is right. Right: 1, Wrong: 0. ") + question());

    for (int second = 0; second < 5; ++second)
        form.Timer1->tick();
    VERIFY_HEARD(spoken, QStringLiteral("Time is up. Right: 1, Wrong: 1. ") + question());
    QCOMPARE(typed.platform.beeps, 1);
    // The score on request, which leaves the typed answer alone.
    type(QStringLiteral("1"));
    press(Qt::Key_S);
    VERIFY_HEARD(spoken, QStringLiteral("Right: 1, Wrong: 1"));
    QCOMPARE(form.StaticText1->text(), QStringLiteral("1"));

    DrillFixture chosen(stored(true, false));
    TForm1 &choices = *chosen.form;
    chosen.activate();
    QTRY_VERIFY(!spoken.lines().isEmpty());
    spoken.clear();
    press(Qt::Key_Down);
    const QString picked = choices.RadioGroup1->items().at(1);
    VERIFY_HEARD(spoken, QStringLiteral("your answer: ") + picked);
    QCOMPARE(QApplication::focusWidget(), choices.Button1);
    const bool right = picked == choices.answer();
    press(Qt::Key_Return);
    VERIFY_HEARD(spoken,
        (right ? QStringLiteral("That is right. Right: 1, Wrong: 0. ")
               : QStringLiteral("That is wrong. Right: 0, Wrong: 1. "))
            + choices.Panel1->accessibleDescription());
}

// The coloured panels are groupings with names; were they windows, a screen reader would
// take the controls in them for parts of a window that is not active and ignore them.
void TstDrillAccess::scorePanelIsAGrouping()
{
    Drill drill(stored(false, false));
    QCOMPARE(QAccessible::queryAccessibleInterface(drill.form.get())->role(), QAccessible::Window);
    QAccessibleInterface *score = QAccessible::queryAccessibleInterface(drill.form->Panel2);
    QCOMPARE(score->role(), QAccessible::Grouping);
    QCOMPARE(score->text(QAccessible::Name), QStringLiteral("Score"));
    for (QWidget *part : drill.form->findChildren<QWidget *>()) {
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(part)->role();
        QVERIFY2(part->isWindow() || (role != QAccessible::Window && role != QAccessible::Border),
            qPrintable(part->objectName()));
    }
}

QTEST_MAIN(TstDrillAccess)
#include "tst_drillaccess.moc"
