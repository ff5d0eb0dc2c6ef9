// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/Operation.h"

#include <QList>
#include <QRect>
#include <QString>

namespace tallowin::drill {

// What a label of the question area is for; it decides the label's kind and look.
enum class LabelRole {
    Number, // a number of the sum, digits and "?" in 11-pixel cells
    Sign, // the operator sign, centred
    Line, // a black stroke without text
    Mark, // the red "?" or "??" laid over the hidden digits
};

// A number of the written-out sum: where it comes among the sum's numbers and what it
// stands for. The drill lays its numbers out and speaks them by it, and the progress
// program names the number that was hidden by it.
struct SumNumber
{
    int index = -1; // into Question::numbers, the order the record keeps them in
    int readingPlace = -1; // where it comes when the sum is read aloud, from 0
    const char *name = nullptr; // what it stands for, untranslated: "sum", "divisor"
};

// One label of the question area as the window starts with it.
struct LabelDesign
{
    QString name;
    int layer = 0; // index into QuestionLayout::layerNames()
    QRect geometry;
    Qt::Alignment alignment;
    LabelRole role = LabelRole::Number;
    QString text;
    SumNumber number; // for a label of LabelRole::Number
};

// The question area's fixed layout: the four layers, every label's design place, and
// the widths that the numbers' layout counts with.
class QuestionLayout
{
public:
    // Every digit, and every "?" standing for one, takes this many pixels.
    static constexpr int DigitCell = 11;
    // An appended space takes this many pixels.
    static constexpr int SpaceCell = 5;
    // Character height of the numbers, operator signs and marks.
    static constexpr int NumberFontPixels = 21;
    static constexpr int PanelWidth = 169;
    static constexpr int PanelHeight = 209;

    // "Panel1", "Panel3", "Panel4", "Panel5": addition, subtraction, multiplication,
    // division; each later layer lies inside the one before.
    static const QStringList &layerNames();
    // The layer that shows the sums of this operation, as an index into layerNames().
    static int layerOf(Operation operation);
    // Every label, layer by layer, in stacking order.
    static const QList<LabelDesign> &labels();
    // The design of the label with this name; it must exist.
    static const LabelDesign &label(const QString &name);

    // The number labels of a sum of this operation, in the order of Question::numbers.
    static QStringList numberLabels(Operation operation);
    // The same labels in the order a reader goes through the sum.
    static QStringList readingOrder(Operation operation);
    // What the number in the label of this name stands for, translated ("sum",
    // "divisor"); empty for a label that shows no number.
    static QString numberName(const QString &labelName);
    // What the number at this index of a sum of this operation stands for, translated;
    // empty where the sum has no such number.
    static QString numberName(Operation operation, int index);
};

} // namespace tallowin::drill
