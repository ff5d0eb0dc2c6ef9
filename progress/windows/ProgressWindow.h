// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/SettingsKey.h"
#include "progress/data/ProgressData.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace tallowin {
class Platform;
}

namespace tallowin::progress {

class BarChart;
class FactGrid;
class LineChart;

// The progress window, for a parent or a teacher: what was practised per day and per
// week, right answers and speed over the weeks, the tables' hard facts and the drill's
// hardest sums; export and clearing of the record.
class ProgressWindow : public QWidget
{
    Q_OBJECT
public:
    // The players named on the account come from the user's settings file in
    // settingsPaths; with none given, the account has none.
    ProgressWindow(Platform &platform, const QString &recordFile, const SettingsPaths &settingsPaths = {},
        QWidget *parent = nullptr);

    // At the top, shown once the account has players or the record names one: whose
    // practice the window shows, everybody's first.
    QLabel *PlayerLabel;
    QComboBox *PlayerBox;
    QLabel *Summary;
    QTabWidget *Tabs;
    BarChart *DayChart;
    BarChart *WeekChart;
    LineChart *RightChart;
    LineChart *SpeedChart;
    FactGrid *AdditionGrid;
    FactGrid *MultiplicationGrid;
    QTreeWidget *HardestList;
    QPushButton *PlayersButton;
    QPushButton *ExportButton;
    QPushButton *ClearButton;
    QPushButton *CloseButton;

    // Reads the record again and shows it.
    void reload();
    // Shows a record read elsewhere (a pupil's, from the class record), with nothing to
    // export or clear here.
    void present(const ProgressSummary &summary);
    // Shows one of the table game's tables on grid, with its text equivalent naming the
    // facts missed most; operation 0 is addition, 1 multiplication.
    static void showTable(FactGrid *grid, Operation operation, const ProgressSummary &summary);
    // Writes the record as CSV to path and tells how it went.
    bool exportTo(const QString &path);
    // Clears the record once it was asked, twice, and answered Yes both times.
    void clearRecord();
    // Opens Players..., then shows the players as they are afterwards.
    void editPlayers();

private Q_SLOTS:
    void exportClicked();

private:
    void showPlayerChoice();
    void showSummary(const ProgressSummary &summary);
    void showDays(const ProgressSummary &summary);
    void showTrends(const ProgressSummary &summary);
    void showFacts(const ProgressSummary &summary);
    void showHardest(const ProgressSummary &summary);

    Platform &m_platform;
    SettingsPaths m_settingsPaths;
    ProgressStore m_store;
};

} // namespace tallowin::progress
