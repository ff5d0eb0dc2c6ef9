// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QIODevice;
class QSqlDatabase;

namespace tallowin::classrecord {

// What an administrator's command did: an empty error when it succeeded, otherwise what
// went wrong; nothing was changed then.
struct AdminResult
{
    QString error;
    QString done;
    bool ok() const { return error.isEmpty(); }
};

// Makes the class record's schema, group roles, tables, row-level security and grants
// in one transaction; an up-to-date record is left as it is.
AdminResult setUp(QSqlDatabase &db);
// Makes the class when it is new and adds each login (an existing PostgreSQL login
// role) to it as a pupil or a teacher; all of them or, on the first bad one, none.
AdminResult addMembers(QSqlDatabase &db, const QString &className, const QStringList &logins, bool teachers);
// The members of a system group, as `getent group` gives them; error tells why there are none.
QStringList groupMembers(const QString &group, QString *error);

} // namespace tallowin::classrecord
