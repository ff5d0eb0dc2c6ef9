// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

namespace tallowin::game {

// How one cell of the table is painted: its background, its text colour and where its
// text starts within the cell. It depends only on the cell's place and text, never on
// the grid's current cell.
struct CellLook
{
    QColor background;
    QColor text;
    // The top-left corner of the text, from the cell's top-left corner.
    QPoint textOffset;

    // The look of the cell in grid column column and grid row row (0 for the headers)
    // showing text; headers stand on buttonFace.
    static CellLook of(int column, int row, const QString &text, const QColor &buttonFace);
};

} // namespace tallowin::game
