// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableGrid.h"

#include "TableGridAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>

namespace tallowin::game {

namespace {

const QColor bodyLineColour(192, 192, 192);
const QColor headerLineColour(0, 0, 0);
constexpr int plainTextMargin = 2;

// The grid's sunken two-line border, drawn as one-pixel strips so that at any device
// pixel ratio each line is as thick as a pixel of the layout and leaves no gap.
void drawSunkenBorder(QPainter &painter, const QRect &r, const QPalette &palette)
{
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    // Outer line: dark along the top and left, light along the bottom and right.
    painter.fillRect(x, y, 1, h - 1, palette.color(QPalette::Dark));
    painter.fillRect(x, y, w - 1, 1, palette.color(QPalette::Dark));
    painter.fillRect(x, y + h - 1, w, 1, palette.color(QPalette::Light));
    painter.fillRect(x + w - 1, y, 1, h, palette.color(QPalette::Light));
    // Inner line: shadow along the top and left, midlight along the bottom and right.
    painter.fillRect(x + 1, y + 1, 1, h - 3, palette.color(QPalette::Shadow));
    painter.fillRect(x + 1, y + 1, w - 3, 1, palette.color(QPalette::Shadow));
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, palette.color(QPalette::Midlight));
    painter.fillRect(x + w - 2, y + 1, 1, h - 2, palette.color(QPalette::Midlight));
}

} // namespace

// Purple: neither the table, its window nor the settings window paint with it, and it
// stands out on white, money green and pale yellow alike.
const QColor TableGrid::PositionMarkColor(128, 0, 128);

TableGrid::TableGrid(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_texts.resize(m_columns * m_rows);
    TableGridAccessible::install();
}

QSize TableGrid::sizeHint() const
{
    return {m_columns * Pitch - LineWidth + 2 * BorderWidth, m_rows * Pitch - LineWidth + 2 * BorderWidth};
}

void TableGrid::resizeCells(int columns, int rows)
{
    columns = std::max(columns, 2);
    rows = std::max(rows, 2);
    QStringList texts;
    texts.resize(columns * rows);
    for (int row = 0; row < std::min(rows, m_rows); ++row) {
        for (int column = 0; column < std::min(columns, m_columns); ++column)
            texts[row * columns + column] = m_texts.at(index(column, row));
    }
    m_texts = texts;
    m_columns = columns;
    m_rows = rows;
    keepCurrentInside();
    update();
}

void TableGrid::setColumnCount(int columns)
{
    resizeCells(columns, m_rows);
}

void TableGrid::setRowCount(int rows)
{
    resizeCells(m_columns, rows);
}

void TableGrid::keepCurrentInside()
{
    setCurrent(QPoint(std::clamp(m_current.x(), 1, m_columns - 1), std::clamp(m_current.y(), 1, m_rows - 1)));
}

QString TableGrid::cellText(int column, int row) const
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        return {};
    return m_texts.at(index(column, row));
}

void TableGrid::setCellText(int column, int row, const QString &text)
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        return;
    QString &cell = m_texts[index(column, row)];
    if (cell == text)
        return;
    cell = text;
    update(cellRect(column, row));
    notifyAccessibility(QAccessible::NameChanged, QPoint(column, row));
}

void TableGrid::notifyAccessibility(QAccessible::Event type, const QPoint &cell)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, type);
    event.setChild(index(cell.x(), cell.y()));
    QAccessible::updateAccessibility(&event);
}

void TableGrid::setCurrent(const QPoint &cell)
{
    if (m_current == cell)
        return;
    m_current = cell;
    update();
    notifyAccessibility(QAccessible::Selection, m_current);
    if (hasFocus())
        notifyAccessibility(QAccessible::Focus, m_current);
}

QRect TableGrid::cellRect(int column, int row) const
{
    return {BorderWidth + column * Pitch, BorderWidth + row * Pitch, CellSize, CellSize};
}

QPoint TableGrid::cellAt(const QPoint &pos) const
{
    const int x = pos.x() - BorderWidth;
    const int y = pos.y() - BorderWidth;
    if (x < 0 || y < 0)
        return {-1, -1};
    // The line right of or below a cell belongs to that cell.
    const int column = x / Pitch;
    const int row = y / Pitch;
    if (column >= m_columns || row >= m_rows)
        return {-1, -1};
    return {column, row};
}

bool TableGrid::isBodyCell(const QPoint &cell) const
{
    return cell.x() >= 1 && cell.x() < m_columns && cell.y() >= 1 && cell.y() < m_rows;
}

void TableGrid::setDefaultDrawing(bool on)
{
    m_defaultDrawing = on;
    update();
}

void TableGrid::choose(const QPoint &cell)
{
    Q_EMIT cellChosen(cell.x(), cell.y());
    // The choice may have rebuilt the table; the move applies only to a cell that
    // is still there.
    if (isBodyCell(cell))
        setCurrent(cell);
}

void TableGrid::showPositionMark(bool on)
{
    if (m_positionMark == on)
        return;
    m_positionMark = on;
    update(cellRect(m_current.x(), m_current.y()));
}

void TableGrid::hidePositionMark()
{
    showPositionMark(false);
}

void TableGrid::mousePressEvent(QMouseEvent *event)
{
    // A player who takes the mouse sees where they click; the frame is for the keys.
    showPositionMark(false);
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint cell = cellAt(event->position().toPoint());
    m_dragging = isBodyCell(cell);
    if (m_dragging)
        choose(cell);
}

void TableGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    if (isBodyCell(cell) && cell != m_current)
        choose(cell);
}

void TableGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void TableGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is not a choice, and neither is any cell
    // that the pointer reaches while that press lasts.
    showPositionMark(false);
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void TableGrid::keyPressEvent(QKeyEvent *event)
{
    QPoint target = m_current;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        target.rx() -= 1;
        break;
    case Qt::Key_Right:
        target.rx() += 1;
        break;
    case Qt::Key_Up:
        target.ry() -= 1;
        break;
    case Qt::Key_Down:
        target.ry() += 1;
        break;
    case Qt::Key_Home:
        target.setX(1);
        if (control)
            target.setY(1);
        break;
    case Qt::Key_End:
        target.setX(m_columns - 1);
        if (control)
            target.setY(m_rows - 1);
        break;
    case Qt::Key_PageUp:
        // Every row is on show, so a page reaches the first row.
        target.setY(1);
        break;
    case Qt::Key_PageDown:
        target.setY(m_rows - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    target.setX(std::clamp(target.x(), 1, m_columns - 1));
    target.setY(std::clamp(target.y(), 1, m_rows - 1));
    // Framed also when the key cannot move on: the player asked where they are.
    showPositionMark(true);
    if (target != m_current)
        choose(target);
}

void TableGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // A screen reader speaks the cell that the keys will move from. Qt tells it of the
    // table's own focus only after this event, which would take the focus from the
    // cell again: the cell's turn comes once that is done.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            notifyAccessibility(QAccessible::Focus, m_current);
    });
}

void TableGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    drawSunkenBorder(painter, rect(), palette());
    // Lines next to a header cell are black, lines between body cells silver.
    painter.fillRect(inside, headerLineColour);
    painter.fillRect(inside.adjusted(Pitch, Pitch, 0, 0), bodyLineColour);

    const QColor headerBackground = palette().color(QPalette::Button);
    const QColor bodyBackground = Qt::white;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const QRect cell = cellRect(column, row);
            if (!event->rect().intersects(cell))
                continue;
            const bool header = column == 0 || row == 0;
            painter.save();
            painter.setClipRect(cell);
            painter.setFont(font());
            painter.setBrush(header ? headerBackground : bodyBackground);
            painter.fillRect(cell, painter.brush());
            if (m_defaultDrawing) {
                painter.setPen(palette().color(QPalette::Text));
                painter.drawText(cell.adjusted(plainTextMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    cellText(column, row));
            } else {
                Q_EMIT drawCell(&painter, column, row, cell);
            }
            painter.restore();
            if (header) {
                // The raised edge of a header cell, drawn over whatever the cell shows.
                qDrawShadePanel(&painter, cell, palette(), false, 1);
            }
        }
    }
    if (m_positionMark && isBodyCell(m_current)) {
        const QRect cell = cellRect(m_current.x(), m_current.y());
        const int w = PositionMarkWidth;
        painter.fillRect(cell.x(), cell.y(), cell.width(), w, PositionMarkColor);
        painter.fillRect(cell.x(), cell.bottom() - w + 1, cell.width(), w, PositionMarkColor);
        painter.fillRect(cell.x(), cell.y() + w, w, cell.height() - 2 * w, PositionMarkColor);
        painter.fillRect(cell.right() - w + 1, cell.y() + w, w, cell.height() - 2 * w, PositionMarkColor);
    }
}

} // namespace tallowin::game
