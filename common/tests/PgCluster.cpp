// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PgCluster.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <csignal>
#include <unistd.h>

namespace tallowin {

namespace {

// The newest installed server's programs (Debian keeps each major version apart).
QString serverBin()
{
    QStringList versions
        = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(versions.begin(), versions.end(),
        [&](const QString &a, const QString &b) { return collator.compare(a, b) > 0; });
    for (const QString &version : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(version);
        if (QFileInfo(bin + QLatin1String("/initdb")).isExecutable())
            return bin;
    }
    return {};
}

} // namespace

PgCluster::PgCluster()
    : m_dir(QDir::tempPath() + QLatin1String("/tallowin-pg-XXXXXX")), m_bin(serverBin()) { }

PgCluster::~PgCluster()
{
    if (m_running)
        stopServer();
}

QString PgCluster::unavailableReason()
{
    if (serverBin().isEmpty())
        return QStringLiteral("PostgreSQL's server (Debian package postgresql) is not installed");
    if (geteuid() == 0)
        return QStringLiteral(
            "initdb refuses to run as root (scripts/run-tests runs the tests as tallowin-test)");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return QStringLiteral("Qt's PostgreSQL driver (Debian package libqt6sql6-psql) is not installed");
    return {};
}

bool PgCluster::runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_bin + QLatin1Char('/') + tool, arguments);
    // A bench fills millions of rows in one statement; a test's steps take seconds.
    if (!process.waitForFinished(1800000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_error = tool + QLatin1String(": ") + QString::fromLocal8Bit(process.readAll()).trimmed();
        return false;
    }
    return true;
}

bool PgCluster::start()
{
    if (!m_dir.isValid() || m_bin.isEmpty()) {
        m_error = QStringLiteral("no folder or no PostgreSQL");
        return false;
    }
    const QString data = m_dir.filePath(QStringLiteral("data"));
    if (!runTool(QStringLiteral("initdb"),
            {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("admin"), QStringLiteral("-A"),
                QStringLiteral("trust"), QStringLiteral("--no-sync"), QStringLiteral("-E"),
                QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")}))
        return false;
    QFile hba(data + QLatin1String("/pg_hba.conf"));
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || hba.write("local all needs_password scram-sha-256\nlocal all all trust\n") < 0)
        return false;
    hba.close();
    return startServer();
}

bool PgCluster::startServer()
{
    const QString data = m_dir.filePath(QStringLiteral("data"));
    m_running = runTool(QStringLiteral("pg_ctl"),
        {QStringLiteral("-D"), data, QStringLiteral("-l"), m_dir.filePath(QStringLiteral("server.log")),
            QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("120"), QStringLiteral("-o"),
            QStringLiteral("-k %1 -c listen_addresses= -c fsync=off").arg(m_dir.path()),
            QStringLiteral("start")});
    return m_running;
}

bool PgCluster::stopServer()
{
    const bool stopped = runTool(QStringLiteral("pg_ctl"),
        {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-w"),
            QStringLiteral("-t"), QStringLiteral("120"), QStringLiteral("-m"), QStringLiteral("fast"),
            QStringLiteral("stop")});
    if (stopped)
        m_running = false;
    return stopped;
}

bool PgCluster::freeze(bool frozen)
{
    QFile pidFile(m_dir.filePath(QStringLiteral("data/postmaster.pid")));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const pid_t pid = pid_t(pidFile.readLine().trimmed().toLongLong());
    return pid > 0 && ::kill(pid, frozen ? SIGSTOP : SIGCONT) == 0;
}

QString PgCluster::conninfo(const QString &login) const
{
    return QStringLiteral("host=%1 dbname=postgres user='%2'")
        .arg(m_dir.path(),
            QString(login)
                .replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('\''), QLatin1String("\\'")));
}

bool PgCluster::admin(const QString &sql)
{
    return runTool(QStringLiteral("psql"),
        {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
            QStringLiteral("-h"), m_dir.path(), QStringLiteral("-U"), QStringLiteral("admin"),
            QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-c"), sql});
}

QSqlDatabase PgCluster::connect(const QString &login, const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setConnectOptions(conninfo(login));
    if (!db.open())
        m_error = db.lastError().text();
    return db;
}

QStringList PgCluster::rows(const QString &sql, const QString &login, const QVariantList &values)
{
    QStringList rows;
    const QString name = QStringLiteral("pg-cluster-reader");
    {
        QSqlDatabase db = connect(login, name);
        if (!db.isOpen()) {
            rows << QStringLiteral("error: ") + m_error;
        } else {
            QSqlQuery query(db);
            query.prepare(sql);
            for (const QVariant &value : values)
                query.addBindValue(value);
            if (query.exec()) {
                while (query.next()) {
                    QStringList fields;
                    for (int i = 0; i < query.record().count(); ++i)
                        fields << query.value(i).toString();
                    rows << fields.join(QLatin1Char('|'));
                }
            } else {
                rows << QStringLiteral("error: ") + query.lastError().databaseText().trimmed();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

} // namespace tallowin
