// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressData.h"

#include "common/core/PrivateFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tallowin::progress {

namespace {

// A connection of its own for one task, gone with it.
class Connection
{
public:
    Connection(const QString &file, bool readOnly)
        : m_name(QStringLiteral("tallowin-progress-%1").arg(++s_count))
    {
        if (!QFileInfo(file).isFile())
            return;
        m_open = open(file, readOnly, false);
        // A record in a folder or on a disk that cannot be written, whose last answers all
        // lie in the file itself (no write-ahead log beside it), reads as it is.
        if (!m_open && readOnly && !placeWritable(file)
            && QFileInfo(file + QLatin1String("-wal")).size() == 0) {
            close();
            m_open = open(file, readOnly, true);
        }
    }
    ~Connection() { close(); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase &db() { return m_db; }
    QSqlError openError() const { return m_openError; }

    static bool placeWritable(const QString &file)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
        struct statvfs fs {};
        if (::statvfs(folder.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0)
            return false;
        return ::access(folder.constData(), W_OK) == 0;
    }

private:
    bool open(const QString &file, bool readOnly, bool unchanging)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        // A program that records at the same moment waits no longer than this for us.
        QString options = readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                                   : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
        const QString uri = QLatin1String("file:")
            + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath(), "/"));
        if (unchanging) {
            // Nobody can write the file where it lies: SQLite reads it without locks or
            // shared memory.
            m_db.setDatabaseName(uri + QLatin1String("?immutable=1"));
            options += QLatin1String(";QSQLITE_OPEN_URI");
        } else if (PrivateFiles::onNetworkFileSystem(QFileInfo(file).absolutePath())) {
            // The games lock the record there with a lock folder beside it, which another
            // computer's game sees; so does this program.
            m_db.setDatabaseName(uri + QLatin1String("?vfs=unix-dotfile"));
            options += QLatin1String(";QSQLITE_OPEN_URI");
        } else {
            m_db.setDatabaseName(file);
        }
        m_db.setConnectOptions(options);
        if (!m_db.open()) {
            m_openError = m_db.lastError();
            return false;
        }
        // SQLite opens lazily: the first read tells whether the file can be read at all.
        QSqlQuery probe(m_db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !probe.next()) {
            m_openError = probe.lastError();
            return false;
        }
        return true;
    }
    void close()
    {
        if (m_db.isValid()) {
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
        }
    }

    static inline std::atomic<int> s_count {0};
    QString m_name;
    QSqlDatabase m_db;
    QSqlError m_openError;
    bool m_open = false;
};

// Why a record that is there could not be read, in the terms a grown-up can act on.
RecordProblem problemOf(const QString &file, const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code == 11 || code == 26) // CORRUPT, NOTADB
        return RecordProblem::Damaged;
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return RecordProblem::NotAFile;
    if (::access(name.constData(), R_OK) != 0
        || ::access(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), R_OK | X_OK) != 0)
        return RecordProblem::NotPermitted;
    if (!Connection::placeWritable(file))
        return RecordProblem::ReadOnlyPlace;
    return RecordProblem::Unreadable;
}

const char *const kindNames[KindCount]
    = {"addition", "subtraction", "multiplication", "division", "addition table", "multiplication table"};
const char *const outcomeNames[] = {"right", "wrong", "timed out"};

QString isoTime(qint64 msecs)
{
    // In the computer's time zone, with its offset from UTC, so that a reader elsewhere
    // gets the same moment.
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::systemTimeZone()).toString(Qt::ISODateWithMs);
}

// A CSV field: quoted when it holds a separator, a quote or a line break.
QString field(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Whether the record's rows name their player; a record of the first release does not,
// and all its practice is the account's own.
bool namesPlayers(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(
            QStringLiteral("SELECT count(*) FROM pragma_table_info('drill_answers') WHERE name = 'player'"))
        || !query.next())
        return false;
    return query.value(0).toInt() > 0;
}

} // namespace

std::array<Tally, KindCount> ProgressSummary::week(const QDate &monday) const
{
    std::array<Tally, KindCount> sum {};
    for (auto it = days.lowerBound(monday); it != days.end() && it.key() < monday.addDays(7); ++it) {
        for (int k = 0; k < KindCount; ++k)
            sum[k].add(it.value()[k]);
    }
    return sum;
}

ProgressStore::ProgressStore(QString file) : m_file(std::move(file)) { }

ProgressSummary ProgressStore::load() const
{
    ProgressSummary summary;
    const PrivateFiles::Kind kind = PrivateFiles::kindOf(m_file);
    if (kind == PrivateFiles::Kind::Missing
        || (kind == PrivateFiles::Kind::Link && !QFileInfo::exists(m_file)))
        return summary;
    if (!QFileInfo(m_file).isFile()) {
        summary.problem = RecordProblem::NotAFile;
        return summary;
    }
    Connection connection(m_file, true);
    if (!connection.isOpen()) {
        summary.problem = problemOf(m_file, connection.openError());
        return summary;
    }
    // A sum that stops at a damaged page would show a count cut short: nothing is shown
    // then but what went wrong.
    const auto failed = [&summary, this](const QSqlQuery &query) {
        summary = ProgressSummary();
        summary.problem = problemOf(m_file, query.lastError());
        return summary;
    };
    QSqlQuery query(connection.db());
    query.setForwardOnly(true);
    // One player's rows are read through the indexes that begin with the player; the
    // name is bound, never part of the statement.
    const bool onePlayer = m_player.has_value();
    if (onePlayer && !namesPlayers(connection.db()) && !m_player->isEmpty())
        return summary;
    const bool filtered = onePlayer && namesPlayers(connection.db());
    const QString where = filtered ? QStringLiteral(" player = ? AND") : QString();
    // The last day with practice; the sums below read only the days before it that the
    // charts show, through the indexes that begin with the day.
    query.prepare(QStringLiteral("SELECT max(d) FROM (SELECT max(day) AS d FROM drill_answers%1"
                                 " UNION ALL SELECT max(day) FROM table_choices%1)")
            .arg(filtered ? QStringLiteral(" WHERE player = ?") : QString()));
    if (filtered) {
        query.addBindValue(*m_player);
        query.addBindValue(*m_player);
    }
    if (!query.exec() || !query.next())
        return failed(query);
    if (query.value(0).isNull())
        return summary;
    const qint64 lastDay = query.value(0).toLongLong();
    const qint64 firstDay = lastDay - ProgressSummary::DaysShown + 1;
    SummaryBuilder builder(firstDay, lastDay);

    query.prepare(
        QStringLiteral("SELECT day, kind, hidden_number, hidden_position, count(*), sum(outcome = 0),"
                       " total(seconds) FROM drill_answers WHERE%1 day >= ?"
                       " GROUP BY day, kind, hidden_number, hidden_position")
            .arg(where));
    if (filtered)
        query.addBindValue(*m_player);
    query.addBindValue(firstDay);
    if (!query.exec())
        return failed(query);
    while (query.next())
        builder.addDrill(query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(),
            query.value(3).toInt(),
            {query.value(4).toInt(), query.value(5).toInt(), query.value(6).toDouble()});
    if (query.lastError().isValid())
        return failed(query);
    query.prepare(
        QStringLiteral("SELECT day, operation, top_number, left_number, outcome, count(*), total(seconds)"
                       " FROM table_choices WHERE%1 day >= ?"
                       " GROUP BY day, operation, top_number, left_number, outcome")
            .arg(where));
    if (filtered)
        query.addBindValue(*m_player);
    query.addBindValue(firstDay);
    if (!query.exec())
        return failed(query);
    while (query.next())
        builder.addChoices(query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(),
            query.value(3).toInt(), query.value(4).toInt() == 0, query.value(5).toInt(),
            query.value(6).toDouble());
    if (query.lastError().isValid())
        return failed(query);
    return builder.finish();
}

SummaryBuilder::SummaryBuilder(qint64 firstDay, qint64 lastDay)
{
    m_summary.lastDay = QDate::fromJulianDay(lastDay);
    m_summary.firstDay = QDate::fromJulianDay(firstDay);
}

void SummaryBuilder::addDrill(qint64 day, int kind, int number, int position, const Tally &tally)
{
    const std::optional<Operation> operation = drillOperation(kind);
    if (!operation)
        return;
    m_summary.days[QDate::fromJulianDay(day)][int(drillKind(*operation))].add(tally);
    const std::array<int, 3> key {drillNumber(*operation), number, position};
    HiddenPlace &place = m_places[key];
    place.operation = *operation;
    place.number = key[1];
    place.position = key[2];
    place.tally.add(tally);
}

void SummaryBuilder::addChoices(
    qint64 day, int operation, int top, int left, bool right, int count, double seconds)
{
    const std::optional<Operation> table = tableOperation(operation);
    if (!table)
        return;
    m_summary.days[QDate::fromJulianDay(day)][int(tableKind(*table))].add(
        {count, right ? count : 0, seconds});
    if (top < 1 || top > 10 || left < 1 || left > 10)
        return; // a target whose time ran out names no cell
    Fact &fact = m_summary.facts[tableNumber(*table)][top - 1][left - 1];
    if (right) {
        fact.found += count;
        fact.foundSeconds += seconds;
    } else {
        fact.missed += count;
    }
}

ProgressSummary SummaryBuilder::finish()
{
    ProgressSummary summary = m_summary;
    for (const auto &day : std::as_const(summary.days)) {
        for (const Tally &tally : day)
            summary.allAnswers += tally.answers;
    }
    summary.hardest = m_places.values();
    // A place answered only once or twice says little; the rest by the share missed.
    summary.hardest.erase(
        std::remove_if(summary.hardest.begin(), summary.hardest.end(),
            [](const HiddenPlace &p) { return p.tally.answers < 3 || p.tally.right == p.tally.answers; }),
        summary.hardest.end());
    std::stable_sort(summary.hardest.begin(), summary.hardest.end(),
        [](const HiddenPlace &a, const HiddenPlace &b) { return a.shareMissed() > b.shareMissed(); });
    if (summary.hardest.size() > 8)
        summary.hardest.resize(8);
    return summary;
}

bool ProgressStore::exportCsv(QIODevice &device) const
{
    QByteArray out = "time,program,kind,numbers,hidden_number,hidden_position,hidden_digits,answered_by,"
                     "answer,given,target,top,left,outcome,seconds,player\n";
    if (device.write(out) != out.size())
        return false;
    if (!QFileInfo::exists(m_file))
        return true; // nothing recorded yet: the header alone
    Connection connection(m_file, true);
    if (!connection.isOpen())
        return false;
    QSqlQuery query(connection.db());
    query.setForwardOnly(true);
    const bool named = namesPlayers(connection.db());
    if (m_player && !named && !m_player->isEmpty())
        return true; // no practice of a player in a record that names none
    const bool filtered = m_player && named;
    const QString player = named ? QStringLiteral("player") : QStringLiteral("''");
    const QString where = filtered ? QStringLiteral(" WHERE player = ?") : QString();
    query.prepare(QStringLiteral(
        "SELECT at, 0, kind, numbers, hidden_number, hidden_position, hidden_count, choices, answer, given,"
        " NULL, NULL, NULL, outcome, seconds, %1 FROM drill_answers%2"
        " UNION ALL SELECT at, 1, operation, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
        " target, top_number, left_number, outcome, seconds, %1 FROM table_choices%2 ORDER BY 1")
            .arg(player, where));
    if (filtered) {
        query.addBindValue(*m_player);
        query.addBindValue(*m_player);
    }
    if (!query.exec())
        return false;
    while (query.next()) {
        const bool drill = query.value(1).toInt() == 0;
        const int stored = query.value(2).toInt();
        const std::optional<Operation> operation = drill ? drillOperation(stored) : tableOperation(stored);
        const int outcome = query.value(13).toInt();
        QStringList row;
        row << isoTime(query.value(0).toLongLong()) << QLatin1String(drill ? "drill" : "table game")
            << QLatin1String(
                   operation ? kindNames[int(drill ? drillKind(*operation) : tableKind(*operation))] : "")
            << field(query.value(3).toString()) << query.value(4).toString() << query.value(5).toString()
            << query.value(6).toString()
            << (drill ? QLatin1String(query.value(7).toInt() ? "chosen" : "typed") : QLatin1String(""))
            << field(query.value(8).toString()) << field(query.value(9).toString())
            << query.value(10).toString();
        // A target whose time ran out names no cell.
        const bool cell = !drill && query.value(11).toInt() > 0;
        row << (cell ? query.value(11).toString() : QString())
            << (cell ? query.value(12).toString() : QString())
            << QLatin1String(outcome >= 0 && outcome <= 2 ? outcomeNames[outcome] : "")
            << QString::number(query.value(14).toDouble(), 'f', 3) << field(query.value(15).toString());
        out = row.join(QLatin1Char(',')).toUtf8() + '\n';
        if (device.write(out) != out.size())
            return false;
    }
    // Rows that stop at a damaged page are not the whole record.
    return !query.lastError().isValid();
}

bool ProgressStore::clear() const
{
    Connection connection(m_file, false);
    if (!QFileInfo(m_file).exists())
        return true;
    if (!connection.isOpen() || !connection.db().transaction())
        return false;
    QSqlQuery query(connection.db());
    const bool filtered = m_player && namesPlayers(connection.db());
    if (m_player && !filtered && !m_player->isEmpty()) {
        connection.db().rollback();
        return true; // no practice of a player in a record that names none
    }
    for (const char *table : {"drill_answers", "table_choices", "table_games"}) {
        query.prepare(QStringLiteral("DELETE FROM %1%2")
                .arg(QLatin1String(table), filtered ? QStringLiteral(" WHERE player = ?") : QString()));
        if (filtered)
            query.addBindValue(*m_player);
        if (!query.exec()) {
            connection.db().rollback();
            return false;
        }
    }
    if (!connection.db().commit())
        return false;
    // The answers' pages are given back, so that what was cleared is gone from the file too.
    query.exec(QStringLiteral("VACUUM"));
    return true;
}

QStringList ProgressStore::players() const
{
    Connection connection(m_file, true);
    if (!connection.isOpen() || !namesPlayers(connection.db()))
        return {};
    QSqlQuery query(connection.db());
    QStringList names;
    if (query.exec(QStringLiteral("SELECT player FROM drill_answers WHERE player <> ''"
                                  " UNION SELECT player FROM table_choices WHERE player <> ''"
                                  " UNION SELECT player FROM table_games WHERE player <> '' ORDER BY 1"))) {
        while (query.next())
            names << query.value(0).toString();
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool ProgressStore::renamePlayer(const QString &from, const QString &to) const
{
    if (!QFileInfo(m_file).exists())
        return true;
    Connection connection(m_file, false);
    if (!connection.isOpen())
        return false;
    if (!namesPlayers(connection.db()))
        return true;
    if (!connection.db().transaction())
        return false;
    QSqlQuery query(connection.db());
    for (const char *table : {"drill_answers", "table_choices", "table_games"}) {
        query.prepare(QStringLiteral("UPDATE %1 SET player = ? WHERE player = ?").arg(QLatin1String(table)));
        query.addBindValue(to);
        query.addBindValue(from);
        if (!query.exec()) {
            connection.db().rollback();
            return false;
        }
    }
    return connection.db().commit();
}

} // namespace tallowin::progress
