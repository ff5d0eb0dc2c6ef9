// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameWindows.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tallowin::game {

// The Info window: the program's name and version and the maker's contact lines.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(GameWindows &windows, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Button1 = nullptr;

public Q_SLOTS:
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    GameWindows &m_windows;
    bool m_placed = false;
};

} // namespace tallowin::game
