// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/PracticeRecord.h"
#include "common/core/SettingsKey.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <variant>

class QObject;

namespace tallowin {

// The record of practice in an SQLite file, kept per user on this computer. It is
// opened once the first window has been painted, or made by the first record, never
// before the player sees the program; both programs may write to it at once (WAL, one
// row a transaction, or a rollback journal and dot-file locks where the record lies on
// a network file system). Every row is written and synced to the disk by the record's
// own thread, so that no handler waits for the disk. A file that cannot be used costs
// the player nothing: what cannot be written now is kept in memory for the next try, up
// to a limit, and kept beside the record at exit for the next start; a place that
// cannot be used is tried again later; a damaged file is renamed aside, what can still
// be read of it carried into a fresh one.
// One record waiting to be written.
using RecordEntry = std::variant<DrillAnswer, TableChoice, TableGameEnd>;

class PracticeDatabase final : public PracticeRecord
{
public:
    using Entry = RecordEntry;
    // 2: every row names its player ('' for an account without players); a record of 1
    // is brought to 2 when it is opened, keeping every row.
    static constexpr int SchemaVersion = 2;
    // A machine-wide value of 0 under this name switches recording off for every user.
    static constexpr const char *SwitchValue = "Recording";
    // How many records wait in memory while the file is locked or full.
    static constexpr int MaxWaiting = 1000;
    // How long a write waits for another program's write to end (openConnection's
    // default; the record's own thread waits longer, since no player waits for it).
    static constexpr int BusyTimeoutMsecs = 20;
    static constexpr int WriterBusyTimeoutMsecs = 250;
    // A place that could not be used (a full disk, a read-only file) is tried again
    // with a later record, no sooner than this after the last try.
    static constexpr int RetryMsecs = 1000;
    // How long the end of the program waits for another program's hold on the file
    // before it keeps the records beside the record instead.
    static constexpr int ExitWaitMsecs = 1000;

    // $XDG_DATA_HOME/Zorvane/Tallowin/progress.sqlite
    static QString standardFile();
    // False when the machine-wide settings switch recording off.
    static bool recordingAllowed(const SettingsPaths &paths);

    PracticeDatabase(QString file, SettingsPaths settingsPaths);
    ~PracticeDatabase() override;
    PracticeDatabase(const PracticeDatabase &) = delete;
    PracticeDatabase &operator=(const PracticeDatabase &) = delete;

    // Opens the file now (on the record's thread), unless recording is switched off, so
    // that the first record does not wait for it. A file held by the other program is
    // tried again by the next record.
    void open();
    // Opens the file now when an earlier run made it. A program only looked at leaves no
    // file behind: the first record makes it.
    void openIfMade();
    // Calls openIfMade once the program has painted its first window.
    void openAfterFirstPaint();

    void addDrillAnswer(const DrillAnswer &answer) override;
    void addTableChoice(const TableChoice &choice) override;
    void addTableGameEnd(const TableGameEnd &end) override;

    // The class record's outbox, a table of the same file: a record given with its outbox
    // row (the values of OutboxColumns, in their order) is written with it in one
    // transaction, kept with it at exit, and so is in both or in neither.
    static constexpr const char *OutboxTable = "class_outbox";
    static constexpr int OutboxColumns = 16;
    static QString outboxSchema();
    // A list of numbers as the record and the outbox keep it: in order, one space apart.
    static QString joined(const QList<int> &numbers);
    void addWithOutbox(Entry entry, QVariantList outbox);
    // Called on the record's thread once outbox rows have been written, until it is set
    // again (an empty function: never); the call is over when this returns.
    void setOutboxWritten(std::function<void()> written);

    // Records written neither to the file nor dropped yet.
    int waiting() const;
    // Waits until the record's thread has tried every record given to it (written,
    // dropped, or kept for a later try); false when msecs passed first.
    bool waitForWrites(int msecs = 30000) const;

    // Opens a connection to an existing or new record under the given connection name,
    // with the tables made: in WAL mode, or with a rollback journal and dot-file locks on
    // a network file system. A damaged file is set aside first, and what can still be
    // read of it is carried into the fresh one. False when it cannot be used or SQLite
    // could open it only for reading; busy then tells whether only the other program's
    // hold on the file was in the way.
    // check false skips the check of the whole file, for a connection opened again and again.
    static bool openConnection(QSqlDatabase &db, const QString &file, const QString &connectionName,
        bool *busy = nullptr, int busyTimeoutMsecs = BusyTimeoutMsecs, bool check = true);
    // Renames a damaged file (and its journal files) aside, keeping it; false when it could not.
    static bool setAside(const QString &file);
    // Where records kept at exit lie until a later start writes them in.
    static QString keptFilePattern(const QString &file);

    class Writer;

private:
    static bool openChecked(QSqlDatabase &db, const QString &file, const QString &connectionName, bool *busy,
        int busyTimeoutMsecs, bool check, bool damageSeenBefore, bool *damaged);
    void add(Entry entry, QVariantList outbox = {});
    bool allowed();

    const QString m_file;
    const SettingsPaths m_settingsPaths;
    bool m_allowedChecked = false;
    bool m_switchedOff = false;
    std::unique_ptr<Writer> m_writer;
    std::unique_ptr<QObject> m_opener;
};

} // namespace tallowin
