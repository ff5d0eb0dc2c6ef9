// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QColor>
#include <QPoint>
#include <QStringList>
#include <QWidget>

namespace tallowin::game {

// A grid of text cells of a fixed size with one header row and one header column,
// every cell on show (no scrolling), and a current cell that the player moves with
// the mouse and the navigation keys. The player's moves onto a body cell are raised
// as choices; moves the program causes are not.
class TableGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellSize = 30;
    static constexpr int LineWidth = 1;
    static constexpr int BorderWidth = 2;
    static constexpr int Pitch = CellSize + LineWidth;
    // The frame that shows a keyboard player the current cell, drawn inside the cell in
    // a colour the table uses nowhere else.
    static constexpr int PositionMarkWidth = 2;
    static const QColor PositionMarkColor;

    explicit TableGrid(QWidget *parent = nullptr);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    // Changing the size keeps the texts of the cells that remain and brings the
    // current cell inside without raising a choice.
    void setColumnCount(int columns);
    void setRowCount(int rows);

    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString &text);

    QPoint currentCell() const { return m_current; }
    // Whether the current cell carries its frame: from a navigation key on, until the
    // next mouse press on the grid or hidePositionMark().
    bool showsPositionMark() const { return m_positionMark; }
    void hidePositionMark();
    // A cell's rectangle in the grid's own coordinates.
    QRect cellRect(int column, int row) const;
    // The cell under a point, or (-1, -1) outside every cell.
    QPoint cellAt(const QPoint &pos) const;

    // With default drawing the grid paints each cell's text plainly; without it the
    // drawCell handler paints the cell over its default background.
    void setDefaultDrawing(bool on);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The player is moving the current cell onto this body cell.
    void cellChosen(int column, int row);
    // Paint one cell into rect; the painter carries the grid's font and the cell's
    // default background as its brush.
    void drawCell(QPainter *painter, int column, int row, const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // The navigation keys move the current cell, choose the cell they reach and frame it.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool isBodyCell(const QPoint &cell) const;
    void choose(const QPoint &cell);
    void keepCurrentInside();
    void setCurrent(const QPoint &cell);
    void notifyAccessibility(QAccessible::Event type, const QPoint &cell);
    int index(int column, int row) const { return row * m_columns + column; }
    void resizeCells(int columns, int rows);
    void showPositionMark(bool on);

    int m_columns = 5;
    int m_rows = 5;
    QStringList m_texts;
    QPoint m_current {1, 1};
    bool m_dragging = false;
    bool m_positionMark = false;
    bool m_defaultDrawing = true;
};

} // namespace tallowin::game
