// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassSender.h"

#include "common/record/ClassConnection.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace tallowin {

namespace {

// The answer's columns, the same in the outbox and on the server.
const char columns[]
    = "id, at, program, kind, numbers, hidden_number, hidden_position, hidden_count, choices,"
      " answer, given, target, top_number, left_number, outcome, seconds";
constexpr int ColumnCount = 16;

// An answer the server refuses for what it holds (a value out of range, say) is not
// sent again; only a connection or permission problem keeps it waiting.
bool refusedForItsValues(const QSqlError &error)
{
    const QString state = error.nativeErrorCode();
    return state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23"));
}

} // namespace

QString ClassSender::outboxSchema()
{
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS class_outbox (id TEXT PRIMARY KEY, at INTEGER NOT NULL,"
        " program INTEGER NOT NULL, kind INTEGER NOT NULL, numbers TEXT, hidden_number INTEGER,"
        " hidden_position INTEGER, hidden_count INTEGER, choices INTEGER, answer TEXT, given TEXT,"
        " target INTEGER, top_number INTEGER, left_number INTEGER, outcome INTEGER NOT NULL,"
        " seconds REAL NOT NULL)");
}

ClassSender::ClassSender(QString recordFile, QString conninfo)
    : m_file(std::move(recordFile)), m_conninfo(std::move(conninfo)),
      m_name(QStringLiteral("tallowin-class-sender-%1").arg(quintptr(this), 0, 16))
{
    setObjectName(QStringLiteral("ClassSender"));
}

ClassSender::~ClassSender()
{
    requestStop();
    wait();
}

void ClassSender::wake()
{
    QMutexLocker locker(&m_mutex);
    m_woken = true;
    m_condition.wakeAll();
}

void ClassSender::requestStop()
{
    QMutexLocker locker(&m_mutex);
    m_stopping = true;
    m_condition.wakeAll();
}

bool ClassSender::pause(int msecs, bool wakeable)
{
    QMutexLocker locker(&m_mutex);
    QDeadlineTimer deadline(msecs);
    while (!m_stopping && !(wakeable && m_woken) && !deadline.hasExpired())
        m_condition.wait(&m_mutex, deadline);
    if (wakeable)
        m_woken = false;
    return !m_stopping;
}

void ClassSender::run()
{
    if (!QSqlDatabase::isDriverAvailable(QLatin1String(classrecord::DriverName)))
        return;
    {
        int retry = 0;
        for (;;) {
            {
                QMutexLocker locker(&m_mutex);
                if (m_stopping)
                    break;
                m_woken = false;
            }
            bool empty = false;
            if (sendBatch(&empty)) {
                retry = 0;
                // Nothing left: sleep until the next answer, looking now and then in case
                // the other program left answers in the same outbox.
                if (empty && !pause(60000, true))
                    break;
                continue;
            }
            retry = retry == 0 ? FirstRetryMsecs : std::min(retry * 2, MaxRetryMsecs);
            if (!pause(retry, false))
                break;
        }
    }
    for (const QString &name : {m_name + QLatin1String("-server"), m_name + QLatin1String("-outbox")}) {
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
}

bool ClassSender::sendBatch(bool *empty)
{
    *empty = false;
    const QString outboxName = m_name + QLatin1String("-outbox");
    const QString serverName = m_name + QLatin1String("-server");
    // A program only looked at has made no file yet: nothing to send.
    if (!QFileInfo(m_file).isFile()) {
        *empty = true;
        return true;
    }
    QSqlDatabase outbox = QSqlDatabase::contains(outboxName)
        ? QSqlDatabase::database(outboxName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), outboxName);
    if (!outbox.isOpen()) {
        outbox.setDatabaseName(m_file);
        // This thread may wait for the players' writes; they never wait long for it.
        outbox.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!outbox.open())
            return false;
    }
    QSqlQuery read(outbox);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'class_outbox'"))
        || !read.next())
        return false;
    if (read.value(0).toInt() == 0) {
        *empty = true;
        return true;
    }
    read.finish();
    if (!read.exec(QStringLiteral("SELECT %1 FROM class_outbox ORDER BY at LIMIT %2")
                .arg(QLatin1String(columns))
                .arg(Batch)))
        return false;
    QList<QVariantList> rows;
    while (read.next()) {
        QVariantList row;
        for (int i = 0; i < ColumnCount; ++i)
            row << read.value(i);
        rows << row;
    }
    read.finish();
    if (rows.isEmpty()) {
        *empty = true;
        return true;
    }

    QSqlDatabase server = QSqlDatabase::contains(serverName)
        ? QSqlDatabase::database(serverName, false)
        : QSqlDatabase::addDatabase(QLatin1String(classrecord::DriverName), serverName);
    if (!server.isOpen()) {
        if (!classrecord::open(server, m_conninfo, nullptr, StatementTimeoutMsecs))
            return false;
        // A server of another version is left alone until it is ours again.
        QSqlQuery version(server);
        if (!version.exec(QStringLiteral("SELECT max(version) FROM tallowin.schema_version"))
            || !version.next() || version.value(0).toInt() != classrecord::SchemaVersion) {
            version.finish();
            server.close();
            return false;
        }
    }
    QSqlQuery insert(server);
    if (!insert.prepare(
            QStringLiteral("INSERT INTO tallowin.answers (%1) VALUES (CAST(? AS uuid),"
                           " to_timestamp(CAST(? AS double precision) / 1000), ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                           " ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING")
                .arg(QLatin1String(columns)))) {
        server.close();
        return false;
    }
    QStringList done;
    bool reached = true;
    for (const QVariantList &row : std::as_const(rows)) {
        for (int i = 0; i < ColumnCount; ++i) {
            QVariant value = row.at(i);
            if (i == 8 && !value.isNull())
                value = value.toInt() != 0; // choices: a boolean on the server
            insert.bindValue(i, value);
        }
        if (insert.exec() || refusedForItsValues(insert.lastError())) {
            done << row.at(0).toString();
            continue;
        }
        reached = false;
        break;
    }
    insert.finish();
    if (!reached)
        server.close();
    if (!done.isEmpty()) {
        // Taken out of the outbox only once the server has them; sent again otherwise,
        // which the server's unique identity makes harmless.
        QSqlQuery remove(outbox);
        outbox.transaction();
        remove.prepare(QStringLiteral("DELETE FROM class_outbox WHERE id = ?"));
        for (const QString &id : std::as_const(done)) {
            remove.bindValue(0, id);
            remove.exec();
        }
        if (!outbox.commit())
            outbox.rollback();
    }
    return reached;
}

} // namespace tallowin
