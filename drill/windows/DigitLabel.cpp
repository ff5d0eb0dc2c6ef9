// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitLabel.h"

#include "common/widgets/Fonts.h"
#include "drill/rules/QuestionLayout.h"

#include <QPainter>

namespace tallowin::drill {

// Draws a number's text one character at a time, each in a cell of fixed width, instead of leaving
// it to QLabel. The size hints and the painting both take their widths from the same per-character
// rule, so the space asked for matches the space drawn.
DigitLabel::DigitLabel(QWidget *parent) : QLabel(parent)
{
    // Full hinting gives the digits their 11 whole pixels, so they draw crisp in their cells.
    setFont(timesFontFullHinting(QuestionLayout::NumberFontPixels));
    setMargin(0);
    setIndent(0);
}

int DigitLabel::cellWidth(QChar c, const QFontMetrics &metrics)
{
    if (c.isDigit() || c == QLatin1Char('?'))
        return QuestionLayout::DigitCell;
    if (c == QLatin1Char(' '))
        return QuestionLayout::SpaceCell;
    return metrics.horizontalAdvance(c);
}

int DigitLabel::textWidth(const QString &text, const QFontMetrics &metrics)
{
    int width = 0;
    for (const QChar c : text)
        width += cellWidth(c, metrics);
    return width;
}

QSize DigitLabel::sizeHint() const
{
    return {textWidth(text(), fontMetrics()), fontMetrics().height()};
}

QSize DigitLabel::minimumSizeHint() const
{
    // The same as the hint, so a layout does not squeeze the label until digits are cut off.
    return sizeHint();
}

void DigitLabel::paintEvent(QPaintEvent *)
{
    const QFontMetricsF metrics(font());
    const QString shown = text();
    const int width = textWidth(shown, fontMetrics());
    qreal x = 0;
    // Integer division keeps the start on a whole pixel: 33 pixels of text centred in 50 start at
    // 8, and right-aligned at 17. Text wider than the label starts left of it and loses its first
    // characters.
    if (alignment() & Qt::AlignRight)
        x = this->width() - width;
    else if (alignment() & Qt::AlignHCenter)
        x = (this->width() - width) / 2;

    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // drawText() places the baseline, so the ascent puts the text's top at 0, whatever the
    // vertical alignment.
    const qreal baseline = metrics.ascent();
    for (const QChar c : shown) {
        const int cell = cellWidth(c, fontMetrics());
        // A glyph narrower than its cell, like "?", stands in the cell's middle.
        const qreal offset = (cell - metrics.horizontalAdvance(c)) / 2;
        painter.drawText(QPointF(x + offset, baseline), QString(c));
        x += cell;
    }
}

} // namespace tallowin::drill
