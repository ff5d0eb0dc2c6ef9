// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "RecordRows.h"
#include "common/core/Timer.h"
#include "common/record/PracticeDatabase.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WinDialog.h"
#include "tablegame/windows/WrapButton.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <unistd.h>

using namespace tallowin;
using namespace tallowin::game;

class TstGameRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void seededPlayReadBack();
    void twoProgramsWriteAtOnce();
    void twoProgramsMakeTheRecordAtOnce();
    void recordingLeavesTheTableAsItWas_data();
    void recordingLeavesTheTableAsItWas();
    void recordSurvivesAKill_data();
    void recordSurvivesAKill();
    void anotherUserReadsNothing();
};

namespace {

// Plays one seeded game, a wrong choice, a time-out and right choices to the win, and
// grabs the table after each and the win dialog.
QList<QImage> playAndGrab(GameFixture &fixture)
{
    QList<QImage> shots;
    fixture.configure({{2, 5, 9}, {3, 7}, true, false, 9});
    fixture.playTable(
        [&](TForm1 *table) {
            shots << table->grab().toImage();
            fixture.platform.clock += 2000;
            const QPoint wrong = hiddenCellWithoutTarget(table);
            clickCell(table, wrong.x(), wrong.y());
            shots << table->grab().toImage();
            fixture.platform.clock += 9000;
            table->Timer1->tick();
            shots << table->grab().toImage();
            while (!table->Game.isWon()) {
                fixture.platform.clock += 1500;
                const QPoint right = hiddenCellWithTarget(table);
                clickCell(table, right.x(), right.y());
                shots << table->grab().toImage();
            }
        },
        [&](QDialog *win) {
            shots << win->grab().toImage();
            QTest::mouseClick(static_cast<TForm4 *>(win)->Button3, Qt::LeftButton);
        });
    shots << fixture.settings()->grab().toImage();
    return shots;
}

const QByteArray switchedOff
    = "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"Recording\"=dword:00000000\n";

} // namespace

// Each choice lands with its target, the cell's header numbers, its judgement and the
// seconds since the target was named; each game's end with its table and whether it was won.
void TstGameRecord::seededPlayReadBack()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    const qint64 start = 1765800000000;
    GameFixture fixture(start);
    PracticeDatabase record(file, fixture.temp.paths());
    fixture.context.record = &record;
    fixture.configure({{3, 7}, {6, 8}, true, false, 9});

    QStringList expected;
    qint64 gameStart = 0;
    const auto choose = [&](TForm1 *table, QPoint cell, int seconds, int outcome) {
        fixture.platform.clock += seconds * 1000;
        const QString target = table->Label1->text();
        const QString top = table->StringGrid1->cellText(cell.x(), 0);
        const QString left = table->StringGrid1->cellText(0, cell.y());
        clickCell(table, cell.x(), cell.y());
        expected << QStringLiteral("%1|%2|1|%3|%4|%5|%6|%7")
                        .arg(fixture.platform.clock)
                        .arg(gameStart)
                        .arg(target, top, left)
                        .arg(outcome)
                        .arg(seconds);
    };
    fixture.playTable(
        [&](TForm1 *table) {
            gameStart = fixture.platform.clock;
            choose(table, hiddenCellWithoutTarget(table), 2, 1);
            fixture.platform.clock += 9000;
            expected << QStringLiteral("%1|%2|1|%3|0|0|2|9")
                            .arg(fixture.platform.clock)
                            .arg(gameStart)
                            .arg(table->Label1->text());
            table->Timer1->tick();
            for (int seconds = 1; !table->Game.isWon(); ++seconds)
                choose(table, hiddenCellWithTarget(table), seconds, 0);
        },
        [&](QDialog *win) { QTest::mouseClick(static_cast<TForm4 *>(win)->Button3, Qt::LeftButton); });
    const qint64 wonAt = fixture.platform.clock;
    // A second game, left after one right choice.
    fixture.playTable([&](TForm1 *table) {
        gameStart = fixture.platform.clock;
        choose(table, hiddenCellWithTarget(table), 3, 0);
        fixture.platform.clock += 1000;
    });
    QVERIFY(record.waitForWrites());
    QCOMPARE(recordRows(file,
                 QStringLiteral("SELECT at, game_started, operation, target, top_number, left_number,"
                                " outcome, seconds FROM table_choices ORDER BY rowid")),
        expected);
    QCOMPARE(recordRows(file,
                 QStringLiteral(
                     "SELECT at, started, operation, tops, lefts, won FROM table_games ORDER BY rowid")),
        QStringList({QStringLiteral("%1|%2|1|3 7|6 8|1").arg(wonAt).arg(start),
            QStringLiteral("%1|%2|1|3 7|6 8|0").arg(wonAt + 4000).arg(wonAt)}));
}

// Both programs write at the same moment: every row of each arrives.
void TstGameRecord::twoProgramsWriteAtOnce()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    const int count = 300;
    QProcess drill;
    QProcess game;
    drill.start(QStringLiteral(RECORD_WRITER),
        {QStringLiteral("drill"), file, QString::number(count), QStringLiteral("11")});
    game.start(QStringLiteral(RECORD_WRITER),
        {QStringLiteral("game"), file, QString::number(count), QStringLiteral("12")});
    QVERIFY(drill.waitForFinished(120000));
    QVERIFY(game.waitForFinished(120000));
    QCOMPARE(drill.exitCode(), 0);
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QString::number(count)});
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM table_choices")),
        QStringList {QString::number(count)});
}

// Both programs started at the same moment on a machine with no record yet, round after
// round: whichever makes the file, neither takes it for another program's database and
// sets it aside, so the rows of both arrive in the one record.
void TstGameRecord::twoProgramsMakeTheRecordAtOnce()
{
    QTemporaryDir dir;
    const int rounds = 20;
    const int count = 3;
    for (int round = 0; round < rounds; ++round) {
        const QString file = dir.filePath(QStringLiteral("progress-%1.sqlite").arg(round));
        QProcess drill;
        QProcess game;
        drill.start(QStringLiteral(RECORD_WRITER),
            {QStringLiteral("drill"), file, QString::number(count), QString::number(round)});
        game.start(QStringLiteral(RECORD_WRITER),
            {QStringLiteral("game"), file, QString::number(count), QString::number(round)});
        QVERIFY(drill.waitForFinished(120000));
        QVERIFY(game.waitForFinished(120000));
        QCOMPARE(drill.exitCode(), 0);
        QCOMPARE(game.exitCode(), 0);
        const QString where = QStringLiteral("round %1").arg(round);
        QVERIFY2(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers"))
                == QStringList {QString::number(count)},
            qPrintable(where));
        QVERIFY2(recordRows(file, QStringLiteral("SELECT count(*) FROM table_choices"))
                == QStringList {QString::number(count)},
            qPrintable(where));
    }
    // Nothing was set aside as damaged: the folder holds the records and their logs alone.
    const QStringList aside
        = QDir(dir.path())
              .entryList(QDir::Files)
              .filter(QRegularExpression(QStringLiteral("^(?!progress-[0-9]+\\.sqlite(-wal|-shm)?$)")));
    QVERIFY2(aside.isEmpty(), qPrintable(aside.join(u' ')));
}

void TstGameRecord::recordingLeavesTheTableAsItWas_data()
{
    QTest::addColumn<bool>("switchedOff");
    QTest::newRow("against no record") << false;
    QTest::newRow("against recording switched off for the machine") << true;
}

// The same seed deals the same table and shows it the same, pixel for pixel, with a
// record, without one, and with one an administrator has switched off; switched off, not
// even the record's folder is made.
void TstGameRecord::recordingLeavesTheTableAsItWas()
{
    QFETCH(bool, switchedOff);
    const qint64 start = 1765800000000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    const QString offFolder = dir.filePath(QStringLiteral("off"));
    QList<QImage> recordedShots;
    {
        GameFixture recorded(start);
        PracticeDatabase record(file, recorded.temp.paths());
        recorded.context.record = &record;
        record.open();
        recordedShots = playAndGrab(recorded);
    }
    QList<QImage> plainShots;
    {
        GameFixture plain(start, {}, switchedOff ? ::switchedOff : QByteArray());
        PracticeDatabase offRecord(
            offFolder + QLatin1String("/Zorvane/Tallowin/progress.sqlite"), plain.temp.paths());
        if (switchedOff) {
            plain.context.record = &offRecord;
            offRecord.open();
        }
        plainShots = playAndGrab(plain);
    }
    QVERIFY(recordedShots.size() > 5);
    QCOMPARE(recordedShots.size(), plainShots.size());
    for (qsizetype i = 0; i < recordedShots.size(); ++i)
        QVERIFY2(recordedShots.at(i) == plainShots.at(i), qPrintable(QStringLiteral("picture %1").arg(i)));
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM table_choices")),
        QStringList {QString::number(recordedShots.size() - 3)});
    QVERIFY(!QFileInfo::exists(offFolder));
}

void TstGameRecord::recordSurvivesAKill_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("table");
    QTest::newRow("drill") << QStringLiteral("drill") << QStringLiteral("drill_answers");
    QTest::newRow("table game") << QStringLiteral("game") << QStringLiteral("table_choices");
}

// A program killed in the middle of play leaves every row it wrote, in a sound file.
void TstGameRecord::recordSurvivesAKill()
{
    QFETCH(QString, program);
    QFETCH(QString, table);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    QProcess game;
    game.start(QStringLiteral(RECORD_WRITER), {program, file, QStringLiteral("0"), QStringLiteral("3")});
    QVERIFY(game.waitForStarted());
    const auto rows = [&file, &table] {
        return recordRows(file, QStringLiteral("SELECT count(*) FROM %1").arg(table)).value(0).toInt();
    };
    QElapsedTimer waited;
    waited.start();
    while (rows() < 100 && waited.elapsed() < 60000)
        QTest::qWait(50);
    ::kill(pid_t(game.processId()), SIGKILL);
    QVERIFY(game.waitForFinished());
    const int kept = rows();
    QVERIFY(kept >= 100);
    QCOMPARE(recordRows(file, QStringLiteral("PRAGMA integrity_check")), QStringList {QStringLiteral("ok")});
    // The next program adds to the same record.
    PracticeDatabase record(file, TempSettings().paths());
    if (program == QLatin1String("drill"))
        record.addDrillAnswer({1, tallowin::Operation::Addition, {2, 3, 5}, 2, 1, 1, false,
            QStringLiteral("5"), QStringLiteral("5"), AnswerOutcome::Right, 1});
    else
        record.addTableChoice({1, 1, tallowin::Operation::Addition, 5, 2, 3, AnswerOutcome::Right, 1});
    QVERIFY(record.waitForWrites());
    QCOMPARE(rows(), kept + 1);
}

// Two children on one computer, each with an account of their own and the usual umask of
// 022: one plays, and the other's account can neither read the record nor look into its folder.
void TstGameRecord::anotherUserReadsNothing()
{
    if (::geteuid() != 0)
        QSKIP("Playing as one user and reading as another needs root to switch users (setpriv); run this "
              "test as root");
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(home, QFileDevice::Permissions(0x7755));
    // Users without a name, that no account on the machine has.
    const QString player = QStringLiteral("64101");
    const QString sibling = QStringLiteral("64102");
    QCOMPARE(::chown(QFile::encodeName(home).constData(), 64101, 64101), 0);
    const auto as = [](const QString &user, const QString &command, const QStringList &arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral("setpriv"),
            QStringList {QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + user,
                QStringLiteral("--clear-groups"), QStringLiteral("sh"), QStringLiteral("-c"),
                QStringLiteral("umask 022; exec \"$0\" \"$@\""), command}
                + arguments);
        process.waitForFinished(120000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    const QString folder = home + QLatin1String("/.local/share/Zorvane/Tallowin");
    const QString file = folder + QLatin1String("/progress.sqlite");
    QCOMPARE(as(player, QStringLiteral(RECORD_WRITER),
                 {QStringLiteral("drill"), file, QStringLiteral("5"), QStringLiteral("7")}),
        0);
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QStringLiteral("5")});
    // The sibling can enter the player's home and read what is meant for all...
    QFile open(home + QLatin1String("/for-everyone.txt"));
    QVERIFY(open.open(QIODevice::WriteOnly));
    open.close();
    QFile::setPermissions(open.fileName(), QFileDevice::Permissions(0x6644));
    QCOMPARE(as(sibling, QStringLiteral("cat"), {open.fileName()}), 0);
    // ...but neither the record nor its folder.
    QVERIFY(as(sibling, QStringLiteral("cat"), {file}) != 0);
    QVERIFY(as(sibling, QStringLiteral("ls"), {folder}) != 0);
    QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(file).permissions() & 0x0077, QFileDevice::Permissions());
}

QTEST_MAIN(TstGameRecord)
#include "tst_gamerecord.moc"
