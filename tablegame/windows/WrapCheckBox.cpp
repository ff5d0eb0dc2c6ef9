// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrapCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tallowin::game {

// Paints a check box piece by piece, as indicator, wrapped caption and focus frame, and takes
// clicks over its full area.
WrapCheckBox::WrapCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) { }

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // A copy, because option must keep its full rectangle for the contents lookup below.
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    QRect textRect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    // The style supplies the other edges; the right one is moved to the widget's edge so the
    // caption wraps at the full width.
    textRect.setRight(rect().right());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textRect, flags, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Measured with the same flags as the drawing, so the frame fits the wrapped lines.
        focus.rect = painter.boundingRect(textRect, flags, text()).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace tallowin::game
