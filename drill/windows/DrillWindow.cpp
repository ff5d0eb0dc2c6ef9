// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillWindow.h"

#include "InfoWindow.h"
#include "OptionsDialog.h"
#include "QuestionArea.h"
#include "RadioGroup.h"
#include "common/core/Operation.h"
#include "common/core/Platform.h"
#include "common/core/PracticeRecord.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/core/Timer.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/Announce.h"
#include "common/widgets/CaptionFit.h"
#include "common/widgets/DesignColours.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/HelpLauncher.h"
#include "common/widgets/ScreenFit.h"
#include "drill/rules/SettingsStorage.h"
#include "drill/rules/SpokenText.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tallowin::drill {

namespace {

constexpr QColor windowColour = colours::moneyGreen;
constexpr QColor scoreColour = colours::skyBlue;
constexpr QColor countdownColour = colours::red;

constexpr int textPixels = 16;
constexpr int typedPixels = 21;
constexpr int helpPixels = 19;

const QRect choicesPlace(168, 0, 89, 209);
// The typed digits stand on the answer choices, where they show in typed mode.
const QRect typedPlace(192, 88, 35, 30);
const QRect checkButtonPlace(184, 216, 65, 25);
const QRect optionsButtonPlace(184, 296, 65, 25);
const QRect infoButtonPlace(184, 328, 65, 25);
const QRect exitButtonPlace(184, 360, 65, 25);
// The help button sits on the question area's corner.
const QRect helpButtonPlace(2, 2, 23, 23);

// The score panel and, inside it, a column of captions beside a column of counts.
const QRect scorePlace(0, 208, 169, 185);
constexpr int captionLeft = 16;
constexpr int captionWidth = 60;
constexpr int countLeft = 80;
constexpr int countWidth = 49;
constexpr int scoreLineHeight = 17;
constexpr int rightTop = 24;
constexpr int wrongTop = 48;
constexpr int totalTop = 72;
const QRect timeLeftCaptionPlace(16, 112, 85, 17);
const QRect timeLeftPlace(104, 112, 50, 17);

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &geometry, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setFont(timesFont(textPixels, bold));
    label->setGeometry(geometry);
    fitCaption(label);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    fitCaption(button);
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
      m_settingsPaths(context.settingsPaths), m_record(context.record)
{
    setObjectName(QStringLiteral("TForm1"));
    installAccessibleRoles();
    setWindowTitle(QStringLiteral("Tallowin"));
    setFont(timesFont(textPixels));
    fill(this, windowColour);
    setFixedSize(ClientWidth, ClientHeight);
    moveInsideScreen(this, StartPosition);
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
    RadioGroup1->setGeometry(choicesPlace);

    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(typedPlace);
    StaticText1->setFont(timesFont(typedPixels, false, true));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fill(StaticText1, Qt::white);

    //: Button that judges the answer
    Button1 = makeButton(this, tr("Check"), checkButtonPlace);
    //: Button that opens the window where the kinds of questions and the time limit are chosen
    Button3 = makeButton(this, tr("Options"), optionsButtonPlace);
    //: Button that shows the program's name, version and maker
    Button4 = makeButton(this, tr("Info"), infoButtonPlace);
    //: Button that ends the program
    Button2 = makeButton(this, tr("Exit"), exitButtonPlace);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(scorePlace);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fill(Panel2, scoreColour);
    const auto captionPlace = [](int top) {
        return QRect(captionLeft, top, captionWidth, scoreLineHeight);
    };
    const auto countPlace = [](int top) {
        return QRect(countLeft, top, countWidth, scoreLineHeight);
    };
    //: Score: how many answers were right; the count stands after it. Before the colon, your language's
    //: spacing (English's space is its own; none in most languages, a no-break space in French)
    Label4 = makeLabel(Panel2, tr("Right :"), captionPlace(rightTop), true);
    //: Score: how many answers were wrong; the count stands after it. Before the colon, your language's
    //: spacing (English's space is its own; none in most languages, a no-break space in French)
    Label5 = makeLabel(Panel2, tr("Wrong :"), captionPlace(wrongTop), true);
    //: Score: how many answers in all; the count stands after it. Before the colon, your language's spacing
    //: (English's space is its own; none in most languages, a no-break space in French)
    Label6 = makeLabel(Panel2, tr("Total :"), captionPlace(totalTop), true);
    Label7 = makeLabel(Panel2, QStringLiteral("0"), countPlace(rightTop), false);
    Label9 = makeLabel(Panel2, QStringLiteral("0"), countPlace(wrongTop), false);
    Label10 = makeLabel(Panel2, QStringLiteral("0"), countPlace(totalTop), false);
    for (QLabel *count : {Label7, Label9, Label10})
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    //: Seconds left for this question; the seconds stand after it. Before the colon, your
    //: language's spacing (none in most languages, a no-break space in French)
    Label12 = makeLabel(Panel2, tr("Time left :"), timeLeftCaptionPlace, true);
    Label13 = makeLabel(Panel2, QString(), timeLeftPlace, true);
    QPalette red = Label13->palette();
    red.setColor(QPalette::WindowText, countdownColour);
    Label13->setPalette(red);

    // Made last, so that the help button stands above every layer of the question area.
    Button5 = makeButton(this, QStringLiteral("?"), helpButtonPlace);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setFont(timesFont(helpPixels, true));

    // Names for what the captions show only in figures or symbols.
    //: Spoken name of the "?" button that opens the help
    Button5->setAccessibleName(tr("Help"));
    //: Enter is the key on the keyboard
    Button1->setAccessibleDescription(tr("Enter checks the answer"));
    //: Up and Down are the arrow keys
    RadioGroup1->setAccessibleDescription(tr("Up and Down move the choice"));
    //: Spoken name of the panel with the counts of right and wrong answers
    Panel2->setAccessibleName(tr("Score"));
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
    if (const std::optional<Operation> kind
        = drillOperation(Settings.Ops[m_random.below(Settings.OpCount)])) {
        switch (*kind) {
        case Operation::Addition:
            AskAddition();
            break;
        case Operation::Subtraction:
            AskSubtraction();
            break;
        case Operation::Multiplication:
            AskMultiplication();
            break;
        case Operation::Division:
            AskDivision();
            break;
        }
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
    // The verdict and score of the last answer, if any, then the new question.
    QStringList spoken;
    if (!m_verdict.isEmpty())
        spoken << std::exchange(m_verdict, QString()) << spokenScore();
    spoken << Panel1->accessibleDescription();
    announceWhenFocused(this, spoken.join(QStringLiteral(". ")));
}

QString TForm1::spokenScore() const
{
    return SpokenText::count(tr("Right"), RightCount) + QStringLiteral(", ")
        + SpokenText::count(tr("Wrong"), WrongCount);
}

void TForm1::showQuestion(const Question &question)
{
    if (m_record) {
        m_asked = question;
        m_askedAt = m_platform.msecsSinceEpoch();
    }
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
    //: Spoken before the count of right answers
    Label7->setAccessibleName(SpokenText::count(tr("Right"), RightCount));
    Label9->setText(QString::number(WrongCount));
    //: Spoken before the count of wrong answers
    Label9->setAccessibleName(SpokenText::count(tr("Wrong"), WrongCount));
    Label10->setText(QString::number(RightCount + WrongCount));
    //: Spoken before the count of all answers
    Label10->setAccessibleName(SpokenText::count(tr("Total"), RightCount + WrongCount));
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

void TForm1::CheckAnswer(bool timedOut)
{
    bool right = false;
    if (Settings.MultipleChoice) {
        const int index = RadioGroup1->itemIndex();
        right = index >= 0 && Questions.isRight(RadioGroup1->items().value(index));
    } else {
        right = Questions.isRight(StaticText1->text());
    }
    if (m_record)
        recordAnswer(right, timedOut);
    if (right) {
        //: Spoken when the answer is right
        m_verdict = tr("That is right");
        ++RightCount;
    } else {
        if (timedOut) {
            //: Spoken when the seconds for a question have run out on an answer not right
            m_verdict = tr("Time is up");
        } else {
            //: Spoken when the answer is wrong, besides the beep
            m_verdict = tr("That is wrong");
        }
        ++WrongCount;
        m_platform.beep();
        if (Settings.ShowAnswer) {
            // A tick while the message is open would judge this question a second
            // time; the countdown waits for the next question instead.
            Timer1->setEnabled(false);
            //: The right answer's digits follow, after the space
            m_platform.message(this, tr("The answer is ") + Questions.Answer);
        }
    }
    showScore();
}

void TForm1::recordAnswer(bool right, bool timedOut)
{
    DrillAnswer answer;
    answer.msecsSinceEpoch = m_platform.msecsSinceEpoch();
    answer.kind = m_asked.kind;
    answer.numbers = m_asked.numbers;
    answer.hiddenNumber = m_asked.hidden;
    answer.hiddenPosition = Questions.MarkPos;
    answer.hiddenCount = int(Questions.Mark.size());
    answer.choices = Settings.MultipleChoice;
    answer.answer = Questions.Answer;
    if (Settings.MultipleChoice)
        answer.given = RadioGroup1->items().value(RadioGroup1->itemIndex());
    else
        answer.given = StaticText1->text();
    // An answer the countdown ended counts as timed out only when it was not right.
    answer.outcome = right ? AnswerOutcome::Right : timedOut ? AnswerOutcome::TimedOut : AnswerOutcome::Wrong;
    answer.seconds = double(answer.msecsSinceEpoch - m_askedAt) / 1000.0;
    m_record->addDrillAnswer(answer);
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
        CheckAnswer(true);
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
        announce(this, StaticText1->accessibleName());
    } else if (key == QChar(8)) {
        QString text = StaticText1->text();
        if (!text.isEmpty()) {
            text.chop(1);
            showTyped(text);
        }
        Button1->setFocus();
        announce(this, StaticText1->accessibleName());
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
    else
        return; // Other keys leave the choice alone, unspoken.
    if (index >= 0 && index <= 3) {
        RadioGroup1->setItemIndex(index);
        // The choice moves without the focus, which stays on "Check".
        announce(this, SpokenText::typedAnswer(RadioGroup1->items().value(index)));
    }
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
    // Keys that the focused control does not use come here. A chord (with Ctrl, Alt or
    // Meta) types no character, whatever text the desktop attaches to it; Shift is part
    // of typing, as on keyboards that need it for the digits.
    const bool chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_S && !chord) {
        // The score on request, for a player who cannot see the score panel.
        announce(this, spokenScore());
        return;
    }
    FormKeyDown(event->key());
    if (!chord && event->key() == Qt::Key_Backspace)
        FormKeyPress(QChar(8));
    else if (!chord && !event->text().isEmpty())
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
