// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableGridAccessible.h"

#include "TableCellAccessible.h"
#include "TableGrid.h"

#include <QCoreApplication>

namespace tallowin::game {

namespace {

// Answers a screen reader's questions about a TableGrid by reading the grid at the time of asking,
// so sizes and texts follow the game. Lookups by index, screen point, focus or selection all end
// in cellAt(), which makes a cell's interface on first asking and keeps its id in m_cells. Qt
// reaches makeInterface() only once install() has run.
const QString hiddenText = QStringLiteral("?");

// Qt offers the object's class name and then those of its bases; nullptr leaves the object to the
// other factories.
QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(TableGrid::staticMetaObject.className()))
        return new TableGridAccessible(static_cast<TableGrid *>(object));
    return nullptr;
}

} // namespace

TableGridAccessible::TableGridAccessible(TableGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) { }

TableGridAccessible::~TableGridAccessible()
{
    // Qt's registry owns the cell interfaces and m_cells holds only their ids, so they must be
    // deleted here or they would outlive the grid.
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

void TableGridAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QString TableGridAccessible::operationName(const QString &sign)
{
    //: The sign x of a multiplication table read aloud, as in "3 times 4: 12"
    if (sign == QLatin1String("x"))
        return QCoreApplication::translate("TableGrid", "times");
    //: The sign + of an addition table read aloud, as in "3 plus 4: 7"
    if (sign == QLatin1String("+"))
        return QCoreApplication::translate("TableGrid", "plus");
    return sign;
}

QString TableGridAccessible::cellName(const TableGrid *grid, int column, int row)
{
    // The corner lies in both headers, so it is tested first; the next test would return its bare
    // sign.
    if (column == 0 && row == 0)
        return operationName(grid->cellText(0, 0));
    if (column == 0 || row == 0)
        return grid->cellText(column, row);
    const QString shown = grid->cellText(column, row);
    //: A cell's spoken name, as "3 times 4: 12": %1 and %3 are the numbers heading its row
    //: and column, %2 the operation in words, %4 what the cell shows
    return QCoreApplication::translate("TableGrid", "%1 %2 %3: %4")
        .arg(grid->cellText(0, row), operationName(grid->cellText(0, 0)), grid->cellText(column, 0),
            //: Spoken for a cell whose number is still hidden
            shown == hiddenText ? QCoreApplication::translate("TableGrid", "hidden") : shown);
}

TableGrid *TableGridAccessible::grid() const
{
    return static_cast<TableGrid *>(widget());
}

QAccessibleInterface *TableGridAccessible::cellAt(int row, int column) const
{
    // After the table shrinks, m_cells still holds places outside it; this check keeps them from
    // being handed out.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    const QPoint place(column, row);
    // value() gives 0 for a place not yet asked for, and 0 is no registered id.
    if (const QAccessible::Id id = m_cells.value(place))
        return QAccessible::accessibleInterface(id);
    auto *cell = new TableCellAccessible(grid(), column, row);
    m_cells.insert(place, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface *TableGridAccessible::child(int index) const
{
    // With no columns childCount() is 0, so this also prevents a division by zero below. Children
    // count row by row: with 5 columns, index 7 is row 1, column 2.
    if (index < 0 || index >= childCount())
        return nullptr;
    return cellAt(index / columnCount(), index % columnCount());
}

int TableGridAccessible::childCount() const
{
    return rowCount() * columnCount();
}

int TableGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->parent() != this)
        return -1;
    auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
    // An interface kept from a larger table has no index in the present one.
    if (!cell || cell->rowIndex() >= rowCount() || cell->columnIndex() >= columnCount())
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface *TableGridAccessible::childAt(int x, int y) const
{
    const QPoint cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
    // Outside every cell the grid answers (-1, -1), so testing x is enough.
    return cell.x() < 0 ? nullptr : cellAt(cell.y(), cell.x());
}

QAccessibleInterface *TableGridAccessible::focusChild() const
{
    if (!grid()->hasFocus())
        return nullptr;
    const QPoint current = grid()->currentCell();
    return cellAt(current.y(), current.x());
}

void *TableGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast comes before the conversion to void *, because the table base has its own address
    // within the object.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TableGridAccessible::selectedCellCount() const
{
    // The current cell counts as the selection, matching selectedCells().
    return 1;
}

QList<QAccessibleInterface *> TableGridAccessible::selectedCells() const
{
    const QPoint current = grid()->currentCell();
    return {cellAt(current.y(), current.x())};
}

QString TableGridAccessible::columnDescription(int column) const
{
    return grid()->cellText(column, 0);
}

QString TableGridAccessible::rowDescription(int row) const
{
    return grid()->cellText(0, row);
}

int TableGridAccessible::columnCount() const
{
    return grid()->columnCount();
}

int TableGridAccessible::rowCount() const
{
    return grid()->rowCount();
}

} // namespace tallowin::game
