// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassSchema.h"

#include "common/record/ClassConnection.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tallowin::classrecord {

namespace {

constexpr int MaxClassNameLength = 200;

// The class record in a schema of its own. The rules are the server's: pupils may add
// rows as themselves and read their own, teachers read the rows of their classes'
// pupils, nobody changes or deletes a row, and a pupil cannot read who is in a class.
// Only the database's owner (the administrator) reads and changes everything.
const char *const schema[] = {
    "CREATE SCHEMA tallowin",
    "REVOKE ALL ON SCHEMA tallowin FROM PUBLIC",
    "GRANT USAGE ON SCHEMA tallowin TO tallowin_pupil, tallowin_teacher",
    "CREATE TABLE tallowin.schema_version (version integer NOT NULL)",
    "CREATE TABLE tallowin.classes (id serial PRIMARY KEY, name text NOT NULL UNIQUE)",
    "CREATE TABLE tallowin.pupils (class_id integer NOT NULL REFERENCES tallowin.classes ON DELETE CASCADE,"
    " login name NOT NULL, PRIMARY KEY (class_id, login))",
    "CREATE TABLE tallowin.teachers (class_id integer NOT NULL REFERENCES tallowin.classes ON DELETE CASCADE,"
    " login name NOT NULL, PRIMARY KEY (login, class_id))",
    // One row per judged answer of either game; the id is made where it was answered, so
    // that an answer sent twice (a reply lost on the way) is kept once.
    "CREATE TABLE tallowin.answers (id uuid PRIMARY KEY, login name NOT NULL DEFAULT current_user,"
    " at timestamptz NOT NULL, program smallint NOT NULL CHECK (program BETWEEN 0 AND 1),"
    " kind smallint NOT NULL CHECK (kind BETWEEN 0 AND 5), numbers text CHECK (length(numbers) <= 200),"
    " hidden_number smallint, hidden_position smallint, hidden_count smallint, choices boolean,"
    " answer text CHECK (length(answer) <= 20), given text CHECK (length(given) <= 20),"
    " target integer, top_number smallint, left_number smallint,"
    " outcome smallint NOT NULL CHECK (outcome BETWEEN 0 AND 2), seconds double precision NOT NULL,"
    " received timestamptz NOT NULL DEFAULT now())",
    // Every reading of the answers is by pupil and time: a teacher's class over recent
    // weeks. The columns the teacher's view sums are in the index too, so that it reads
    // the index alone and none of the table's pages, however many years they hold.
    "CREATE INDEX answers_by_login ON tallowin.answers (login, at)"
    " INCLUDE (program, kind, top_number, left_number, outcome, seconds)",
    "REVOKE ALL ON ALL TABLES IN SCHEMA tallowin FROM PUBLIC",
    "GRANT SELECT ON tallowin.schema_version TO tallowin_pupil, tallowin_teacher",
    "GRANT INSERT (id, at, program, kind, numbers, hidden_number, hidden_position, hidden_count, choices,"
    " answer, given, target, top_number, left_number, outcome, seconds) ON tallowin.answers TO "
    "tallowin_pupil",
    "GRANT SELECT ON tallowin.answers TO tallowin_pupil, tallowin_teacher",
    "GRANT SELECT ON tallowin.classes, tallowin.pupils, tallowin.teachers TO tallowin_teacher",
    "ALTER TABLE tallowin.answers ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE tallowin.classes ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE tallowin.pupils ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE tallowin.teachers ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY own_insert ON tallowin.answers FOR INSERT TO tallowin_pupil"
    " WITH CHECK (login = current_user)",
    "CREATE POLICY own_read ON tallowin.answers FOR SELECT TO tallowin_pupil USING (login = current_user)",
    "CREATE POLICY own_teaching ON tallowin.teachers FOR SELECT TO tallowin_teacher"
    " USING (login = current_user)",
    "CREATE POLICY taught_pupils ON tallowin.pupils FOR SELECT TO tallowin_teacher"
    " USING (class_id IN (SELECT class_id FROM tallowin.teachers WHERE login = current_user))",
    "CREATE POLICY taught_classes ON tallowin.classes FOR SELECT TO tallowin_teacher"
    " USING (id IN (SELECT class_id FROM tallowin.teachers WHERE login = current_user))",
    // The taught pupils' names are gathered once into a hash that each row is looked up
    // in; the teacher's queries name the pupils themselves, so that the index serves.
    "CREATE POLICY taught_answers ON tallowin.answers FOR SELECT TO tallowin_teacher"
    " USING (login IN (SELECT p.login FROM tallowin.pupils p JOIN tallowin.teachers t"
    " USING (class_id) WHERE t.login = current_user))",
};

// Each pupil's answers summed by week (from Monday 00:00 UTC) and by what the teacher's
// view sums them by, so that the view reads a few sums per week of a busy half year and
// only the rows of the weeks it sees part of. The server keeps them: a trigger adds every
// statement's new rows to them and takes deleted rows out, as the schema's owner, since
// nobody else may write them. A teacher reads the sums of their classes' pupils as they
// read the answers; a pupil cannot read or change them. The same steps bring a record of
// version 1 up to date, the sums filled from the rows it holds.
const char *const weekSums[] = {
    // No answer may come in between filling the sums and the trigger that keeps them.
    "LOCK TABLE tallowin.answers IN SHARE ROW EXCLUSIVE MODE",
    "CREATE TABLE tallowin.week_sums (login name NOT NULL, week timestamptz NOT NULL,"
    " program smallint NOT NULL, kind smallint NOT NULL, top_number smallint, left_number smallint,"
    " outcome smallint NOT NULL, answers bigint NOT NULL, seconds double precision NOT NULL,"
    " CONSTRAINT week_sums_key UNIQUE NULLS NOT DISTINCT (login, week, program, kind, top_number,"
    " left_number, outcome) INCLUDE (answers, seconds))",
    "REVOKE ALL ON tallowin.week_sums FROM PUBLIC",
    "GRANT SELECT ON tallowin.week_sums TO tallowin_teacher",
    "ALTER TABLE tallowin.week_sums ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY taught_sums ON tallowin.week_sums FOR SELECT TO tallowin_teacher"
    " USING (login IN (SELECT p.login FROM tallowin.pupils p JOIN tallowin.teachers t"
    " USING (class_id) WHERE t.login = current_user))",
    "INSERT INTO tallowin.week_sums SELECT login, date_trunc('week', at, 'UTC'), program, kind, top_number,"
    " left_number, outcome, count(*), sum(seconds) FROM tallowin.answers GROUP BY 1, 2, 3, 4, 5, 6, 7",
    // One function for the three kinds of change (an owner's correction of an answer is
    // taken out and added again); the clauses that name a transition table are planned
    // only when run, so each trigger runs only those its own tables exist for.
    "CREATE FUNCTION tallowin.keep_week_sums() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER"
    " SET search_path = pg_catalog, pg_temp AS $$ BEGIN"
    " IF TG_OP IN ('DELETE', 'UPDATE') THEN"
    " UPDATE tallowin.week_sums s SET answers = s.answers - r.answers, seconds = s.seconds - r.seconds"
    " FROM (SELECT login, date_trunc('week', at, 'UTC') AS week, program, kind, top_number, left_number,"
    " outcome, count(*) AS answers, sum(seconds) AS seconds FROM removed GROUP BY 1, 2, 3, 4, 5, 6, 7) r"
    " WHERE s.login = r.login AND s.week = r.week AND s.program = r.program AND s.kind = r.kind"
    " AND s.top_number IS NOT DISTINCT FROM r.top_number AND s.left_number IS NOT DISTINCT FROM"
    " r.left_number AND s.outcome = r.outcome;"
    " END IF;"
    " IF TG_OP IN ('INSERT', 'UPDATE') THEN"
    " INSERT INTO tallowin.week_sums AS s SELECT login, date_trunc('week', at, 'UTC'), program, kind,"
    " top_number, left_number, outcome, count(*), sum(seconds) FROM added GROUP BY 1, 2, 3, 4, 5, 6, 7"
    " ON CONFLICT ON CONSTRAINT week_sums_key DO UPDATE SET answers = s.answers + excluded.answers,"
    " seconds = s.seconds + excluded.seconds;"
    " END IF;"
    " IF TG_OP IN ('DELETE', 'UPDATE') THEN DELETE FROM tallowin.week_sums WHERE answers <= 0; END IF;"
    " RETURN NULL; END $$",
    "CREATE FUNCTION tallowin.clear_week_sums() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER"
    " SET search_path = pg_catalog, pg_temp AS $$ BEGIN TRUNCATE tallowin.week_sums; RETURN NULL; END $$",
    "REVOKE ALL ON FUNCTION tallowin.keep_week_sums(), tallowin.clear_week_sums() FROM PUBLIC",
    "CREATE TRIGGER add_week_sums AFTER INSERT ON tallowin.answers REFERENCING NEW TABLE AS added"
    " FOR EACH STATEMENT EXECUTE FUNCTION tallowin.keep_week_sums()",
    "CREATE TRIGGER remove_week_sums AFTER DELETE ON tallowin.answers REFERENCING OLD TABLE AS removed"
    " FOR EACH STATEMENT EXECUTE FUNCTION tallowin.keep_week_sums()",
    "CREATE TRIGGER change_week_sums AFTER UPDATE ON tallowin.answers"
    " REFERENCING OLD TABLE AS removed NEW TABLE AS added FOR EACH STATEMENT"
    " EXECUTE FUNCTION tallowin.keep_week_sums()",
    "CREATE TRIGGER clear_week_sums AFTER TRUNCATE ON tallowin.answers"
    " FOR EACH STATEMENT EXECUTE FUNCTION tallowin.clear_week_sums()",
};

// Runs the steps of one command in a transaction: all of them, or none.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase &db) : m_db(db), m_query(db) { m_open = m_db.transaction(); }
    ~Transaction()
    {
        if (m_open)
            m_db.rollback();
    }
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    // Runs a statement, prepared with its values bound in order when it has any (the
    // server prepares no schema statements); false sets error.
    bool run(const QString &sql, const QVariantList &values = {})
    {
        if (values.isEmpty()) {
            if (m_query.exec(sql))
                return true;
            m_error = serverMessage(m_query.lastError());
            return false;
        }
        if (!m_query.prepare(sql)) {
            m_error = serverMessage(m_query.lastError());
            return false;
        }
        for (const QVariant &value : values)
            m_query.addBindValue(value);
        if (!m_query.exec()) {
            m_error = serverMessage(m_query.lastError());
            return false;
        }
        return true;
    }
    QSqlQuery &query() { return m_query; }
    bool commit()
    {
        m_open = false;
        if (m_db.commit())
            return true;
        m_error = serverMessage(m_db.lastError());
        m_db.rollback();
        return false;
    }

private:
    QSqlDatabase &m_db;
    QSqlQuery m_query;
    bool m_open = false;
    QString m_error;
};

// The class record's version on the server: 0 when it is not set up, -1 with error set
// when that could not be read.
int serverVersion(Transaction &transaction)
{
    if (!transaction.run(QStringLiteral("SELECT to_regclass('tallowin.schema_version') IS NOT NULL"))
        || !transaction.query().next())
        return -1;
    if (!transaction.query().value(0).toBool())
        return 0;
    if (!transaction.run(QStringLiteral("SELECT coalesce(max(version), 0) FROM tallowin.schema_version"))
        || !transaction.query().next())
        return -1;
    return transaction.query().value(0).toInt();
}

QString versionProblem(int version)
{
    if (version == 0)
        return QStringLiteral(
            "The class record is not set up in this database: run \"tallowin-class setup\" first.");
    return QStringLiteral("The database holds the class record of another release (version %1); this "
                          "tallowin-class knows version %2 and leaves it as it is.")
        .arg(version)
        .arg(SchemaVersion);
}

} // namespace

AdminResult setUp(QSqlDatabase &db)
{
    Transaction transaction(db);
    if (!transaction.isOpen())
        return {serverMessage(db.lastError()), {}};
    const int version = serverVersion(transaction);
    if (version < 0)
        return {transaction.error(), {}};
    if (version == SchemaVersion)
        return {{}, QStringLiteral("The class record is set up already; nothing was changed.")};
    if (version == 1) {
        for (const char *statement : weekSums) {
            if (!transaction.run(QLatin1String(statement)))
                return {transaction.error(), {}};
        }
        if (!transaction.run(
                QStringLiteral("UPDATE tallowin.schema_version SET version = ?"), {SchemaVersion})
            || !transaction.commit())
            return {transaction.error(), {}};
        return {{}, QStringLiteral("The class record is brought up to date.")};
    }
    if (version != 0)
        return {versionProblem(version), {}};
    for (const char *role : {"tallowin_pupil", "tallowin_teacher"}) {
        if (!transaction.run(
                QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {QLatin1String(role)}))
            return {transaction.error(), {}};
        // Group roles, never logins: a person's own login role is made a member of one.
        if (!transaction.query().next()
            && !transaction.run(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(QLatin1String(role))))
            return {transaction.error(), {}};
    }
    for (const char *statement : schema) {
        if (!transaction.run(QLatin1String(statement)))
            return {transaction.error(), {}};
    }
    for (const char *statement : weekSums) {
        if (!transaction.run(QLatin1String(statement)))
            return {transaction.error(), {}};
    }
    if (!transaction.run(QStringLiteral("INSERT INTO tallowin.schema_version VALUES (?)"), {SchemaVersion})
        || !transaction.commit())
        return {transaction.error(), {}};
    return {{}, QStringLiteral("The class record is set up.")};
}

AdminResult addMembers(QSqlDatabase &db, const QString &className, const QStringList &logins, bool teachers)
{
    const QString name = className.trimmed();
    if (name.isEmpty())
        return {QStringLiteral("The class needs a name."), {}};
    if (name.size() > MaxClassNameLength)
        return {QStringLiteral("The class name is longer than %1 characters.").arg(MaxClassNameLength), {}};
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return {QStringLiteral("The class name must not hold control characters."), {}};
    }
    if (logins.isEmpty())
        return {QStringLiteral("Name at least one login."), {}};
    Transaction transaction(db);
    if (!transaction.isOpen())
        return {serverMessage(db.lastError()), {}};
    const int version = serverVersion(transaction);
    if (version < 0)
        return {transaction.error(), {}};
    if (version != SchemaVersion)
        return {versionProblem(version), {}};
    if (!transaction.run(
            QStringLiteral("INSERT INTO tallowin.classes (name) VALUES (?) ON CONFLICT (name) DO NOTHING"),
            {name})
        || !transaction.run(QStringLiteral("SELECT id FROM tallowin.classes WHERE name = ?"), {name})
        || !transaction.query().next())
        return {transaction.error(), {}};
    const int classId = transaction.query().value(0).toInt();
    const QString group = QLatin1String(teachers ? "tallowin_teacher" : "tallowin_pupil");
    const QString table = QLatin1String(teachers ? "tallowin.teachers" : "tallowin.pupils");
    for (const QString &login : logins) {
        if (login.isEmpty() || login.contains(QChar(0)))
            return {QStringLiteral("An empty login cannot be added."), {}};
        if (!transaction.run(
                QStringLiteral("SELECT rolcanlogin, quote_ident(rolname) FROM pg_roles WHERE rolname = ?"),
                {login}))
            return {transaction.error(), {}};
        if (!transaction.query().next())
            return {QStringLiteral("There is no PostgreSQL role \"%1\"; make it first (createuser), "
                                   "then add it. Nothing was changed.")
                        .arg(login),
                {}};
        if (!transaction.query().value(0).toBool())
            return {QStringLiteral("The role \"%1\" cannot log in, so it is not a person's own account. "
                                   "Nothing was changed.")
                        .arg(login),
                {}};
        // A role name cannot be a bound value in GRANT: the server quotes it as an identifier.
        const QString identifier = transaction.query().value(1).toString();
        if (!transaction.run(QStringLiteral("GRANT %1 TO %2").arg(group, identifier))
            || !transaction.run(
                QStringLiteral("INSERT INTO %1 (class_id, login) VALUES (?, ?) ON CONFLICT DO NOTHING")
                    .arg(table),
                {classId, login}))
            return {transaction.error(), {}};
    }
    if (!transaction.commit())
        return {transaction.error(), {}};
    return {{},
        QStringLiteral("%1 %2 in the class \"%3\".")
            .arg(logins.size())
            .arg(QLatin1String(teachers ? (logins.size() == 1 ? "teacher" : "teachers")
                                        : (logins.size() == 1 ? "pupil" : "pupils")),
                name)};
}

QStringList groupMembers(const QString &group, QString *error)
{
    QProcess getent;
    getent.start(QStringLiteral("getent"), {QStringLiteral("group"), group});
    if (!getent.waitForFinished(30000) || getent.exitStatus() != QProcess::NormalExit) {
        *error = QStringLiteral("getent could not be run.");
        return {};
    }
    if (getent.exitCode() != 0) {
        *error = QStringLiteral("There is no group \"%1\".").arg(group);
        return {};
    }
    // name:password:gid:member,member,...
    const QStringList fields
        = QString::fromLocal8Bit(getent.readAllStandardOutput()).trimmed().split(QLatin1Char(':'));
    QStringList members;
    if (fields.size() >= 4)
        members = fields.at(3).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (members.isEmpty())
        *error = QStringLiteral("The group \"%1\" has no members.").arg(group);
    return members;
}

} // namespace tallowin::classrecord
