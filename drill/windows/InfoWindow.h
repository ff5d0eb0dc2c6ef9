// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tallowin::drill {

// The drill's Info window: the program's name and version, and the maker's notice
// and contact lines. Made afresh for every opening, with the drill window as owner.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner);

    QLabel *Label1; // name and version
    QLabel *Label5; // rights notice
    QLabel *Label3; // web address
    QLabel *Label4; // e-mail address
    QPushButton *Button1; // OK

    static constexpr int ClientWidth = 231;
    static constexpr int ClientHeight = 254;

public Q_SLOTS:
    // Closes the window.
    void Button1Click();
};

} // namespace tallowin::drill
