// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameWindows.h"
#include "TableGame.h"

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

    // The rules and the state of the game; the fields below are its fields under the
    // names the settings window writes and reads.
    TableGame Game;
    TableGame::Numbers &TopOrder = Game.TopOrder;
    TableGame::Numbers &LeftOrder = Game.LeftOrder;
    std::array<TableGame::Numbers, TableGame::MaxNumbers> &Values = Game.Values;
    QStringList &Pool = Game.Pool;
    QStringList &FoundCols = Game.FoundCols;
    QStringList &FoundRows = Game.FoundRows;
    quint8 &Target = Game.Target;
    quint8 &TargetIndex = Game.TargetIndex;
    QString HelpDir;
    quint8 &Operation = Game.Operation;
    bool &UndoOnWrong = Game.UndoOnWrong;
    bool &TimeLimited = Game.TimeLimited;
    quint8 &TimeLimit = Game.TimeLimit;
    TableGame::ChosenNumbers &TopChosen = Game.TopChosen;
    TableGame::ChosenNumbers &LeftChosen = Game.LeftChosen;
    // 0 new settings, 1 same settings, 2 exit game, 3 the win dialog closed without a choice.
    quint8 GameOutcome = 0;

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
    void restartCountdown();

    ProgramContext &m_context;
    GameWindows &m_windows;
    bool m_placed = false;
};

} // namespace tallowin::game
