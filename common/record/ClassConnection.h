// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

namespace tallowin {

struct SettingsPaths;

// The class record on the school's PostgreSQL server: how the programs find it and
// connect to it. The rules of who may read and write what are the server's own
// (row-level security and grants, made by tallowin-class), never the programs'.
namespace classrecord {

// The version of the server's tables this release reads and writes. A server of a later
// version is left alone: the answers wait in the outbox.
constexpr int SchemaVersion = 2;
// The machine-wide value that switches the class record on: a libpq connection string.
constexpr const char *SettingName = "ClassRecord";
// Qt SQL's PostgreSQL driver (Debian libqt6sql6-psql).
constexpr const char *DriverName = "QPSQL";

// The administrator's connection string from the machine-wide settings; empty when the
// class record is not switched on.
QString configuredConnection(const SettingsPaths &paths);

// A libpq connection string made ready for Qt's driver: sslmode=verify-full unless the
// string names an sslmode (libpq uses no TLS on a Unix socket, so a socket stays
// unaffected), and a bounded connect time. Empty, with the reason in error, for a string
// that holds a password (it would stand in a settings file or on a command line), that
// the driver would misread, or that is not key=value pairs.
QString connectOptions(const QString &conninfo, QString *error = nullptr);

// The server's own words for a failure, without libpq's "ERROR:" and the driver's code.
QString serverMessage(const QSqlError &error);

// Opens db (a QPSQL connection) with the string; false with the server's or the
// string's reason in error. With a timeout, the server ends any statement that takes longer.
bool open(QSqlDatabase &db, const QString &conninfo, QString *error = nullptr, int statementTimeoutMsecs = 0);

} // namespace classrecord
} // namespace tallowin
