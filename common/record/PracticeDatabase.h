// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/PracticeRecord.h"
#include "common/core/SettingsKey.h"

#include <QSqlDatabase>
#include <QString>

#include <deque>
#include <memory>
#include <variant>

class QObject;
class QSqlError;
class QSqlQuery;

namespace tallowin {

// The record of practice in an SQLite file, kept per user on this computer. It is
// opened once the first window has been painted, or made by the first record, never
// before the player sees the program; both programs may write to it at once
// (WAL, one row a transaction). A file that cannot be used costs the player nothing:
// what cannot be written now is kept in memory for the next try, up to a limit, and a
// damaged file is renamed aside and a fresh one started.
class PracticeDatabase final : public PracticeRecord
{
public:
    // 2: every row names its player ('' for an account without players); a record of 1
    // is brought to 2 when it is opened, keeping every row.
    static constexpr int SchemaVersion = 2;
    // A machine-wide value of 0 under this name switches recording off for every user.
    static constexpr const char *SwitchValue = "Recording";
    // How many records wait in memory while the file is locked or full.
    static constexpr int MaxWaiting = 1000;
    // How long a write waits for another program's write to end.
    static constexpr int BusyTimeoutMsecs = 20;

    // $XDG_DATA_HOME/Zorvane/Tallowin/progress.sqlite
    static QString standardFile();
    // False when the machine-wide settings switch recording off.
    static bool recordingAllowed(const SettingsPaths &paths);

    PracticeDatabase(QString file, SettingsPaths settingsPaths);
    ~PracticeDatabase() override;
    PracticeDatabase(const PracticeDatabase &) = delete;
    PracticeDatabase &operator=(const PracticeDatabase &) = delete;

    // Opens the file now, unless recording is switched off, so that the first record
    // does not wait for it. A file held by the other program is tried again by the next record.
    void open();
    // Opens the file now when an earlier run made it. A program only looked at leaves no
    // file behind: the first record makes it.
    void openIfMade();
    // Calls openIfMade once the program has painted its first window.
    void openAfterFirstPaint();

    void addDrillAnswer(const DrillAnswer &answer) override;
    void addTableChoice(const TableChoice &choice) override;
    void addTableGameEnd(const TableGameEnd &end) override;

    // Records written neither to the file nor dropped yet.
    int waiting() const { return int(m_waiting.size()); }

    // Opens a connection to an existing or new record under the given connection name,
    // in WAL mode with the tables made; the damaged file is set aside first when the
    // file is not a database of this program. False when it cannot be used; busy then
    // tells whether only the other program's hold on the file was in the way.
    static bool openConnection(
        QSqlDatabase &db, const QString &file, const QString &connectionName, bool *busy = nullptr);
    // Renames a damaged file (and its WAL files) aside, keeping it; false when it could not.
    static bool setAside(const QString &file);

private:
    using Entry = std::variant<DrillAnswer, TableChoice, TableGameEnd>;
    enum class State { Unopened, Open, Off };

    void add(Entry entry);
    bool allowed();
    bool ready();
    void flush();
    bool write(const Entry &entry, QSqlError &error);
    void closeConnection();

    const QString m_file;
    const SettingsPaths m_settingsPaths;
    const QString m_connectionName;
    State m_state = State::Unopened;
    bool m_allowedChecked = false;
    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_drillInsert;
    std::unique_ptr<QSqlQuery> m_choiceInsert;
    std::unique_ptr<QSqlQuery> m_gameInsert;
    std::deque<Entry> m_waiting;
    std::unique_ptr<QObject> m_opener;
};

} // namespace tallowin
