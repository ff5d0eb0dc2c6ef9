// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// tallowin-class: the school administrator's tool for the class record on PostgreSQL.

#include "classroom/ClassSchema.h"
#include "common/record/ClassConnection.h"
#include "common/record/ClassExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QStringList>

#include <cstdio>

namespace {

// Exit codes: 0 done, 1 refused (by the server, or for what the database holds), 2 a
// command line that names no known command.
constexpr int Refused = 1;
constexpr int Usage = 2;

const char usage[] = "Usage:\n"
                     "  tallowin-class setup --db CONNINFO\n"
                     "  tallowin-class add-pupil --db CONNINFO CLASS LOGIN...\n"
                     "  tallowin-class add-pupil --db CONNINFO CLASS --group GROUP\n"
                     "  tallowin-class add-teacher --db CONNINFO CLASS LOGIN...\n"
                     "  tallowin-class add-teacher --db CONNINFO CLASS --group GROUP\n"
                     "  tallowin-class export --db CONNINFO [CLASS]\n"
                     "CONNINFO is a libpq connection string, such as \"service=tallowin\" or\n"
                     "\"host=db.school.example dbname=tallowin\"; never put a password in it.\n"
                     "See tallowin-class(8).\n";

void say(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

// Gives back the exit code so that a check in run() can report and leave in one return statement.
// Like refused(), it writes to stderr: stdout is kept for results, such as an export's CSV.
int usageError(const QString &text)
{
    say(stderr, QStringLiteral("tallowin-class: ") + text);
    std::fputs(usage, stderr);
    return Usage;
}

int refused(const QString &text)
{
    say(stderr, QStringLiteral("tallowin-class: ") + text);
    return Refused;
}

// Takes the arguments without the program's name. The checks of the command line stand before the
// connection, so exit code 2 means that no server was asked. Their order matters too: the first
// one that fails decides what is reported.
int run(const QStringList &arguments)
{
    // Help counts when it is the sole argument: "setup --help" goes to the option loop and is
    // refused as an unknown option.
    if (arguments.size() == 1
        && (arguments.at(0) == QLatin1String("--help") || arguments.at(0) == QLatin1String("-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (arguments.isEmpty())
        return usageError(QStringLiteral("no command given."));
    const QString command = arguments.at(0);
    QString conninfo;
    QString group;
    bool haveDb = false;
    bool haveGroup = false;
    QStringList positional;
    // Starts at 1 because the command comes first: with "--db X setup" the command would be
    // "--db", which is unknown. An option given twice keeps its last value.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--db") || argument == QLatin1String("--group")) {
            // Checked before ++i steps onto the value, which would otherwise run past the end of
            // the list. The value is taken as it stands, even if it begins with dashes.
            if (i + 1 >= arguments.size())
                return usageError(QStringLiteral("%1 needs a value.").arg(argument));
            (argument == QLatin1String("--db") ? conninfo : group) = arguments.at(++i);
            (argument == QLatin1String("--db") ? haveDb : haveGroup) = true;
        } else if (argument.startsWith(QLatin1String("--db="))) {
            // Five is the length of "--db="; cutting by length keeps later equals signs, so
            // "--db=service=tallowin" gives "service=tallowin".
            conninfo = argument.mid(5);
            haveDb = true;
        } else if (argument.startsWith(QLatin1String("--group="))) {
            group = argument.mid(8);
            haveGroup = true;
        } else if (argument == QLatin1String("--")) {
            // The rest is names, whatever it looks like, so a class or login that begins with two
            // dashes can still be given.
            positional << arguments.mid(i + 1);
            break;
        } else if (argument.startsWith(QLatin1String("--"))) {
            return usageError(QStringLiteral("unknown option %1.").arg(argument));
        } else {
            positional << argument;
        }
    }
    const bool add = command == QLatin1String("add-pupil") || command == QLatin1String("add-teacher");
    if (!add && command != QLatin1String("setup") && command != QLatin1String("export"))
        return usageError(QStringLiteral("unknown command \"%1\".").arg(command));
    if (!haveDb)
        return usageError(QStringLiteral("%1 needs --db CONNINFO.").arg(command));
    if (haveGroup && !add)
        return usageError(QStringLiteral("--group goes with add-pupil and add-teacher only."));
    if (command == QLatin1String("setup") && !positional.isEmpty())
        return usageError(QStringLiteral("setup takes no names."));
    if (command == QLatin1String("export") && positional.size() > 1)
        return usageError(QStringLiteral("export takes at most one class."));
    QStringList logins;
    if (add) {
        if (positional.isEmpty())
            return usageError(QStringLiteral("%1 needs a class.").arg(command));
        logins = positional.mid(1);
        if (haveGroup) {
            if (!logins.isEmpty())
                return usageError(QStringLiteral("give either logins or --group, not both."));
            QString error;
            // An empty list is what counts as failure here, and error then holds the sentence to
            // show. The lookup needs no database, so it runs before the connection.
            logins = tallowin::classrecord::groupMembers(group, &error);
            if (logins.isEmpty())
                return refused(error + QStringLiteral(" Nothing was changed."));
        } else if (logins.isEmpty()) {
            return usageError(QStringLiteral("%1 needs at least one login, or --group GROUP.").arg(command));
        }
    }

    // Asked first, because addDatabase() with a missing driver gives an invalid connection object
    // and not a reason the administrator could act on.
    if (!QSqlDatabase::isDriverAvailable(QLatin1String(tallowin::classrecord::DriverName)))
        return refused(
            QStringLiteral("Qt's PostgreSQL driver is not installed (Debian package libqt6sql6-psql)."));
    QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(tallowin::classrecord::DriverName));
    QString error;
    if (!tallowin::classrecord::open(db, conninfo, &error))
        return refused(QStringLiteral("cannot connect: ") + error);

    if (command == QLatin1String("export")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly))
            return refused(QStringLiteral("cannot write to standard output."));
        // value(0) gives an empty string when no class was named, where at(0) would be out of
        // range.
        if (!tallowin::classrecord::exportCsv(db, positional.value(0), out, &error))
            return refused(error);
        // Rows may still be buffered, so a full disk may show up here first; the exit code must
        // then not be 0.
        return out.flush() ? 0 : refused(QStringLiteral("cannot write to standard output."));
    }
    const tallowin::classrecord::AdminResult result = command == QLatin1String("setup")
        ? tallowin::classrecord::setUp(db)
        : tallowin::classrecord::addMembers(
              db, positional.at(0), logins, command == QLatin1String("add-teacher"));
    if (!result.ok())
        return refused(result.error);
    say(stdout, result.done);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int status = run(arguments);
    // Done after run() has returned, as its QSqlDatabase handle must be destroyed first: Qt warns
    // about removing a connection that is still in use.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return status;
}
