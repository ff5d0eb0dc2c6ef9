// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsWindow.h"

#include "InfoWindow.h"
#include "TableWindow.h"
#include "WindowLook.h"
#include "WrapCheckBox.h"
#include "common/core/Platform.h"
#include "common/core/ProgramContext.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/DesignColours.h"
#include "common/widgets/DigitKeyFilter.h"
#include "common/widgets/EnterKey.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/HelpLauncher.h"
#include "common/widgets/PlayerChooser.h"
#include "tablegame/rules/GameOutcome.h"
#include "tablegame/rules/GameSettingsStorage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace tallowin::game {

namespace {

const QSize clientSize(302, 519);
constexpr int textPixels = 16;
constexpr int operationPixels = 19;
constexpr int secondsPixels = 21;

const QPoint topLabelPos(24, 8);
const QRect topPanelPlace(24, 32, 257, 105);
const QPoint leftLabelPos(24, 144);
const QRect leftPanelPlace(24, 168, 257, 105);
const QPoint operationLabelPos(32, 296);
const QPoint operationBoxPos(114, 294);
constexpr int operationBoxWidth = 41;
const QRect undoBoxPlace(24, 336, 265, 41);
const QRect timeLimitBoxPlace(24, 392, 177, 57);
const QRect secondsBoxPlace(208, 400, 45, 31);
const QPoint secondsLabelPos(256, 406);
const QRect startButtonPlace(24, 472, 121, 26);
const QRect exitButtonPlace(168, 472, 121, 25);

// The number boxes stand in two rows of five inside their panel; CheckBox21 is the
// top 1, CheckBox31 the left 1.
constexpr int firstTopBoxNumber = 21;
constexpr int firstLeftBoxNumber = 31;
constexpr int numbersPerRow = 5;
constexpr int numberRowTops[] = {24, 56};
constexpr int numberBoxLefts[] = {24, 72, 120, 158, 206};
const QSize numberBoxSize(35, 25);
// The box of the number 10 is wider, for its two digits.
constexpr int tenBoxLeft = 203;
constexpr int tenBoxWidth = 38;

constexpr int multiplicationItem = 1;

void setLook(QWidget *control, int pixels, const QColor &colour, bool bold = true)
{
    control->setFont(timesFont(pixels, bold));
    setTextColour(control, colour);
}

} // namespace

TForm2::TForm2(ProgramContext &context, GameWindows &windows, QWidget *parent)
    : QWidget(parent), m_context(context), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm2"));
    installAccessibleRoles();
    frameGameWindow(this);
    Game1 = addGameMenu(this, MainMenu1, QStringLiteral("Game1"));
    //: Menu item that opens the help
    Help1 = addMenuItem(Game1, tr("Help"), QStringLiteral("Help1"), this, &TForm2::Help1Click);
    //: Menu item that shows the program's name, version and maker
    About1 = addMenuItem(Game1, tr("About"), QStringLiteral("About1"), this, &TForm2::About1Click);
    //: Menu item that ends the program
    Exit1 = addMenuItem(Game1, tr("Exit"), QStringLiteral("Exit1"), this, &TForm2::Exit1Click);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    // Every control here sets its own font but the operation box, which takes this one:
    // a combo box given a font of its own builds its drop-down list there and then,
    // where one that inherits it leaves that until the list is first opened.
    ClientArea->setFont(timesFont(operationPixels, true));
    const auto makeLabel
        = [this](const QString &name, const QString &text, const QPoint &pos, const QColor &colour) {
              auto *label = new QLabel(text, ClientArea);
              label->setObjectName(name);
              setLook(label, textPixels, colour);
              label->move(pos);
              label->adjustSize();
              return label;
          };

    Label1 = makeLabel(
        QStringLiteral("Label1"), tr("Choose numbers to include at the top:"), topLabelPos, colours::maroon);
    Panel1 = makeNumberPanel(
        QStringLiteral("Panel1"), topPanelPlace, colours::moneyGreen, TopBoxes, firstTopBoxNumber);
    nameNumberPanel(Panel1, TopBoxes, tr("Numbers at the top"),
        //: Spoken name of a box that puts a number at the top of the table; %1 is the number
        tr("top %1"));
    Label2 = makeLabel(QStringLiteral("Label2"), tr("Choose numbers to include at the left:"), leftLabelPos,
        colours::maroon);
    Panel2 = makeNumberPanel(
        QStringLiteral("Panel2"), leftPanelPlace, colours::skyBlue, LeftBoxes, firstLeftBoxNumber);
    nameNumberPanel(Panel2, LeftBoxes, tr("Numbers at the left"),
        //: Spoken name of a box that puts a number at the left of the table; %1 is the number
        tr("left %1"));

    Label4 = makeLabel(QStringLiteral("Label4"), tr("Operation:"), operationLabelPos, colours::maroon);
    ComboBox1 = new QComboBox(ClientArea);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The operation's signs read the same in every language.
    ComboBox1->addItems({QStringLiteral("+"), QStringLiteral("x")});
    setTextColour(ComboBox1, Qt::black);
    ComboBox1->setGeometry(QRect(operationBoxPos, QSize(operationBoxWidth, ComboBox1->sizeHint().height())));
    //: Spoken name of the drop-down list of + and x
    ComboBox1->setAccessibleName(tr("Operation"));
    // Where the combo box speaks its choice as its name, the label names it instead; the
    // caption has no shortcut letter, so the buddy changes nothing else.
    Label4->setBuddy(ComboBox1);
    //: Keep the signs + and x: they are what the list shows
    ComboBox1->setAccessibleDescription(tr("+ for an addition table, x for a multiplication table"));

    CheckBox1 = new WrapCheckBox(tr("answering wrong cancels the last right answer"), ClientArea);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    setLook(CheckBox1, textPixels, colours::maroon);
    CheckBox1->setGeometry(undoBoxPlace);

    CheckBox2 = new WrapCheckBox(tr("set time limit (for each answer)"), ClientArea);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    setLook(CheckBox2, textPixels, colours::maroon);
    CheckBox2->setGeometry(timeLimitBoxPlace);

    Edit1 = new QLineEdit(ClientArea);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(GameSettings::TimeLimitDigits);
    setLook(Edit1, secondsPixels, Qt::black, false);
    Edit1->setGeometry(secondsBoxPlace);
    DigitKeyFilter::install(Edit1);
    Edit1->setAccessibleName(tr("Seconds for each answer"));

    //: Short for seconds, after the box where the seconds are typed; it starts with a space
    Label3 = makeLabel(QStringLiteral("Label3"), tr(" sec"), secondsLabelPos, Qt::black);

    Button1 = new QPushButton(tr("Start game"), ClientArea);
    Button1->setObjectName(QStringLiteral("Button1"));
    setLook(Button1, textPixels, colours::maroon);
    Button1->setGeometry(startButtonPlace);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    //: Button that ends the program
    Button2 = new QPushButton(tr("Exit"), ClientArea);
    Button2->setObjectName(QStringLiteral("Button2"));
    setLook(Button2, textPixels, Qt::black);
    Button2->setGeometry(exitButtonPlace);
    Button2->setAutoDefault(false);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    EnterKey::pressFocusedButton(this);
    placeClientArea(this, MainMenu1, ClientArea, clientSize);
    FormCreate();
}

void TForm2::nameNumberPanel(
    QFrame *panel, const NumberBoxes &boxes, const QString &panelName, const QString &boxName)
{
    // A box's caption is a bare number; its name says which side of the table it heads.
    panel->setAccessibleName(panelName);
    for (int k = 1; k <= NumberCount; ++k)
        boxes[k - 1]->setAccessibleName(boxName.arg(k));
}

QFrame *TForm2::makeNumberPanel(
    const QString &name, const QRect &place, const QColor &colour, NumberBoxes &boxes, int firstBoxNumber)
{
    auto *panel = new QFrame(ClientArea);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    for (int i = 0; i < NumberCount; ++i) {
        auto *box = new QCheckBox(QString::number(i + 1), panel);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(firstBoxNumber + i));
        box->setFont(timesFont(textPixels, true));
        const int top = numberRowTops[i / numbersPerRow];
        if (i == NumberCount - 1)
            box->setGeometry(tenBoxLeft, top, tenBoxWidth, numberBoxSize.height());
        else
            box->setGeometry(QRect(QPoint(numberBoxLefts[i % numbersPerRow], top), numberBoxSize));
        boxes[i] = box;
    }
    return panel;
}

void TForm2::FormCreate()
{
    Settings = GameSettings();
    LoadSettings();
    showSettings();
}

void TForm2::FormShow()
{
    ShowMasks();
}

void TForm2::FormClose()
{
    SaveSettings();
}

void TForm2::LoadSettings()
{
    game::LoadSettings(Settings, m_context.settingsPaths, m_context.platform, this);
}

void TForm2::showSettings()
{
    ComboBox1->setCurrentIndex(Settings.Multiply ? multiplicationItem : 0);
    CheckBox1->setChecked(Settings.UndoOnWrong);
    CheckBox2->setChecked(Settings.TimeLimited);
    Edit1->setText(QString::number(Settings.TimeLimit));
    // The administrator's locks: each control shows its fixed value and cannot change it.
    const QStringList &locked = Settings.Locked;
    if (locked.contains(QLatin1String("multiply")))
        showLocked(ComboBox1);
    if (locked.contains(QLatin1String("qdel")))
        showLocked(CheckBox1);
    if (locked.contains(QLatin1String("interval")))
        showLocked(CheckBox2);
    if (locked.contains(QLatin1String("intv")))
        showLocked(Edit1);
    for (const auto &[name, boxes] : {std::pair {"tops", &TopBoxes}, std::pair {"lefts", &LeftBoxes}}) {
        if (locked.contains(QLatin1String(name))) {
            for (QCheckBox *box : *boxes)
                showLocked(box);
        }
    }
}

void TForm2::SaveSettings()
{
    Settings.TopMask = maskOf(TopBoxes);
    Settings.LeftMask = maskOf(LeftBoxes);
    Settings.Multiply = ComboBox1->currentIndex() == multiplicationItem;
    Settings.UndoOnWrong = CheckBox1->isChecked();
    Settings.TimeLimited = CheckBox2->isChecked();
    if (Settings.TimeLimited)
        Settings.TimeLimit = secondsInBox();
    game::SaveSettings(Settings, m_context.settingsPaths);
}

void TForm2::ShowMasks()
{
    tickMask(TopBoxes, Settings.TopMask);
    tickMask(LeftBoxes, Settings.LeftMask);
}

void TForm2::tickMask(const NumberBoxes &boxes, qint32 mask)
{
    for (int k = 0; k < NumberCount; ++k) {
        if (mask & (1 << k))
            boxes[k]->setChecked(true);
    }
}

qint32 TForm2::maskOf(const NumberBoxes &boxes)
{
    qint32 mask = 0;
    for (int k = 0; k < NumberCount; ++k) {
        if (boxes[k]->isChecked())
            mask |= 1 << k;
    }
    return mask;
}

int TForm2::collectChosen(const NumberBoxes &boxes, TableGame::ChosenNumbers &chosen, qint32 &mask)
{
    int count = 0;
    for (int k = 0; k < NumberCount; ++k) {
        if (!boxes[k]->isChecked())
            continue;
        ++count;
        chosen[count] = static_cast<quint8>(k + 1);
        mask |= 1 << k;
    }
    chosen[0] = static_cast<quint8>(count);
    return count;
}

int TForm2::secondsInBox() const
{
    bool ok = false;
    const int seconds = Edit1->text().toInt(&ok);
    return ok ? seconds : 0;
}

void TForm2::Button1Click()
{
    m_windows.make();
    TForm1 *table = m_windows.Form1;
    Settings.TopMask = 0;
    Settings.LeftMask = 0;
    table->HelpDir = Settings.AppDir;
    if (collectChosen(TopBoxes, table->Game.TopChosen, Settings.TopMask) < GameSettings::FewestNumbers) {
        m_context.platform.message(this,
            tr("You should choose at least %n numbers for the top", nullptr, GameSettings::FewestNumbers));
        return;
    }
    if (collectChosen(LeftBoxes, table->Game.LeftChosen, Settings.LeftMask) < GameSettings::FewestNumbers) {
        m_context.platform.message(this,
            tr("You should choose at least %n numbers for the left", nullptr, GameSettings::FewestNumbers));
        return;
    }
    table->TimeLimited = false;
    if (CheckBox2->isChecked()) {
        const int seconds = secondsInBox();
        if (seconds < GameSettings::ShortestTimeLimit) {
            m_context.platform.message(this,
                tr("Time limit should be at least %n seconds", nullptr, GameSettings::ShortestTimeLimit));
            return;
        }
        table->TimeLimited = true;
        table->TimeLimit = static_cast<quint8>(seconds);
    }
    table->Game.Operation
        = ComboBox1->currentIndex() == multiplicationItem ? Operation::Multiplication : Operation::Addition;
    table->UndoOnWrong = CheckBox1->isChecked();

    hide();
    m_context.platform.showModal(table);
    if (table->GameOutcome == GameOutcome::ExitGame)
        close();
    else
        show();
}

void TForm2::Button2Click()
{
    close();
}

void TForm2::Help1Click()
{
    openHelp(m_context.platform, this, Settings.AppDir);
}

void TForm2::About1Click()
{
    m_windows.make();
    m_windows.Form3->setParent(this, m_windows.Form3->windowFlags());
    m_context.platform.showModal(m_windows.Form3);
}

void TForm2::Exit1Click()
{
    close();
}

void TForm2::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        if (!m_placed) {
            centreOnDesktop(this);
            m_placed = true;
        }
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

} // namespace tallowin::game
