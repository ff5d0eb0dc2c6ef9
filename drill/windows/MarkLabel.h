// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace tallowin::drill {

// The red "?" or "??" laid over hidden digits: red question marks on an opaque white
// box, drawn from the label's left edge one digit cell apart, sized to its text.
class MarkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MarkLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tallowin::drill
