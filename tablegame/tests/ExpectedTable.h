// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExpectedDraws.h"

#include <QList>
#include <QStringList>

namespace tallowin::game {

// A table as the rules should build it from a seed: header orders, values by
// [column][row] from 0, and the hidden values column by column.
struct ExpectedTable
{
    QList<int> top;
    QList<int> left;
    QList<QList<int>> values;
    QStringList pool;
};

// Draws the chosen numbers one by one without putting any back, as the rules shuffle.
inline QList<int> expectedOrder(ExpectedDraws &draws, QList<int> numbers)
{
    QList<int> order;
    for (auto i = numbers.size(); i >= 1; --i)
        order << numbers.takeAt(draws.below(static_cast<quint32>(i)));
    return order;
}

inline ExpectedTable expectedTable(
    ExpectedDraws &draws, const QList<int> &tops, const QList<int> &lefts, bool multiply)
{
    ExpectedTable table;
    table.top = expectedOrder(draws, tops);
    table.left = expectedOrder(draws, lefts);
    for (const int top : table.top) {
        QList<int> column;
        for (const int left : table.left) {
            column << (multiply ? top * left : top + left);
            table.pool << QString::number(column.last());
        }
        table.values << column;
    }
    return table;
}

} // namespace tallowin::game
