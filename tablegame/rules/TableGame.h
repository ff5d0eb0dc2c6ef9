// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/Operation.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tallowin {
class Random;
}

namespace tallowin::game {

// The rules of one game on the table, without a window: the shuffle of the header
// numbers, the value of every cell, the values still hidden, the target, the judging
// of a chosen cell and the undo of the last right answer. Grid columns and rows are
// counted as the table shows them: column 0 and row 0 are the headers.
class TableGame
{
public:
    static constexpr int MaxNumbers = 10;
    using Numbers = std::array<quint8, MaxNumbers>;
    // A count n followed by n numbers in ascending order.
    using ChosenNumbers = std::array<quint8, MaxNumbers + 1>;

    enum class Judgement { Ignored, Right, Wrong };

    // The settings of the next game, written by the settings window.
    ChosenNumbers TopChosen {};
    ChosenNumbers LeftChosen {};
    tallowin::Operation Operation = tallowin::Operation::Addition; // addition or multiplication

    // The game in play.
    Numbers TopOrder {};
    Numbers LeftOrder {};
    std::array<Numbers, MaxNumbers> Values {}; // Values[column - 1][row - 1]
    QStringList Pool; // the values still hidden, one entry per hidden cell
    QStringList FoundCols; // uncovered cells, oldest first
    QStringList FoundRows;
    quint8 Target = 0;
    quint8 TargetIndex = 0;

    // Builds a new table from the settings: shuffles the top numbers, then the left
    // numbers, fills Values and Pool column by column and hides every cell.
    void start(Random &random);
    // Draws the next target from Pool; Pool must not be empty.
    void drawTarget(Random &random);
    bool isWon() const { return Pool.isEmpty(); }

    // Judges a chosen cell: a hidden cell holding Target is uncovered and its Pool
    // entry removed; another hidden cell is wrong; anything else is ignored.
    Judgement choose(int column, int row);
    // Covers the most recently uncovered cell again and returns its value to the end
    // of Pool; false when nothing is uncovered.
    bool undoLastRight();

    // Columns and rows of the table in play, headers included.
    int columnCount() const { return m_columns + 1; }
    int rowCount() const { return m_rows + 1; }
    // What a cell shows: the operation in the corner, the header numbers, "?" for a
    // hidden cell and the value of an uncovered one.
    QString cellText(int column, int row) const;
    bool isHidden(int column, int row) const;

private:
    bool isBodyCell(int column, int row) const;

    int m_columns = 0;
    int m_rows = 0;
    QString m_corner;
    std::array<std::array<bool, MaxNumbers>, MaxNumbers> m_hidden {};
};

} // namespace tallowin::game
