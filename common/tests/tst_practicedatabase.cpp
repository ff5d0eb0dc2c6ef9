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

#include <memory>

using namespace tallowin;

namespace {

DrillAnswer sampleAnswer(qint64 msecs)
{
    DrillAnswer answer;
    answer.msecsSinceEpoch = msecs;
    answer.kind = 3;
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
        TableChoice choice {1765000005000, 1765000001000, 1, 56, 7, 9, AnswerOutcome::Wrong, 4.5};
        record.addTableChoice(choice);
        record.addTableChoice({1765000009000, 1765000001000, 1, 56, 0, 0, AnswerOutcome::TimedOut, 4});
        record.addTableGameEnd({1765000060000, 1765000001000, 1, {2, 7}, {8, 9}, true});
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
        QCOMPARE(record.waiting(), 1);
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    record.addDrillAnswer(sampleAnswer(3));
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
        QCOMPARE(record->waiting(), 1);
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QStringList expected {QStringLiteral("1")};
    if (!closeFirst) {
        record->addDrillAnswer(sampleAnswer(2));
        QCOMPARE(record->waiting(), 0);
        expected << QStringLiteral("2");
    }
    record.reset();
    QCOMPARE(recordRows(file(), QStringLiteral("SELECT at FROM drill_answers ORDER BY rowid")), expected);
}

QTEST_MAIN(TstPracticeDatabase)
#include "tst_practicedatabase.moc"
