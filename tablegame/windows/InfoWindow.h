// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tallowin::game {

// The Info window: the program's name and version and the maker's contact lines.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    // The window opens centred over mainWindow, the settings window.
    explicit TForm3(const QWidget *mainWindow, QWidget *parent = nullptr);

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
    const QWidget *m_mainWindow;
    bool m_placed = false;
};

} // namespace tallowin::game
