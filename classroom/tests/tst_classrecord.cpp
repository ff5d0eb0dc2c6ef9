// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillFixture.h"
#include "GameFixture.h"
#include "PgCluster.h"
#include "RecordRows.h"
#include "classroom/ClassSchema.h"
#include "common/record/ClassRecord.h"
#include "common/record/LoadedRecord.h"
#include "common/record/PracticeDatabase.h"
#include "tablegame/windows/TableWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace tallowin;

class TstClassRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void bothGamesReachTheServer();
    void theGamesLoadedRecordSends();
    void stoppedServerLosesNothing();
    void refusedConnectionKeepsAnswersWaiting_data();
    void refusedConnectionKeepsAnswersWaiting();
    void leavingWaitsHalfASecondAtMost();
    void heldFileKeepsNoHandlerWaiting();
    void answersKeptAtExitReachTheServer();
    void switchedOffSendsNothing_data();
    void switchedOffSendsNothing();

private:
    QByteArray machineFile(const QString &conninfo) const;
    QString answersOf(const QString &login);

    std::unique_ptr<PgCluster> m_cluster;
    QTemporaryDir m_libpq; // the libpq files of the test's users: passwords and services
};

namespace {

DrillAnswer drillAnswer(qint64 at, int n)
{
    DrillAnswer answer;
    answer.msecsSinceEpoch = at;
    answer.kind = *tallowin::drillOperation(n % 4);
    answer.numbers = {12, n, 12 + n};
    answer.hiddenNumber = 2;
    answer.hiddenPosition = 1;
    answer.answer = QString::number(12 + n).left(1);
    answer.given = answer.answer;
    answer.seconds = 1.5;
    return answer;
}

// How long a test waits at most for the sender, which retries within 15 s.
constexpr int SendTimeoutMsecs = 60000;

} // namespace

QByteArray TstClassRecord::machineFile(const QString &conninfo) const
{
    QString escaped = conninfo;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"))
        .replace(QLatin1String("\""), QLatin1String("\\\""));
    return "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"ClassRecord\"=\"" + escaped.toUtf8()
        + "\"\n";
}

// How many answers of the login the server keeps, and how many identities among them.
QString TstClassRecord::answersOf(const QString &login)
{
    return m_cluster
        ->rows(QStringLiteral("SELECT count(*), count(DISTINCT id) FROM tallowin.answers WHERE login = ?"),
            QStringLiteral("admin"), {login})
        .join(QLatin1Char('\n'));
}

void TstClassRecord::initTestCase()
{
    const QString reason = PgCluster::unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    m_cluster = std::make_unique<PgCluster>();
    QVERIFY2(m_cluster->start(), qPrintable(m_cluster->error()));
    QVERIFY2(m_cluster->admin(QStringLiteral("CREATE ROLE pupil1 LOGIN; CREATE ROLE pupil2 LOGIN;"
                                             " CREATE ROLE teacher1 LOGIN; CREATE ROLE teacher2 LOGIN;"
                                             " CREATE ROLE needs_password LOGIN PASSWORD 'right-one'")),
        qPrintable(m_cluster->error()));
    QSqlDatabase db = m_cluster->connect(QStringLiteral("admin"), QStringLiteral("setup"));
    QVERIFY(classrecord::setUp(db).ok());
    QVERIFY(classrecord::addMembers(db, QStringLiteral("4a"),
        {QStringLiteral("pupil1"), QStringLiteral("pupil2"), QStringLiteral("needs_password")}, false)
            .ok());
    QVERIFY(classrecord::addMembers(db, QStringLiteral("4a"), {QStringLiteral("teacher1")}, true).ok());
    QVERIFY(classrecord::addMembers(db, QStringLiteral("4b"), {QStringLiteral("teacher2")}, true).ok());
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    // The users' own libpq files, empty until a test writes them.
    qputenv("PGPASSFILE", m_libpq.filePath(QStringLiteral("pgpass")).toLocal8Bit());
    qputenv("PGSERVICEFILE", m_libpq.filePath(QStringLiteral("pg_service.conf")).toLocal8Bit());
}

void TstClassRecord::cleanupTestCase()
{
    m_cluster.reset();
}

void TstClassRecord::init()
{
    if (m_cluster)
        QVERIFY(m_cluster->admin(QStringLiteral("DELETE FROM tallowin.answers")));
}

// A drill played by one pupil and a table game by another: each answer is in the
// player's own record and on the server once, under the player's login, and the
// teacher of their class reads them all.
void TstClassRecord::bothGamesReachTheServer()
{
    QTemporaryDir home1;
    QTemporaryDir home2;
    const QString file1 = home1.filePath(QStringLiteral("progress.sqlite"));
    const QString file2 = home2.filePath(QStringLiteral("progress.sqlite"));
    {
        drill::DrillFixture drill;
        drill.temp.writeMachineFile(machineFile(m_cluster->conninfo(QStringLiteral("pupil1"))));
        PracticeDatabase local(file1, drill.temp.paths());
        ClassRecord record(local, file1, drill.temp.paths());
        QVERIFY(record.isOn());
        drill.record = &record;
        drill.start(1765800000000);
        drill::TForm1 &form = *drill.form;
        form.Settings.TimeLimited = false;
        form.Settings.MultipleChoice = false;
        form.NextQuestion();
        for (int round = 0; round < 6; ++round) {
            drill.platform.clock += 2000;
            const QString typed = round % 2 == 0
                ? form.answer()
                : QString(form.answer())
                      .replace(0, 1, QLatin1Char(form.answer().at(0) == QLatin1Char('9') ? '1' : '9'));
            QTest::keyClicks(&form, typed);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            answersOf(QStringLiteral("pupil1")), QStringLiteral("6|6"), SendTimeoutMsecs);
    }
    {
        game::GameFixture game(1765800000000);
        game.temp.writeMachineFile(machineFile(m_cluster->conninfo(QStringLiteral("pupil2"))));
        PracticeDatabase local(file2, game.temp.paths());
        ClassRecord record(local, file2, game.temp.paths());
        game.context.record = &record;
        game.configure({{3, 7}, {6, 8}, true, false, 0});
        game.playTable(
            [&](game::TForm1 *table) {
                game.platform.clock += 1000;
                const QPoint wrong = game::hiddenCellWithoutTarget(table);
                game::clickCell(table, wrong.x(), wrong.y());
                while (!table->Game.isWon()) {
                    game.platform.clock += 1000;
                    const QPoint right = game::hiddenCellWithTarget(table);
                    game::clickCell(table, right.x(), right.y());
                }
            },
            [&](QDialog *win) { win->reject(); });
        QTRY_COMPARE_WITH_TIMEOUT(
            answersOf(QStringLiteral("pupil2")), QStringLiteral("5|5"), SendTimeoutMsecs);
    }
    // The local records hold the same answers, and the outboxes are empty.
    QCOMPARE(recordRows(file1, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QStringLiteral("6")});
    QCOMPARE(recordRows(file1, QStringLiteral("SELECT count(*) FROM class_outbox")),
        QStringList {QStringLiteral("0")});
    QCOMPARE(recordRows(file2, QStringLiteral("SELECT count(*) FROM table_choices")),
        QStringList {QStringLiteral("5")});
    QCOMPARE(recordRows(file2, QStringLiteral("SELECT count(*) FROM class_outbox")),
        QStringList {QStringLiteral("0")});
    // What the server keeps is what was answered.
    // What the server keeps is what was answered, as the player's own record has it.
    QCOMPARE(m_cluster->rows(
                 QStringLiteral("SELECT (extract(epoch FROM at) * 1000)::bigint, kind, numbers,"
                                " hidden_number, hidden_position, hidden_count, answer, given, outcome,"
                                " seconds FROM tallowin.answers WHERE program = 0 ORDER BY at")),
        recordRows(file1,
            QStringLiteral("SELECT at, kind, numbers, hidden_number, hidden_position, hidden_count,"
                           " answer, given, outcome, seconds FROM drill_answers ORDER BY at")));
    QCOMPARE(
        m_cluster->rows(QStringLiteral("SELECT (extract(epoch FROM at) * 1000)::bigint, kind - 4, target,"
                                       " top_number, left_number, outcome, seconds FROM tallowin.answers"
                                       " WHERE program = 1 ORDER BY at")),
        recordRows(file2,
            QStringLiteral("SELECT at, operation, target, top_number, left_number, outcome, seconds"
                           " FROM table_choices ORDER BY at")));
    QCOMPARE(m_cluster->rows(
                 QStringLiteral("SELECT outcome, count(*) FROM tallowin.answers GROUP BY 1 ORDER BY 1")),
        (QStringList {QStringLiteral("0|7"), QStringLiteral("1|4")}));
    QCOMPARE(
        m_cluster->rows(QStringLiteral("SELECT login, count(*) FROM tallowin.answers GROUP BY 1 ORDER BY 1"),
            QStringLiteral("teacher1")),
        (QStringList {QStringLiteral("pupil1|6"), QStringLiteral("pupil2|5")}));
    QCOMPARE(
        m_cluster->rows(QStringLiteral("SELECT count(*) FROM tallowin.answers"), QStringLiteral("teacher2")),
        QStringList {QStringLiteral("0")});
}

// The games reach the record through its module, loaded after their first paint: the
// class record comes with it.
void TstClassRecord::theGamesLoadedRecordSends()
{
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("progress.sqlite"));
    TempSettings settings;
    settings.writeMachineFile(machineFile(m_cluster->conninfo(QStringLiteral("pupil2"))));
    LoadedRecord record(file, settings.paths(), QStringLiteral(TALLOWIN_RECORD_MODULE));
    QVERIFY(record.load());
    qint64 at = 1765800000000;
    for (int n = 0; n < 3; ++n)
        record.addDrillAnswer(drillAnswer(at += 1000, n));
    QTRY_COMPARE_WITH_TIMEOUT(answersOf(QStringLiteral("pupil2")), QStringLiteral("3|3"), SendTimeoutMsecs);
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QStringLiteral("3")});
}

// The server stops in the middle of play and starts again: the answers given meanwhile
// wait, in this run and in the next, and each arrives once.
void TstClassRecord::stoppedServerLosesNothing()
{
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("progress.sqlite"));
    TempSettings settings;
    settings.writeMachineFile(machineFile(m_cluster->conninfo(QStringLiteral("pupil1"))));
    PracticeDatabase local(file, settings.paths());
    qint64 at = 1765800000000;
    {
        ClassRecord record(local, file, settings.paths());
        for (int n = 0; n < 5; ++n)
            record.addDrillAnswer(drillAnswer(at += 1000, n));
        QTRY_COMPARE_WITH_TIMEOUT(
            answersOf(QStringLiteral("pupil1")), QStringLiteral("5|5"), SendTimeoutMsecs);
        QVERIFY2(m_cluster->stopServer(), qPrintable(m_cluster->error()));
        for (int n = 5; n < 15; ++n)
            record.addDrillAnswer(drillAnswer(at += 1000, n));
        QVERIFY(local.waitForWrites());
        QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
            QStringList {QStringLiteral("15")});
        QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM class_outbox")),
            QStringList {QStringLiteral("10")});
        QVERIFY2(m_cluster->startServer(), qPrintable(m_cluster->error()));
        QTRY_COMPARE_WITH_TIMEOUT(
            answersOf(QStringLiteral("pupil1")), QStringLiteral("15|15"), SendTimeoutMsecs);
        QVERIFY2(m_cluster->stopServer(), qPrintable(m_cluster->error()));
        for (int n = 15; n < 20; ++n)
            record.addDrillAnswer(drillAnswer(at += 1000, n));
    }
    // Left with five unsent: the next run sends them.
    QVERIFY(local.waitForWrites());
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM class_outbox")),
        QStringList {QStringLiteral("5")});
    QVERIFY2(m_cluster->startServer(), qPrintable(m_cluster->error()));
    ClassRecord next(local, file, settings.paths());
    next.startSending();
    QTRY_COMPARE_WITH_TIMEOUT(answersOf(QStringLiteral("pupil1")), QStringLiteral("20|20"), SendTimeoutMsecs);
    QTRY_COMPARE_WITH_TIMEOUT(recordRows(file, QStringLiteral("SELECT count(*) FROM class_outbox")),
        QStringList {QStringLiteral("0")}, SendTimeoutMsecs);
}

// A wrong password, an unknown service and a server of a later version: the player's
// answers are kept and wait; once the cause is mended they arrive, each once.
void TstClassRecord::refusedConnectionKeepsAnswersWaiting_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("conninfo"); // SOCKET: the cluster's folder
    QTest::addColumn<QString>("cause");

    QTest::newRow("wrong password") << "needs_password" << "host=SOCKET dbname=postgres user=needs_password"
                                    << "password";
    QTest::newRow("unknown service") << "pupil2" << "service=tallowin" << "service";
    QTest::newRow("later version") << "pupil2" << "host=SOCKET dbname=postgres user=pupil2" << "version";
}

void TstClassRecord::refusedConnectionKeepsAnswersWaiting()
{
    QFETCH(QString, login);
    QFETCH(QString, conninfo);
    QFETCH(QString, cause);
    conninfo.replace(QLatin1String("SOCKET"), m_cluster->socketFolder());
    QFile pgpass(m_libpq.filePath(QStringLiteral("pgpass")));
    QFile services(m_libpq.filePath(QStringLiteral("pg_service.conf")));
    const auto write = [](QFile &file, const QByteArray &content) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    };
    write(pgpass, QByteArray("*:*:*:needs_password:wrong-one\n"));
    write(services, QByteArray());
    if (cause == QLatin1String("version"))
        QVERIFY(m_cluster->admin(QStringLiteral("UPDATE tallowin.schema_version SET version = 2")));

    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("progress.sqlite"));
    TempSettings settings;
    settings.writeMachineFile(machineFile(conninfo));
    PracticeDatabase local(file, settings.paths());
    ClassRecord record(local, file, settings.paths());
    record.startSending();
    qint64 at = 1765800000000;
    for (int n = 0; n < 4; ++n)
        record.addDrillAnswer(drillAnswer(at += 1000, n));
    // Play goes on: every answer is in the player's record, and waits in the outbox. The
    // sender may hold the file the record is making at that moment: the record then
    // writes its rows at its next try, a second later.
    QVERIFY(local.waitForWrites());
    QTRY_COMPARE_WITH_TIMEOUT(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QStringLiteral("4")}, SendTimeoutMsecs);
    QTRY_COMPARE_WITH_TIMEOUT(recordRows(file, QStringLiteral("SELECT count(*) FROM class_outbox")),
        QStringList {QStringLiteral("4")}, SendTimeoutMsecs);
    QCOMPARE(answersOf(login), QStringLiteral("0|0"));

    if (cause == QLatin1String("password"))
        write(pgpass, QByteArray("*:*:*:needs_password:right-one\n"));
    else if (cause == QLatin1String("service"))
        write(services,
            QStringLiteral("[tallowin]\nhost=%1\ndbname=postgres\nuser=pupil2\n")
                .arg(m_cluster->socketFolder())
                .toUtf8());
    else
        QVERIFY(m_cluster->admin(QStringLiteral("UPDATE tallowin.schema_version SET version = 1")));
    record.addDrillAnswer(drillAnswer(at += 1000, 4));
    QTRY_COMPARE_WITH_TIMEOUT(answersOf(login), QStringLiteral("5|5"), SendTimeoutMsecs);
    QTRY_COMPARE_WITH_TIMEOUT(recordRows(file, QStringLiteral("SELECT count(*) FROM class_outbox")),
        QStringList {QStringLiteral("0")}, SendTimeoutMsecs);
}

// A server that takes the connection and never answers: leaving the program waits for
// the sender no longer than half a second, and the answers it held go next time.
void TstClassRecord::leavingWaitsHalfASecondAtMost()
{
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("progress.sqlite"));
    TempSettings settings;
    settings.writeMachineFile(machineFile(m_cluster->conninfo(QStringLiteral("pupil1"))));
    PracticeDatabase local(file, settings.paths());
    QVERIFY(m_cluster->freeze(true));
    QElapsedTimer left;
    {
        ClassRecord record(local, file, settings.paths());
        record.addDrillAnswer(drillAnswer(1765800000000, 1));
        // The sender is connecting now, and the server will not answer it for seconds.
        QTRY_VERIFY(record.sending());
        QTest::qWait(200);
        left.start();
    }
    const qint64 leaving = left.elapsed();
    QVERIFY(m_cluster->freeze(false));
    // The bound is half a second; more than twice that is a sender the program waited for
    // (its connection gives up after four).
    QVERIFY2(leaving < 1500, qPrintable(QString::number(leaving)));
    QVERIFY(local.waitForWrites());
    QTRY_COMPARE_WITH_TIMEOUT(recordRows(file, QStringLiteral("SELECT count(*) FROM class_outbox")),
        QStringList {QStringLiteral("1")}, SendTimeoutMsecs);
    ClassRecord next(local, file, settings.paths());
    next.startSending();
    QTRY_COMPARE_WITH_TIMEOUT(answersOf(QStringLiteral("pupil1")), QStringLiteral("1|1"), SendTimeoutMsecs);
}

namespace {

// Another program in the middle of a write to the record file, holding its write lock.
class FileHolder
{
public:
    explicit FileHolder(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(file);
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~FileHolder() { release(); }
    bool held() const { return m_held; }
    void release()
    {
        if (!QSqlDatabase::contains(name()))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
        m_held = false;
    }

private:
    static QString name() { return QStringLiteral("test-holder"); }
    bool m_held = false;
};

} // namespace

// Answers given while another program holds the record file: the handler hands each on
// and goes on, waiting for the file no more than without a class record, and once the
// file is free every answer reaches the player's record, its outbox and the server,
// with no further answer to carry them.
void TstClassRecord::heldFileKeepsNoHandlerWaiting()
{
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("progress.sqlite"));
    TempSettings settings;
    settings.writeMachineFile(machineFile(m_cluster->conninfo(QStringLiteral("pupil1"))));
    PracticeDatabase local(file, settings.paths());
    ClassRecord record(local, file, settings.paths());
    local.open();
    QVERIFY(local.waitForWrites());
    record.startSending();
    FileHolder holder(file);
    QVERIFY(holder.held());
    const int count = 20;
    qint64 at = 1765800000000;
    QElapsedTimer answering;
    answering.start();
    for (int n = 0; n < count; ++n)
        record.addDrillAnswer(drillAnswer(at += 1000, n));
    const qint64 answered = answering.elapsed();
    // A handler that waited for the held file would have waited its busy timeout at each answer.
    QVERIFY2(
        answered < count * PracticeDatabase::BusyTimeoutMsecs / 2, qPrintable(QString::number(answered)));
    // Tried, and held back by the other program: nothing written, nothing lost.
    QVERIFY(local.waitForWrites());
    QCOMPARE(local.waiting(), count);
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QStringLiteral("0")});
    holder.release();
    QTRY_COMPARE_WITH_TIMEOUT(
        answersOf(QStringLiteral("pupil1")), QStringLiteral("%1|%1").arg(count), SendTimeoutMsecs);
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QString::number(count)});
    QTRY_COMPARE_WITH_TIMEOUT(recordRows(file, QStringLiteral("SELECT count(*) FROM class_outbox")),
        QStringList {QStringLiteral("0")}, SendTimeoutMsecs);
}

// The program ends while another program holds the record file: the answers kept beside
// the record for the next start keep their way to the server, and that start sends them.
void TstClassRecord::answersKeptAtExitReachTheServer()
{
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("progress.sqlite"));
    TempSettings settings;
    settings.writeMachineFile(machineFile(m_cluster->conninfo(QStringLiteral("pupil2"))));
    const QStringList keptFiles {PracticeDatabase::keptFilePattern(file)};
    {
        PracticeDatabase made(file, settings.paths());
        made.open();
        QVERIFY(made.waitForWrites());
    }
    qint64 at = 1765800000000;
    TableChoice choice;
    choice.target = 42;
    choice.top = 6;
    choice.left = 7;
    choice.seconds = 2.5;
    {
        FileHolder holder(file);
        QVERIFY(holder.held());
        PracticeDatabase local(file, settings.paths());
        ClassRecord record(local, file, settings.paths());
        for (int n = 0; n < 4; ++n)
            record.addDrillAnswer(drillAnswer(at += 1000, n));
        choice.msecsSinceEpoch = at += 1000;
        choice.gameStartedMsecs = at - 5000;
        record.addTableChoice(choice);
    }
    QCOMPARE(QDir(home.path()).entryList(keptFiles, QDir::Files).size(), 1);
    QCOMPARE(answersOf(QStringLiteral("pupil2")), QStringLiteral("0|0"));
    PracticeDatabase local(file, settings.paths());
    ClassRecord next(local, file, settings.paths());
    local.open();
    next.startSending();
    QTRY_COMPARE_WITH_TIMEOUT(answersOf(QStringLiteral("pupil2")), QStringLiteral("5|5"), SendTimeoutMsecs);
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QStringLiteral("4")});
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM table_choices")),
        QStringList {QStringLiteral("1")});
    QCOMPARE(QDir(home.path()).entryList(keptFiles, QDir::Files), QStringList());
    // The server has them as they were answered.
    QCOMPARE(m_cluster->rows(QStringLiteral("SELECT (extract(epoch FROM at) * 1000)::bigint, target,"
                                            " top_number, left_number, seconds FROM tallowin.answers"
                                            " WHERE program = 1")),
        QStringList {QStringLiteral("%1|42|6|7|2.5").arg(at)});
}

// Without the machine-wide value, with a password in it or with recording switched off,
// nothing is kept for the server: no outbox in the player's file, no thread.
void TstClassRecord::switchedOffSendsNothing_data()
{
    QTest::addColumn<QByteArray>("machine");
    QTest::newRow("no class record") << QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n");
    QTest::newRow("password in the string") << QByteArray(
        "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"ClassRecord\"=\"host=/tmp password=x\"\n");
    QTest::newRow("recording off") << QByteArray(
        "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
        "\"ClassRecord\"=\"host=/tmp\"\n\"Recording\"=dword:00000000\n");
}

void TstClassRecord::switchedOffSendsNothing()
{
    QFETCH(QByteArray, machine);
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("progress.sqlite"));
    TempSettings settings;
    settings.writeMachineFile(machine);
    PracticeDatabase local(file, settings.paths());
    ClassRecord record(local, file, settings.paths());
    QVERIFY(!record.isOn());
    record.startSending();
    record.addDrillAnswer(drillAnswer(1765800000000, 1));
    QVERIFY(!record.sending());
    // Recording off leaves no file at all.
    QVERIFY(!QFileInfo::exists(file)
        || recordRows(file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'class_outbox'"))
            == QStringList {QStringLiteral("0")});
}

QTEST_MAIN(TstClassRecord)
#include "tst_classrecord.moc"
