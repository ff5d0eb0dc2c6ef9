// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "progress/data/ClassData.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tallowin {
class Platform;
}

namespace tallowin::progress {

class FactGrid;
class ProgressWindow;

// The teacher's view of the class record: one class at a time, a line per pupil, the
// class's tables of missed facts, one pupil's charts on a click, and the class as CSV.
class ClassWindow : public QWidget
{
    Q_OBJECT
public:
    // store is open and the login teaches at least one class.
    ClassWindow(Platform &platform, std::unique_ptr<ClassStore> store, QWidget *parent = nullptr);
    ~ClassWindow() override;

    QComboBox *ClassBox;
    QLabel *Summary;
    QTreeWidget *PupilList;
    FactGrid *AdditionGrid;
    FactGrid *MultiplicationGrid;
    QPushButton *ExportButton;
    QPushButton *CloseButton;

    // Reads the chosen class again and shows it, counting this week from today.
    void showClass(const QDate &today);
    // Opens the charts of the pupil on the list's row.
    ProgressWindow *showPupil(QTreeWidgetItem *item);
    // Writes the chosen class as CSV to path and tells how it went.
    bool exportTo(const QString &path);

private Q_SLOTS:
    void exportClicked();

private:
    Platform &m_platform;
    std::unique_ptr<ClassStore> m_store;
    QList<ClassOfTeacher> m_classes;
    std::unique_ptr<ProgressWindow> m_pupilWindow;
};

} // namespace tallowin::progress
