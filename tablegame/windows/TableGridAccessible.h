// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPoint>

namespace tallowin::game {

class TableGrid;

// What a screen reader sees of the table: a table of every cell, headers included,
// whose body cells read as their two header numbers and what they show ("3 times 7:
// hidden", "3 times 7: 21"); the grid's current cell is its focused child.
class TableGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TableGridAccessible(TableGrid *grid);
    ~TableGridAccessible() override;

    // Makes every TableGrid answer with this interface; safe to call more than once.
    static void install();

    // The operation in words: "times" for x, "plus" for +.
    static QString operationName(const QString &sign);
    // The words for one cell: a header's number, the corner's operation, or a body
    // cell's row number, operation, column number and its value or "hidden".
    static QString cellName(const TableGrid *grid, int column, int row);

    TableGrid *grid() const;

    // QAccessibleInterface
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The player chooses cells one at a time; whole rows and columns cannot be chosen.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells are known by their place, which stays meaningful whatever the table's size.
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    // One interface per place, made on first asking and kept until the grid goes.
    mutable QHash<QPoint, QAccessible::Id> m_cells;
};

} // namespace tallowin::game
