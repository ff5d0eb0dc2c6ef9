// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace tallowin::drill {

// A label for a number of a written-out sum. Every digit, and every "?" standing for
// one, sits in a cell of QuestionLayout::DigitCell pixels and a space takes
// QuestionLayout::SpaceCell, whatever the font's own widths, so that the marks laid
// out by counting cells land on the digits they hide. The text stands at the top and
// ends exactly at the right edge (or starts exactly at the left edge), with no margin.
class DigitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DigitLabel(QWidget *parent = nullptr);

    // The width the layout counts for one character of a number's text.
    static int cellWidth(QChar c, const QFontMetrics &metrics);
    // The width the layout counts for a whole text.
    static int textWidth(const QString &text, const QFontMetrics &metrics);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tallowin::drill
