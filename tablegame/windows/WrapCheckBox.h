// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>

namespace tallowin::game {

// A check box whose caption wraps onto further lines within the box's width.
class WrapCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit WrapCheckBox(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    // The whole box takes the click, the wrapped lines included.
    bool hitButton(const QPoint &pos) const override;
};

} // namespace tallowin::game
