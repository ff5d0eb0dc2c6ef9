// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QIODevice;
class QSqlDatabase;

namespace tallowin::classrecord {

// Writes the class record's answers that the connection's login may read as CSV: a
// header, one row an answer, UTF-8, ISO 8601 times with their offset from UTC. With a
// class, only the answers of its pupils. False, with the reason in error, when the
// server refused or the device could not be written.
bool exportCsv(QSqlDatabase &db, const QString &className, QIODevice &device, QString *error);

} // namespace tallowin::classrecord
