// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileFiles.h"
#include "RecordRows.h"
#include "TestPlatform.h"
#include "common/record/PracticeDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <memory>

#include <sys/stat.h>

using namespace tallowin;

namespace {

DrillAnswer sampleAnswer(qint64 msecs)
{
    DrillAnswer answer;
    answer.msecsSinceEpoch = msecs;
    answer.kind = tallowin::Operation::Division;
    answer.numbers = {7, 12, 84, 7, 14, 14, 0};
    answer.hiddenNumber = 2;
    answer.hiddenPosition = 1;
    answer.hiddenCount = 2;
    answer.choices = true;
    answer.answer = QStringLiteral("84");
    answer.given = QStringLiteral("48");
    answer.outcome = AnswerOutcome::Wrong;
    answer.seconds = 3.25;
    return answer;
}

const QString drillRows = QStringLiteral(
    "SELECT at, kind, numbers, hidden_number, hidden_position, hidden_count, choices, answer,"
    " given, outcome, seconds FROM drill_answers ORDER BY rowid");

int drillCount(const QString &file)
{
    const QStringList rows = recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers"));
    return rows.isEmpty() ? -1 : rows.first().toInt();
}

QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstPracticeDatabase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void everyKindReadBack();
    void switchedOffWritesNothing_data();
    void switchedOffWritesNothing();
    void openedOnceTheFirstWindowIsPainted_data();
    void openedOnceTheFirstWindowIsPainted();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void unusablePlaceCostsNothing_data();
    void unusablePlaceCostsNothing();
    void fullDiskCostsNothing();
    void lockedFileWaitsForItsTurn();
    void lockedWhileTheTablesAreMade_data();
    void lockedWhileTheTablesAreMade();
    void filesAreTheUsersAlone_data();
    void filesAreTheUsersAlone();
    void readOnlyForAWhile_data();
    void readOnlyForAWhile();
    void linkLeadingOutIsSetAside_data();
    void linkLeadingOutIsSetAside();
    void damagedPagesCarriedOver();
    void exitWhileLockedKeepsTheRecords();
    void handlerNeverWaitsForTheFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TempSettings> m_settings;
    QString file() const { return m_dir->filePath(QStringLiteral("Zorvane/Tallowin/progress.sqlite")); }
};

void TstPracticeDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<TempSettings>();
}

// Each field lands in its own column, the ones the progress program and the export read.
void TstPracticeDatabase::everyKindReadBack()
{
    {
        PracticeDatabase record(file(), m_settings->paths());
        record.addDrillAnswer(sampleAnswer(1765000000123));
        TableChoice choice {1765000005000, 1765000001000, tallowin::Operation::Multiplication, 56, 7, 9,
            AnswerOutcome::Wrong, 4.5};
        record.addTableChoice(choice);
        record.addTableChoice({1765000009000, 1765000001000, tallowin::Operation::Multiplication, 56, 0, 0,
            AnswerOutcome::TimedOut, 4});
        record.addTableGameEnd(
            {1765000060000, 1765000001000, tallowin::Operation::Multiplication, {2, 7}, {8, 9}, true});
        QVERIFY(record.waitForWrites());
        QCOMPARE(record.waiting(), 0);
    }
    QCOMPARE(recordRows(file(), drillRows),
        QStringList {QStringLiteral("1765000000123|3|7 12 84 7 14 14 0|2|1|2|1|84|48|1|3.25")});
    QCOMPARE(recordRows(file(),
                 QStringLiteral("SELECT at, game_started, operation, target, top_number, left_number,"
                                " outcome, seconds FROM table_choices ORDER BY rowid")),
        QStringList({QStringLiteral("1765000005000|1765000001000|1|56|7|9|1|4.5"),
            QStringLiteral("1765000009000|1765000001000|1|56|0|0|2|4")}));
    QCOMPARE(recordRows(file(),
                 QStringLiteral("SELECT at, started, operation, tops, lefts, won, seconds FROM table_games")),
        QStringList {QStringLiteral("1765000060000|1765000001000|1|2 7|8 9|1|59")});
    QCOMPARE(recordRows(file(), QStringLiteral("SELECT version FROM schema_version")),
        QStringList {QString::number(PracticeDatabase::SchemaVersion)});
    QCOMPARE(recordRows(file(), QStringLiteral("PRAGMA journal_mode")), QStringList {QStringLiteral("wal")});
}

void TstPracticeDatabase::switchedOffWritesNothing_data()
{
    QTest::addColumn<QByteArray>("machineValue");
    QTest::addColumn<bool>("written");
    QTest::newRow("switched off") << QByteArray("dword:00000000") << false;
    QTest::newRow("switched on") << QByteArray("dword:00000001") << true;
    QTest::newRow("another type is not a switch") << QByteArray("\"0\"") << true;
}

// An administrator's 0 keeps every user's record from being written, or even made.
void TstPracticeDatabase::switchedOffWritesNothing()
{
    QFETCH(QByteArray, machineValue);
    QFETCH(bool, written);
    m_settings->writeMachineFile(
        "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"Recording\"=" + machineValue + "\n");
    {
        PracticeDatabase record(file(), m_settings->paths());
        record.addDrillAnswer(sampleAnswer(1));
    }
    QCOMPARE(QFileInfo::exists(file()), written);
    QCOMPARE(QFileInfo::exists(QFileInfo(file()).absolutePath()), written);
}

void TstPracticeDatabase::openedOnceTheFirstWindowIsPainted_data()
{
    QTest::addColumn<QByteArray>("machineValue");
    QTest::addColumn<bool>("made");
    QTest::addColumn<bool>("opened");
    QTest::newRow("recording") << QByteArray("dword:00000001") << true << true;
    QTest::newRow("nothing recorded yet") << QByteArray("dword:00000001") << false << false;
    QTest::newRow("switched off") << QByteArray("dword:00000000") << true << false;
}

// The programs open the record once their first window is on the screen: neither
// start-up nor the first answer waits for the file then. A program only looked at makes
// no file, and switched off, nothing is touched.
void TstPracticeDatabase::openedOnceTheFirstWindowIsPainted()
{
    QFETCH(QByteArray, machineValue);
    QFETCH(bool, made);
    QFETCH(bool, opened);
    if (made) {
        PracticeDatabase earlier(file(), m_settings->paths());
        earlier.addDrillAnswer(sampleAnswer(3));
    }
    QVERIFY(!QFileInfo::exists(file() + QLatin1String("-wal")));
    m_settings->writeMachineFile(
        "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"Recording\"=" + machineValue + "\n");
    PracticeDatabase record(file(), m_settings->paths());
    record.openAfterFirstPaint();
    QTest::qWait(50);
    QVERIFY(!QFileInfo::exists(file() + QLatin1String("-wal")));
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An open connection to a record in WAL mode holds its write-ahead log.
    if (opened) {
        QTRY_VERIFY(QFileInfo::exists(file() + QLatin1String("-wal")));
    } else {
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(file() + QLatin1String("-wal")));
        QCOMPARE(QFileInfo::exists(file()), made);
    }
    record.addDrillAnswer(sampleAnswer(7));
    QVERIFY(record.waitForWrites());
    QCOMPARE(drillCount(file()), machineValue.endsWith('0') ? 1 : made ? 2 : 1);
}

void TstPracticeDatabase::damagedFileSetAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("not a database") << QStringLiteral("text");
    QTest::newRow("damaged pages") << QStringLiteral("pages");
    QTest::newRow("another program's database") << QStringLiteral("foreign");
    QTest::newRow("empty file") << QStringLiteral("empty");
}

// A damaged file is kept, byte for byte, under another name; the record goes on in a fresh one.
void TstPracticeDatabase::damagedFileSetAside()
{
    QFETCH(QString, damage);
    QVERIFY(QDir().mkpath(QFileInfo(file()).absolutePath()));
    if (damage == QLatin1String("foreign")) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
            db.setDatabaseName(file());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    } else if (damage == QLatin1String("pages")) {
        {
            PracticeDatabase record(file(), m_settings->paths());
            for (int i = 0; i < 200; ++i)
                record.addDrillAnswer(sampleAnswer(i));
        }
        QVERIFY(recordRows(file(), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).size() == 1);
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The header stays; every page after the first is overwritten.
        QVERIFY(f.seek(4096));
        QVERIFY(f.write(QByteArray(int(f.size()) - 4096, '\x5a')) > 0);
    } else {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (damage == QLatin1String("text"))
            f.write(QByteArray("These are not the rows you are looking for.\n").repeated(200));
    }
    const QByteArray before = readAll(file());
    QVERIFY(QFileInfo::exists(file()));

    PracticeDatabase record(file(), m_settings->paths());
    record.addDrillAnswer(sampleAnswer(42));
    record.addDrillAnswer(sampleAnswer(43));
    QVERIFY(record.waitForWrites());

    if (damage == QLatin1String("empty")) {
        // An empty file is how SQLite starts every database: it is simply used.
        QCOMPARE(drillCount(file()), 2);
        return;
    }
    const QStringList aside = QDir(QFileInfo(file()).absolutePath())
                                  .entryList({QStringLiteral("progress.sqlite.damaged-*")}, QDir::Files);
    QVERIFY2(!aside.isEmpty(), qPrintable(filesIn(QFileInfo(file()).absolutePath()).join(QLatin1Char(' '))));
    const QString asideFile = QFileInfo(file()).absolutePath() + QLatin1Char('/') + aside.first();
    if (damage != QLatin1String("foreign"))
        QCOMPARE(readAll(asideFile), before);
    QCOMPARE(drillCount(file()), 2);
}

void TstPracticeDatabase::unusablePlaceCostsNothing_data()
{
    addUnusablePlaceRows();
}

// Where no record can be kept, the calls return, nothing is left waiting and nothing
// of the player's is touched.
void TstPracticeDatabase::unusablePlaceCostsNothing()
{
    QFETCH(QString, place);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && runningAsRoot())
        QSKIP("Permissions do not bind root");
    QVERIFY(makeUnusablePlace(place, file(), QByteArray()));
    PracticeDatabase record(file(), m_settings->paths());
    for (int i = 0; i < 3; ++i)
        record.addDrillAnswer(sampleAnswer(i));
    QVERIFY(record.waitForWrites());
    QCOMPARE(record.waiting(), 0);
    if (place == QLatin1String("folder") || place == QLatin1String("link to folder"))
        QVERIFY(QFileInfo(file()).isDir());
}

void TstPracticeDatabase::fullDiskCostsNothing()
{
    {
        // A first record made while there was room.
        PracticeDatabase record(file(), m_settings->paths());
        record.addDrillAnswer(sampleAnswer(1));
    }
    const int before = drillCount(file());
    {
        PracticeDatabase record(file(), m_settings->paths());
        FullDisk full(QFileInfo(file()).size());
        for (int i = 0; i < 300; ++i)
            record.addDrillAnswer(sampleAnswer(i));
        QVERIFY(record.waitForWrites());
        QVERIFY(record.waiting() <= PracticeDatabase::MaxWaiting);
    }
    // What was kept before the disk filled up is still there and readable.
    QVERIFY(drillCount(file()) >= before);
}

// A write held up by another program's long write is tried again with the next record.
void TstPracticeDatabase::lockedFileWaitsForItsTurn()
{
    PracticeDatabase record(file(), m_settings->paths());
    record.addDrillAnswer(sampleAnswer(1));
    QVERIFY(record.waitForWrites());
    const QString name = QStringLiteral("blocker");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QElapsedTimer taken;
        taken.start();
        record.addDrillAnswer(sampleAnswer(2));
        QVERIFY(record.waitForWrites());
        QCOMPARE(record.waiting(), 1);
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    record.addDrillAnswer(sampleAnswer(3));
    QVERIFY(record.waitForWrites());
    QCOMPARE(record.waiting(), 0);
    QCOMPARE(recordRows(file(), QStringLiteral("SELECT at FROM drill_answers ORDER BY rowid")),
        QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

void TstPracticeDatabase::lockedWhileTheTablesAreMade_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("the next record") << false;
    QTest::newRow("the program closing") << true;
}

// Both programs making the tables at once: the one that finds the file held keeps its
// records and writes them later, instead of recording nothing for the rest of its run.
void TstPracticeDatabase::lockedWhileTheTablesAreMade()
{
    QFETCH(bool, closeFirst);
    QVERIFY(QDir().mkpath(QFileInfo(file()).absolutePath()));
    auto record = std::make_unique<PracticeDatabase>(file(), m_settings->paths());
    const QString name = QStringLiteral("maker");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        record->addDrillAnswer(sampleAnswer(1));
        QVERIFY(record->waitForWrites());
        QCOMPARE(record->waiting(), 1);
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QStringList expected {QStringLiteral("1")};
    if (!closeFirst) {
        record->addDrillAnswer(sampleAnswer(2));
        QVERIFY(record->waitForWrites());
        QCOMPARE(record->waiting(), 0);
        expected << QStringLiteral("2");
    }
    record.reset();
    QCOMPARE(recordRows(file(), QStringLiteral("SELECT at FROM drill_answers ORDER BY rowid")), expected);
}

void TstPracticeDatabase::filesAreTheUsersAlone_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("made afresh") << false;
    QTest::newRow("made before, open to others") << true;
}

// A child's record is read by that user alone, whatever the umask: its folder 0700, the
// file and its journals 0600, from the start or mended on the next run.
void TstPracticeDatabase::filesAreTheUsersAlone()
{
    QFETCH(bool, existing);
    const mode_t oldMask = ::umask(022);
    const auto restored = qScopeGuard([oldMask] { ::umask(oldMask); });
    const QString folder = QFileInfo(file()).absolutePath();
    if (existing) {
        QVERIFY(QDir().mkpath(folder));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
            db.setDatabaseName(file());
            QVERIFY(db.open());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("maker"));
        QVERIFY(QFileInfo(file()).exists());
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
        QFile::setPermissions(file(), QFileDevice::Permissions(0x6644));
    }
    PracticeDatabase record(file(), m_settings->paths());
    record.addDrillAnswer(sampleAnswer(1));
    QVERIFY(record.waitForWrites());
    QCOMPARE(drillCount(file()), 1);
    const auto mode = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    QCOMPARE(mode(folder), 0700);
    for (const char *suffix : {"", "-wal", "-shm"})
        QVERIFY2(mode(file() + QLatin1String(suffix)) == 0600,
            qPrintable(QStringLiteral("%1: %2")
                    .arg(QLatin1String(suffix))
                    .arg(mode(file() + QLatin1String(suffix)), 0, 8)));
}

void TstPracticeDatabase::readOnlyForAWhile_data()
{
    QTest::addColumn<bool>("sameRun");
    QTest::newRow("within one run") << true;
    QTest::newRow("in the next run") << false;
}

// A record made read-only for a while records again once it can be written: in the same
// run with a later answer, and in the next run even though SQLite's shared memory was made
// while the file was read-only.
void TstPracticeDatabase::readOnlyForAWhile()
{
    QFETCH(bool, sameRun);
    if (runningAsRoot())
        QSKIP("Permissions do not bind root");
    {
        PracticeDatabase made(file(), m_settings->paths());
        made.addDrillAnswer(sampleAnswer(1));
    }
    const auto restored = qScopeGuard([this] { restoreUsualPermissions(file()); });
    QVERIFY(QFile::setPermissions(file(), QFileDevice::ReadOwner));
    auto record = std::make_unique<PracticeDatabase>(file(), m_settings->paths());
    record->addDrillAnswer(sampleAnswer(2));
    QVERIFY(record->waitForWrites());
    QCOMPARE(record->waiting(), 0);
    QCOMPARE(drillCount(file()), 1);
    QVERIFY(QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (!sameRun)
        record = std::make_unique<PracticeDatabase>(file(), m_settings->paths());
    // Answers come every few seconds; the file is tried again at most once a second.
    QElapsedTimer waited;
    waited.start();
    int answers = 0;
    while (drillCount(file()) == 1 && waited.elapsed() < 20000) {
        record->addDrillAnswer(sampleAnswer(100 + ++answers));
        QVERIFY(record->waitForWrites());
        if (drillCount(file()) == 1)
            QTest::qWait(100);
    }
    record.reset();
    QCOMPARE(drillCount(file()), 2);
    // In the next run the first answer is written; within the run, one within the second.
    QVERIFY2(sameRun ? answers <= 1 + PracticeDatabase::RetryMsecs / 100 : answers == 1,
        qPrintable(QString::number(answers)));
}

void TstPracticeDatabase::linkLeadingOutIsSetAside_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("a link to nowhere outside the folder") << true;
    QTest::newRow("a link to a file outside the folder") << false;
}

// A link in the record's place that leads out of its folder is never written through:
// nothing is made or changed where it points, it is set aside as a damaged file is, and
// the record goes on in a fresh file.
void TstPracticeDatabase::linkLeadingOutIsSetAside()
{
    QFETCH(bool, dangling);
    const QString folder = QFileInfo(file()).absolutePath();
    const QString outside = m_dir->filePath(QStringLiteral("elsewhere/notes.sqlite"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(QFileInfo(outside).absolutePath()));
    if (!dangling) {
        QFile target(outside);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("someone else's notes\n");
    }
    const QByteArray before = readAll(outside);
    QVERIFY(QFile::link(outside, file()));
    PracticeDatabase record(file(), m_settings->paths());
    record.addDrillAnswer(sampleAnswer(1));
    QVERIFY(record.waitForWrites());
    QCOMPARE(QFileInfo::exists(outside), !dangling);
    QCOMPARE(readAll(outside), before);
    QCOMPARE(filesIn(QFileInfo(outside).absolutePath()).size(), dangling ? 0 : 1);
    QVERIFY(!QFileInfo(file()).isSymLink());
    QCOMPARE(drillCount(file()), 1);
    const QStringList aside
        = QDir(folder).entryList({QStringLiteral("progress.sqlite.damaged-*")}, QDir::System | QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(QFileInfo(folder + QLatin1Char('/') + aside.first()).symLinkTarget(), outside);
}

// Random bytes over pages in the middle of a long record: the damage is found when the
// file is opened, the file is set aside whole, and what can still be read of it goes on
// in the fresh record with the new answers.
void TstPracticeDatabase::damagedPagesCarriedOver()
{
    const int rows = 3003;
    {
        PracticeDatabase record(file(), m_settings->paths());
        for (int i = 0; i < rows; ++i) {
            record.addDrillAnswer(sampleAnswer(i));
            // Far faster than any player: the thread is given time to keep up.
            if (i % 500 == 0)
                QVERIFY(record.waitForWrites());
        }
    }
    QCOMPARE(drillCount(file()), rows);
    // Answers waiting for the class record's server, behind the damage.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outbox"));
        db.setDatabaseName(file());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(PracticeDatabase::outboxSchema()));
        for (int i = 0; i < 3; ++i)
            QVERIFY(
                query.exec(QStringLiteral("INSERT INTO class_outbox (id, at, program, kind, outcome, seconds)"
                                          " VALUES ('id-%1', %1, 0, 2, 0, 1.5)")
                        .arg(i)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("outbox"));
    QVERIFY(recordRows(file(), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).size() == 1);
    QByteArray noise(8192, '\0');
    QRandomGenerator random(34);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.size() > 4 * noise.size());
        QVERIFY(f.seek((f.size() / 2) & ~qint64(4095)));
        QCOMPARE(f.write(noise), noise.size());
    }
    const QByteArray damaged = readAll(file());
    PracticeDatabase record(file(), m_settings->paths());
    record.addDrillAnswer(sampleAnswer(9999));
    QVERIFY(record.waitForWrites());
    const QString folder = QFileInfo(file()).absolutePath();
    const QStringList aside = QDir(folder)
                                  .entryList({QStringLiteral("progress.sqlite.damaged-*")}, QDir::Files)
                                  .filter(QRegularExpression(QStringLiteral("damaged-[0-9T]+$")));
    QVERIFY2(aside.size() == 1, qPrintable(filesIn(folder).join(QLatin1Char(' '))));
    QCOMPARE(readAll(folder + QLatin1Char('/') + aside.first()), damaged);
    QCOMPARE(
        recordRows(file(), QStringLiteral("PRAGMA integrity_check")), QStringList {QStringLiteral("ok")});
    const int carried = drillCount(file()) - 1;
    // Two pages of some two hundred rows each are lost, the rest is carried over.
    QVERIFY2(carried > rows - 600 && carried < rows, qPrintable(QString::number(carried)));
    QCOMPARE(recordRows(file(), QStringLiteral("SELECT count(*) FROM drill_answers WHERE at = 9999")),
        QStringList {QStringLiteral("1")});
    QCOMPARE(recordRows(file(), QStringLiteral("SELECT id FROM class_outbox ORDER BY at")),
        QStringList({QStringLiteral("id-0"), QStringLiteral("id-1"), QStringLiteral("id-2")}));
}

// The program ends while another program holds the record: the answers still waiting are
// kept beside the record, and the next run writes them in.
void TstPracticeDatabase::exitWhileLockedKeepsTheRecords()
{
    {
        PracticeDatabase made(file(), m_settings->paths());
        made.addDrillAnswer(sampleAnswer(1));
    }
    const QString name = QStringLiteral("holder");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        {
            PracticeDatabase record(file(), m_settings->paths());
            record.setPlayer(QStringLiteral("Ada"));
            for (int i = 2; i <= 4; ++i)
                record.addDrillAnswer(sampleAnswer(i));
        }
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    const QString folder = QFileInfo(file()).absolutePath();
    QCOMPARE(QDir(folder).entryList({PracticeDatabase::keptFilePattern(file())}, QDir::Files).size(), 1);
    QCOMPARE(drillCount(file()), 1);
    {
        PracticeDatabase next(file(), m_settings->paths());
        next.addDrillAnswer(sampleAnswer(5));
    }
    // Each kept answer still names the player who gave it.
    QCOMPARE(recordRows(file(), QStringLiteral("SELECT at, player FROM drill_answers ORDER BY rowid")),
        QStringList({QStringLiteral("1|"), QStringLiteral("2|Ada"), QStringLiteral("3|Ada"),
            QStringLiteral("4|Ada"), QStringLiteral("5|")}));
    QVERIFY(QDir(folder).entryList({PracticeDatabase::keptFilePattern(file())}, QDir::Files).isEmpty());
}

// A handler hands its row over and goes on: while another program holds the file, every
// answer returns at once, and the record's own thread waits and writes them all later.
void TstPracticeDatabase::handlerNeverWaitsForTheFile()
{
    {
        PracticeDatabase made(file(), m_settings->paths());
        made.addDrillAnswer(sampleAnswer(1));
    }
    PracticeDatabase record(file(), m_settings->paths());
    const QString name = QStringLiteral("holder");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QElapsedTimer taken;
        taken.start();
        for (int i = 2; i <= 21; ++i)
            record.addDrillAnswer(sampleAnswer(i));
        // Had any answer waited for the file as the thread does, the twenty would have
        // taken five seconds at least.
        QVERIFY2(taken.elapsed() < 20 * PracticeDatabase::WriterBusyTimeoutMsecs,
            qPrintable(QString::number(taken.elapsed())));
        QCOMPARE(record.waiting(), 20);
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QVERIFY(record.waitForWrites());
    QTRY_COMPARE(drillCount(file()), 21);
}

QTEST_MAIN(TstPracticeDatabase)
#include "tst_practicedatabase.moc"
