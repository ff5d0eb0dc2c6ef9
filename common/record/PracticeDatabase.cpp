// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeDatabase.h"

#include "common/core/AfterFirstPaint.h"
#include "common/core/PrivateFiles.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallowin {

namespace {

// SQLite's primary result codes that the record acts on.
enum SqliteCode { Busy = 5, Locked = 6, ReadOnly = 8, Corrupt = 11, NotADatabase = 26 };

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

// The file or the disk fails, rather than the row: read-only, full, or unreadable.
bool isPlaceFault(const QSqlError &error)
{
    switch (codeOf(error)) {
    case 3: // PERM
    case ReadOnly:
    case 10: // IOERR
    case 13: // FULL
    case 14: // CANTOPEN
        return true;
    default:
        return false;
    }
}

// What a network file system's caches can cause for a moment: a file that cannot be
// opened or read just now.
bool isPassingOnNetwork(const QSqlError &error)
{
    const int code = codeOf(error);
    return code == 10 || code == 14; // IOERR, CANTOPEN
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

enum class OpenResult { Ready, Damaged, Busy, Unusable, LaterRelease };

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

const char *const recordTables[] = {"drill_answers", "table_choices", "table_games"};

OpenResult readyOrBusy(QSqlDatabase &db, bool network, bool check);

// On a network file system a file the other computer has just made or removed can fail
// to open for a moment; that is waited out as another program's hold on the file is.
OpenResult makeReady(QSqlDatabase &db, bool network, bool check)
{
    const OpenResult result = readyOrBusy(db, network, check);
    if (result == OpenResult::LaterRelease)
        return OpenResult::Unusable;
    // The place was found writable just before: on a network file system a failure now
    // is one of a moment.
    if (result == OpenResult::Unusable && network)
        return OpenResult::Busy;
    return result;
}

OpenResult readyOrBusy(QSqlDatabase &db, bool network, bool check)
{
    if (!db.open())
        return failure(db.lastError());
    QSqlQuery query(db);
    // WAL lets both programs write at once on this computer. Its shared memory and
    // locks do not reach another computer, so on a network file system the record keeps
    // a rollback journal instead, and the dot-file locks that such a file system does share.
    const QString mode = network ? QStringLiteral("delete") : QStringLiteral("wal");
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=") + mode) || !query.next())
        return failure(query.lastError());
    if (query.value(0).toString().compare(mode, Qt::CaseInsensitive) != 0)
        return OpenResult::Unusable;
    query.finish();
    // Every answer reaches the disk before the next is written: a power cut loses at most
    // the one being written. The record's own thread waits for the disk, not the player.
    query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    // Damaged pages are found now, before anything is written among them.
    if (check) {
        if (!query.exec(QStringLiteral("PRAGMA quick_check")))
            return failure(query.lastError()) == OpenResult::Busy ? OpenResult::Busy : OpenResult::Damaged;
        if (!query.next() || query.value(0).toString() != QLatin1String("ok") || query.next())
            return isBusy(query.lastError()) ? OpenResult::Busy : OpenResult::Damaged;
        query.finish();
    }
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'schema_version'"))
        || !query.next())
        return failure(query.lastError());
    if (query.value(0).toInt() == 0) {
        // The file is looked at and made under the write lock, taken first: the other
        // program, making it at the same moment, cannot then finish its tables between
        // the two looks below, which would make a fresh record look like another
        // program's database (and set aside the record the other program writes to).
        query.finish();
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
            query.finish();
            for (const char *statement : schema) {
                if (!query.exec(QLatin1String(statement)))
                    return givenUp(isBusy(query.lastError()) ? OpenResult::Busy : OpenResult::Unusable);
            }
            if (!query.exec(QStringLiteral("INSERT INTO schema_version VALUES (%1)")
                        .arg(PracticeDatabase::SchemaVersion)))
                return givenUp(isBusy(query.lastError()) ? OpenResult::Busy : OpenResult::Unusable);
        }
        query.finish();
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
        return OpenResult::LaterRelease;
    query.finish();
    // SQLite opens a file it may not write (or whose shared memory it may not write)
    // for reading only, and says so only at the first write: such a connection is not
    // one that can record.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return isBusy(query.lastError()) ? OpenResult::Busy : OpenResult::Unusable;
    query.exec(QStringLiteral("ROLLBACK"));
    return OpenResult::Ready;
}

QString journalName(const QString &file, const char *suffix)
{
    return file + QLatin1String(suffix);
}

// Makes the place ready for SQLite: the folder the user's alone, a link that leads out
// of it or nowhere set aside, a fresh file made readable by its owner only (SQLite gives
// its journals the file's rights). False when no record can be kept there now.
bool preparePlace(const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!PrivateFiles::makeFolder(folder))
        return false;
    QString target = file;
    switch (PrivateFiles::kindOf(file)) {
    case PrivateFiles::Kind::Link: {
        // A link to a file in the same folder is used; one that leads elsewhere or nowhere
        // is never written through (it would make or change a file outside the folder).
        const QString canonical = QFileInfo(file).canonicalFilePath();
        if (canonical.isEmpty()
            || QFileInfo(canonical).absolutePath() != QFileInfo(folder).canonicalFilePath()) {
            if (!PracticeDatabase::setAside(file))
                return false;
            break;
        }
        if (PrivateFiles::kindOf(canonical) != PrivateFiles::Kind::File)
            return false;
        target = canonical;
        break;
    }
    case PrivateFiles::Kind::Folder:
    case PrivateFiles::Kind::Other:
        // A folder, a FIFO, a socket or a device is neither opened nor waited on.
        return false;
    default:
        break;
    }
    if (PrivateFiles::kindOf(file) == PrivateFiles::Kind::Missing) {
        const int fd = ::open(
            QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Another program may have made it meanwhile.
        if (fd >= 0)
            ::close(fd);
        else if (PrivateFiles::kindOf(file) != PrivateFiles::Kind::File)
            return false;
    }
    PrivateFiles::mend(target);
    // A file that cannot be written now is tried again later, without opening it: SQLite
    // would make its shared memory read-only too, and then open the file for reading
    // only even once it can be written again.
    if (::access(QFile::encodeName(target).constData(), R_OK | W_OK) != 0
        || ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return false;
    // Journals left read-only (by a reader while the file was) take the file's rights again.
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        PrivateFiles::setMode(journalName(target, suffix), 0600);
    return true;
}

QString setAsideAs(const QString &file)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmss"));
    QString aside = file + QLatin1String(".damaged-") + stamp;
    for (int n = 2; PrivateFiles::kindOf(aside) != PrivateFiles::Kind::Missing; ++n)
        aside = file + QLatin1String(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) != 0)
        return {};
    // The journals belong to the damaged file; they go with it, so the fresh file does not read them.
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        if (PrivateFiles::kindOf(journalName(file, suffix)) != PrivateFiles::Kind::Missing)
            ::rename(QFile::encodeName(journalName(file, suffix)).constData(),
                QFile::encodeName(journalName(aside, suffix)).constData());
    }
    return aside;
}

// Copies every row that can still be read from a damaged record into the fresh one:
// from the start up to the first damaged page, then from the end back to it.
void carryOver(QSqlDatabase &db, const QString &aside, const QString &connectionName)
{
    if (PrivateFiles::kindOf(aside) != PrivateFiles::Kind::File)
        return;
    const QString name = connectionName + QLatin1String("-damaged");
    {
        QSqlDatabase damaged = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        damaged.setDatabaseName(aside);
        damaged.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (damaged.open() && db.transaction()) {
            QStringList tables;
            for (const char *table : recordTables)
                tables << QLatin1String(table);
            // Answers the class record had not sent yet go on waiting in the fresh file.
            if (damaged.tables().contains(QStringLiteral("class_outbox"))) {
                QSqlQuery outbox(db);
                if (outbox.exec(PracticeDatabase::outboxSchema()))
                    tables << QStringLiteral("class_outbox");
            }
            for (const QString &table : std::as_const(tables)) {
                QSqlQuery columns(db);
                QStringList fresh;
                if (columns.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
                    while (columns.next())
                        fresh << columns.value(1).toString();
                qint64 lastForward = -1;
                for (const bool forward : {true, false}) {
                    QSqlQuery read(damaged);
                    read.setForwardOnly(true);
                    if (!read.exec(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid %2")
                                .arg(table, QLatin1String(forward ? "ASC" : "DESC"))))
                        continue;
                    QSqlQuery insert(db);
                    QStringList shared;
                    QList<int> positions;
                    const QSqlRecord record = read.record();
                    for (int i = 1; i < record.count(); ++i) {
                        if (fresh.contains(record.fieldName(i))) {
                            shared << record.fieldName(i);
                            positions << i;
                        }
                    }
                    if (shared.isEmpty()
                        || !insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, shared.join(QLatin1Char(',')),
                                    QStringList(shared.size(), QStringLiteral("?")).join(QLatin1Char(',')))))
                        continue;
                    while (read.next()) {
                        const qint64 rowid = read.value(0).toLongLong();
                        if (!forward && rowid <= lastForward)
                            break;
                        if (forward)
                            lastForward = rowid;
                        for (int i = 0; i < positions.size(); ++i)
                            insert.bindValue(i, read.value(positions.at(i)));
                        insert.exec();
                    }
                }
            }
            if (!db.commit())
                db.rollback();
        }
        damaged.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The class record's outbox: made with its first row, so that a file without the class
// record has none.
const char outboxInsert[]
    = "INSERT OR IGNORE INTO class_outbox (id, at, program, kind, numbers, hidden_number,"
      " hidden_position, hidden_count, choices, answer, given, target, top_number, left_number,"
      " outcome, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// One record waiting to be written, with the player it is of and its outbox row, if any.
struct Queued
{
    RecordEntry entry;
    QString player;
    QVariantList outbox;
};

// Records kept beside the record at exit, one JSON object a line.
QJsonArray numbersJson(const QList<int> &numbers)
{
    QJsonArray array;
    for (int number : numbers)
        array.append(number);
    return array;
}

QList<int> numbersOf(const QJsonValue &value)
{
    QList<int> numbers;
    for (const QJsonValue &number : value.toArray())
        numbers << number.toInt();
    return numbers;
}

QByteArray keptLine(const RecordEntry &entry, const QString &player, const QVariantList &outbox)
{
    QJsonObject object;
    if (const auto *answer = std::get_if<DrillAnswer>(&entry)) {
        object = {{"type", "drill"}, {"at", answer->msecsSinceEpoch}, {"kind", drillNumber(answer->kind)},
            {"numbers", numbersJson(answer->numbers)}, {"hiddenNumber", answer->hiddenNumber},
            {"hiddenPosition", answer->hiddenPosition}, {"hiddenCount", answer->hiddenCount},
            {"choices", answer->choices}, {"answer", answer->answer}, {"given", answer->given},
            {"outcome", int(answer->outcome)}, {"seconds", answer->seconds}};
    } else if (const auto *choice = std::get_if<TableChoice>(&entry)) {
        object = {{"type", "choice"}, {"at", choice->msecsSinceEpoch},
            {"gameStarted", choice->gameStartedMsecs}, {"operation", tableNumber(choice->operation)},
            {"target", choice->target}, {"top", choice->top}, {"left", choice->left},
            {"outcome", int(choice->outcome)}, {"seconds", choice->seconds}};
    } else {
        const auto &end = std::get<TableGameEnd>(entry);
        object = {{"type", "game"}, {"at", end.msecsSinceEpoch}, {"started", end.startedMsecs},
            {"operation", tableNumber(end.operation)}, {"tops", numbersJson(end.tops)},
            {"lefts", numbersJson(end.lefts)}, {"won", end.won}};
    }
    object.insert(QLatin1String("player"), player);
    if (!outbox.isEmpty())
        object.insert(QLatin1String("outbox"), QJsonArray::fromVariantList(outbox));
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<RecordEntry> keptRecord(const QJsonObject &o);

std::optional<Queued> keptEntry(const QByteArray &line)
{
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    std::optional<RecordEntry> entry = keptRecord(o);
    if (!entry)
        return std::nullopt;
    // The outbox row as it was kept: texts, numbers (JSON has no integers of its own) and nulls.
    QVariantList outbox;
    const QJsonArray kept = o.value(QLatin1String("outbox")).toArray();
    if (kept.size() == PracticeDatabase::OutboxColumns) {
        for (const QJsonValue &value : kept) {
            if (value.isString())
                outbox << value.toString();
            else if (value.isDouble() && value.toDouble() == double(value.toInteger()))
                outbox << value.toInteger();
            else if (value.isDouble())
                outbox << value.toDouble();
            else
                outbox << QVariant();
        }
    }
    return Queued {std::move(*entry), o.value(QLatin1String("player")).toString(), std::move(outbox)};
}

std::optional<RecordEntry> keptRecord(const QJsonObject &o)
{
    const QString type = o.value(QLatin1String("type")).toString();
    const auto outcome = [&o] {
        const int value = o.value(QLatin1String("outcome")).toInt();
        return value >= 0 && value <= 2 ? AnswerOutcome(value) : AnswerOutcome::Wrong;
    };
    const auto at = o.value(QLatin1String("at")).toInteger();
    // A line whose operation no program writes is damaged, and kept no further.
    if (type == QLatin1String("drill")) {
        const std::optional<Operation> kind = drillOperation(o.value(QLatin1String("kind")).toInt());
        if (!kind)
            return std::nullopt;
        DrillAnswer answer;
        answer.msecsSinceEpoch = at;
        answer.kind = *kind;
        answer.numbers = numbersOf(o.value(QLatin1String("numbers")));
        answer.hiddenNumber = o.value(QLatin1String("hiddenNumber")).toInt();
        answer.hiddenPosition = o.value(QLatin1String("hiddenPosition")).toInt();
        answer.hiddenCount = o.value(QLatin1String("hiddenCount")).toInt();
        answer.choices = o.value(QLatin1String("choices")).toBool();
        answer.answer = o.value(QLatin1String("answer")).toString();
        answer.given = o.value(QLatin1String("given")).toString();
        answer.outcome = outcome();
        answer.seconds = o.value(QLatin1String("seconds")).toDouble();
        return answer;
    }
    const std::optional<Operation> operation = tableOperation(o.value(QLatin1String("operation")).toInt());
    if (!operation)
        return std::nullopt;
    if (type == QLatin1String("choice"))
        return TableChoice {at, o.value(QLatin1String("gameStarted")).toInteger(), *operation,
            o.value(QLatin1String("target")).toInt(), o.value(QLatin1String("top")).toInt(),
            o.value(QLatin1String("left")).toInt(), outcome(), o.value(QLatin1String("seconds")).toDouble()};
    if (type == QLatin1String("game"))
        return TableGameEnd {at, o.value(QLatin1String("started")).toInteger(), *operation,
            numbersOf(o.value(QLatin1String("tops"))), numbersOf(o.value(QLatin1String("lefts"))),
            o.value(QLatin1String("won")).toBool()};
    return std::nullopt;
}

qint64 nowMsecs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The record's own thread: it opens the file, writes and syncs every record, and keeps
// what it cannot write for a later try. The programs' handlers only hand records to it.
class PracticeDatabase::Writer
{
public:
    explicit Writer(QString file)
        : m_file(std::move(file)),
          m_connectionName(QStringLiteral("tallowin-record-%1").arg(quintptr(this), 0, 16)),
          m_thread([this] { run(); })
    {
    }
    ~Writer()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    void add(Entry entry, QString player, QVariantList outbox)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back({std::move(entry), std::move(player), std::move(outbox)});
            ++m_fresh;
            while (m_queue.size() > size_t(MaxWaiting))
                m_queue.pop_front();
            m_fresh = std::min(m_fresh, int(m_queue.size()));
        }
        m_wake.notify_all();
    }
    void setOutboxWritten(std::function<void()> written)
    {
        const std::lock_guard lock(m_mutex);
        m_outboxWritten = std::move(written);
    }
    void requestOpen()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_openRequested = true;
        }
        m_wake.notify_all();
    }
    int waiting() const
    {
        const std::lock_guard lock(m_mutex);
        return int(m_queue.size()) + m_inHand;
    }
    bool waitForWrites(int msecs) const
    {
        std::unique_lock lock(m_mutex);
        return m_idle.wait_for(lock, std::chrono::milliseconds(msecs),
            [this] { return m_fresh == 0 && !m_working && !m_openRequested; });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (m_fresh == 0 && !m_openRequested) {
                // Records held back by another program's hold on the file are tried again
                // after a while, even when no new one comes.
                if (m_queue.empty())
                    m_wake.wait(lock);
                else
                    m_wake.wait_for(lock, std::chrono::milliseconds(RetryMsecs));
                if (m_stop || (m_fresh == 0 && !m_openRequested && m_queue.empty()))
                    continue;
            }
            std::deque<Queued> batch;
            batch.swap(m_queue);
            m_inHand = int(batch.size());
            m_fresh = 0;
            m_openRequested = false;
            m_working = true;
            lock.unlock();
            std::deque<Queued> kept = process(batch, WriterBusyTimeoutMsecs);
            lock.lock();
            if (m_wroteOutbox && m_outboxWritten)
                m_outboxWritten();
            m_wroteOutbox = false;
            for (auto it = kept.rbegin(); it != kept.rend(); ++it)
                m_queue.push_front(std::move(*it));
            while (m_queue.size() > size_t(MaxWaiting))
                m_queue.pop_front();
            m_fresh = std::min(m_fresh, int(m_queue.size()));
            m_inHand = 0;
            m_working = false;
            m_idle.notify_all();
        }
        // The program ends: a last try, waiting a little longer for the other program,
        // and what still cannot be written is kept beside the record for the next start.
        std::deque<Queued> batch;
        batch.swap(m_queue);
        m_inHand = int(batch.size());
        m_fresh = 0;
        lock.unlock();
        m_nextTry = 0;
        const std::deque<Queued> kept = process(batch, ExitWaitMsecs);
        if (!kept.empty())
            keep(kept);
        closeConnection();
        lock.lock();
        m_inHand = 0;
        m_queue.clear();
        m_idle.notify_all();
    }

    // Writes the batch; gives back what is to be tried again later.
    std::deque<Queued> process(std::deque<Queued> &batch, int busyTimeout)
    {
        bool busy = false;
        if (!ready(busyTimeout, busy))
            return busy ? std::move(batch) : std::deque<Queued>();
        bool setAsideOnce = false;
        while (!batch.empty()) {
            QSqlError error;
            if (write(batch.front(), error)) {
                batch.pop_front();
                m_damageStreak = 0;
                continue;
            }
            if (isDamage(error) && m_network && m_damageStreak < 2) {
                // Perhaps only another computer's write seen half done: tried again later,
                // the whole file checked again.
                ++m_damageStreak;
                m_checked = false;
                closeConnection();
                break;
            }
            if (isDamage(error) && !setAsideOnce) {
                // Damage found while writing: the file goes aside and a fresh one takes the row.
                setAsideOnce = true;
                closeConnection();
                const QString aside = setAsideAs(m_file);
                if (aside.isEmpty() || !ready(busyTimeout, busy))
                    return {};
                carryOver(m_db, aside, m_connectionName);
                continue;
            }
            if (isBusy(error) || (m_network && isPassingOnNetwork(error))) {
                closeConnection();
                break;
            }
            if (!isPlaceFault(error)) {
                // A row the file refuses for itself is dropped; the rest are written.
                batch.pop_front();
                continue;
            }
            // A full disk, or a file made read-only since it was opened: these records
            // are dropped, and the file is opened afresh with a later record.
            closeConnection();
            m_nextTry = nowMsecs() + RetryMsecs;
            return {};
        }
        if (m_network) {
            // Another computer's writes are seen by a connection opened after them.
            closeConnection();
        }
        return std::move(batch);
    }

    bool ready(int busyTimeout, bool &busy)
    {
        busy = false;
        if (m_open)
            return true;
        if (nowMsecs() < m_nextTry)
            return false;
        // The whole file is checked once a run: on a network file system the connection
        // is opened afresh for every batch.
        bool damaged = false;
        if (!openChecked(m_db, m_file, m_connectionName, &busy, busyTimeout, !m_checked, m_damageStreak >= 2,
                &damaged)) {
            m_damageStreak = damaged ? m_damageStreak + 1 : 0;
            m_db = QSqlDatabase();
            if (!busy)
                m_nextTry = nowMsecs() + RetryMsecs;
            return false;
        }
        m_checked = true;
        m_network = PrivateFiles::onNetworkFileSystem(QFileInfo(m_file).absolutePath());
        m_drillInsert = std::make_unique<QSqlQuery>(m_db);
        m_choiceInsert = std::make_unique<QSqlQuery>(m_db);
        m_gameInsert = std::make_unique<QSqlQuery>(m_db);
        const bool prepared = m_drillInsert->prepare(QStringLiteral(
                                  "INSERT INTO drill_answers (at, day, kind, numbers, hidden_number,"
                                  " hidden_position, hidden_count, choices, answer, given, outcome, seconds,"
                                  " player) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            && m_choiceInsert->prepare(QStringLiteral(
                "INSERT INTO table_choices (at, day, game_started, operation, target, top_number,"
                " left_number, outcome, seconds, player) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            && m_gameInsert->prepare(QStringLiteral(
                "INSERT INTO table_games (at, day, started, operation, tops, lefts, won, seconds, player)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        if (!prepared) {
            closeConnection();
            m_nextTry = nowMsecs() + RetryMsecs;
            return false;
        }
        m_open = true;
        if (!m_keptTaken) {
            m_keptTaken = true;
            takeInKept();
        }
        return true;
    }

    // Writes what an earlier run kept beside the record, each file once: a program that
    // starts at the same moment finds it locked, or gone.
    void takeInKept()
    {
        const QFileInfo info(m_file);
        const QStringList names
            = QDir(info.absolutePath()).entryList({info.fileName() + QLatin1String(".kept-*")}, QDir::Files);
        for (const QString &name : names) {
            const QString path = info.absolutePath() + QLatin1Char('/') + name;
            if (PrivateFiles::kindOf(path) != PrivateFiles::Kind::File)
                continue;
            const int fd = PrivateFiles::openForReading(path);
            if (fd < 0)
                continue;
            struct stat st {};
            QFile kept;
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0
                || st.st_size > 64 * 1024 * 1024
                || !kept.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
                ::close(fd);
                continue;
            }
            const QList<QByteArray> lines = kept.readAll().split('\n');
            kept.close();
            bool written = m_db.transaction();
            for (const QByteArray &line : lines) {
                const std::optional<Queued> entry = line.isEmpty() ? std::nullopt : keptEntry(line);
                QSqlError error;
                if (written && entry && !write(*entry, error, true))
                    written = false;
            }
            if (written && m_db.commit()) {
                ::unlink(QFile::encodeName(path).constData());
            } else {
                // Held by another program: tried again at the next opening.
                m_db.rollback();
                m_keptTaken = false;
            }
            ::close(fd);
        }
    }

    void keep(const std::deque<Queued> &entries)
    {
        QByteArray content;
        for (const Queued &queued : entries)
            content += keptLine(queued.entry, queued.player, queued.outbox);
        const QString name = m_file
            + QStringLiteral(".kept-%1-%2").arg(qint64(::getpid())).arg(QDateTime::currentMSecsSinceEpoch());
        if (PrivateFiles::kindOf(QFileInfo(m_file).absolutePath()) == PrivateFiles::Kind::Folder)
            PrivateFiles::replace(name, content);
    }

    void closeConnection()
    {
        m_drillInsert.reset();
        m_choiceInsert.reset();
        m_gameInsert.reset();
        m_outboxInsert.reset();
        if (m_db.isValid()) {
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
        }
        m_open = false;
    }

    // Writes the record, and its outbox row with it in one transaction (the caller's
    // when inTransaction).
    bool write(const Queued &queued, QSqlError &error, bool inTransaction = false)
    {
        if (queued.outbox.isEmpty())
            return writeRow(queued.entry, queued.player, error);
        QSqlQuery transaction(m_db);
        // The file's write lock is taken at once, waiting for it as a single row would.
        if (!inTransaction && !transaction.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            error = transaction.lastError();
            return false;
        }
        const auto failed = [&](const QSqlError &cause) {
            error = cause;
            if (!inTransaction)
                transaction.exec(QStringLiteral("ROLLBACK"));
            return false;
        };
        if (!writeRow(queued.entry, queued.player, error))
            return failed(error);
        if (!m_outboxInsert) {
            auto insert = std::make_unique<QSqlQuery>(m_db);
            QSqlQuery schema(m_db);
            if (!schema.exec(PracticeDatabase::outboxSchema()))
                return failed(schema.lastError());
            if (!insert->prepare(QLatin1String(outboxInsert)))
                return failed(insert->lastError());
            m_outboxInsert = std::move(insert);
        }
        for (int i = 0; i < queued.outbox.size(); ++i)
            m_outboxInsert->bindValue(i, queued.outbox.at(i));
        if (!m_outboxInsert->exec())
            return failed(m_outboxInsert->lastError());
        if (!inTransaction && !transaction.exec(QStringLiteral("COMMIT")))
            return failed(transaction.lastError());
        m_wroteOutbox = true;
        return true;
    }

    bool writeRow(const Entry &entry, const QString &player, QSqlError &error)
    {
        QSqlQuery *query = nullptr;
        if (const auto *answer = std::get_if<DrillAnswer>(&entry)) {
            query = m_drillInsert.get();
            query->bindValue(0, answer->msecsSinceEpoch);
            query->bindValue(1, localDay(answer->msecsSinceEpoch));
            query->bindValue(2, drillNumber(answer->kind));
            query->bindValue(3, PracticeDatabase::joined(answer->numbers));
            query->bindValue(4, answer->hiddenNumber);
            query->bindValue(5, answer->hiddenPosition);
            query->bindValue(6, answer->hiddenCount);
            query->bindValue(7, answer->choices ? 1 : 0);
            query->bindValue(8, answer->answer);
            query->bindValue(9, answer->given);
            query->bindValue(10, int(answer->outcome));
            query->bindValue(11, answer->seconds);
            query->bindValue(12, playerLabel(player));
        } else if (const auto *choice = std::get_if<TableChoice>(&entry)) {
            query = m_choiceInsert.get();
            query->bindValue(0, choice->msecsSinceEpoch);
            query->bindValue(1, localDay(choice->msecsSinceEpoch));
            query->bindValue(2, choice->gameStartedMsecs);
            query->bindValue(3, tableNumber(choice->operation));
            query->bindValue(4, choice->target);
            query->bindValue(5, choice->top);
            query->bindValue(6, choice->left);
            query->bindValue(7, int(choice->outcome));
            query->bindValue(8, choice->seconds);
            query->bindValue(9, playerLabel(player));
        } else {
            const auto &end = std::get<TableGameEnd>(entry);
            query = m_gameInsert.get();
            query->bindValue(0, end.msecsSinceEpoch);
            query->bindValue(1, localDay(end.msecsSinceEpoch));
            query->bindValue(2, end.startedMsecs);
            query->bindValue(3, tableNumber(end.operation));
            query->bindValue(4, PracticeDatabase::joined(end.tops));
            query->bindValue(5, PracticeDatabase::joined(end.lefts));
            query->bindValue(6, end.won ? 1 : 0);
            query->bindValue(7, double(end.msecsSinceEpoch - end.startedMsecs) / 1000.0);
            query->bindValue(8, playerLabel(player));
        }
        if (query->exec())
            return true;
        error = query->lastError();
        return false;
    }

    const QString m_file;
    const QString m_connectionName;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    mutable std::condition_variable m_idle;
    std::deque<Queued> m_queue;
    int m_fresh = 0; // records in the queue not tried yet
    int m_inHand = 0; // records the thread is writing now
    bool m_working = false;
    bool m_openRequested = false;
    bool m_stop = false;
    std::function<void()> m_outboxWritten;

    // The thread's own.
    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_drillInsert;
    std::unique_ptr<QSqlQuery> m_choiceInsert;
    std::unique_ptr<QSqlQuery> m_gameInsert;
    std::unique_ptr<QSqlQuery> m_outboxInsert; // prepared with the first outbox row
    bool m_wroteOutbox = false;
    bool m_open = false;
    bool m_network = false;
    bool m_keptTaken = false;
    bool m_checked = false;
    int m_damageStreak = 0; // openings in a row that found the file damaged
    qint64 m_nextTry = 0;

    std::thread m_thread; // last: it starts once everything above is made
};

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
    return !setAsideAs(file).isEmpty();
}

QString PracticeDatabase::keptFilePattern(const QString &file)
{
    return QFileInfo(file).fileName() + QLatin1String(".kept-*");
}

bool PracticeDatabase::openConnection(QSqlDatabase &db, const QString &file, const QString &connectionName,
    bool *busy, int busyTimeoutMsecs, bool check)
{
    return openChecked(db, file, connectionName, busy, busyTimeoutMsecs, check, false, nullptr);
}

QString PracticeDatabase::joined(const QList<int> &numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(' '));
}

QString PracticeDatabase::outboxSchema()
{
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS class_outbox (id TEXT PRIMARY KEY, at INTEGER NOT NULL,"
        " program INTEGER NOT NULL, kind INTEGER NOT NULL, numbers TEXT, hidden_number INTEGER,"
        " hidden_position INTEGER, hidden_count INTEGER, choices INTEGER, answer TEXT, given TEXT,"
        " target INTEGER, top_number INTEGER, left_number INTEGER, outcome INTEGER NOT NULL,"
        " seconds REAL NOT NULL)");
}

bool PracticeDatabase::openChecked(QSqlDatabase &db, const QString &file, const QString &connectionName,
    bool *busy, int busyTimeoutMsecs, bool check, bool damageSeenBefore, bool *damaged)
{
    if (busy)
        *busy = false;
    if (damaged)
        *damaged = false;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return false;
    const QString absolute = QFileInfo(file).absoluteFilePath();
    QString carryFrom;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!preparePlace(absolute))
            return false;
        const bool network = PrivateFiles::onNetworkFileSystem(QFileInfo(absolute).absolutePath());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMsecs);
        if (network) {
            // SQLite's dot-file locks: a lock folder beside the record, which a network
            // file system makes or refuses for every computer alike.
            db.setDatabaseName(QLatin1String("file:")
                + QString::fromLatin1(QUrl::toPercentEncoding(absolute, "/"))
                + QLatin1String("?vfs=unix-dotfile"));
            options += QLatin1String(";QSQLITE_OPEN_URI");
        } else {
            db.setDatabaseName(absolute);
        }
        db.setConnectOptions(options);
        const OpenResult result = makeReady(db, network, check || !carryFrom.isEmpty());
        if (result == OpenResult::Ready) {
            if (!carryFrom.isEmpty())
                carryOver(db, carryFrom, connectionName);
            return true;
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        if (busy)
            *busy = result == OpenResult::Busy;
        if (result != OpenResult::Damaged)
            return false;
        if (damaged)
            *damaged = true;
        // On a network file system a file can look damaged for a moment while another
        // computer writes it: it is set aside only when it looks so again a while later.
        if (network && !damageSeenBefore) {
            if (busy)
                *busy = true;
            return false;
        }
        carryFrom = setAsideAs(absolute);
        if (carryFrom.isEmpty())
            return false;
    }
    return false;
}

PracticeDatabase::PracticeDatabase(QString file, SettingsPaths settingsPaths)
    : m_file(std::move(file)), m_settingsPaths(std::move(settingsPaths))
{
}

PracticeDatabase::~PracticeDatabase()
{
    m_opener.reset();
    // The thread writes what it still holds, or keeps it beside the record for the next start.
    m_writer.reset();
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
        m_switchedOff = !recordingAllowed(m_settingsPaths);
    }
    if (!m_switchedOff && !m_writer)
        m_writer = std::make_unique<Writer>(m_file);
    return !m_switchedOff;
}

int PracticeDatabase::waiting() const
{
    return m_writer ? m_writer->waiting() : 0;
}

bool PracticeDatabase::waitForWrites(int msecs) const
{
    return !m_writer || m_writer->waitForWrites(msecs);
}

void PracticeDatabase::open()
{
    if (allowed())
        m_writer->requestOpen();
}

void PracticeDatabase::openIfMade()
{
    if (m_allowedChecked && m_switchedOff)
        return;
    // A link to nowhere is no record made: it is dealt with when the first record comes.
    const PrivateFiles::Kind kind = PrivateFiles::kindOf(m_file);
    if (kind != PrivateFiles::Kind::Missing
        && (kind != PrivateFiles::Kind::Link || QFileInfo::exists(m_file))) {
        open();
        return;
    }
    if (!allowed())
        return;
    // Nothing played yet: the file waits for the first record, but the driver is loaded
    // now, so that record only makes the file.
    const QString warming = QStringLiteral("tallowin-record-%1-driver").arg(quintptr(this), 0, 16);
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), warming);
    QSqlDatabase::removeDatabase(warming);
}

void PracticeDatabase::openAfterFirstPaint()
{
    if (m_opener)
        return;
    m_opener = std::make_unique<QObject>();
    afterFirstPaint(m_opener.get(), [this] { openIfMade(); });
}

void PracticeDatabase::addWithOutbox(Entry entry, QVariantList outbox)
{
    add(std::move(entry), std::move(outbox));
}

void PracticeDatabase::setOutboxWritten(std::function<void()> written)
{
    if (m_writer || (written && allowed()))
        m_writer->setOutboxWritten(std::move(written));
}

void PracticeDatabase::add(Entry entry, QVariantList outbox)
{
    if (allowed())
        m_writer->add(std::move(entry), player(), std::move(outbox));
}

} // namespace tallowin
