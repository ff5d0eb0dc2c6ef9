// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableCellAccessible.h"

#include "TableGrid.h"
#include "TableGridAccessible.h"
#include "common/widgets/Announce.h"

#include <QWidget>

namespace tallowin::game {

// Answers a screen reader's questions about one grid cell by reading the grid afresh on each call;
// the object keeps just a column, a row and a guarded pointer. Text, rectangle, state and
// selection depend on isValid(), because the grid may have shrunk or been destroyed since the cell
// was made. Header lookups go through the grid's own accessible interface.
TableCellAccessible::TableCellAccessible(TableGrid *grid, int column, int row)
    : m_grid(grid), m_column(column), m_row(row)
{
}

bool TableCellAccessible::isValid() const
{
    // The QPointer turns null when the grid is destroyed. With five columns, column 4 is the last
    // valid one; a cell at column 5 becomes valid once the grid grows.
    return m_grid && m_column < m_grid->columnCount() && m_row < m_grid->rowCount();
}

QWindow *TableCellAccessible::window() const
{
    return m_grid ? m_grid->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TableCellAccessible::parent() const
{
    return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
}

QString TableCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return TableGridAccessible::cellName(m_grid, m_column, m_row);
    case QAccessible::Value:
        return m_grid->cellText(m_column, m_row);
    case QAccessible::Description:
        // What the game has to say while the player is on this cell; see announce().
        return isSelected() && m_grid->hasFocus() ? announcementFor(m_grid) : QString();
    default:
        return {};
    }
}

QRect TableCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect cell = m_grid->cellRect(m_column, m_row);
    // cellRect() counts from the grid's corner, while accessibility clients expect screen
    // coordinates.
    return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role TableCellAccessible::role() const
{
    // The corner cell, column 0 and row 0, fails both tests and stays a plain cell.
    if (m_row == 0 && m_column > 0)
        return QAccessible::ColumnHeader;
    if (m_column == 0 && m_row > 0)
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QAccessible::State TableCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.readOnly = true;
    if (!m_grid->isVisible())
        state.invisible = true;
    // The grid keeps its current cell at column and row 1 or above, so header cells are never
    // offered as selectable.
    if (isBody()) {
        state.focusable = true;
        state.selectable = true;
        if (isSelected()) {
            state.selected = true;
            state.focused = m_grid->hasFocus();
        }
    }
    return state;
}

void *TableCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the table cell interface is the second base, so its address can differ
    // from this.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool TableCellAccessible::isSelected() const
{
    return isValid() && m_grid->currentCell() == QPoint(m_column, m_row);
}

QList<QAccessibleInterface *> TableCellAccessible::columnHeaderCells() const
{
    QAccessibleInterface *grid = parent();
    if (!isBody() || !grid || !grid->tableInterface())
        return {};
    // cellAt() takes the row first, unlike this class's constructor: the cell at column 3, row 2
    // asks for cellAt(0, 3).
    return {grid->tableInterface()->cellAt(0, m_column)};
}

QList<QAccessibleInterface *> TableCellAccessible::rowHeaderCells() const
{
    QAccessibleInterface *grid = parent();
    if (!isBody() || !grid || !grid->tableInterface())
        return {};
    return {grid->tableInterface()->cellAt(m_row, 0)};
}

} // namespace tallowin::game
