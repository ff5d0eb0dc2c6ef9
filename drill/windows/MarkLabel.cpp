// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MarkLabel.h"

#include "DigitLabel.h"
#include "common/widgets/DesignColours.h"
#include "common/widgets/Fonts.h"
#include "drill/rules/QuestionLayout.h"

#include <QPainter>

namespace tallowin::drill {

MarkLabel::MarkLabel(QWidget *parent) : QLabel(parent)
{
    setFont(timesFontFullHinting(QuestionLayout::NumberFontPixels));
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, tallowin::colours::red);
    setPalette(colours);
}

QSize MarkLabel::sizeHint() const
{
    // One pixel short of its cells: in right-aligned columns the mark stands one pixel
    // right of the digit cells, and the next digit's ink may begin in that pixel.
    const int width = DigitLabel::textWidth(text(), fontMetrics());
    return {qMax(0, width - 1), fontMetrics().height()};
}

QSize MarkLabel::minimumSizeHint() const
{
    return sizeHint();
}

void MarkLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    int x = 0;
    for (const QChar c : text()) {
        painter.drawText(QPoint(x, metrics.ascent()), QString(c));
        x += DigitLabel::cellWidth(c, metrics);
    }
}

} // namespace tallowin::drill
