// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExpectedTable.h"
#include "TestPlatform.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "tablegame/windows/GameProgram.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>

namespace tallowin::game {

class TForm1;
class TForm2;

// A game described by its settings rather than by clicks on the settings window.
struct TableSetup
{
    QList<int> tops;
    QList<int> lefts;
    bool multiply = true;
    bool undo = false;
    int seconds = 0; // 0: no time limit
};

// The whole program on a test desktop with a private settings folder.
class GameFixture
{
public:
    // The clock reading seeds the program's generator when the table window is made;
    // the settings files, when given, are there before the program starts.
    explicit GameFixture(
        qint64 clock = 0, const QByteArray &userFile = {}, const QByteArray &machineFile = {});

    TForm1 *table() const;
    TForm2 *settings() const;

    // Writes the game settings into the table window as the settings window would.
    void configure(const TableSetup &setup);
    // Shows the table window modally as the settings window does, with player acting
    // in it and then, when the game is won, onWin acting in the win dialog.
    void playTable(
        const std::function<void(TForm1 *)> &player, const std::function<void(QDialog *)> &onWin = {});

    TestPlatform platform;
    TempSettings temp;
    Random random;
    ProgramContext context;
    std::unique_ptr<GameProgram> program;
};

// Clicks a cell of the table as the player would.
void clickCell(TForm1 *table, int column, int row);
// A hidden cell that holds the target, or (-1, -1).
QPoint hiddenCellWithTarget(TForm1 *table);
// A hidden cell that does not hold the target, or (-1, -1).
QPoint hiddenCellWithoutTarget(TForm1 *table);
// Answers every target right until the game is won, and no further.
void playToWin(TForm1 *table);

// The frame that shows a keyboard player the current cell: purple, which nothing else in
// the table is painted with, two pixels wide inside the cell.
inline const QColor positionMarkColour(128, 0, 128);
constexpr int positionMarkWidth = 2;
// Whether the two-pixel ring inside cell (a rectangle of image) is the frame's colour
// all round.
bool framed(const QImage &image, const QRect &cell);
// How many pixels of image have the frame's colour.
int markPixels(const QImage &image);

} // namespace tallowin::game
