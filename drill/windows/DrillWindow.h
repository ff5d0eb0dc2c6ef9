// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/SettingsKey.h"
#include "drill/rules/DrillSettings.h"
#include "drill/rules/QuestionMaker.h"

#include <QWidget>

class QLabel;
class QFrame;
class QPushButton;

namespace tallowin {
class Platform;
class PracticeRecord;
class Timer;
struct ProgramContext;
} // namespace tallowin

namespace tallowin::drill {

class QuestionArea;
class RadioGroup;

// The drill window: asks one written-out sum after another, takes typed digits or one
// of four choices, judges, keeps the score and runs the per-question countdown. Its
// questions come from its QuestionMaker; the Options dialog edits its settings in place.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(const ProgramContext &context, QWidget *parent = nullptr);
    ~TForm1() override;

    static constexpr int ClientWidth = 257;
    static constexpr int ClientHeight = 389;
    static constexpr QPoint StartPosition {372, 171};

    QuestionArea *Panel1;
    QPushButton *Button5; // "?": help
    RadioGroup *RadioGroup1;
    QLabel *StaticText1; // the typed digits
    QPushButton *Button1; // "Check", pressed by Enter
    QPushButton *Button3; // "Options"
    QPushButton *Button4; // "Info"
    QPushButton *Button2; // "Exit"
    QFrame *Panel2; // the score
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7; // right answers
    QLabel *Label9; // wrong answers
    QLabel *Label10; // all answers
    QLabel *Label12;
    QLabel *Label13; // seconds left
    Timer *Timer1;

    // What the Options dialog edits and what is kept between runs, with the install folder.
    DrillSettings Settings;
    // The rules that make each question and know its answer.
    QuestionMaker Questions;
    // The hidden digits of the question on show: what a test reads of the rules, without
    // reaching into them.
    const QString &answer() const { return Questions.Answer; }

    qint32 RightCount = 0;
    qint32 WrongCount = 0;
    qint32 TimeLeft = 0;

public Q_SLOTS:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Timer1Timer();

public:
    // The window's key handlers, which see the keys the focused control passes on.
    void FormKeyPress(QChar key);
    void FormKeyDown(int key);

    // Shows a new question of a kind drawn from the kinds in use, with its countdown.
    void NextQuestion();
    // Judges the current answer and shows the score; timedOut when the countdown ended it.
    void CheckAnswer(bool timedOut = false);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void AskAddition();
    void AskSubtraction();
    void AskMultiplication();
    void AskDivision();
    void FillChoices();
    void showQuestion(const Question &question);
    void showAnswerMode();
    // Each shows its figures and keeps their spoken names in step.
    void showTyped(const QString &typed);
    void showTimeLeft(int seconds);
    void showScore();
    // The score as a screen reader speaks it after an answer: "Right: 3, Wrong: 1".
    QString spokenScore() const;
    void buildControls();
    void recordAnswer(bool right, bool timedOut);

    Platform &m_platform;
    Random &m_random;
    const SettingsPaths m_settingsPaths;
    PracticeRecord *const m_record;
    // The question on show and when it was asked, for the record of practice.
    Question m_asked;
    qint64 m_askedAt = 0;
    // Said of the last answer, until spoken with the next question.
    QString m_verdict;
};

} // namespace tallowin::drill
