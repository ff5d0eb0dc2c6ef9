// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QVariant>

namespace tallowin {

namespace {

// SQLite's primary result codes that the record acts on.
enum SqliteCode { Busy = 5, Locked = 6, Corrupt = 11, NotADatabase = 26 };

int codeOf(const QSqlError &error)
{
    // Extended codes carry the primary one in the low byte.
    return error.nativeErrorCode().toInt() & 0xff;
}

bool isDamage(const QSqlError &error)
{
    const int code = codeOf(error);
    return code == Corrupt || code == NotADatabase;
}

bool isBusy(const QSqlError &error)
{
    const int code = codeOf(error);
    return code == Busy || code == Locked;
}

// The day as the player's calendar has it, so that an evening's practice counts on its own day.
qint64 localDay(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).date().toJulianDay();
}

QString joined(const QList<int> &numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(' '));
}

const char *const schema[] = {
    "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS drill_answers (at INTEGER NOT NULL, day INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, numbers TEXT NOT NULL, hidden_number INTEGER NOT NULL,"
    " hidden_position INTEGER NOT NULL, hidden_count INTEGER NOT NULL, choices INTEGER NOT NULL,"
    " answer TEXT NOT NULL, given TEXT NOT NULL, outcome INTEGER NOT NULL, seconds REAL NOT NULL,"
    " player TEXT NOT NULL DEFAULT '')",
    // The progress program's sums over recent days read these indexes alone, never the table.
    "CREATE INDEX IF NOT EXISTS drill_answers_by_day"
    " ON drill_answers (day, kind, hidden_number, hidden_position, outcome, seconds)",
    "CREATE TABLE IF NOT EXISTS table_choices (at INTEGER NOT NULL, day INTEGER NOT NULL,"
    " game_started INTEGER NOT NULL, operation INTEGER NOT NULL, target INTEGER NOT NULL,"
    " top_number INTEGER NOT NULL, left_number INTEGER NOT NULL, outcome INTEGER NOT NULL,"
    " seconds REAL NOT NULL, player TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS table_choices_by_day"
    " ON table_choices (day, operation, top_number, left_number, outcome, seconds)",
    "CREATE TABLE IF NOT EXISTS table_games (at INTEGER NOT NULL, day INTEGER NOT NULL,"
    " started INTEGER NOT NULL, operation INTEGER NOT NULL, tops TEXT NOT NULL, lefts TEXT NOT NULL,"
    " won INTEGER NOT NULL, seconds REAL NOT NULL, player TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS drill_answers_by_player"
    " ON drill_answers (player, day, kind, hidden_number, hidden_position, outcome, seconds)",
    "CREATE INDEX IF NOT EXISTS table_choices_by_player"
    " ON table_choices (player, day, operation, top_number, left_number, outcome, seconds)",
};

// From the first release's record to one whose rows name their player: every row kept,
// each of the account itself (no player), and the indexes that sum one player's days.
const char *const toVersion2[] = {
    "ALTER TABLE drill_answers ADD COLUMN player TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE table_choices ADD COLUMN player TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE table_games ADD COLUMN player TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX IF NOT EXISTS drill_answers_by_player"
    " ON drill_answers (player, day, kind, hidden_number, hidden_position, outcome, seconds)",
    "CREATE INDEX IF NOT EXISTS table_choices_by_player"
    " ON table_choices (player, day, operation, top_number, left_number, outcome, seconds)",
    "UPDATE schema_version SET version = 2",
};

// The player a row is of: a name, or '' for the account itself (a null text would be
// stored as NULL, which the column does not take).
QString playerLabel(const QString &player)
{
    return player.isNull() ? QStringLiteral("") : player;
}

enum class OpenResult { Ready, Damaged, Busy, Unusable };

// What a failed step means: a damaged file, one the other program holds for a moment, or
// a place that cannot be used.
OpenResult failure(const QSqlError &error)
{
    if (isDamage(error))
        return OpenResult::Damaged;
    return isBusy(error) ? OpenResult::Busy : OpenResult::Unusable;
}

OpenResult migrate(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // One write at a time: the other program may be migrating the same file, and then
    // this one finds it done once the lock is its own.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return isBusy(query.lastError()) ? OpenResult::Busy : OpenResult::Unusable;
    if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next()) {
        const bool busy = isBusy(query.lastError());
        query.exec(QStringLiteral("ROLLBACK"));
        return busy ? OpenResult::Busy : OpenResult::Unusable;
    }
    if (query.value(0).toInt() == 1) {
        for (const char *statement : toVersion2) {
            if (!query.exec(QLatin1String(statement))) {
                const bool busy = isBusy(query.lastError());
                query.exec(QStringLiteral("ROLLBACK"));
                return busy ? OpenResult::Busy : OpenResult::Unusable;
            }
        }
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const bool busy = isBusy(query.lastError());
        query.exec(QStringLiteral("ROLLBACK"));
        return busy ? OpenResult::Busy : OpenResult::Unusable;
    }
    return OpenResult::Ready;
}

OpenResult makeReady(QSqlDatabase &db)
{
    if (!db.open())
        return failure(db.lastError());
    QSqlQuery query(db);
    // WAL lets both programs write at once; NORMAL syncs at checkpoints only, which
    // keeps every committed row when a program is killed and costs a write no fsync.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next())
        return failure(query.lastError());
    if (query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return OpenResult::Unusable;
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'schema_version'"))
        || !query.next())
        return failure(query.lastError());
    if (query.value(0).toInt() == 0) {
        // The file is looked at and made under the write lock, taken first: the other
        // program, making it at the same moment, cannot then finish its tables between
        // the two looks below, which would make a fresh record look like another
        // program's database (and set aside the record the other program writes to).
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return isBusy(query.lastError()) ? OpenResult::Busy : OpenResult::Unusable;
        const auto givenUp = [&db](OpenResult result) {
            db.rollback();
            return result;
        };
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'schema_version'"))
            || !query.next())
            return givenUp(failure(query.lastError()));
        // Made by the other program while this one waited for the lock: nothing to make.
        if (query.value(0).toInt() == 0) {
            // A database of some other program is not ours to add to; only an empty one is.
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
                return givenUp(
                    failure(query.lastError()) == OpenResult::Busy ? OpenResult::Busy : OpenResult::Unusable);
            if (query.value(0).toInt() != 0)
                return givenUp(OpenResult::Damaged);
            for (const char *statement : schema) {
                if (!query.exec(QLatin1String(statement)))
                    return givenUp(isBusy(query.lastError()) ? OpenResult::Busy : OpenResult::Unusable);
            }
            if (!query.exec(QStringLiteral("INSERT INTO schema_version VALUES (%1)")
                        .arg(PracticeDatabase::SchemaVersion)))
                return givenUp(isBusy(query.lastError()) ? OpenResult::Busy : OpenResult::Unusable);
        }
        if (!db.commit())
            return givenUp(isBusy(db.lastError()) ? OpenResult::Busy : OpenResult::Unusable);
    }
    if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next())
        return failure(query.lastError());
    if (query.value(0).isNull())
        return OpenResult::Damaged;
    if (query.value(0).toInt() == 1) {
        const OpenResult migrated = migrate(db);
        if (migrated != OpenResult::Ready)
            return migrated;
        if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next())
            return failure(query.lastError());
    }
    // A later release's record is left as it is.
    if (query.value(0).toInt() != PracticeDatabase::SchemaVersion)
        return OpenResult::Unusable;
    return OpenResult::Ready;
}

// Watches the whole program for its first paint, then opens the record.
class FirstPaintOpener final : public QObject
{
public:
    explicit FirstPaintOpener(PracticeDatabase &record) : m_record(record)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // Two turns of the event loop: the window reaches the screen first, and
            // whatever else its first paint asked for is done before the file is opened.
            QTimer::singleShot(
                0, this, [this] { QTimer::singleShot(0, this, [this] { m_record.openIfMade(); }); });
        }
        return false;
    }

private:
    PracticeDatabase &m_record;
    bool m_seen = false;
};

} // namespace

QString PracticeDatabase::standardFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/Zorvane/Tallowin/progress.sqlite");
}

bool PracticeDatabase::recordingAllowed(const SettingsPaths &paths)
{
    SettingsKey key(paths);
    if (!key.openReadOnly(SettingsRoot::LocalMachine))
        return true;
    const std::optional<qint32> value = key.readInteger(QLatin1String(SwitchValue));
    key.close();
    return !value || *value != 0;
}

bool PracticeDatabase::setAside(const QString &file)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmss"));
    QString aside = file + QLatin1String(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = file + QLatin1String(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(file, aside))
        return false;
    // The WAL belongs to the damaged file; it goes with it, so the fresh file does not read it.
    for (const char *suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(file + QLatin1String(suffix)))
            QFile::rename(file + QLatin1String(suffix), aside + QLatin1String(suffix));
    }
    return true;
}

bool PracticeDatabase::openConnection(
    QSqlDatabase &db, const QString &file, const QString &connectionName, bool *busy)
{
    if (busy)
        *busy = false;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return false;
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath()) || (info.exists() && !info.isFile()))
        return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMsecs));
        const OpenResult result = makeReady(db);
        if (result == OpenResult::Ready)
            return true;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        if (busy)
            *busy = result == OpenResult::Busy;
        if (result != OpenResult::Damaged || !setAside(file))
            return false;
    }
    return false;
}

PracticeDatabase::PracticeDatabase(QString file, SettingsPaths settingsPaths)
    : m_file(std::move(file)), m_settingsPaths(std::move(settingsPaths)),
      m_connectionName(QStringLiteral("tallowin-record-%1").arg(quintptr(this), 0, 16))
{
}

PracticeDatabase::~PracticeDatabase()
{
    // Records that waited for the other program's hold on the file get a last try.
    if (m_state != State::Off && !m_waiting.empty() && ready())
        flush();
    closeConnection();
}

void PracticeDatabase::addDrillAnswer(const DrillAnswer &answer)
{
    add(answer);
}

void PracticeDatabase::addTableChoice(const TableChoice &choice)
{
    add(choice);
}

void PracticeDatabase::addTableGameEnd(const TableGameEnd &end)
{
    add(end);
}

bool PracticeDatabase::allowed()
{
    if (!m_allowedChecked) {
        m_allowedChecked = true;
        if (!recordingAllowed(m_settingsPaths))
            m_state = State::Off;
    }
    return m_state != State::Off;
}

void PracticeDatabase::open()
{
    if (allowed() && ready() && !m_waiting.empty())
        flush();
}

void PracticeDatabase::openIfMade()
{
    if (!allowed())
        return;
    if (QFileInfo(m_file).isFile()) {
        open();
        return;
    }
    // Nothing played yet: the file waits for the first record, but the driver is loaded
    // now, so that record only makes the file.
    const QString warming = m_connectionName + QLatin1String("-driver");
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), warming);
    QSqlDatabase::removeDatabase(warming);
}

void PracticeDatabase::openAfterFirstPaint()
{
    if (QCoreApplication::instance() && !m_opener)
        m_opener = std::make_unique<FirstPaintOpener>(*this);
}

void PracticeDatabase::add(Entry entry)
{
    if (!allowed())
        return;
    m_waiting.push_back(std::move(entry));
    while (m_waiting.size() > MaxWaiting)
        m_waiting.pop_front();
    if (ready())
        flush();
}

bool PracticeDatabase::ready()
{
    if (m_state == State::Open)
        return true;
    bool busy = false;
    if (!openConnection(m_db, m_file, m_connectionName, &busy)) {
        // The other program holds the file for a moment (both making the tables at
        // once): the records wait, and the next one tries again.
        if (busy)
            return false;
        // A folder in the file's place, a read-only folder, a file of a later release:
        // nothing changes while the program runs, and it is not tried again.
        m_state = State::Off;
        m_waiting.clear();
        return false;
    }
    m_drillInsert = std::make_unique<QSqlQuery>(m_db);
    m_choiceInsert = std::make_unique<QSqlQuery>(m_db);
    m_gameInsert = std::make_unique<QSqlQuery>(m_db);
    const bool prepared = m_drillInsert->prepare(QStringLiteral(
                              "INSERT INTO drill_answers (at, day, kind, numbers, hidden_number,"
                              " hidden_position, hidden_count, choices, answer, given, outcome, seconds,"
                              " player) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        && m_choiceInsert->prepare(
            QStringLiteral("INSERT INTO table_choices (at, day, game_started, operation, target, top_number,"
                           " left_number, outcome, seconds, player) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        && m_gameInsert->prepare(
            QStringLiteral("INSERT INTO table_games (at, day, started, operation, tops, lefts, won, seconds,"
                           " player) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!prepared) {
        closeConnection();
        m_state = State::Off;
        m_waiting.clear();
        return false;
    }
    m_state = State::Open;
    return true;
}

void PracticeDatabase::flush()
{
    bool setAsideOnce = false;
    while (!m_waiting.empty()) {
        QSqlError error;
        if (write(m_waiting.front(), error)) {
            m_waiting.pop_front();
            continue;
        }
        if (isDamage(error) && !setAsideOnce) {
            // Damage found while writing: the file goes aside and a fresh one takes the row.
            setAsideOnce = true;
            closeConnection();
            m_state = State::Unopened;
            if (!setAside(m_file) || !ready())
                return;
            continue;
        }
        if (!isBusy(error)) {
            // A full disk or a file made read-only: this row is dropped, later ones are tried.
            m_waiting.pop_front();
        }
        return;
    }
}

bool PracticeDatabase::write(const Entry &entry, QSqlError &error)
{
    QSqlQuery *query = nullptr;
    if (const auto *answer = std::get_if<DrillAnswer>(&entry)) {
        query = m_drillInsert.get();
        query->bindValue(0, answer->msecsSinceEpoch);
        query->bindValue(1, localDay(answer->msecsSinceEpoch));
        query->bindValue(2, answer->kind);
        query->bindValue(3, joined(answer->numbers));
        query->bindValue(4, answer->hiddenNumber);
        query->bindValue(5, answer->hiddenPosition);
        query->bindValue(6, answer->hiddenCount);
        query->bindValue(7, answer->choices ? 1 : 0);
        query->bindValue(8, answer->answer);
        query->bindValue(9, answer->given);
        query->bindValue(10, int(answer->outcome));
        query->bindValue(11, answer->seconds);
        query->bindValue(12, playerLabel(player()));
    } else if (const auto *choice = std::get_if<TableChoice>(&entry)) {
        query = m_choiceInsert.get();
        query->bindValue(0, choice->msecsSinceEpoch);
        query->bindValue(1, localDay(choice->msecsSinceEpoch));
        query->bindValue(2, choice->gameStartedMsecs);
        query->bindValue(3, choice->operation);
        query->bindValue(4, choice->target);
        query->bindValue(5, choice->top);
        query->bindValue(6, choice->left);
        query->bindValue(7, int(choice->outcome));
        query->bindValue(8, choice->seconds);
        query->bindValue(9, playerLabel(player()));
    } else {
        const auto &end = std::get<TableGameEnd>(entry);
        query = m_gameInsert.get();
        query->bindValue(0, end.msecsSinceEpoch);
        query->bindValue(1, localDay(end.msecsSinceEpoch));
        query->bindValue(2, end.startedMsecs);
        query->bindValue(3, end.operation);
        query->bindValue(4, joined(end.tops));
        query->bindValue(5, joined(end.lefts));
        query->bindValue(6, end.won ? 1 : 0);
        query->bindValue(7, double(end.msecsSinceEpoch - end.startedMsecs) / 1000.0);
        query->bindValue(8, playerLabel(player()));
    }
    if (query->exec())
        return true;
    error = query->lastError();
    return false;
}

void PracticeDatabase::closeConnection()
{
    m_drillInsert.reset();
    m_choiceInsert.reset();
    m_gameInsert.reset();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

} // namespace tallowin
