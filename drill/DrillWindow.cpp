// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillWindow.h"

#include "Fonts.h"
#include "HelpLauncher.h"
#include "InfoWindow.h"
#include "OptionsDialog.h"
#include "Platform.h"
#include "ProgramContext.h"
#include "QuestionArea.h"
#include "RadioGroup.h"
#include "Random.h"
#include "SettingsStorage.h"
#include "SpokenText.h"
#include "Timer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tallowin::drill {

namespace {

const QColor windowColour(192, 220, 192);
const QColor scoreColour(166, 202, 240);
const QColor countdownColour(255, 0, 0);

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &geometry, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setFont(timesFont(16, bold));
    label->setGeometry(geometry);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

void fill(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TForm1::TForm1(const ProgramContext &context, QWidget *parent)
    : QWidget(parent,
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Questions(context.random), m_platform(context.platform), m_random(context.random),
      m_settingsPaths(context.settingsPaths)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Tallowin"));
    setFont(timesFont(16));
    fill(this, windowColour);
    setFixedSize(ClientWidth, ClientHeight);
    move(StartPosition);
    buildControls();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildControls()
{
    Panel1 = new QuestionArea(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->move(0, 0);

    RadioGroup1 = new RadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(168, 0, 89, 209);

    // Stands on the answer choices, where the typed digits show in typed mode.
    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(192, 88, 35, 30);
    StaticText1->setFont(timesFont(21, false, true));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fill(StaticText1, Qt::white);

    Button1 = makeButton(this, QStringLiteral("Check"), {184, 216, 65, 25});
    Button3 = makeButton(this, QStringLiteral("Options"), {184, 296, 65, 25});
    Button4 = makeButton(this, QStringLiteral("Info"), {184, 328, 65, 25});
    Button2 = makeButton(this, QStringLiteral("Exit"), {184, 360, 65, 25});
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 208, 169, 185);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fill(Panel2, scoreColour);
    Label4 = makeLabel(Panel2, QStringLiteral("Right :"), {16, 24, 60, 17}, true);
    Label5 = makeLabel(Panel2, QStringLiteral("Wrong :"), {16, 48, 60, 17}, true);
    Label6 = makeLabel(Panel2, QStringLiteral("Total :"), {16, 72, 60, 17}, true);
    Label7 = makeLabel(Panel2, QStringLiteral("0"), {80, 24, 49, 17}, false);
    Label9 = makeLabel(Panel2, QStringLiteral("0"), {80, 48, 49, 17}, false);
    Label10 = makeLabel(Panel2, QStringLiteral("0"), {80, 72, 49, 17}, false);
    for (QLabel *count : {Label7, Label9, Label10})
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label12 = makeLabel(Panel2, QStringLiteral("Time left :"), {16, 112, 85, 17}, true);
    Label13 = makeLabel(Panel2, QString(), {104, 112, 50, 17}, true);
    QPalette red = Label13->palette();
    red.setColor(QPalette::WindowText, countdownColour);
    Label13->setPalette(red);

    // The help button sits on the question area's corner, above every layer.
    Button5 = makeButton(this, QStringLiteral("?"), {2, 2, 23, 23});
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setFont(timesFont(19, true));

    // Names for what the captions show only in figures or symbols.
    Button5->setAccessibleName(QStringLiteral("Help"));
    Button1->setAccessibleDescription(QStringLiteral("Enter checks the answer"));
    RadioGroup1->setAccessibleDescription(QStringLiteral("Up and Down move the choice"));
    Panel2->setAccessibleName(QStringLiteral("Score"));
    showTyped(QString());
    showScore();

    Timer1 = m_platform.createTimer(this);

    setTabOrder(Button1, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button2);
    setTabOrder(Button2, Button5);

    for (QPushButton *button : {Button1, Button2, Button3, Button4, Button5})
        button->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Timer1, &Timer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::FormCreate()
{
    m_random.seedFromClock(m_platform.msecsSinceEpoch());
    RightCount = 0;
    WrongCount = 0;
    Settings.setDefaults();
    Questions.Mark = QStringLiteral("?");
    Questions.MarkSpan = 0;
    Questions.MarkPos = 0;
    RadioGroup1->clear();
    LoadSettings(Settings, m_settingsPaths, m_platform, this);
    showAnswerMode();
    Timer1->setEnabled(true);
    NextQuestion();
    Button1->setFocus();
}

void TForm1::showAnswerMode()
{
    StaticText1->setVisible(!Settings.MultipleChoice);
    Label12->setVisible(Settings.TimeLimited);
    Label13->setVisible(Settings.TimeLimited);
}

void TForm1::NextQuestion()
{
    switch (Settings.Ops[m_random.below(Settings.OpCount)]) {
    case 0:
        AskAddition();
        break;
    case 1:
        AskSubtraction();
        break;
    case 2:
        AskMultiplication();
        break;
    case 3:
        AskDivision();
        break;
    }
    if (Settings.MultipleChoice)
        FillChoices();
    else
        showTyped(QString());
    if (Settings.TimeLimited) {
        TimeLeft = Settings.TimeLimit;
        showTimeLeft(Settings.TimeLimit);
        Timer1->setEnabled(true);
    }
}

void TForm1::showQuestion(const Question &question)
{
    Panel1->showQuestion(question);
    RadioGroup1->setCaption(Questions.Caption);
    RadioGroup1->setAccessibleName(SpokenText::choices(Questions.Mark));
}

void TForm1::showTyped(const QString &typed)
{
    StaticText1->setText(typed);
    StaticText1->setAccessibleName(SpokenText::typedAnswer(typed));
}

void TForm1::showTimeLeft(int seconds)
{
    Label13->setText(QString::number(seconds));
    Label13->setAccessibleName(SpokenText::timeLeft(seconds));
}

void TForm1::showScore()
{
    Label7->setText(QString::number(RightCount));
    Label7->setAccessibleName(SpokenText::count(QStringLiteral("Right"), RightCount));
    Label9->setText(QString::number(WrongCount));
    Label9->setAccessibleName(SpokenText::count(QStringLiteral("Wrong"), WrongCount));
    Label10->setText(QString::number(RightCount + WrongCount));
    Label10->setAccessibleName(SpokenText::count(QStringLiteral("Total"), RightCount + WrongCount));
}

void TForm1::AskAddition()
{
    showQuestion(Questions.AskAddition());
}

void TForm1::AskSubtraction()
{
    showQuestion(Questions.AskSubtraction());
}

void TForm1::AskMultiplication()
{
    showQuestion(Questions.AskMultiplication());
}

void TForm1::AskDivision()
{
    showQuestion(Questions.AskDivision());
}

void TForm1::FillChoices()
{
    RadioGroup1->setItems(Questions.FillChoices());
    RadioGroup1->setItemIndex(0);
}

void TForm1::CheckAnswer()
{
    bool right = false;
    if (Settings.MultipleChoice) {
        const int index = RadioGroup1->itemIndex();
        right = index >= 0 && RadioGroup1->items().value(index) == Questions.Answer;
    } else {
        right = StaticText1->text() == Questions.Answer;
    }
    if (right) {
        ++RightCount;
    } else {
        ++WrongCount;
        m_platform.beep();
        if (Settings.ShowAnswer) {
            // A tick while the message is open would judge this question a second
            // time; the countdown waits for the next question instead.
            Timer1->setEnabled(false);
            m_platform.message(this, QStringLiteral("The answer is ") + Questions.Answer);
        }
    }
    showScore();
}

void TForm1::Button1Click()
{
    CheckAnswer();
    NextQuestion();
}

void TForm1::Timer1Timer()
{
    if (!Settings.TimeLimited)
        return;
    --TimeLeft;
    showTimeLeft(TimeLeft);
    if (TimeLeft == 0) {
        Timer1->setEnabled(false);
        CheckAnswer();
        NextQuestion();
    }
}

void TForm1::FormKeyPress(QChar key)
{
    if (Settings.MultipleChoice)
        return;
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) {
        if (StaticText1->text().size() < Questions.Answer.size())
            showTyped(StaticText1->text() + key);
        Button1->setFocus();
    } else if (key == QChar(8)) {
        QString text = StaticText1->text();
        if (!text.isEmpty()) {
            text.chop(1);
            showTyped(text);
        }
        Button1->setFocus();
    }
}

void TForm1::FormKeyDown(int key)
{
    if (!Settings.MultipleChoice)
        return;
    int index = RadioGroup1->itemIndex();
    if (key == Qt::Key_Up)
        --index;
    else if (key == Qt::Key_Down)
        ++index;
    if (index >= 0 && index <= 3)
        RadioGroup1->setItemIndex(index);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A focused button would take Up and Down to move the focus on; while there are
    // choices they move the choice instead, and "Check" keeps the focus for Enter.
    if (event->type() == QEvent::KeyPress && Settings.MultipleChoice) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            FormKeyDown(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Keys that the focused control does not use come here.
    FormKeyDown(event->key());
    if (event->key() == Qt::Key_Backspace)
        FormKeyPress(QChar(8));
    else if (!event->text().isEmpty())
        FormKeyPress(event->text().at(0));
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the focused button, and "Check" when no button has the focus.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        (focused ? focused : Button1)->click();
    }
}

void TForm1::Button3Click()
{
    Timer1->setEnabled(false);
    {
        TForm2 dialog(Settings, m_platform, this);
        m_platform.showModal(&dialog);
    }
    showAnswerMode();
    Button1->setFocus();
    RadioGroup1->clear();
    NextQuestion();
}

void TForm1::Button4Click()
{
    Timer1->setEnabled(false);
    {
        TForm3 info(this);
        m_platform.showModal(&info);
    }
    Timer1->setEnabled(true);
}

void TForm1::Button5Click()
{
    openHelp(m_platform, this, Settings.AppDir);
}

void TForm1::Button2Click()
{
    SaveSettings(Settings, m_settingsPaths);
    close();
}

} // namespace tallowin::drill
