// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassData.h"

#include "common/core/SettingsKey.h"
#include "common/record/ClassConnection.h"
#include "common/record/ClassExport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <atomic>

namespace tallowin::progress {

namespace {

// Queries a PostgreSQL class record and turns grouped answer rows into pupil lines and chart
// summaries. forTeacher() builds a store, opens it and keeps it only if classes() finds something.
// Each store owns one named Qt connection, which the query methods look up by name without opening
// it, so open() has to succeed before them. pupils() and pupilSummary() let the server do the
// grouping and feed the groups to a SummaryBuilder. This counter gives each store a connection
// name of its own.
std::atomic<int> connections {0};

// The start of a day in this computer's time zone.
QDateTime startOf(const QDate &day)
{
    // startOfDay() gives the first moment that exists, even where a clock change skips midnight.
    // At UTC+2, 5 March becomes 4 March 22:00 UTC.
    return day.startOfDay(QTimeZone::systemTimeZone()).toUTC();
}

// The day of a moment in the session's time zone (this computer's), as a Julian day.
const char dayColumn[] = "to_char(at::date, 'J')::integer";

// The first week of the server's weekly sums that starts at or after a moment: its
// weeks run from Monday 00:00 UTC.
QDateTime nextSumsWeek(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back two days.
    const QDate monday = utc.date().addDays(1 - utc.date().dayOfWeek());
    const QDateTime start(monday, QTime(0, 0), QTimeZone::utc());
    // A moment exactly on Monday 00:00 UTC is its own answer. Local Monday midnight at UTC+2 is
    // Sunday 22:00 UTC: its UTC week began six days earlier, so adding seven days gives the Monday
    // two hours later.
    return start < utc ? start.addDays(7) : start;
}

} // namespace

std::unique_ptr<ClassStore> ClassStore::forTeacher(const SettingsPaths &paths)
{
    const QString conninfo = classrecord::configuredConnection(paths);
    if (conninfo.isEmpty())
        return nullptr;
    auto store = std::make_unique<ClassStore>(conninfo);
    // The order matters: classes() needs the connection that open() makes. Returning here destroys
    // the store, which also closes and unregisters its connection.
    if (!store->open() || store->classes().isEmpty())
        return nullptr;
    return store;
}

// Only reserves the name; nothing is registered with Qt until open().
ClassStore::ClassStore(QString conninfo)
    : m_conninfo(std::move(conninfo)),
      m_connectionName(QStringLiteral("tallowin-class-view-%1").arg(++connections))
{
}

ClassStore::~ClassStore()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        // The handle is a temporary that ends with this statement, because removeDatabase() wants
        // no handle to the connection left in use.
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool ClassStore::open()
{
    if (!QSqlDatabase::isDriverAvailable(QLatin1String(classrecord::DriverName))) {
        m_error = QStringLiteral("no PostgreSQL driver");
        return false;
    }
    // A repeated open() takes up the registered connection again, since addDatabase() under the
    // same name would replace it.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QLatin1String(classrecord::DriverName), m_connectionName);
    if (db.isOpen())
        return true;
    if (!classrecord::open(db, m_conninfo, &m_error))
        return false;
    QSqlQuery query(db);
    // An empty version table yields one row holding null, which toInt() reads as 0.
    if (!query.exec(QStringLiteral("SELECT max(version) FROM tallowin.schema_version")) || !query.next()
        || query.value(0).toInt() != classrecord::SchemaVersion) {
        m_error = classrecord::serverMessage(query.lastError());
        query.finish();
        db.close();
        return false;
    }
    // Days are this computer's days, as the pupils' own records count them.
    query.prepare(QStringLiteral("SELECT set_config('TimeZone', ?, false)"));
    // A SET statement takes no bound values, hence set_config(); its false makes the setting last
    // for the session, not just the transaction. dayColumn depends on it when it casts a moment to
    // a date.
    query.addBindValue(QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    query.exec();
    return true;
}

QList<ClassOfTeacher> ClassStore::classes()
{
    QList<ClassOfTeacher> classes;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    // The server shows a teacher their own classes only, and a pupil none.
    if (!query.exec(QStringLiteral("SELECT id, name FROM tallowin.classes ORDER BY name"))) {
        m_error = classrecord::serverMessage(query.lastError());
        return classes;
    }
    while (query.next())
        classes << ClassOfTeacher {query.value(0).toInt(), query.value(1).toString()};
    return classes;
}

QList<PupilLine> ClassStore::pupils(int classId, const QDate &today, ProgressSummary *facts)
{
    QList<PupilLine> lines;
    // Both end days count, so the first is today minus DaysShown plus one.
    SummaryBuilder builder(today.addDays(1 - ProgressSummary::DaysShown).toJulianDay(), today.toJulianDay());
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    // Each pupil's weeks in full from the server's weekly sums, and only the rows of the
    // part weeks at either end of the 26 weeks and this week: a few groups per week however
    // busy the half year was, and however many years of other rows the school keeps. The
    // rows' part and the sums' part of a group come as two lines, added up here.
    const QDateTime weekStart = startOf(today.addDays(1 - today.dayOfWeek()));
    const QDateTime from = startOf(today.addDays(1 - ProgressSummary::DaysShown));
    // Splits the period without overlap: single rows count from "from" up to here, weekly sums
    // from here on.
    const QDateTime fromSums = nextSumsWeek(from);
    const QDateTime weekSums = nextSumsWeek(weekStart);
    query.prepare(QStringLiteral(
        "SELECT p.login, (extract(epoch FROM l.last) * 1000)::bigint, c.program, c.kind, c.top_number,"
        " c.left_number, c.outcome, c.answers, c.week, c.seconds FROM tallowin.pupils p"
        " CROSS JOIN LATERAL (SELECT max(x.at) AS last FROM tallowin.answers x WHERE x.login = p.login) l"
        " LEFT JOIN LATERAL (SELECT program, kind, top_number, left_number, outcome,"
        " count(*) FILTER (WHERE a.at < ?) AS answers, count(*) FILTER (WHERE a.at >= ? AND a.at < ?) AS "
        "week,"
        " coalesce(sum(seconds) FILTER (WHERE a.at < ?), 0) AS seconds FROM tallowin.answers a"
        " WHERE a.login = p.login AND a.at >= ? AND (a.at < ? OR (a.at >= ? AND a.at < ?))"
        " GROUP BY 1, 2, 3, 4, 5"
        " UNION ALL SELECT program, kind, top_number, left_number, outcome, sum(answers)::bigint,"
        " coalesce(sum(answers) FILTER (WHERE s.week >= ?), 0)::bigint, sum(seconds) FROM tallowin.week_sums "
        "s"
        " WHERE s.login = p.login AND s.week >= ? GROUP BY 1, 2, 3, 4, 5) c ON true"
        " WHERE p.class_id = ? ORDER BY p.login"));
    // Placeholders are filled by position, so a moment used several times is bound several times,
    // in the order the statement mentions it.
    for (const QVariant &value : {QVariant(fromSums), QVariant(weekStart), QVariant(weekSums),
             QVariant(fromSums), QVariant(from), QVariant(fromSums), QVariant(weekStart), QVariant(weekSums),
             QVariant(weekSums), QVariant(fromSums), QVariant(classId)})
        query.addBindValue(value);
    if (!query.exec()) {
        m_error = classrecord::serverMessage(query.lastError());
        if (facts)
            *facts = builder.finish();
        return lines;
    }
    while (query.next()) {
        const QString login = query.value(0).toString();
        // The rows come ordered by login, so a pupil's groups are adjacent and comparing with the
        // last line is enough.
        if (lines.isEmpty() || lines.last().login != login) {
            PupilLine line;
            line.login = login;
            if (!query.value(1).isNull())
                line.lastPractice = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong());
            lines << line;
        }
        if (query.value(2).isNull())
            continue; // nothing in the 26 weeks
        PupilLine &line = lines.last();
        const int answers = query.value(7).toInt();
        const bool right = query.value(6).toInt() == 0;
        const double seconds = query.value(9).toDouble();
        // Has to come before the skip below. At UTC+2, five answers at local Monday 01:00 lie in
        // the previous UTC week: the rows' part brings week 5 and answers 0, the sums' part week 0
        // and answers 5, so each total counts them once.
        line.thisWeek += query.value(8).toInt();
        if (answers == 0)
            continue; // rows of this week already in the 26 weeks' sums
        line.recent.add({answers, right ? answers : 0, seconds});
        // Only program 1 feeds the facts, its kinds 4 and 5 becoming operations 0 and 1. The
        // groups carry no day, so everything is booked under today, and only sums over the whole
        // period have meaning in facts.
        if (query.value(2).toInt() == 1)
            builder.addChoices(today.toJulianDay(), query.value(3).toInt() - 4, query.value(4).toInt(),
                query.value(5).toInt(), right, answers, seconds);
    }
    if (facts)
        *facts = builder.finish();
    return lines;
}

// The period ends on the pupil's last day with answers, not today, so someone who stopped months
// ago still gets filled charts.
ProgressSummary ClassStore::pupilSummary(const QString &login)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT to_char(max(at)::date, 'J')::integer FROM tallowin.answers WHERE login = ?"));
    query.addBindValue(login);
    // max() over no rows gives one null row, so a login without answers gets an empty summary.
    if (!query.exec() || !query.next() || query.value(0).isNull()) {
        m_error = classrecord::serverMessage(query.lastError());
        return {};
    }
    const qint64 lastDay = query.value(0).toLongLong();
    const qint64 firstDay = lastDay - ProgressSummary::DaysShown + 1;
    const QDateTime from = startOf(QDate::fromJulianDay(firstDay));
    SummaryBuilder builder(firstDay, lastDay);
    query.finish();
    // The day expression is pasted in as text because a placeholder can only stand for a value;
    // the login stays bound.
    query.prepare(QStringLiteral("SELECT %1, kind, hidden_number, hidden_position, count(*),"
                                 " count(*) FILTER (WHERE outcome = 0), sum(seconds) FROM tallowin.answers"
                                 " WHERE login = ? AND program = 0 AND at >= ? GROUP BY 1, 2, 3, 4")
            .arg(QLatin1String(dayColumn)));
    query.addBindValue(login);
    query.addBindValue(from);
    if (query.exec()) {
        while (query.next())
            builder.addDrill(query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(),
                query.value(3).toInt(),
                {query.value(4).toInt(), query.value(5).toInt(), query.value(6).toDouble()});
    }
    query.finish();
    query.prepare(
        QStringLiteral("SELECT %1, kind - 4, top_number, left_number, outcome, count(*), sum(seconds)"
                       " FROM tallowin.answers WHERE login = ? AND program = 1 AND at >= ?"
                       " GROUP BY 1, 2, 3, 4, 5")
            .arg(QLatin1String(dayColumn)));
    query.addBindValue(login);
    query.addBindValue(from);
    if (query.exec()) {
        while (query.next())
            builder.addChoices(query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(),
                query.value(3).toInt(), query.value(4).toInt() == 0, query.value(5).toInt(),
                query.value(6).toDouble());
    }
    return builder.finish();
}

bool ClassStore::exportCsv(const QString &className, QIODevice &device)
{
    // The export runs in the session that open() prepared, under the same login.
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    return classrecord::exportCsv(db, className, device, &m_error);
}

} // namespace tallowin::progress
