// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameWindows.h"
#include "common/core/PracticeRecord.h"
#include "tablegame/rules/GameOutcome.h"
#include "tablegame/rules/TableGame.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPainter;

namespace tallowin {
struct ProgramContext;
class Timer;
} // namespace tallowin

namespace tallowin::game {

class TableGrid;

// The table window: one game on the table, from the first target to the win.
class TForm1 : public QDialog
{
    Q_OBJECT
public:
    TForm1(ProgramContext &context, GameWindows &windows, QWidget *parent = nullptr);

    // The rules and the state of the game, with the numbers and the operation that the
    // settings window chose.
    TableGame Game;
    // The values still hidden, one entry per hidden cell, in the order the next target is
    // drawn from: what a test reads of the rules, without reaching into them.
    const QStringList &pool() const { return Game.Pool; }
    // The rest of the settings window's choice, which this window carries out.
    QString HelpDir;
    bool UndoOnWrong = false;
    bool TimeLimited = false;
    quint8 TimeLimit = 0; // seconds for each target; used only while TimeLimited
    // Left by the win dialog; the settings window reads it once this window has closed.
    game::GameOutcome GameOutcome = game::GameOutcome::NewSettings;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *G1 = nullptr;
    QAction *Help1 = nullptr;
    QAction *Exit1 = nullptr; // "About"
    QAction *Exit2 = nullptr; // "Exit"
    QWidget *ClientArea = nullptr;
    QLabel *Label1 = nullptr; // the value to find
    QLabel *Label2 = nullptr;
    TableGrid *StringGrid1 = nullptr;
    Timer *Timer1 = nullptr;

    void FormCreate();
    void FormShow();
    // Builds a new table from the settings and names its first target.
    void StartGame();
    // Names the next target, or runs the win dialog when every cell is found.
    void NextTarget();
    // Covers the most recently uncovered cell again.
    void UndoLastRight();

public Q_SLOTS:
    void StringGrid1SelectCell(int column, int row);
    // Paints one cell: striped body, red headers, olive corner, blue "?", black numbers.
    void StringGrid1DrawCell(QPainter *painter, int column, int row, const QRect &rect);
    void Timer1Timer();
    void Help1Click();
    void Exit1Click();
    void Exit2Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void refreshCells();
    void setOuterSize(const QSize &size);
    void fitFindLabel();
    void restartCountdown();
    void recordChoice(int column, int row, AnswerOutcome outcome);
    void recordGameEnd(bool won);

    ProgramContext &m_context;
    GameWindows &m_windows;
    bool m_placed = false;
    // When the game in play and its target began, for the record of practice.
    qint64 m_gameStartedAt = 0;
    qint64 m_targetShownAt = 0;
    bool m_gameInPlay = false;
    // Said of the last choice or time-out, until spoken with the next target.
    QString m_verdict;
};

} // namespace tallowin::game
