// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableWindow.h"

#include "CellLook.h"
#include "InfoWindow.h"
#include "TableGrid.h"
#include "WinDialog.h"
#include "WindowLook.h"
#include "common/core/Platform.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/core/Timer.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/Announce.h"
#include "common/widgets/CaptionFit.h"
#include "common/widgets/DesignColours.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/HelpLauncher.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStaticText>

namespace tallowin::game {

namespace {

const QSize firstClientSize(431, 410);
const QPoint findLabelPos(16, 24);
constexpr int targetLabelTop = 18;
const QPoint gridPos(16, 56);
// Room around the grid: the labels above it and the margins.
constexpr int extraWidth = 50;
constexpr int extraHeight = 140;
// Label1 stands a little left of the window's middle.
constexpr int targetLabelShift = 10;
constexpr int findPixels = 21;
// The least room between "Find" and the value to find.
constexpr int findGap = 4;
constexpr int msecsPerSecond = 1000;

// Laying a text out is most of the work of painting a cell, and a table shows only a few
// dozen different texts, so each is laid out once and kept.
const QStaticText &laidOut(const QString &text)
{
    static QHash<QString, QStaticText> texts;
    auto found = texts.find(text);
    if (found == texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        found = texts.insert(text, laid);
    }
    return *found;
}

} // namespace

TForm1::TForm1(ProgramContext &context, GameWindows &windows, QWidget *parent)
    : QDialog(parent), m_context(context), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm1"));
    installAccessibleRoles();
    frameGameWindow(this);
    G1 = addGameMenu(this, MainMenu1, QStringLiteral("G1"));
    //: Menu item that opens the help
    Help1 = addMenuItem(G1, tr("Help"), QStringLiteral("Help1"), this, &TForm1::Help1Click);
    //: Menu item that shows the program's name, version and maker
    Exit1 = addMenuItem(G1, tr("About"), QStringLiteral("Exit1"), this, &TForm1::Exit1Click);
    //: Menu item that leaves the table and goes back to the settings
    Exit2 = addMenuItem(G1, tr("Exit"), QStringLiteral("Exit2"), this, &TForm1::Exit2Click);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));

    //: Above the number the player must find in the table
    Label2 = new QLabel(tr("Find"), ClientArea);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(timesFont(findPixels, true));
    setTextColour(Label2, colours::navy);
    Label2->move(findLabelPos);
    Label2->adjustSize();

    Label1 = new QLabel(ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(timesFont(27, true));
    setTextColour(Label1, colours::navy);
    Label1->move(0, targetLabelTop);

    StringGrid1 = new TableGrid(ClientArea);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setFont(timesFont(19));
    StringGrid1->move(gridPos);
    StringGrid1->setFixedSize(StringGrid1->sizeHint());
    StringGrid1->setDefaultDrawing(false);
    //: Spoken name of the grid of hidden numbers
    StringGrid1->setAccessibleName(tr("Table"));
    //: Home, End, Page Up and Page Down are keys on the keyboard
    StringGrid1->setAccessibleDescription(tr("Move to a hidden cell that holds the number to find: the arrow "
                                             "keys, Home, End, Page Up and Page Down choose each hidden cell "
                                             "they move onto"));
    connect(StringGrid1, &TableGrid::cellChosen, this, &TForm1::StringGrid1SelectCell);
    connect(StringGrid1, &TableGrid::drawCell, this, &TForm1::StringGrid1DrawCell);

    Timer1 = m_context.platform.createTimer(this);
    connect(Timer1, &Timer::timeout, this, &TForm1::Timer1Timer);

    placeClientArea(this, MainMenu1, ClientArea, firstClientSize);
    FormCreate();
}

void TForm1::FormCreate()
{
    m_context.random.seedFromClock(m_context.platform.msecsSinceEpoch());
    Timer1->setEnabled(false);
    Game.TargetIndex = 0;
}

void TForm1::FormShow()
{
    // A new table from the settings window starts without the keyboard's frame.
    StringGrid1->hidePositionMark();
    StartGame();
    if (!m_placed) {
        // Only now is the window its size for the first game.
        centreOnDesktop(this);
        m_placed = true;
    }
    StringGrid1->setFocus();
}

void TForm1::setOuterSize(const QSize &size)
{
    const int barHeight = MainMenu1->sizeHint().height();
    placeClientArea(this, MainMenu1, ClientArea, QSize(size.width(), size.height() - barHeight));
}

void TForm1::StartGame()
{
    const int columns = Game.TopChosen[0];
    const int rows = Game.LeftChosen[0];
    StringGrid1->setColumnCount(columns + 1);
    StringGrid1->setRowCount(rows + 1);
    StringGrid1->setFixedSize(StringGrid1->sizeHint());
    setOuterSize(StringGrid1->size() + QSize(extraWidth, extraHeight));
    Label1->move(width() / 2 - targetLabelShift, targetLabelTop);
    fitFindLabel();

    Game.start(m_context.random);
    refreshCells();
    m_gameStartedAt = m_context.platform.msecsSinceEpoch();
    m_gameInPlay = true;

    if (TimeLimited)
        restartCountdown();
    else
        Timer1->setEnabled(false);
    NextTarget();
}

void TForm1::fitFindLabel()
{
    // Over a narrow table a translated "Find" can be wider than the room left of the
    // value; it then takes a smaller font rather than run into the value.
    Label2->setFont(timesFont(findPixels, true));
    shrinkFontToFit(Label2, Label2->text(), Label1->x() - Label2->x() - findGap);
    Label2->adjustSize();
}

void TForm1::restartCountdown()
{
    Timer1->setEnabled(false);
    Timer1->setInterval(TimeLimit * msecsPerSecond);
    Timer1->setEnabled(true);
}

void TForm1::NextTarget()
{
    // What the last choice or the countdown brought, spoken with the next target.
    const QString verdict = std::exchange(m_verdict, QString());
    if (Game.isWon()) {
        recordGameEnd(true);
        announceWhenFocused(StringGrid1, verdict);
        GameOutcome = game::GameOutcome::NoChoice;
        m_context.platform.showModal(m_windows.Form4);
        switch (GameOutcome) {
        case game::GameOutcome::NewSettings:
        case game::GameOutcome::ExitGame:
            close();
            break;
        case game::GameOutcome::SameSettings:
            StartGame();
            break;
        case game::GameOutcome::NoChoice:
            break; // the finished table stays until the player leaves it
        }
        return;
    }
    if (TimeLimited)
        restartCountdown();
    Game.drawTarget(m_context.random);
    Label1->setText(Game.Pool.at(Game.TargetIndex));
    //: Spoken name of the number to find; %1 is the number
    const QString find = tr("Find: %1").arg(Label1->text());
    Label1->setAccessibleName(find);
    Label1->adjustSize();
    m_targetShownAt = m_context.platform.msecsSinceEpoch();
    announceWhenFocused(StringGrid1, verdict.isEmpty() ? find : QStringLiteral("%1. %2").arg(verdict, find));
}

void TForm1::StringGrid1SelectCell(int column, int row)
{
    if (!Game.isHidden(column, row))
        return; // an uncovered cell: the target and its countdown go on
    Timer1->setEnabled(false);
    const int target = Game.Target;
    const TableGame::Judgement judgement = Game.choose(column, row);
    recordChoice(
        column, row, judgement == TableGame::Judgement::Right ? AnswerOutcome::Right : AnswerOutcome::Wrong);
    if (judgement == TableGame::Judgement::Right) {
        //: Spoken after a right choice; %1 is the number the cell now shows
        m_verdict = tr("Right: %1").arg(target);
    } else {
        //: Spoken after a wrong choice, besides the beep
        m_verdict = tr("Wrong");
        m_context.platform.beep();
        if (UndoOnWrong)
            UndoLastRight();
    }
    refreshCells();
    NextTarget();
}

void TForm1::StringGrid1DrawCell(QPainter *painter, int column, int row, const QRect &rect)
{
    const QString text = StringGrid1->cellText(column, row);
    const CellLook look = CellLook::of(column, row, text, StringGrid1->palette().color(QPalette::Button));
    painter->fillRect(rect, look.background);
    painter->setPen(look.text);
    const QPoint textTopLeft = rect.topLeft() + look.textOffset;
    painter->drawStaticText(textTopLeft, laidOut(text));
}

void TForm1::UndoLastRight()
{
    if (Game.undoLastRight())
        refreshCells();
}

void TForm1::Timer1Timer()
{
    Timer1->setEnabled(false);
    recordChoice(0, 0, AnswerOutcome::TimedOut);
    //: Spoken when the seconds for a target have run out, besides the beep
    m_verdict = tr("Time is up");
    m_context.platform.beep();
    if (UndoOnWrong)
        UndoLastRight();
    NextTarget();
}

void TForm1::Help1Click()
{
    openHelp(m_context.platform, this, HelpDir);
}

void TForm1::Exit1Click()
{
    // The About window belongs to whichever window it was opened from.
    m_windows.Form3->setParent(this, m_windows.Form3->windowFlags());
    m_context.platform.showModal(m_windows.Form3);
}

void TForm1::Exit2Click()
{
    close();
}

void TForm1::refreshCells()
{
    for (int row = 0; row < Game.rowCount(); ++row) {
        for (int column = 0; column < Game.columnCount(); ++column)
            StringGrid1->setCellText(column, row, Game.cellText(column, row));
    }
}

void TForm1::showEvent(QShowEvent *event)
{
    // A window coming back from the taskbar is not a new game.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    Timer1->setEnabled(false);
    QDialog::closeEvent(event);
}

void TForm1::done(int result)
{
    // However the window closes, its countdown must not outlive it.
    Timer1->setEnabled(false);
    recordGameEnd(false);
    QDialog::done(result);
}

void TForm1::recordChoice(int column, int row, AnswerOutcome outcome)
{
    if (!m_context.record)
        return;
    TableChoice choice;
    choice.msecsSinceEpoch = m_context.platform.msecsSinceEpoch();
    choice.gameStartedMsecs = m_gameStartedAt;
    choice.operation = Game.Operation;
    choice.target = Game.Target;
    if (column > 0 && row > 0) {
        choice.top = Game.TopOrder[column - 1];
        choice.left = Game.LeftOrder[row - 1];
    }
    choice.outcome = outcome;
    choice.seconds = double(choice.msecsSinceEpoch - m_targetShownAt) / 1000.0;
    m_context.record->addTableChoice(choice);
}

void TForm1::recordGameEnd(bool won)
{
    // Each game ends once: at its win, or when its table is left before the win.
    if (!m_gameInPlay)
        return;
    m_gameInPlay = false;
    if (!m_context.record)
        return;
    TableGameEnd end;
    end.msecsSinceEpoch = m_context.platform.msecsSinceEpoch();
    end.startedMsecs = m_gameStartedAt;
    end.operation = Game.Operation;
    for (int i = 1; i <= Game.TopChosen[0]; ++i)
        end.tops << Game.TopChosen[i];
    for (int i = 1; i <= Game.LeftChosen[0]; ++i)
        end.lefts << Game.LeftChosen[i];
    end.won = won;
    m_context.record->addTableGameEnd(end);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // The table is left only through the menu or the close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // A dialog offers "What's This?" on a right click, which has nothing to say here.
    event->accept();
}

} // namespace tallowin::game
