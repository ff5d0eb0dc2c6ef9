// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressData.h"

#include <QDateTime>
#include <QFileInfo>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <atomic>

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
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(file);
        // A program that records at the same moment waits no longer than this for us.
        m_db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                                        : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        m_open = m_db.open();
    }
    ~Connection()
    {
        if (m_db.isValid()) {
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
        }
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase &db() { return m_db; }

private:
    static inline std::atomic<int> s_count {0};
    QString m_name;
    QSqlDatabase m_db;
    bool m_open = false;
};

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
    Connection connection(m_file, true);
    if (!connection.isOpen())
        return summary;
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
    if (!query.exec() || !query.next() || query.value(0).isNull())
        return summary;
    const qint64 lastDay = query.value(0).toLongLong();
    const qint64 firstDay = lastDay - ProgressSummary::DaysShown + 1;
    summary.lastDay = QDate::fromJulianDay(lastDay);
    summary.firstDay = QDate::fromJulianDay(firstDay);

    query.prepare(
        QStringLiteral("SELECT day, kind, hidden_number, hidden_position, count(*), sum(outcome = 0),"
                       " total(seconds) FROM drill_answers WHERE%1 day >= ?"
                       " GROUP BY day, kind, hidden_number, hidden_position")
            .arg(where));
    if (filtered)
        query.addBindValue(*m_player);
    query.addBindValue(firstDay);
    QMap<std::array<int, 3>, HiddenPlace> places;
    if (query.exec()) {
        while (query.next()) {
            const int kind = query.value(1).toInt();
            if (kind < 0 || kind > 3)
                continue;
            const Tally tally {query.value(4).toInt(), query.value(5).toInt(), query.value(6).toDouble()};
            summary.days[QDate::fromJulianDay(query.value(0).toLongLong())][kind].add(tally);
            const std::array<int, 3> key {kind, query.value(2).toInt(), query.value(3).toInt()};
            HiddenPlace &place = places[key];
            place.kind = Kind(kind);
            place.number = key[1];
            place.position = key[2];
            place.tally.add(tally);
        }
    }
    query.prepare(
        QStringLiteral("SELECT day, operation, top_number, left_number, outcome, count(*), total(seconds)"
                       " FROM table_choices WHERE%1 day >= ?"
                       " GROUP BY day, operation, top_number, left_number, outcome")
            .arg(where));
    if (filtered)
        query.addBindValue(*m_player);
    query.addBindValue(firstDay);
    if (query.exec()) {
        while (query.next()) {
            const int operation = query.value(1).toInt();
            if (operation < 0 || operation > 1)
                continue;
            const int top = query.value(2).toInt();
            const int left = query.value(3).toInt();
            const bool right = query.value(4).toInt() == 0;
            const int count = query.value(5).toInt();
            const double seconds = query.value(6).toDouble();
            summary.days[QDate::fromJulianDay(query.value(0).toLongLong())][4 + operation].add(
                {count, right ? count : 0, seconds});
            if (top < 1 || top > 10 || left < 1 || left > 10)
                continue; // a target whose time ran out names no cell
            Fact &fact = summary.facts[operation][top - 1][left - 1];
            if (right) {
                fact.found += count;
                fact.foundSeconds += seconds;
            } else {
                fact.missed += count;
            }
        }
    }
    for (const auto &day : std::as_const(summary.days)) {
        for (const Tally &tally : day)
            summary.allAnswers += tally.answers;
    }
    summary.hardest = places.values();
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
    Connection connection(m_file, true);
    if (!connection.isOpen())
        return true; // nothing recorded yet: the header alone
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
        " UNION ALL SELECT at, 1, 4 + operation, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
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
        const int kind = query.value(2).toInt();
        const int outcome = query.value(13).toInt();
        QStringList row;
        row << isoTime(query.value(0).toLongLong()) << QLatin1String(drill ? "drill" : "table game")
            << QLatin1String(kind >= 0 && kind < KindCount ? kindNames[kind] : "")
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
    return true;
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
