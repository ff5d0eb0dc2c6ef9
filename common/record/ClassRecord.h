// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/PracticeRecord.h"
#include "common/core/SettingsKey.h"

#include <QSqlDatabase>
#include <QString>

#include <deque>
#include <memory>

class QObject;
class QSqlQuery;

namespace tallowin {

class ClassSender;

// The record of practice with the school's class record beside it. Every call goes to the
// local record first, as it would without a class record; with the class record switched
// on (the machine-wide "ClassRecord" connection string) and Qt's PostgreSQL driver at hand,
// each judged answer is then kept in the local file's outbox, with an identity of its own,
// and a thread of its own sends it to the school's server. The player never waits for
// the server and never hears of it: what cannot be sent now waits in the outbox for a
// later try, in this run or the next, and each answer is kept on the server once.
class ClassRecord final : public PracticeRecord
{
public:
    // How long leaving a program waits for answers on their way; the rest go next time.
    static constexpr int LeaveWaitMsecs = 500;
    // The outbox in the local record file.
    static constexpr const char *OutboxTable = "class_outbox";
    // How many answers wait in memory while the local file is held by the other program.
    static constexpr int MaxWaiting = 1000;

    ClassRecord(PracticeRecord &local, QString recordFile, const SettingsPaths &settingsPaths);
    // The local record as it is when the class record is not switched on; otherwise a
    // class record that sends on what it keeps, and owns it.
    static std::unique_ptr<PracticeRecord> around(
        std::unique_ptr<PracticeRecord> local, QString recordFile, const SettingsPaths &settingsPaths);
    ~ClassRecord() override;
    ClassRecord(const ClassRecord &) = delete;
    ClassRecord &operator=(const ClassRecord &) = delete;

    void addDrillAnswer(const DrillAnswer &answer) override;
    void addTableChoice(const TableChoice &choice) override;
    void addTableGameEnd(const TableGameEnd &end) override;

    // True when the machine-wide settings switch the class record on with a usable
    // connection string (the driver is looked for by the sender).
    bool isOn() const { return !m_conninfo.isEmpty(); }
    // Starts the sender now rather than at the first answer or a moment after start-up.
    void startSending();
    // Whether the sender thread is still at work (for tests of a quick leave).
    bool sending() const;

private:
    struct Outgoing;
    void forwardPlayer();
    void queue(Outgoing outgoing);
    bool writeOutbox();
    void closeOutbox();

    std::unique_ptr<PracticeRecord> m_owned; // the local record, when it is the class record's
    PracticeRecord &m_local;
    const QString m_file;
    QString m_conninfo;
    const QString m_connectionName;
    QSqlDatabase m_outbox;
    std::unique_ptr<QSqlQuery> m_insert;
    bool m_outboxOpen = false;
    std::deque<std::unique_ptr<Outgoing>> m_waiting;
    ClassSender *m_sender = nullptr; // its own thread; left to end by itself when it is stuck
    std::unique_ptr<QObject> m_starter;
};

} // namespace tallowin
