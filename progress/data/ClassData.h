// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProgressData.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QIODevice;

namespace tallowin {
struct SettingsPaths;
}

namespace tallowin::progress {

// One pupil of a class as the teacher's view lists them.
struct PupilLine
{
    QString login;
    int thisWeek = 0; // answers since Monday
    Tally recent; // the last 26 weeks
    QDateTime lastPractice; // invalid: never
};

struct ClassOfTeacher
{
    int id = 0;
    QString name;
};

// What the teacher's view shows of the school's class record: the teacher's classes, their
// pupils' lines, the class's tables of missed facts and one pupil's charts. It reads
// through the teacher's own login, so that it gets what the server lets the teacher read
// and nothing else.
class ClassStore
{
public:
    // The class record of a teacher's login, open, where the machine-wide settings switch
    // it on, the server answers and the login teaches a class; nothing otherwise (a pupil,
    // a parent at home, a server away), and the progress program shows this computer's record.
    static std::unique_ptr<ClassStore> forTeacher(const SettingsPaths &paths);

    explicit ClassStore(QString conninfo);
    ~ClassStore();
    ClassStore(const ClassStore &) = delete;
    ClassStore &operator=(const ClassStore &) = delete;

    // Connects; false when the server cannot be reached or refuses, or is of another version.
    bool open();
    QString error() const { return m_error; }
    // The classes the login teaches; none for a pupil.
    QList<ClassOfTeacher> classes();
    // Every pupil of the class, by login, with this week counted from the Monday of today,
    // and in facts the table game's facts summed over the pupils' 26 weeks up to today.
    QList<PupilLine> pupils(int classId, const QDate &today, ProgressSummary *facts);
    // One pupil's record as their own progress window would show it.
    ProgressSummary pupilSummary(const QString &login);
    // The class's answers as CSV, as tallowin-class export writes them.
    bool exportCsv(const QString &className, QIODevice &device);

private:
    QString m_conninfo;
    QString m_connectionName;
    QString m_error;
};

} // namespace tallowin::progress
