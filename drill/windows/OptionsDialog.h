// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tallowin {
class Platform;
}

namespace tallowin::drill {

struct DrillSettings;
struct OptionsEntries;

// The Options dialog. Made afresh for every opening, with the drill window as owner;
// "OK" writes straight into the settings it was given, "Cancel" and the close box
// write nothing.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    TForm2(DrillSettings &settings, Platform &platform, QWidget *owner);

    QCheckBox *CheckBox1; // addition
    QCheckBox *CheckBox2; // subtraction
    QCheckBox *CheckBox3; // multiplication
    QCheckBox *CheckBox4; // division
    QCheckBox *CheckBox6; // show the right answer
    QCheckBox *CheckBox5; // time limit
    QLineEdit *Edit1; // seconds
    QLabel *Label1;
    QCheckBox *CheckBox7; // multiple choice
    QPushButton *Button1; // OK
    QPushButton *Button2; // Cancel

    static constexpr int ClientWidth = 204;
    static constexpr int ClientHeight = 390;

public Q_SLOTS:
    // Shows the settings in the controls.
    void FormCreate();
    // Writes the entries into the settings and closes, or tells the player what is
    // wrong and stays open.
    void Button1Click();
    // Closes without writing anything.
    void Button2Click();

private:
    OptionsEntries entries() const;
    // Disables the controls of the settings the administrator locked, showing why.
    void showLocks();

    DrillSettings &m_settings;
    Platform &m_platform;
};

} // namespace tallowin::drill
