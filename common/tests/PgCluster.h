// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace tallowin {

// A PostgreSQL cluster of the test's own in a temporary folder: its socket in that
// folder, no TCP port, the bootstrap superuser "admin". Every login connects without a
// password on the socket, except the role "needs_password", which must give one (so
// that a test can try a wrong one). Stopped and removed with the object.
class PgCluster
{
public:
    PgCluster();
    ~PgCluster();
    PgCluster(const PgCluster &) = delete;
    PgCluster &operator=(const PgCluster &) = delete;

    // Why a cluster cannot be made here (no PostgreSQL, run as root, no Qt driver); empty when it can.
    static QString unavailableReason();

    // initdb and start; false with the reason in error().
    bool start();
    // Stops the server (fast shutdown) and starts it again on the same folder.
    bool stopServer();
    bool startServer();
    // Freezes the server (SIGSTOP) or lets it go on: a server that takes a connection and never answers.
    bool freeze(bool frozen);
    QString error() const { return m_error; }

    QString socketFolder() const { return m_dir.path(); }
    // A libpq connection string for a login on this cluster.
    QString conninfo(const QString &login) const;
    // Runs SQL through psql as admin; false with psql's message in error().
    bool admin(const QString &sql);
    // A fresh QPSQL connection as the login, under a name of its own; invalid when it did not open.
    QSqlDatabase connect(const QString &login, const QString &name);
    // The values of the query's rows, joined by '|', read as the login (admin by default);
    // a refused query gives one row "error: ..." with the server's message.
    QStringList rows(
        const QString &sql, const QString &login = QStringLiteral("admin"), const QVariantList &values = {});

private:
    bool runTool(const QString &tool, const QStringList &arguments);

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_error;
    bool m_running = false;
};

} // namespace tallowin
