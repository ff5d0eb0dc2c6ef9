// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QStringList>

// What the tests of the drill's pictures share: the number labels of each kind, how the
// ink of the digits and of the red mark is told apart, and the cells the layout counts.
namespace tallowin::drill {

// The labels of each kind's numbers, in the order the hidden one is chosen from.
inline const QList<QStringList> numberLabels {
    {"Label1", "Label2", "Label3"},
    {"Label16", "Label14", "Label17"},
    {"Label21", "Label19", "Label22", "Label24", "Label25"},
    {"Label27", "Label29", "Label30", "Label33", "Label36", "Label37", "Label32"},
};

inline bool isBlackInk(QRgb pixel)
{
    const int spread = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)))
        - qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
    return qGray(pixel) < 160 && spread < 48;
}

inline bool isRedInk(QRgb pixel)
{
    return qRed(pixel) - qMax(qGreen(pixel), qBlue(pixel)) > 64;
}

inline QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The character cells of a number label as the layout counts them: 11 pixels for a
// digit or "?", 5 for a space; right-aligned text ends at the label's right edge.
inline QList<QRect> cellsOf(const QLabel *label)
{
    const QString text = label->text();
    int width = 0;
    for (const QChar c : text)
        width += c == QLatin1Char(' ') ? 5 : 11;
    int x = label->alignment() & Qt::AlignRight ? label->x() + label->width() - width : label->x();
    QList<QRect> cells;
    for (const QChar c : text) {
        const int cell = c == QLatin1Char(' ') ? 5 : 11;
        cells << QRect(x, label->y(), cell, label->height());
        x += cell;
    }
    return cells;
}

} // namespace tallowin::drill
