// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PgCluster.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace tallowin;

namespace {

// A login with quotes and letters beyond ASCII: data, never SQL (the class name below has a
// semicolon; Qt's driver cannot pass one in a connection string, so no login of ours holds one).
const QString oddPupil = QStringLiteral("zoë o'hara \"x\"");

// An exit code of -1 means that the tool did not start, did not end in time or crashed, so a
// comparison with 0, 1 or 2 fails then.
struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

// Runs the built tool as a process of its own against one server that the tests share. The slots
// run in their declared order and rely on what initTestCase() leaves: two classes, four pupils,
// two teachers and five answers of 20 seconds in all (2 + 3 + 4 + 5 + 6). The test of the weekly
// sums adds rows and drops a table, so it stands last and deletes its rows again.
class TstClassAdmin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void setUpTwiceKeepsTheRecord();
    void eachRuleHoldsFromTheWrongSide_data();
    void eachRuleHoldsFromTheWrongSide();
    void exportShowsWhatTheCallerMayRead_data();
    void exportShowsWhatTheCallerMayRead();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void weekSumsAgreeWithTheRows();

private:
    ToolRun tool(const QStringList &arguments);
    void insertAnswer(const QString &login, int seconds);

    std::unique_ptr<PgCluster> m_cluster;
};

ToolRun TstClassAdmin::tool(const QStringList &arguments)
{
    QProcess process;
    // The arguments go over as a list with no shell between, so the quotes, spaces and semicolons
    // in the names reach the tool unchanged.
    process.start(QStringLiteral(TALLOWIN_CLASS_TOOL), arguments);
    ToolRun run;
    // False both when the tool could not be started and when it is still running after two
    // minutes; the result then keeps its -1.
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The statement names no login, and RETURNING shows whom the server wrote the row down for. The
// export test expects program 1 with kind 5 to read as a table game on the multiplication table.
// On a failure QCOMPARE leaves this helper, not its caller, and it needs the helper to return
// void.
void TstClassAdmin::insertAnswer(const QString &login, int seconds)
{
    const QStringList rows = m_cluster->rows(
        QStringLiteral(
            "INSERT INTO tallowin.answers (id, at, program, kind, target, top_number, left_number,"
            " outcome, seconds) VALUES (gen_random_uuid(), now(), 1, 5, 12, 3, 4, 0, ?) RETURNING login"),
        login, {seconds});
    QCOMPARE(rows, QStringList {login});
}

void TstClassAdmin::initTestCase()
{
    // A skip in initTestCase() skips the test functions as well, so a machine without a usable
    // PostgreSQL does not count as a failure.
    const QString reason = PgCluster::unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    m_cluster = std::make_unique<PgCluster>();
    QVERIFY2(m_cluster->start(), qPrintable(m_cluster->error()));
    // The people's own login roles, as the school's accounts give them.
    QVERIFY2(m_cluster->admin(
                 QStringLiteral("CREATE ROLE pupil1 LOGIN; CREATE ROLE pupil2 LOGIN;"
                                " CREATE ROLE pupil3 LOGIN; CREATE ROLE teacher1 LOGIN;"
                                " CREATE ROLE teacher2 LOGIN; CREATE ROLE \"zoë o'hara \"\"x\"\"\" LOGIN;"
                                " CREATE ROLE nologin_role NOLOGIN")),
        qPrintable(m_cluster->error()));
    const QString db = m_cluster->conninfo(QStringLiteral("admin"));
    // Order matters: setup makes the tables that the add commands write to. The second class's
    // name carries SQL, which must end up as plain text in the table. The first list names its
    // type so that the compiler can tell what the others are.
    for (const QStringList &arguments : {QStringList {QStringLiteral("setup"), QStringLiteral("--db"), db},
             {QStringLiteral("add-pupil"), QStringLiteral("--db"), db, QStringLiteral("4a"),
                 QStringLiteral("pupil1"), QStringLiteral("pupil2"), oddPupil},
             {QStringLiteral("add-teacher"), QStringLiteral("--db"), db, QStringLiteral("4a"),
                 QStringLiteral("teacher1")},
             {QStringLiteral("add-pupil"), QStringLiteral("--db"), db,
                 QStringLiteral("4b; DROP SCHEMA tallowin"), QStringLiteral("pupil3")},
             {QStringLiteral("add-teacher"), QStringLiteral("--db"), db,
                 QStringLiteral("4b; DROP SCHEMA tallowin"), QStringLiteral("teacher2")}}) {
        const ToolRun run = tool(arguments);
        QVERIFY2(
            run.exitCode == 0, qPrintable(arguments.join(QLatin1Char(' ')) + QLatin1String(": ") + run.err));
    }
    // Inserted by the pupils themselves, after they were added. Class 4a has four rows (pupil1
    // two, pupil2 and the odd login one each), the other class one.
    insertAnswer(QStringLiteral("pupil1"), 2);
    insertAnswer(QStringLiteral("pupil1"), 3);
    insertAnswer(QStringLiteral("pupil2"), 4);
    insertAnswer(oddPupil, 5);
    insertAnswer(QStringLiteral("pupil3"), 6);
}

void TstClassAdmin::cleanupTestCase()
{
    m_cluster.reset();
}

// A second setup finds the record made and leaves its rows as they are.
void TstClassAdmin::setUpTwiceKeepsTheRecord()
{
    const ToolRun run = tool(
        {QStringLiteral("setup"), QStringLiteral("--db"), m_cluster->conninfo(QStringLiteral("admin"))});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(QLatin1String("already")));
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT count(*) FROM tallowin.answers")),
        QStringList {QStringLiteral("5")});
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT name FROM tallowin.classes ORDER BY name")),
        (QStringList {QStringLiteral("4a"), QStringLiteral("4b; DROP SCHEMA tallowin")}));
}

// Each rule is the server's: a statement from the wrong side is refused by it, or sees
// nothing, whatever a program sends.
void TstClassAdmin::eachRuleHoldsFromTheWrongSide_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("expected"); // one row "refused": the server refuses

    const QStringList refused {QStringLiteral("refused")};
    const QString insert
        = QStringLiteral("INSERT INTO tallowin.answers (id, at, program, kind, outcome, seconds)"
                         " VALUES (gen_random_uuid(), now(), 0, 0, 0, 1)");
    // pupil2 is a real pupil of the same class, so a refusal is about writing the login, not about
    // an unknown name.
    const QString insertAs
        = QStringLiteral("INSERT INTO tallowin.answers (id, login, at, program, kind, outcome, seconds)"
                         " VALUES (gen_random_uuid(), 'pupil2', now(), 0, 0, 0, 1)");
    const QString perPupil
        = QStringLiteral("SELECT login, count(*) FROM tallowin.answers GROUP BY 1 ORDER BY 1");
    // Row-level security hides foreign rows without an error, so the pupil gets an answer:
    // "pupil1|2", the columns joined by a bar, stands for their two rows.
    QTest::newRow("pupil reads only their own")
        << "pupil1" << perPupil << QStringList {QStringLiteral("pupil1|2")};
    QTest::newRow("pupil inserts as another") << "pupil1" << insertAs << refused;
    // With no WHERE clause it aims at the whole table; the missing privilege stops it before any
    // row is looked at.
    QTest::newRow("pupil updates another's")
        << "pupil1" << "UPDATE tallowin.answers SET seconds = 0" << refused;
    QTest::newRow("pupil deletes their own") << "pupil1" << "DELETE FROM tallowin.answers" << refused;
    QTest::newRow("pupil lists the classes") << "pupil1" << "SELECT name FROM tallowin.classes" << refused;
    QTest::newRow("pupil lists the class's pupils")
        << "pupil1" << "SELECT login FROM tallowin.pupils" << refused;
    QTest::newRow("pupil lists the teachers") << "pupil1" << "SELECT login FROM tallowin.teachers" << refused;
    QTest::newRow("pupil changes the version")
        << "pupil1" << "UPDATE tallowin.schema_version SET version = 9" << refused;
    const QString sumsPerPupil
        = QStringLiteral("SELECT login, sum(answers) FROM tallowin.week_sums GROUP BY 1 ORDER BY 1");
    QTest::newRow("pupil reads no sums") << "pupil1" << sumsPerPupil << refused;
    // PostgreSQL analyses a statement before it checks privileges, so these nine values must go on
    // fitting the table's columns: otherwise the error would be about the values, and this row
    // would fail although the pupil is kept out.
    QTest::newRow("pupil adds to no sums")
        << "pupil1" << "INSERT INTO tallowin.week_sums VALUES ('pupil1', now(), 1, 5, 3, 4, 0, 100, 1)"
        << refused;
    QTest::newRow("pupil changes no sums")
        << "pupil1" << "UPDATE tallowin.week_sums SET answers = 100" << refused;
    QTest::newRow("pupil deletes no sums") << "pupil1" << "DELETE FROM tallowin.week_sums" << refused;
    QTest::newRow("teacher reads their class's sums")
        << "teacher1" << sumsPerPupil
        << QStringList {
               QStringLiteral("pupil1|2"), QStringLiteral("pupil2|1"), oddPupil + QLatin1String("|1")};
    QTest::newRow("teacher changes no sums")
        << "teacher1" << "UPDATE tallowin.week_sums SET answers = 100" << refused;
    QTest::newRow("other class's teacher's sums")
        << "teacher2" << sumsPerPupil << QStringList {QStringLiteral("pupil3|1")};
    QTest::newRow("odd login reads only their own")
        << oddPupil << perPupil << QStringList {oddPupil + QLatin1String("|1")};
    QTest::newRow("teacher reads their class")
        << "teacher1" << perPupil
        << QStringList {
               QStringLiteral("pupil1|2"), QStringLiteral("pupil2|1"), oddPupil + QLatin1String("|1")};
    QTest::newRow("teacher writes none") << "teacher1" << insert << refused;
    QTest::newRow("teacher changes none")
        << "teacher1" << "UPDATE tallowin.answers SET seconds = 0" << refused;
    QTest::newRow("teacher deletes none") << "teacher1" << "DELETE FROM tallowin.answers" << refused;
    QTest::newRow("teacher adds no pupil")
        << "teacher1" << "INSERT INTO tallowin.pupils VALUES (1, 'teacher1')" << refused;
    QTest::newRow("other class's teacher")
        << "teacher2" << perPupil << QStringList {QStringLiteral("pupil3|1")};
    // Unlike a pupil, a teacher may read the membership tables, but sees their own class's rows
    // there: pupil3, and not the three of 4a.
    QTest::newRow("other class's teacher lists pupils")
        << "teacher2" << "SELECT login FROM tallowin.pupils" << QStringList {QStringLiteral("pupil3")};
    QTest::newRow("other class's teacher lists classes")
        << "teacher2" << "SELECT name FROM tallowin.classes"
        << QStringList {QStringLiteral("4b; DROP SCHEMA tallowin")};
}

void TstClassAdmin::eachRuleHoldsFromTheWrongSide()
{
    QFETCH(QString, login);
    QFETCH(QString, sql);
    QFETCH(QStringList, expected);
    QStringList rows = m_cluster->rows(sql, login);
    // Only a permission error becomes "refused". Another error, such as a misspelt column or a
    // row-level policy violation, which PostgreSQL words differently, stays as it is and fails the
    // comparison. The test depends on the server's English messages.
    if (rows.size() == 1 && rows.at(0).startsWith(QLatin1String("error: "))
        && rows.at(0).contains(QLatin1String("permission denied")))
        rows = QStringList {QStringLiteral("refused")};
    QCOMPARE(rows, expected);
    // Nothing changed behind the refusals.
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT count(*), sum(seconds) FROM tallowin.answers")),
        QStringList {QStringLiteral("5|20")});
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT sum(answers), sum(seconds) FROM tallowin.week_sums")),
        QStringList {QStringLiteral("5|20")});
}

void TstClassAdmin::exportShowsWhatTheCallerMayRead_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("className"); // empty: no class named
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("logins"); // each row's login, in order

    QTest::newRow("pupil") << "pupil1" << "" << 0
                           << QStringList {QStringLiteral("pupil1"), QStringLiteral("pupil1")};
    // 4a is the pupil's own class, yet naming it is refused, with 1 and not 2: the command line is
    // well formed.
    QTest::newRow("pupil names a class") << "pupil1" << "4a" << 1 << QStringList {};
    // In CSV a field with quotes is enclosed in quotes and its inner ones are doubled, so the odd
    // login is expected as "zoë o'hara ""x""".
    QTest::newRow("teacher's class")
        << "teacher1" << "4a" << 0
        << QStringList {QStringLiteral("pupil1"), QStringLiteral("pupil1"), QStringLiteral("pupil2"),
               QLatin1Char('"') + QString(oddPupil).replace(QLatin1String("\""), QLatin1String("\"\""))
                   + QLatin1Char('"')};
    QTest::newRow("another's class") << "teacher2" << "4a" << 1 << QStringList {};
    QTest::newRow("teacher, every class") << "teacher2" << "" << 0 << QStringList {QStringLiteral("pupil3")};
    QTest::newRow("administrator") << "admin" << "4b; DROP SCHEMA tallowin" << 0
                                   << QStringList {QStringLiteral("pupil3")};
}

// The export holds what the server lets the caller read, no more: a class the caller
// may not read is refused, not shown empty.
void TstClassAdmin::exportShowsWhatTheCallerMayRead()
{
    QFETCH(QString, login);
    QFETCH(QString, className);
    QFETCH(int, exitCode);
    QFETCH(QStringList, logins);
    QStringList arguments {QStringLiteral("export"), QStringLiteral("--db"), m_cluster->conninfo(login)};
    // An empty name is left out; passed on, it would be an argument of its own and the tool would
    // see a class named.
    if (!className.isEmpty())
        arguments << className;
    const ToolRun run = tool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // A refused export leaves stdout empty, without even the header, so that a file made from it
    // cannot pass for an empty class.
    if (exitCode != 0) {
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
        return;
    }
    QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QVERIFY(lines.takeFirst().startsWith(QLatin1String("time,login,program,kind,")));
    QStringList seen;
    // 2027-01-03T07:05:58.123+01:00 or ...Z: the moment with its offset from UTC.
    const QRegularExpression time(
        QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d\d:\d\d),)"));
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(time.match(line).hasMatch(), qPrintable(line));
        // The line from its second field on. A login in quotes ends at the first quote followed by
        // a comma; the search starts at 1 to pass the opening quote, and the + 1 keeps the closing
        // one. An unquoted login ends at the next comma.
        const QString rest = line.section(QLatin1Char(','), 1);
        // The odd login is quoted for its comma-free but quote-holding name.
        seen << (rest.startsWith(QLatin1Char('"')) ? rest.left(rest.indexOf(QLatin1String("\","), 1) + 1)
                                                   : rest.section(QLatin1Char(','), 0, 0));
        QVERIFY2(line.contains(QLatin1String(",table game,multiplication table,")), qPrintable(line));
    }
    QCOMPARE(seen, logins);
}

// Bad input: a clear message, a non-zero exit and the database as it was.
void TstClassAdmin::badInputChangesNothing_data()
{
    QTest::addColumn<QStringList>("arguments"); // DB stands for the administrator's connection
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // The good login stands first: if logins were added one by one without a transaction, pupil1
    // would be in class 4c by the time the second fails.
    QTest::newRow("unknown login among good ones") << QStringList {"add-pupil", "--db", "DB", "4c", "pupil1",
        "nobody_here"} << 1 << "no PostgreSQL role";
    QTest::newRow("role that cannot log in") << QStringList {"add-teacher", "--db", "DB", "4c", "teacher1",
        "nologin_role"} << 1 << "cannot log in";
    QTest::newRow("empty class") << QStringList {"add-pupil", "--db", "DB", " ", "pupil1"} << 1
                                 << "needs a name";
    QTest::newRow("no login") << QStringList {"add-pupil", "--db", "DB", "4c"} << 2 << "at least one login";
    QTest::newRow("unknown group") << QStringList {"add-pupil", "--db", "DB", "4c", "--group",
        "no-such-group-here"} << 1 << "no group";
    // The host does not exist, so this message shows that the string was refused before a
    // connection was tried.
    QTest::newRow("password in the string")
        << QStringList {"export", "--db", "host=/nonexistent password=secret"} << 1
        << "must not hold a password";
    QTest::newRow("no database") << QStringList {"setup"} << 2 << "needs --db";
    QTest::newRow("unknown command") << QStringList {"drop", "--db", "DB"} << 2 << "unknown command";
    // The command line is well formed, and it is the server that refuses: pupil2 has no right to
    // add members.
    QTest::newRow("pupil sets up") << QStringList {"add-pupil", "--db", "PUPIL", "4c", "pupil1"} << 1
                                   << "permission denied";
}

void TstClassAdmin::badInputChangesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Anchored so that an argument is replaced when it is exactly DB or PUPIL, and not where the
    // letters occur inside another one.
    arguments.replaceInStrings(
        QRegularExpression(QStringLiteral("^DB$")), m_cluster->conninfo(QStringLiteral("admin")));
    arguments.replaceInStrings(
        QRegularExpression(QStringLiteral("^PUPIL$")), m_cluster->conninfo(QStringLiteral("pupil2")));
    // Role memberships belong to the whole server and not to the tallowin tables, so the counts
    // below would miss a grant left behind. They are compared with their state before the run,
    // which spares the test from knowing the group roles' names.
    const QString membersBefore
        = m_cluster
              ->rows(QStringLiteral(
                  "SELECT string_agg(r.rolname || '>' || m.rolname, ',' ORDER BY 1) FROM pg_auth_members a"
                  " JOIN pg_roles r ON r.oid = a.member JOIN pg_roles m ON m.oid = a.roleid"))
              .join(QLatin1Char('\n'));
    const ToolRun run = tool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    // No class made, no one added, no role granted.
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT count(*) FROM tallowin.classes")),
        QStringList {QStringLiteral("2")});
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT count(*) FROM tallowin.pupils")),
        QStringList {QStringLiteral("4")});
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT count(*) FROM tallowin.teachers")),
        QStringList {QStringLiteral("2")});
    QCOMPARE(m_cluster
                 ->rows(QStringLiteral("SELECT string_agg(r.rolname || '>' || m.rolname, ',' ORDER BY 1)"
                                       " FROM pg_auth_members a JOIN pg_roles r ON r.oid = a.member"
                                       " JOIN pg_roles m ON m.oid = a.roleid"))
                 .join(QLatin1Char('\n')),
        membersBefore);
}

// The server's weekly sums are the rows summed, whoever added them, several at once or
// one by one, across weeks and with the drill's rows (no cell); after the owner deletes
// some; and after setup brings a record of the version before the sums up to date.
void TstClassAdmin::weekSumsAgreeWithTheRows()
{
    // The yardstick: the sums worked out afresh from the rows. The week starts on Monday at
    // midnight UTC whatever the session's time zone, and GROUP BY treats the NULL numbers of rows
    // without a cell as equal.
    const QString rowsSummed = QStringLiteral(
        "SELECT login, date_trunc('week', at, 'UTC'), program, kind, top_number, left_number, outcome,"
        " count(*), sum(seconds) FROM tallowin.answers GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, "
        "6, 7");
    const QString sums = QStringLiteral(
        "SELECT login, week, program, kind, top_number, left_number, outcome, answers, seconds"
        " FROM tallowin.week_sums ORDER BY 1, 2, 3, 4, 5, 6, 7");
    // Ten weeks of answers, a statement of many rows and single ones, by two pupils.
    const QString many = QStringLiteral(
        "INSERT INTO tallowin.answers (id, at, program, kind, numbers, top_number, left_number, outcome,"
        " seconds) SELECT gen_random_uuid(), now() - g * interval '17 hours', g % 2, 4 + g % 2, 'sums',"
        " CASE WHEN g % 2 = 1 THEN 1 + g % 3 END, CASE WHEN g % 2 = 1 THEN 1 + g % 4 END, g % 3, 100 + g"
        " FROM generate_series(1, ?) g");
    // The big insert goes back 17 hours per row, 1700 hours or about 71 days for 100 rows. Row g =
    // 5 becomes program 1, kind 5, top 3, left 2, outcome 2, 105 seconds; row g = 6 becomes
    // program 0, kind 4, no cell, outcome 0, 106 seconds.
    for (const QString &login : {QStringLiteral("pupil1"), QStringLiteral("pupil2")}) {
        const QStringList done = m_cluster->rows(many + QLatin1String(" RETURNING 1"), login, {100});
        QCOMPARE(done.size(), 100);
        // Single rows from now, 5 and 10 days ago, of a kind the big insert does not use, so these
        // sums are built up by separate statements.
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(
                m_cluster->rows(
                    QStringLiteral("INSERT INTO tallowin.answers (id, at, program, kind, numbers, outcome,"
                                   " seconds) VALUES (gen_random_uuid(), now() - ? * interval '1 day',"
                                   " 0, 1, 'sums', 0, 200) RETURNING login"),
                    login, {n * 5}),
                QStringList {login});
        }
    }
    const QStringList summed = m_cluster->rows(rowsSummed);
    // Guards the comparison below: two empty or tiny results would agree without proving much.
    QVERIFY(summed.size() > 20);
    QCOMPARE(m_cluster->rows(sums), summed);

    // The owner's corrections and deletions are taken out of the sums.
    QVERIFY(m_cluster->admin(QStringLiteral(
        "UPDATE tallowin.answers SET seconds = seconds + 1 WHERE numbers = 'sums' AND login = 'pupil1'")));
    // Outcome is one of the grouped columns, so whole groups lose their last row. Their sums must
    // vanish, as GROUP BY yields no line for them and one left at zero would be a difference.
    QVERIFY(m_cluster->admin(QStringLiteral(
        "DELETE FROM tallowin.answers WHERE numbers = 'sums' AND login = 'pupil2' AND outcome = 1")));
    QCOMPARE(m_cluster->rows(sums), m_cluster->rows(rowsSummed));

    // A record of the version before the sums: setup fills them from its rows.
    QVERIFY2(m_cluster->admin(QStringLiteral(
                 "DROP TABLE tallowin.week_sums; DROP FUNCTION tallowin.keep_week_sums,"
                 " tallowin.clear_week_sums CASCADE; UPDATE tallowin.schema_version SET version = 1")),
        qPrintable(m_cluster->error()));
    // With the table, its functions and what depended on them gone, and the stored version back at
    // 1, setup has to make the sums anew from rows that are already there.
    const ToolRun run = tool(
        {QStringLiteral("setup"), QStringLiteral("--db"), m_cluster->conninfo(QStringLiteral("admin"))});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(run.out.contains(QLatin1String("up to date")));
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT version FROM tallowin.schema_version")),
        QStringList {QStringLiteral("2")});
    QCOMPARE(m_cluster->rows(sums), m_cluster->rows(rowsSummed));
    // And keeps them from then on.
    QCOMPARE(
        m_cluster->rows(many + QLatin1String(" RETURNING 1"), QStringLiteral("pupil2"), {10}).size(), 10);
    QCOMPARE(m_cluster->rows(sums), m_cluster->rows(rowsSummed));
    // The brought-up-to-date sums are as closed to pupils as made ones.
    for (const QString &sql : {QStringLiteral("SELECT count(*) FROM tallowin.week_sums"),
             QStringLiteral("UPDATE tallowin.week_sums SET answers = 0")}) {
        // A policy that hides rows would answer the count with one line holding 0; here an error
        // is demanded, so the privilege itself must be missing.
        const QStringList refusal = m_cluster->rows(sql, QStringLiteral("pupil1"));
        QCOMPARE(refusal.size(), 1);
        QVERIFY2(refusal.at(0).contains(QLatin1String("permission denied")), qPrintable(refusal.at(0)));
    }

    // The marker 'sums' is on this test's rows and not on those of insertAnswer(), so what remains
    // is the starting state of five answers and 20 seconds.
    QVERIFY(m_cluster->admin(QStringLiteral("DELETE FROM tallowin.answers WHERE numbers = 'sums'")));
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT sum(answers), sum(seconds) FROM tallowin.week_sums")),
        QStringList {QStringLiteral("5|20")});
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstClassAdmin)
#include "tst_classadmin.moc"
