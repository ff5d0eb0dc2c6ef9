// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace tallowin {

// Tries ever smaller sizes on a copy of the font; both fitCaption overloads only measure the room
// and pass it here.
void shrinkFontToFit(QWidget *control, const QString &text, int room, int minimumPixels)
{
    QFont font = control->font();
    // A font sized in points reports -1, so the line height gives a pixel size to count down from.
    if (font.pixelSize() <= 0)
        font.setPixelSize(QFontMetrics(font).height());
    bool changed = false;
    // From 14 with a minimum of 11, it stops at 11 even if text is still too wide.
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pixelSize() > minimumPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        changed = true;
    }
    if (changed)
        control->setFont(font);
}

void fitCaption(QLabel *label)
{
    // contentsRect leaves out the label's frame and contents margins.
    shrinkFontToFit(label, label->text(), label->contentsRect().width());
}

void fitCaption(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    shrinkFontToFit(button, button->text(), room.width());
}

} // namespace tallowin
