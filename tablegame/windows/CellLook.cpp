// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CellLook.h"

namespace tallowin::game {

namespace {

// Texts of one to three characters stand about the middle of a 30-pixel cell.
constexpr int textCentre = 15;
constexpr int halfCharacterWidth = 5;
constexpr int textTop = 5;

bool isEven(int n)
{
    return n % 2 == 0;
}

} // namespace

const QColor CellLook::moneyGreen(192, 220, 192);
const QColor CellLook::paleYellow(255, 255, 221);
const QColor CellLook::headerText(255, 0, 0);
const QColor CellLook::cornerText(128, 128, 0);
const QColor CellLook::hiddenText(0, 0, 255);
const QColor CellLook::foundText(0, 0, 0);

CellLook CellLook::of(int column, int row, const QString &text, const QColor &buttonFace)
{
    const bool header = column == 0 || row == 0;
    CellLook look;
    look.background = header ? buttonFace : QColor(Qt::white);
    // The stripes follow the grid's places, not the shuffled numbers; a cell in an
    // even column and an even row is yellow.
    if (row > 0 && column > 0 && isEven(column))
        look.background = moneyGreen;
    if (column > 0 && row > 0 && isEven(row))
        look.background = paleYellow;

    if (column == 0 && row == 0)
        look.text = cornerText;
    else if (header)
        look.text = headerText;
    else
        look.text = text == QLatin1String("?") ? hiddenText : foundText;

    look.textOffset = QPoint(textCentre - halfCharacterWidth * static_cast<int>(text.size()), textTop);
    return look;
}

} // namespace tallowin::game
