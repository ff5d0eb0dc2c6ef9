// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The class record at a school's scale, on a PostgreSQL cluster of its own (see bench/run):
// a lesson of 30 pupils answering at once, each a process of its own that records 300
// answers as fast as it can, must leave exactly 9000 rows on the server; and the teacher's
// view must open as fast on ten years of a school's rows as on a week's.
//   bench_class_scale [ROWS]              the whole measure; ROWS for the years (10000000)
//   bench_class_scale --client CONNINFO   one pupil's game (run by the measure)

#include "PgCluster.h"
#include "TestPlatform.h"
#include "classroom/ClassSchema.h"
#include "common/record/ClassRecord.h"
#include "common/record/PracticeDatabase.h"
#include "progress/windows/ClassWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tallowin;

namespace {

constexpr int Pupils = 30;
constexpr int AnswersEach = 300;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QByteArray machineFile(const QString &conninfo)
{
    return "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"ClassRecord\"=\"" + conninfo.toUtf8()
        + "\"\n";
}

// One pupil's game: 300 answers as fast as the record takes them, then as long as it takes
// the sender to empty the outbox. Prints the median milliseconds one answer's recording took.
int client(const QString &conninfo)
{
    QTemporaryDir dir;
    const QString machine = dir.filePath(QStringLiteral("machine.reg"));
    QFile file(machine);
    if (!file.open(QIODevice::WriteOnly) || file.write(machineFile(conninfo)) < 0)
        return 2;
    file.close();
    const SettingsPaths paths {dir.filePath(QStringLiteral("user.reg")), {machine}};
    const QString recordFile = dir.filePath(QStringLiteral("progress.sqlite"));
    std::vector<double> taken;
    {
        PracticeDatabase local(recordFile, paths);
        ClassRecord record(local, recordFile, paths);
        local.open();
        record.startSending();
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        for (int n = 0; n < AnswersEach; ++n) {
            DrillAnswer answer {start + n, *drillOperation(n % 4), {47, n, 47 + n}, 2, 1, 1, false,
                QStringLiteral("4"), QStringLiteral("4"),
                n % 5 == 0 ? AnswerOutcome::Wrong : AnswerOutcome::Right, 2.5};
            QElapsedTimer timer;
            timer.start();
            record.addDrillAnswer(answer);
            taken.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        // The outbox empties once the server has every answer.
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(recordFile);
            int left = -1;
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(QStringLiteral("SELECT count(*) FROM class_outbox")) && query.next())
                    left = query.value(0).toInt();
            }
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("check"));
            if (left == 0)
                break;
            if (waited.elapsed() > 300000)
                return 1;
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    }
    std::printf("%.4f\n", median(taken));
    return 0;
}

// Answers of a thousand pupils over the last days, as the administrator's own insert (the
// owner's rows are not checked by the pupils' policies); the first 30 are the class's.
// Then the vacuum and statistics autovacuum gives a server's tables, the weekly sums too.
bool fill(PgCluster &cluster, int days, qint64 rows)
{
    const bool filled
        = cluster.admin(QStringLiteral(
              "INSERT INTO tallowin.answers (id, login, at, program, kind, top_number, left_number, outcome,"
              " seconds) SELECT gen_random_uuid(), CASE WHEN g % 1000 < 30"
              " THEN 'pupil' || lpad((g % 1000 + 1)::text, 2, '0') ELSE 'school' || (g % 1000) END,"
              " now() - random() * interval '%1 days', 1, 5, 1 + g % 10, 1 + (g / 10) % 10,"
              " (g % 3 = 0)::int, 2.5 FROM generate_series(1, %2) g")
                  .arg(days)
                  .arg(rows))
        && cluster.admin(QStringLiteral("VACUUM ANALYZE tallowin.answers, tallowin.week_sums"));
    if (!filled)
        std::printf("%s\n", qPrintable(cluster.error()));
    return filled;
}

// How long the teacher's view takes to open and show the class, median of some runs.
double viewMsecs(PgCluster &cluster, int runs)
{
    const QString conninfo = cluster.conninfo(QStringLiteral("teacher"));
    std::vector<double> taken;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("machine.reg")));
        file.open(QIODevice::WriteOnly);
        file.write(machineFile(conninfo));
        file.close();
        QElapsedTimer timer;
        timer.start();
        auto store
            = progress::ClassStore::forTeacher({dir.filePath(QStringLiteral("user.reg")), {file.fileName()}});
        if (!store)
            return -1;
        TestPlatform platform;
        progress::ClassWindow window(platform, std::move(store));
        window.show();
        window.grab();
        taken.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(taken);
}

struct Usage
{
    qint64 cpuTicks = 0; // user and system, in clock ticks
    qint64 pssKb = 0;
    qint64 rssKb = 0;
};

Usage usageOf(qint64 pid)
{
    Usage usage;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // The fields after the command's name, which is in brackets and may hold spaces.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        usage.cpuTicks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
    }
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (rollup.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : rollup.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.value(0) == "Pss:")
                usage.pssKb = parts.value(1).toLongLong();
            else if (parts.value(0) == "Rss:")
                usage.rssKb = parts.value(1).toLongLong();
        }
    }
    return usage;
}

// Copies of the drill idling at once on one host, as on a thin-client server, each with
// the class record on and its server up: the processor time they use while no one
// answers, and the memory each holds against one copy alone.
void idle(PgCluster &cluster, const QString &drill, int copies, Usage *each, qint64 *idleTicks)
{
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> games;
    // A copy of the program of its own, away from the build tree's settings file beside it.
    const QString program = dir.filePath(QStringLiteral("tallowin"));
    QFile::copy(drill, program);
    for (int n = 0; n < copies; ++n) {
        const QString home = dir.filePath(QStringLiteral("home%1").arg(n));
        QDir().mkpath(home + QLatin1String("/config/Zorvane"));
        QDir().mkpath(home + QLatin1String("/xdg/Zorvane"));
        QFile user(home + QLatin1String("/config/Zorvane/Tallowin.reg"));
        user.open(QIODevice::WriteOnly);
        // No countdown: a running countdown is the game going on, not idling.
        user.write("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"tlimited\"=dword:00000000\n");
        user.close();
        QFile machine(home + QLatin1String("/xdg/Zorvane/Tallowin.reg"));
        machine.open(QIODevice::WriteOnly);
        machine.write(machineFile(
            cluster.conninfo(QStringLiteral("pupil%1").arg(n % Pupils + 1, 2, 10, QLatin1Char('0')))));
        machine.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QLatin1String("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QLatin1String("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home + QLatin1String("/xdg"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        auto &game = games.emplace_back(std::make_unique<QProcess>());
        game->setProcessEnvironment(environment);
        game->start(program, {});
    }
    // Started, painted, the senders started (3 s after start-up) and asleep.
    QThread::sleep(6);
    std::vector<Usage> before;
    for (auto &game : games)
        before.push_back(usageOf(game->processId()));
    QThread::sleep(10);
    *idleTicks = 0;
    std::vector<double> pss;
    std::vector<double> rss;
    for (size_t n = 0; n < games.size(); ++n) {
        const Usage after = usageOf(games[n]->processId());
        *idleTicks += after.cpuTicks - before[n].cpuTicks;
        pss.push_back(double(after.pssKb));
        rss.push_back(double(after.rssKb));
    }
    each->pssKb = qint64(median(pss));
    each->rssKb = qint64(median(rss));
    for (auto &game : games) {
        game->terminate();
        game->waitForFinished(5000);
    }
}

int measure(qint64 years)
{
    const QString reason = PgCluster::unavailableReason();
    if (!reason.isEmpty()) {
        std::printf("class record not measured: %s\n", qPrintable(reason));
        return 0;
    }
    PgCluster cluster;
    if (!cluster.start()) {
        std::printf("class record not measured: %s\n", qPrintable(cluster.error()));
        return 1;
    }
    QString roles;
    QStringList logins;
    for (int n = 1; n <= Pupils; ++n) {
        logins << QStringLiteral("pupil%1").arg(n, 2, 10, QLatin1Char('0'));
        roles += QStringLiteral("CREATE ROLE %1 LOGIN; ").arg(logins.last());
    }
    if (!cluster.admin(roles + QStringLiteral("CREATE ROLE teacher LOGIN"))) {
        std::printf("%s\n", qPrintable(cluster.error()));
        return 1;
    }
    {
        QSqlDatabase db = cluster.connect(QStringLiteral("admin"), QStringLiteral("setup"));
        if (!classrecord::setUp(db).ok()
            || !classrecord::addMembers(db, QStringLiteral("4a"), logins, false).ok()
            || !classrecord::addMembers(db, QStringLiteral("4a"), {QStringLiteral("teacher")}, true).ok())
            return 1;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));

    // The lesson: every pupil's game at once.
    QElapsedTimer lesson;
    lesson.start();
    std::vector<std::unique_ptr<QProcess>> games;
    for (const QString &login : std::as_const(logins)) {
        auto &game = games.emplace_back(std::make_unique<QProcess>());
        game->start(
            QCoreApplication::applicationFilePath(), {QStringLiteral("--client"), cluster.conninfo(login)});
    }
    std::vector<double> perAnswer;
    bool allDone = true;
    for (auto &game : games) {
        game->waitForFinished(600000);
        allDone = allDone && game->exitStatus() == QProcess::NormalExit && game->exitCode() == 0;
        perAnswer.push_back(game->readAllStandardOutput().trimmed().toDouble());
    }
    const double lessonSeconds = lesson.elapsed() / 1000.0;
    const QStringList counted = cluster.rows(
        QStringLiteral("SELECT count(*), count(DISTINCT id), count(DISTINCT login) FROM tallowin.answers"));
    std::printf(
        "lesson: %d pupils x %d answers at once: %s rows, distinct ids and logins (%s), all sent in %.1f s;"
        " recording one answer, median of the pupils' medians: %.4f ms\n",
        Pupils, AnswersEach, qPrintable(counted.value(0)), allDone ? "every game done" : "A GAME FAILED",
        lessonSeconds, median(perAnswer));
    const bool exact = counted.value(0) == QStringLiteral("%1|%1|%2").arg(Pupils * AnswersEach).arg(Pupils);

    // A week of a school: a thousand pupils, the teacher's class of 30 among them.
    cluster.admin(QStringLiteral("DELETE FROM tallowin.answers"));
    if (!fill(cluster, 7, 10000))
        return 1;
    viewMsecs(cluster, 3);
    const double week = viewMsecs(cluster, 15);
    const QString weekRows = cluster.rows(QStringLiteral("SELECT count(*) FROM tallowin.answers")).value(0);
    // Ten years of the same school.
    const QString filledFrom = cluster.rows(QStringLiteral("SELECT now()::text")).value(0);
    QElapsedTimer filling;
    filling.start();
    if (!fill(cluster, 3650, years - 10000))
        return 1;
    const double fillSeconds = filling.elapsed() / 1000.0;
    viewMsecs(cluster, 3);
    const double tenYears = viewMsecs(cluster, 15);
    const QString yearRows = cluster.rows(QStringLiteral("SELECT count(*) FROM tallowin.answers")).value(0);
    const QString classRows
        = cluster
              .rows(QStringLiteral("SELECT count(*) FROM tallowin.answers WHERE login LIKE 'pupil%'"
                                   " AND at > now() - interval '182 days'"))
              .value(0);
    std::printf(
        "teacher's view, open to shown (median of 15): %s rows %.1f ms, %s rows %.1f ms (%s of the class's in"
        " the 26 weeks; made in %.0f s): %.2f x\n",
        qPrintable(weekRows), week, qPrintable(yearRows), tenYears, qPrintable(classRows), fillSeconds,
        tenYears / week);
    // The same years without the rows the ten years added to the last 26 weeks: what the
    // school's history costs the view, apart from a busier half year.
    cluster.admin(QStringLiteral(
        "DELETE FROM tallowin.answers WHERE received >= '%1' AND at > now() - interval '182 days'")
            .arg(filledFrom));
    cluster.admin(QStringLiteral("VACUUM ANALYZE tallowin.answers, tallowin.week_sums"));
    viewMsecs(cluster, 3);
    const double history = viewMsecs(cluster, 15);
    std::printf("teacher's view on %s rows of which the 26 weeks hold the week's alone: %.1f ms: %.2f x\n",
        qPrintable(cluster.rows(QStringLiteral("SELECT count(*) FROM tallowin.answers")).value(0)), history,
        history / week);

    const QString drill = QCoreApplication::applicationDirPath() + QLatin1String("/../drill/tallowin");
    if (QFileInfo(drill).isExecutable()) {
        Usage one;
        Usage many;
        qint64 oneTicks = 0;
        qint64 manyTicks = 0;
        idle(cluster, drill, 1, &one, &oneTicks);
        idle(cluster, drill, 30, &many, &manyTicks);
        std::printf(
            "idle drills with the class record on: 1 copy %lld ticks in 10 s, PSS %.1f MB, RSS %.1f MB;"
            " 30 copies %lld ticks together in 10 s, each PSS %.1f MB (%.2f x), RSS %.1f MB (%.2f x)\n",
            oneTicks, one.pssKb / 1024.0, one.rssKb / 1024.0, manyTicks, many.pssKb / 1024.0,
            double(many.pssKb) / double(std::max<qint64>(one.pssKb, 1)), many.rssKb / 1024.0,
            double(many.rssKb) / double(std::max<qint64>(one.rssKb, 1)));
    }
    return exact ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--client"))
        return client(arguments.at(2));
    return measure(arguments.size() > 1 ? arguments.at(1).toLongLong() : 10000000);
}
