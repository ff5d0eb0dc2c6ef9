// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableGame.h"

#include "common/core/Random.h"

#include <QList>

namespace tallowin::game {

namespace {

// Builds a table of sums or products and judges the cells chosen in it. start lays out headers,
// values and the pool, drawTarget picks one pool entry, and choose compares a cell with it. The
// pool keeps one text per hidden cell, equal values included, so it runs empty exactly when the
// last cell is uncovered. A right answer takes the target's entry out, so a new target has to be
// drawn before the next choose.
const QString hiddenText = QStringLiteral("?");

// Draws the chosen numbers one by one without putting any back.
void shuffle(const TableGame::ChosenNumbers &chosen, TableGame::Numbers &order, Random &random)
{
    const int count = chosen[0];
    QList<quint8> left(chosen.begin() + 1, chosen.begin() + 1 + count);
    // Each number drawn leaves the list, so the range shrinks with it: from 3, 5, 7 a first k of 1
    // puts 5 in front, and the next draw is between 3 and 7.
    for (int i = count; i >= 1; --i) {
        const int k = random.below(static_cast<quint32>(i));
        order[count - i] = left.takeAt(k);
    }
}

} // namespace

void TableGame::start(Random &random)
{
    m_columns = TopChosen[0];
    m_rows = LeftChosen[0];
    const bool multiply = Operation == tallowin::Operation::Multiplication;
    m_corner = multiply ? QStringLiteral("x") : QStringLiteral("+");
    shuffle(TopChosen, TopOrder, random);
    shuffle(LeftChosen, LeftOrder, random);
    Pool.clear();
    for (int d = 0; d < m_columns; ++d) {
        for (int e = 0; e < m_rows; ++e) {
            // With numbers up to 10 the largest value is 10 * 10 = 100, which fits the quint8 of
            // Values and Target.
            const int value = multiply ? TopOrder[d] * LeftOrder[e] : TopOrder[d] + LeftOrder[e];
            Values[d][e] = static_cast<quint8>(value);
            Pool << QString::number(value);
        }
    }
    FoundCols.clear();
    FoundRows.clear();
    for (auto &column : m_hidden)
        column.fill(true);
}

void TableGame::drawTarget(Random &random)
{
    const int k = random.below(static_cast<quint32>(Pool.size()));
    Target = static_cast<quint8>(Pool.at(k).toInt());
    TargetIndex = static_cast<quint8>(k);
}

TableGame::Judgement TableGame::choose(int column, int row)
{
    if (!isHidden(column, row))
        return Judgement::Ignored;
    if (Values[column - 1][row - 1] != Target)
        return Judgement::Wrong;
    FoundCols << QString::number(column);
    FoundRows << QString::number(row);
    m_hidden[column - 1][row - 1] = false;
    // The entry goes by the target's index, not the cell's: 2 x 6 and 3 x 4 both put "12" in the
    // pool, and either text may go.
    Pool.removeAt(TargetIndex);
    return Judgement::Right;
}

bool TableGame::undoLastRight()
{
    if (FoundCols.isEmpty())
        return false;
    const int column = FoundCols.takeLast().toInt();
    const int row = FoundRows.takeLast().toInt();
    // Appending leaves the earlier entries where they are, so a TargetIndex drawn before the undo
    // still points at its own entry.
    Pool << QString::number(Values[column - 1][row - 1]);
    m_hidden[column - 1][row - 1] = true;
    return true;
}

bool TableGame::isBodyCell(int column, int row) const
{
    return column >= 1 && column <= m_columns && row >= 1 && row <= m_rows;
}

bool TableGame::isHidden(int column, int row) const
{
    // The range check comes first, as it keeps column - 1 and row - 1 inside the array.
    return isBodyCell(column, row) && m_hidden[column - 1][row - 1];
}

QString TableGame::cellText(int column, int row) const
{
    if (column == 0 && row == 0)
        return m_corner;
    if (row == 0 && column >= 1 && column <= m_columns)
        return QString::number(TopOrder[column - 1]);
    if (column == 0 && row >= 1 && row <= m_rows)
        return QString::number(LeftOrder[row - 1]);
    if (!isBodyCell(column, row))
        return {};
    return m_hidden[column - 1][row - 1] ? hiddenText : QString::number(Values[column - 1][row - 1]);
}

} // namespace tallowin::game
