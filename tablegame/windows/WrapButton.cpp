// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tallowin::game {

namespace {
// Paints a push button in two passes, first the style's button without text and then the caption,
// word-wrapped inside a small margin.
constexpr int captionMargin = 2;
}

WrapButton::WrapButton(const QString &text, QWidget *parent) : QPushButton(text, parent) { }

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Only the option's copy is emptied, so the style draws no caption of its own while text()
    // stays intact.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(captionMargin, captionMargin, -captionMargin, -captionMargin),
        Qt::AlignCenter | Qt::TextWordWrap, caption);
}

} // namespace tallowin::game
