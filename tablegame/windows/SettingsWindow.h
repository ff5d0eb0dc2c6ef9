// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameWindows.h"
#include "tablegame/rules/GameSettings.h"
#include "tablegame/rules/TableGame.h"

#include <QString>
#include <QWidget>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace tallowin {
struct ProgramContext;
}

namespace tallowin::game {

class WrapCheckBox;

// The settings window, the table game's main window: which numbers head the table,
// the operation, the undo and the time limit; it starts each game and keeps the
// player's choices in the settings key.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NumberCount = GameSettings::NumberCount;

    TForm2(ProgramContext &context, GameWindows &windows, QWidget *parent = nullptr);

    // What the window shows and keeps between runs, with the install folder.
    GameSettings Settings;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *Game1 = nullptr;
    QAction *Help1 = nullptr;
    QAction *About1 = nullptr;
    QAction *Exit1 = nullptr;
    QWidget *ClientArea = nullptr;
    QLabel *Label1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Label2 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    WrapCheckBox *CheckBox1 = nullptr;
    WrapCheckBox *CheckBox2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    // The number boxes of each panel, CheckBox21 to CheckBox30 at the top and
    // CheckBox31 to CheckBox40 at the left: entry k - 1 is the box of the number k.
    std::array<QCheckBox *, NumberCount> TopBoxes {};
    std::array<QCheckBox *, NumberCount> LeftBoxes {};

    void FormCreate();
    void FormShow();
    void FormClose();

public Q_SLOTS:
    // Checks the choice, hands it to the table window and plays.
    void Button1Click();
    void Button2Click();
    void Help1Click();
    void About1Click();
    void Exit1Click();

Q_SIGNALS:
    // The window has closed and stored the settings: the program is over.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void LoadSettings();
    void SaveSettings();
    void ShowMasks();
    // Puts the loaded settings into the controls; the masks wait for the showing.
    void showSettings();
    using NumberBoxes = std::array<QCheckBox *, NumberCount>;
    QFrame *makeNumberPanel(const QString &name, const QRect &place, const QColor &colour, NumberBoxes &boxes,
        int firstBoxNumber);
    static void nameNumberPanel(
        QFrame *panel, const NumberBoxes &boxes, const QString &panelName, const QString &boxName);
    // Collects the ticked numbers of boxes into a counted list and their mask; returns the count.
    static int collectChosen(const NumberBoxes &boxes, TableGame::ChosenNumbers &chosen, qint32 &mask);
    static qint32 maskOf(const NumberBoxes &boxes);
    static void tickMask(const NumberBoxes &boxes, qint32 mask);
    // The seconds in Edit1; 0 for an empty box.
    int secondsInBox() const;

    ProgramContext &m_context;
    GameWindows &m_windows;
    bool m_placed = false;
};

} // namespace tallowin::game
