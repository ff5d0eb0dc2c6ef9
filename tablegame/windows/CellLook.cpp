// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CellLook.h"

#include "common/widgets/DesignColours.h"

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

CellLook CellLook::of(int column, int row, const QString &text, const QColor &buttonFace)
{
    const bool header = column == 0 || row == 0;
    CellLook look;
    look.background = header ? buttonFace : QColor(Qt::white);
    // The stripes follow the grid's places, not the shuffled numbers; a cell in an
    // even column and an even row is yellow.
    if (row > 0 && column > 0 && isEven(column))
        look.background = colours::moneyGreen;
    if (column > 0 && row > 0 && isEven(row))
        look.background = colours::paleYellow;

    if (column == 0 && row == 0)
        look.text = colours::olive;
    else if (header)
        look.text = colours::red;
    else
        look.text = text == QLatin1String("?") ? colours::blue : QColor(Qt::black);

    look.textOffset = QPoint(textCentre - halfCharacterWidth * static_cast<int>(text.size()), textTop);
    return look;
}

} // namespace tallowin::game
