// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DescribeSettings.h"
#include "TestPlatform.h"
#include "common/core/ProgramContext.h"
#include "common/core/Timer.h"
#include "drill/rules/QuestionMaker.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/InfoWindow.h"
#include "drill/windows/OptionsDialog.h"
#include "drill/windows/RadioGroup.h"

#include "RandomPlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

using namespace tallowin;
using namespace tallowin::randomplay;
using namespace tallowin::drill;

namespace {

// The Qt key codes of the digits are consecutive, so '7' gives Qt::Key_0 + 7, which is Qt::Key_7.
// The character must be a digit, because digitValue() is -1 for others and would give the code
// before Key_0.
Qt::Key digitKey(QChar digit)
{
    return Qt::Key(Qt::Key_0 + digit.digitValue());
}

// Plays the drill with a long seeded stream of player events: clicks, double clicks
// and drags anywhere, keys, countdown ticks, the Options and Info windows opened and
// left by OK, Cancel or the close box, messages answered, right and wrong answers,
// and the program left and started again. After every event the score must add up,
// and each question must have been judged at most once.
class DrillPlayer : public PlayRecord
{
public:
    // The settings file must be written before start(), which builds the window that loads it. The
    // settings in use after that first load become m_stored, so there is something to compare with
    // if the window is closed before "Exit" was ever clicked.
    DrillPlayer(quint32 seed, int events) : m_dice(seed), m_left(events)
    {
        writeStartingSettings();
        start();
        m_stored = settings();
    }

    // A hidden window means the program was left, so the next turn starts it again. play() comes
    // back when the window hides, the event budget is spent or a failure is recorded.
    void run()
    {
        while (m_left > 0 && failure().isEmpty()) {
            if (!m_form->isVisible())
                start();
            else
                play(m_form.get());
        }
        if (failure().isEmpty() && m_form->isVisible()) {
            // However long the stream ran, the player can still leave by "Exit".
            m_form->Button2->click();
            if (m_form->isVisible())
                fail(QStringLiteral("\"Exit\" left the drill window open"));
        }
    }

    // Counts only the answers given through answer(). Questions judged by a time-out or by a stray
    // click or key are not in this total.
    int judged() const { return m_totalJudged; }
    int rightAnswers() const { return m_totalRight; }
    int timeOuts() const { return m_timeOuts; }
    int restarts() const { return m_restarts; }
    int optionsChanged() const { return m_optionsAccepted; }

private:
    // Refers into the current window, so the reference must not be kept across start(), which
    // destroys that window.
    const DrillSettings &settings() const { return m_form->Settings; }

    // A hand-edited file that the program must cope with: any number for any value.
    void writeStartingSettings()
    {
        // Gives one line with eight hexadecimal digits, so 255 becomes dword:000000ff. The values
        // lie on and around the limits checked in checkInvariants(), and 0x80000000 is negative
        // when read as a signed number.
        const auto dword = [this](const char *name) {
            const quint32 values[]
                = {0, 1, 2, 4, 5, 6, 7, 30, 255, 256, 999, 1000, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
            const quint32 value = values[m_dice.below(int(std::size(values)))];
            return QByteArray("\"") + name
                + "\"=dword:" + QByteArray::number(value, 16).rightJustified(8, '0') + "\n";
        };
        // Writes no bytes up to four, four in five of them a known kind from 0 to 3 and the rest
        // any byte. With a count of zero the value is left as a bare "hex:".
        QByteArray ops = "\"ops\"=hex:";
        for (int i = 0, count = m_dice.below(5); i < count; ++i)
            ops += (i ? "," : "")
                + QByteArray::number(m_dice.percent(80) ? m_dice.below(4) : m_dice.below(256), 16);
        m_temp.writeUserFile(QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n")
            + dword("tlimited") + dword("showr") + dword("multc") + dword("timelimit") + dword("checked")
            + ops + "\n");
    }

    // Leaves any earlier run and starts a new one with a fresh platform and window. m_temp and
    // m_random are kept, so the new run finds the settings file of the one before.
    void start()
    {
        // The old window goes before its platform is replaced below, since it was built with a
        // reference to that platform. The first start finds no window and so does not count as a
        // restart.
        if (m_form) {
            ++m_restarts;
            m_form.reset();
        }
        m_platform = std::make_unique<TestPlatform>();
        m_platform->clock = m_dice.below(1 << 30);
        m_platform->whenModal([this](QDialog *window) { playModal(window); });
        m_platform->onMessage = [this](const QString &text) {
            answerMessage(text);
        };
        // catchUp() can only work if both generators set out from the same seed, which here is the
        // platform's clock. The count of questions starts again with each window, as its score
        // does.
        m_shadowRandom.setSeed(quint32(m_platform->clock));
        m_asked = 0;
        m_dropped = 0;
        m_form = std::make_unique<TForm1>(ProgramContext {*m_platform, m_random, m_temp.paths()});
        // "Exit" stores the settings as they are; the next run must read them back.
        QObject::connect(m_form->Button2, &QPushButton::clicked, [this] { m_stored = settings(); });
        m_form->show();
        // After the close box m_stored is unchanged, so the next run must show what the last
        // "Exit" stored, not what was in use when the window closed. The first start has nothing
        // stored to compare.
        if (m_restarts > 0 && !(settings() == m_stored))
            fail(QStringLiteral("settings after a restart: %1, stored: %2")
                    .arg(describe(settings()), describe(m_stored)));
        if (!m_platform->messages.isEmpty() && m_restarts > 0)
            fail(QStringLiteral("message when loading stored settings: ") + m_platform->messages.first());
        // The questions must be counted before m_asked is tested. Opening the window has to draw
        // exactly one.
        catchUp();
        if (m_asked != 1)
            fail(QStringLiteral("%1 questions asked at the start").arg(m_asked));
        checkInvariants();
    }

    // Every loop of the player tests this, so a spent budget or a failure inside a nested window
    // or message unwinds all the levels back to run().
    bool stopped() const { return m_left <= 0 || !failure().isEmpty(); }

    // Counts the questions the drill has drawn since the last count, by drawing them
    // again with a generator of the test's own from the same seed: every draw of the
    // drill belongs to a question, so the two generators meet after whole questions.
    void catchUp()
    {
        // The replay uses the settings as they are now, so this has to run while the settings that
        // drew the questions are still in force. If choices had been switched off in between, the
        // draws of FillChoices() would be missed and the seeds would never meet.
        const DrillSettings &now = settings();
        // Equal seeds mean that nothing more was drawn, so the loop may run no times at all. A
        // hundred questions without a meeting is taken as a draw that belongs to no question.
        for (int questions = 0; m_shadowRandom.seed() != m_random.seed(); ++questions) {
            if (questions == 100)
                return fail(QStringLiteral("the drill drew numbers outside of its questions"));
            // The first draw picks a place among the first OpCount entries of Ops. With Ops 2 7 1
            // 1 and OpCount 1 it is always kind 2, though the draw itself still moves the seed.
            switch (now.Ops[m_shadowRandom.below(now.OpCount)]) {
            case 0:
                m_shadow.AskAddition();
                break;
            case 1:
                m_shadow.AskSubtraction();
                break;
            case 2:
                m_shadow.AskMultiplication();
                break;
            default:
                m_shadow.AskDivision();
                break;
            }
            // The choices take draws of their own, so they are replayed only in the mode that
            // makes them.
            if (now.MultipleChoice)
                m_shadow.FillChoices();
            ++m_asked;
        }
        // m_shadow keeps the last question replayed, so this comparison also holds when the loop
        // above found nothing new.
        if (m_shadow.Answer != m_form->answer())
            fail(QStringLiteral("the question on show is not the one drawn last"));
    }

    int judgedNow() const { return m_form->RightCount + m_form->WrongCount; }

    // Every question asked so far was judged once, dropped by "Options", or is the
    // one on show (or, while its wrong answer is being shown, just judged).
    void checkQuestionCount(int onShow)
    {
        // With 7 questions asked, 5 judged, 1 dropped and 1 on show the sum is 5 + 1 + 1 = 7.
        // While a wrong answer is being shown, its question is already among the judged, so onShow
        // is 0.
        catchUp();
        if (judgedNow() + m_dropped + onShow != m_asked)
            fail(QStringLiteral("%1 judged and %2 dropped of %3 questions asked")
                    .arg(judgedNow())
                    .arg(m_dropped)
                    .arg(m_asked));
    }

    void playModal(QDialog *window)
    {
        // Registered again before anything is played, so that a modal window opened from this one,
        // or the next one opened later, is played too.
        m_platform->whenModal([this](QDialog *inner) { playModal(inner); });
        const bool options = qobject_cast<TForm2 *>(window);
        log(QLatin1String("opened ") + window->objectName());
        if (m_form->Timer1->isEnabled())
            fail(QStringLiteral("the countdown runs while %1 is open").arg(window->objectName()));
        // Counts the questions now, before Options can change the settings that catchUp() needs to
        // replay them.
        checkQuestionCount(1);
        if (options)
            QObject::connect(window, &QDialog::accepted, [this] { ++m_optionsAccepted; });
        play(window);
        // Options drops the question on show, whichever way it is left.
        if (options)
            ++m_dropped;
    }

    // Runs while the message is open, inside the click, key or tick that caused it, so m_form is
    // still in the middle of judging.
    void answerMessage(const QString &text)
    {
        log(QLatin1String("message \"") + text + QLatin1Char('"'));
        if (text.startsWith(QLatin1String("The answer is "))) {
            if (text != QLatin1String("The answer is ") + m_form->answer())
                fail(QStringLiteral("the message names another answer than %1").arg(m_form->answer()));
            // The question judged is still on show until the message closes.
            checkQuestionCount(0);
        }
        // The countdown's beat goes on while a message is open, now and then for long
        // enough that a running countdown would reach its end.
        const int judged = judgedNow();
        // TimeLeft + 1 is one tick more than a running countdown needs: with 12 seconds left, 13
        // ticks. Otherwise there are 0 to 3 ticks.
        const int ticks = m_dice.percent(30) ? m_form->TimeLeft + 1 : m_dice.below(4);
        for (int i = ticks; i > 0 && !stopped(); --i)
            tick(false);
        // Only the message with the answer must hold the countdown still. Under another message a
        // tick may rightly end the question.
        if (text.startsWith(QLatin1String("The answer is ")) && judgedNow() != judged)
            fail(QStringLiteral("a tick judged while the answer was shown"));
    }

    // Serves the drill window and the modal windows alike. Modal windows are played from within a
    // step of the drill window, so the calls nest and share one event budget.
    void play(QWidget *window)
    {
        const bool modal = window != m_form.get();
        while (!stopped() && window->isVisible()) {
            // The loop is left with the window still open, which stands for its close box. The
            // drill window's own close box is one of the events in step().
            if (modal && m_dice.percent(3))
                return log(QLatin1String("close box of ") + window->objectName());
            step(window);
            // Checked only between events of the drill window itself. While a modal window is open
            // the countdown is stopped, which checkInvariants() would report for a timed question.
            if (!modal && m_form->isVisible())
                checkInvariants();
        }
    }

    void step(QWidget *window)
    {
        --m_left;
        countEvent();
        // Between two things the player does, the event loop lays out and paints.
        QCoreApplication::processEvents();
        // An open popup, such as a text field's context menu, takes the mouse and keys meant for
        // the window, so it is closed first and uses up the step.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            log(QStringLiteral("popup closed"));
            popup->close();
            return;
        }
        if (m_dice.percent(1)) {
            log(QLatin1String("paint ") + window->objectName());
            window->grab();
            return;
        }
        // The limits add up, so each chance is the gap to the limit before: in the drill window 30
        // in 100 steps give a right answer, 10 a wrong one and 12 a burst of ticks. Rolls that
        // match nothing go on to genericEvent().
        const int roll = m_dice.below(100);
        if (window == m_form.get()) {
            if (roll < 30)
                return answer(true);
            if (roll < 40)
                return answer(false);
            if (roll < 52)
                return tickBurst();
            if (roll < 57)
                return clickButton(m_form->Button3); // Options
            if (roll < 59)
                return clickButton(m_form->Button4); // Info
            if (roll < 60)
                return clickButton(m_form->Button5); // help
            if (roll < 61)
                return clickButton(m_form->Button2); // Exit
            if (roll < 62) {
                log(QStringLiteral("close box of the drill window"));
                m_form->close();
                return;
            }
        } else if (auto *options = qobject_cast<TForm2 *>(window)) {
            if (roll < 25) {
                const QList<QCheckBox *> boxes {options->CheckBox1, options->CheckBox2, options->CheckBox3,
                    options->CheckBox4, options->CheckBox5, options->CheckBox6, options->CheckBox7};
                return clickWidget(m_dice.pick(boxes));
            }
            if (roll < 40)
                return typeSeconds(options);
            if (roll < 55)
                return clickButton(options->Button1);
            if (roll < 62)
                return clickButton(options->Button2);
        } else if (auto *info = qobject_cast<TForm3 *>(window); info && roll < 30) {
            return clickButton(info->Button1);
        }
        genericEvent(window);
    }

    void genericEvent(QWidget *window)
    {
        // Events are sent to the native window rather than to a widget, so Qt itself decides by
        // position and focus what receives them.
        QWindow *handle = window->windowHandle();
        const int roll = m_dice.below(100);
        if (roll < 45) {
            // The second chance applies only to what the first leaves: 85% left, 70% of the other
            // 15%, or 10.5%, right, and 4.5% middle.
            const Qt::MouseButton button = m_dice.percent(85) ? Qt::LeftButton
                : m_dice.percent(70)                          ? Qt::RightButton
                                                              : Qt::MiddleButton;
            const QPoint at = m_dice.pointIn(window->size());
            log(QStringLiteral("click %1 at %2 in %3")
                    .arg(int(button))
                    .arg(describePoint(at), window->objectName()));
            QTest::mouseClick(handle, button, {}, at);
        } else if (roll < 53) {
            const QPoint at = m_dice.pointIn(window->size());
            log(QStringLiteral("double click at %1 in %2").arg(describePoint(at), window->objectName()));
            QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
        } else if (roll < 60) {
            QPoint at = m_dice.pointIn(window->size());
            QString path = describePoint(at);
            QTest::mousePress(handle, Qt::LeftButton, {}, at);
            // One to three moves. The press or a move may itself close the window, so visibility
            // is tested before each.
            for (int moves = 1 + m_dice.below(3); moves > 0 && window->isVisible(); --moves) {
                at = m_dice.pointIn(window->size());
                path += QLatin1String(" ") + describePoint(at);
                // Set before the move, because a move can begin a drag with an event loop of its
                // own, and mouseMove() would not return until that loop ends.
                m_answerer.dragWindow = handle;
                m_answerer.dragAt = at;
                QTest::mouseMove(handle, at);
            }
            log(QLatin1String("drag ") + path + QLatin1String(" in ") + window->objectName());
            // Cleared before the release, so that no later nested loop is answered with the
            // position of a finished drag.
            m_answerer.dragWindow = nullptr;
            QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
        } else if (roll < 95) {
            const Qt::Key key = m_dice.pick(playerKeys);
            const Qt::KeyboardModifiers modifiers = m_dice.percent(85) ? Qt::NoModifier
                : m_dice.percent(50)                                   ? Qt::ShiftModifier
                                                                       : Qt::ControlModifier;
            log(QStringLiteral("key %1 mod %2 in %3")
                    .arg(QKeySequence(key).toString())
                    .arg(int(modifiers))
                    .arg(window->objectName()));
            QTest::keyClick(handle, key, modifiers);
        } else {
            tick(true);
        }
    }

    // A right or a wrong answer, typed or chosen, then "Check" or Enter.
    void answer(bool right)
    {
        TForm1 *form = m_form.get();
        QString given = form->answer();
        if (!right) {
            const int place = m_dice.below(int(given.size()));
            // Adding 1 to 9 modulo 10 can never give the same digit back: 7 with a roll of 8
            // becomes 16 % 10 = 6. The length is unchanged, so the wrong answer is as long as the
            // right one.
            given[place] = QChar('0' + (given.at(place).digitValue() + 1 + m_dice.below(9)) % 10);
        }
        log(QStringLiteral("%1 answer %2 (asked %3)").arg(right ? "right" : "wrong", given, form->answer()));
        const int rightBefore = form->RightCount;
        const int wrongBefore = form->WrongCount;
        QWindow *handle = form->windowHandle();
        if (form->Settings.MultipleChoice) {
            // The changed digits in "given" play no part here. A wrong choice lies 1 to 3 places
            // after the right one, wrapping at four: from place 2 with a roll of 2 it is 5 % 4 =
            // 1.
            const int answerAt = int(form->RadioGroup1->items().indexOf(form->answer()));
            const int index = right ? answerAt : (answerAt + 1 + m_dice.below(3)) % 4;
            if (QRadioButton *choice = form->RadioGroup1->button(index))
                clickWidget(choice);
            log(QStringLiteral("chose %1 of %2, selected %3")
                    .arg(index)
                    .arg(form->RadioGroup1->items().join(QLatin1Char(',')))
                    .arg(form->RadioGroup1->itemIndex()));
        } else {
            // Earlier random keys may have left digits behind, which would spoil the answer typed
            // next.
            for (int i = int(form->StaticText1->text().size()); i > 0; --i)
                QTest::keyClick(handle, Qt::Key_Backspace);
            for (const QChar digit : given)
                QTest::keyClick(handle, digitKey(digit));
            log(QStringLiteral("typed \"%1\", focus on %2")
                    .arg(form->StaticText1->text(),
                        form->focusWidget() ? form->focusWidget()->objectName() : QStringLiteral("nothing")));
        }
        // Enter presses the focused button, which is not always "Check".
        auto *focused = qobject_cast<QPushButton *>(form->focusWidget());
        // If another button such as Options has the focus, Enter would press that one and leave
        // the answer unjudged, so "Check" is clicked instead.
        if (m_dice.percent(50) || (focused && focused != form->Button1)) {
            clickButton(form->Button1);
        } else {
            log(QStringLiteral("Enter"));
            QTest::keyClick(handle, Qt::Key_Return);
        }
        // Exactly one counter must have gone up by exactly one. A message opened by the answer has
        // already been played inside the click or key, so a second judgement made by its ticks
        // would show here too.
        const bool judgedRight = form->RightCount == rightBefore + 1 && form->WrongCount == wrongBefore;
        const bool judgedWrong = form->RightCount == rightBefore && form->WrongCount == wrongBefore + 1;
        if (right ? !judgedRight : !judgedWrong)
            fail(QStringLiteral("a %1 answer was counted %2 right, %3 wrong")
                    .arg(right ? "right" : "wrong")
                    .arg(form->RightCount - rightBefore)
                    .arg(form->WrongCount - wrongBefore));
        m_totalJudged += 1;
        m_totalRight += right ? 1 : 0;
    }

    // Ticks until the question times out, or a few.
    void tickBurst()
    {
        // In a timed game, 40% of the bursts are exactly as long as the time left, so the last
        // tick ends the question. The others are 1 to 5 ticks. Ticks inside a burst do not use up
        // the event budget.
        const int ticks
            = m_dice.percent(40) && m_form->Settings.TimeLimited ? m_form->TimeLeft : 1 + m_dice.below(5);
        log(QStringLiteral("%1 ticks").arg(ticks));
        for (int i = 0; i < ticks && !stopped() && m_form->isVisible(); ++i)
            tick(false);
    }

    void tick(bool logged)
    {
        if (logged)
            log(QStringLiteral("tick"));
        // Worked out before the tick, since TimeLeft is different once the question has ended.
        const bool timesOut
            = m_form->Timer1->isEnabled() && m_form->Settings.TimeLimited && m_form->TimeLeft == 1;
        const int judged = judgedNow();
        // The list holds guarded pointers, which turn null when a timer is destroyed with its
        // window.
        for (const QPointer<Timer> &timer : m_platform->timers) {
            if (timer)
                timer->tick();
        }
        if (timesOut) {
            ++m_timeOuts;
            // The tick may open the answer message, whose handler ticks again before this line is
            // reached. Those nested ticks must not judge a second time.
            if (judgedNow() != judged + 1)
                fail(QStringLiteral("a time-out judged %1 answers").arg(judgedNow() - judged));
        }
    }

    void typeSeconds(TForm2 *options)
    {
        // These values lie around the lower limit of 5 and reach up to the upper limit of 999. The
        // other half of the entries have two digits, so 7 is typed as "07".
        const QList<int> seconds {0, 4, 5, 6, 9, 10, 30, 99, 999};
        const QString text = m_dice.percent(50)
            ? QString::number(m_dice.pick(seconds))
            : QString::number(m_dice.below(40)).rightJustified(2, QLatin1Char('0'));
        log(QLatin1String("seconds ") + text);
        clickWidget(options->Edit1);
        QWindow *handle = options->windowHandle();
        // From the end of the text three Backspaces clear any number up to 999, wherever the click
        // put the cursor.
        QTest::keyClick(handle, Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(handle, Qt::Key_Backspace);
        for (const QChar digit : text)
            QTest::keyClick(handle, digitKey(digit));
    }

    // Logged before the click, because the click may open a window or message whose own entries
    // must follow it in the record.
    void clickButton(QPushButton *button)
    {
        log(QLatin1String("click ") + button->objectName() + QLatin1String(" \"") + button->text()
            + QLatin1Char('"'));
        clickWidget(button);
    }

    // The click goes to the window at the widget's centre, so a widget that is covered or disabled
    // does not react, just as for a player.
    void clickWidget(QWidget *widget)
    {
        QWidget *window = widget->window();
        QTest::mouseClick(
            window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
    }

    // Holds only between events, with the drill window visible and no modal window or message
    // open, when exactly one unjudged question is on show.
    void checkInvariants()
    {
        if (!failure().isEmpty())
            return;
        TForm1 *form = m_form.get();
        checkQuestionCount(1);
        if (form->Label7->text() != QString::number(form->RightCount)
            || form->Label9->text() != QString::number(form->WrongCount)
            || form->Label10->text() != QString::number(form->RightCount + form->WrongCount))
            return fail(QStringLiteral("the score reads %1/%2/%3 for %4 right, %5 wrong")
                    .arg(form->Label7->text(), form->Label9->text(), form->Label10->text())
                    .arg(form->RightCount)
                    .arg(form->WrongCount));
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
        if (!digits.match(form->answer()).hasMatch())
            return fail(QStringLiteral("the answer \"%1\" is not one or two digits").arg(form->answer()));
        const QStringList items = form->RadioGroup1->items();
        if (form->Settings.MultipleChoice) {
            const QSet<QString> distinct(items.begin(), items.end());
            // A choice of another length could be ruled out at a glance. For the answer 12, the
            // choices 12, 13, 21 and 10 pass, but a 7 among them would fail.
            bool sameLength = true;
            for (const QString &item : items)
                sameLength = sameLength && item.size() == form->answer().size();
            if (items.size() != 4 || distinct.size() != 4 || items.count(form->answer()) != 1 || !sameLength)
                return fail(QStringLiteral("choices %1 for the answer %2")
                        .arg(items.join(QLatin1Char(',')), form->answer()));
            if (form->StaticText1->isVisible())
                return fail(QStringLiteral("typed digits on show in multiple-choice mode"));
        } else {
            if (!items.isEmpty())
                return fail(QStringLiteral("choices on show in typed mode"));
            if (!form->StaticText1->isVisible() || form->StaticText1->text().size() > form->answer().size())
                return fail(QStringLiteral("typed digits \"%1\" for the answer %2")
                        .arg(form->StaticText1->text(), form->answer()));
        }
        if (form->Label12->isVisible() != form->Settings.TimeLimited
            || form->Label13->isVisible() != form->Settings.TimeLimited)
            return fail(QStringLiteral("the countdown's labels do not follow the time limit"));
        if (form->Settings.TimeLimited) {
            if (!form->Timer1->isEnabled())
                return fail(QStringLiteral("a timed question without its countdown"));
            // Zero is never on show between events, because the tick that uses up the last second
            // also ends the question and a new one begins.
            if (form->TimeLeft < 1 || form->TimeLeft > form->Settings.TimeLimit
                || form->Label13->text() != QString::number(form->TimeLeft))
                return fail(QStringLiteral("%1 seconds left of %2, shown as %3")
                        .arg(form->TimeLeft)
                        .arg(form->Settings.TimeLimit)
                        .arg(form->Label13->text()));
        }
        if (form->Settings.OpCount < 1 || form->Settings.OpCount > 4 || form->Settings.TimeLimit < 5
            || form->Settings.TimeLimit > 999)
            return fail(QStringLiteral("settings the drill cannot use: ") + describe(form->Settings));
        // Only the first OpCount entries are ever picked, so an unknown kind after them does no
        // harm and is not reported.
        for (int i = 0; i < form->Settings.OpCount; ++i) {
            if (form->Settings.Ops[i] > 3)
                return fail(QStringLiteral("an unknown kind in use: ") + describe(form->Settings));
        }
    }

    Dice m_dice;
    NestedLoopAnswerer m_answerer {[this](const QString &what) {
        log(what);
    }};
    // Counted down by step() in whichever window is being played, so the budget can run out inside
    // a modal window.
    int m_left;
    TempSettings m_temp;
    Random m_random;
    std::unique_ptr<TestPlatform> m_platform;
    // Declared after the platform, the random generator and the folder it was given, so it is
    // destroyed before them.
    std::unique_ptr<TForm1> m_form;
    Random m_shadowRandom;
    // Draws from m_shadowRandom by reference, so that generator must be declared before it.
    QuestionMaker m_shadow {m_shadowRandom};
    int m_asked = 0;
    int m_dropped = 0;
    DrillSettings m_stored;
    // This total and the ones below run over all restarts, unlike m_asked and m_dropped, which
    // belong to the current window.
    int m_totalJudged = 0;
    int m_totalRight = 0;
    int m_timeOuts = 0;
    int m_restarts = 0;
    int m_optionsAccepted = 0;
};

} // namespace

class TstDrillRandomPlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void randomPlayJudgesEachQuestionOnce();
};

// A long stream of random player events keeps the score adding up, judges each
// question at most once, offers well-formed answers and choices, and never leaves a
// window the player cannot leave.
void TstDrillRandomPlay::randomPlayJudgesEachQuestionOnce()
{
    const int events = eventBudget();
    const quint32 seed = streamSeed();
    DrillPlayer player(seed, events);
    {
        const QuietPlatformNotes quiet;
        player.run();
    }
    // The seed is part of the message because it fixes every roll, the platform's clock included.
    // The same seed with the same number of events plays the same stream again.
    QVERIFY2(player.failure().isEmpty(),
        qPrintable(QStringLiteral("stream seed %1: %2").arg(seed).arg(player.failure())));
    qInfo("%d events: %d answers given (%d right), %d time-outs, %d options accepted, %d restarts", events,
        player.judged(), player.rightAnswers(), player.timeOuts(), player.optionsChanged(),
        player.restarts());
    // In a shorter stream a rare event such as a restart may simply not come up, so only longer
    // ones must show that each kind really happened.
    if (events >= 3000) {
        QVERIFY(player.rightAnswers() > 0);
        QVERIFY(player.timeOuts() > 0);
        QVERIFY(player.optionsChanged() > 0);
        QVERIFY(player.restarts() > 0);
    }
}

QTEST_MAIN(TstDrillRandomPlay)
#include "tst_drillrandomplay.moc"
