// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// One label of the question area as the window starts with it.
struct LabelDesign
{
    QString name;
    int layer = 0; // index into QuestionLayout::layerNames()
    QRect geometry;
    Qt::Alignment alignment;
    LabelRole role = LabelRole::Number;
    QString text;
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
    // Every label, layer by layer, in stacking order.
    static const QList<LabelDesign> &labels();
    // The design of the label with this name; it must exist.
    static const LabelDesign &label(const QString &name);
};

} // namespace tallowin::drill
