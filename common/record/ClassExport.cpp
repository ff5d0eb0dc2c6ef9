// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassExport.h"

#include "common/record/ClassConnection.h"

#include <QDateTime>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

namespace tallowin::classrecord {

namespace {

// The place in the list is the number stored in the kind column: ClassRecord writes the drill's
// number as it is and 4 + the table's. Another order would give rows already stored the wrong
// name, and a longer list needs the range test in exportCsv changed too.
const char *const kindNames[]
    = {"addition", "subtraction", "multiplication", "division", "addition table", "multiplication table"};
// Indexed by the stored outcome, 0 to 2, so this order is fixed as well.
const char *const outcomeNames[] = {"right", "wrong", "timed out"};

// A CSV field: quoted when it holds a separator, a quote or a line break.
QString field(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Quotes inside are doubled before the outer ones go on: say "hi" becomes "say ""hi""".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// The caller must pass a real error pointer, as it is written to without a test.
bool exportCsv(QSqlDatabase &db, const QString &className, QIODevice &device, QString *error)
{
    QSqlQuery query(db);
    // Rows are read once, from first to last, so the query need not keep those already passed.
    query.setForwardOnly(true);
    // The loop below reads these columns by position, 0 to 15, so a change here must be made there
    // and in the header line too. The time comes as whole milliseconds since the epoch.
    QString sql = QStringLiteral(
        "SELECT (extract(epoch FROM a.at) * 1000)::bigint, a.login, a.program, a.kind, a.numbers,"
        " a.hidden_number, a.hidden_position, a.hidden_count, a.choices, a.answer, a.given, a.target,"
        " a.top_number, a.left_number, a.outcome, a.seconds FROM tallowin.answers a");
    if (!className.isEmpty()) {
        // The class must be one the caller may read: a name that matches none is an error,
        // not an empty class.
        if (!query.prepare(QStringLiteral("SELECT id FROM tallowin.classes WHERE name = ?"))) {
            *error = serverMessage(query.lastError());
            return false;
        }
        query.addBindValue(className);
        if (!query.exec()) {
            *error = serverMessage(query.lastError());
            return false;
        }
        if (!query.next()) {
            *error = QStringLiteral("There is no class \"%1\" that you may read.").arg(className);
            return false;
        }
        const int classId = query.value(0).toInt();
        // A test for membership rather than a join keeps it at one row an answer, even if a login
        // stood in the class twice.
        sql += QLatin1String(
            " WHERE a.login = ANY (ARRAY(SELECT login FROM tallowin.pupils WHERE class_id = ?))");
        // The same query object is used again, so the lookup's result is let go first.
        query.finish();
        if (!query.prepare(sql + QLatin1String(" ORDER BY a.at, a.login"))) {
            *error = serverMessage(query.lastError());
            return false;
        }
        query.addBindValue(classId);
    } else if (!query.prepare(sql + QLatin1String(" ORDER BY a.at, a.login"))) {
        *error = serverMessage(query.lastError());
        return false;
    }
    if (!query.exec()) {
        *error = serverMessage(query.lastError());
        return false;
    }
    QByteArray out
        = "time,login,program,kind,numbers,hidden_number,hidden_position,hidden_digits,answered_by,"
          "answer,given,target,top,left,outcome,seconds\n";
    // The zone is looked up once, but the offset is worked out for each moment, so summer and
    // winter rows may differ in it.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    while (query.next()) {
        // ClassRecord stores 0 for a drill answer and 1 for a table choice.
        const bool drill = query.value(2).toInt() == 0;
        const int kind = query.value(3).toInt();
        const int outcome = query.value(14).toInt();
        // NULL becomes an empty field, so that it can be told from a real 0.
        auto number = [&](int column) {
            return query.value(column).isNull() ? QString() : query.value(column).toString();
        };
        QStringList row;
        // In this computer's time zone, with its offset, so that a reader elsewhere gets the same moment.
        row << QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), zone).toString(Qt::ISODateWithMs)
            << field(query.value(1).toString()) << QLatin1String(drill ? "drill" : "table game")
            << QLatin1String(kind >= 0 && kind <= 5 ? kindNames[kind] : "")
            << field(query.value(4).toString()) << number(5) << number(6) << number(7)
            << (drill ? QLatin1String(query.value(8).toBool() ? "chosen" : "typed") : QLatin1String(""))
            << field(query.value(9).toString()) << field(query.value(10).toString()) << number(11);
        // A target whose time ran out names no cell.
        const bool cell = !drill && query.value(12).toInt() > 0;
        // A drill answer leaves top and left empty. The seconds are written with a point whatever
        // the locale, 2.5 as 2.500, since a decimal comma would split the field.
        row << (cell ? number(12) : QString()) << (cell ? number(13) : QString())
            << QLatin1String(outcome >= 0 && outcome <= 2 ? outcomeNames[outcome] : "")
            << QString::number(query.value(15).toDouble(), 'f', 3);
        out += row.join(QLatin1Char(',')).toUtf8() + '\n';
        // Written out in pieces of a little over 64 KiB, so a long record is not gathered in
        // memory. A write that takes fewer bytes than given counts as failed, and the device may
        // by then hold earlier pieces.
        if (out.size() > 64 * 1024) {
            if (device.write(out) != out.size()) {
                *error = QStringLiteral("The CSV could not be written: %1").arg(device.errorString());
                return false;
            }
            out.clear();
        }
    }
    // The rest goes out here; when no answer matched, that is the header alone.
    if (device.write(out) != out.size()) {
        *error = QStringLiteral("The CSV could not be written: %1").arg(device.errorString());
        return false;
    }
    return true;
}

} // namespace tallowin::classrecord
