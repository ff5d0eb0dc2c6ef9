// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/Operation.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QString>

#include <optional>

namespace tallowin::drill {

// One question as the question area is to show it. Labels are named as in the
// question area; what a question leaves out stays as it was.
struct Question
{
    Operation kind = Operation::Addition;
    // Every number of the written-out sum, plain, in the order the hidden one is chosen
    // from: addition and subtraction A, B, result; multiplication A, B, first and second
    // partial product, product; division divisor, quotient, dividend, first partial
    // product, first difference, second partial product, remainder.
    QList<int> numbers;
    int hidden = 0; // index into numbers of the number with the hidden digits
    // Visibility of the inner layers; empty where the question leaves a layer as it was.
    std::optional<bool> panel3Visible;
    std::optional<bool> panel4Visible;
    std::optional<bool> panel5Visible;
    // Text of every number label of the question's layer, hidden digits already "?".
    QMap<QString, QString> texts;
    // Labels whose place or width follows from the numbers.
    QMap<QString, QRect> geometry;
    QString markLabel;
    QString markText;
    int markLeft = 0;
    int markTop = 0;
};

} // namespace tallowin::drill
