// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The record on disks of its own: a tmpfs of a few hundred kilobytes that fills up, and
// one mounted read-only. The test runs in a mount namespace of its own (and, for a user
// without root, a user namespace), so that its mounts are seen by nobody else and go with it.
#include "RecordRows.h"
#include "TestPlatform.h"
#include "common/record/PracticeDatabase.h"
#include "progress/windows/ProgressWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace tallowin;

namespace {

// Why the test cannot mount here; empty when it can.
QString g_cannotMount;

bool writeText(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

// Enters namespaces of the test's own while it has a single thread, as unshare(2) needs.
void enterOwnMountNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const int flags = uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
    if (::unshare(flags) != 0) {
        g_cannotMount = QStringLiteral("namespaces of its own are not allowed here (%1)")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (uid != 0) {
        // The user stays who they are inside; only the mounts are the test's own.
        if (!writeText("/proc/self/setgroups", "deny")
            || !writeText(
                "/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1")
            || !writeText(
                "/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1")) {
            g_cannotMount = QStringLiteral("the user namespace's ids cannot be set");
            return;
        }
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        g_cannotMount = QStringLiteral("mounts cannot be made private here");
}

// A tmpfs of the given size at folder, gone with the namespace.
bool mountTmpfs(const QString &folder, int kilobytes)
{
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    return ::mount("tallowin-test", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
               options.constData())
        == 0;
}

int drillCount(const QString &file)
{
    const QStringList rows = recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers"));
    return rows.isEmpty() ? -1 : rows.first().toInt();
}

DrillAnswer answerAt(qint64 msecs)
{
    DrillAnswer answer;
    answer.msecsSinceEpoch = msecs;
    answer.numbers = {12, 30, 42};
    answer.hiddenNumber = 2;
    answer.answer = QStringLiteral("4");
    answer.given = QStringLiteral("4");
    answer.seconds = 2;
    return answer;
}

} // namespace

class TstRecordMounts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void fullDiskFreedDuringPlay();
    void progressOnAReadOnlyDisk_data();
    void progressOnAReadOnlyDisk();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstRecordMounts::init()
{
    if (!g_cannotMount.isEmpty())
        QSKIP(qPrintable(g_cannotMount));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The disk is full when the game starts: nothing can be recorded. Once room is made
// during play, a later answer opens the record again and every answer after it is kept.
void TstRecordMounts::fullDiskFreedDuringPlay()
{
    const QString disk = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    QVERIFY(mountTmpfs(disk, 256));
    const auto unmounted
        = qScopeGuard([&disk] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    const QString ballast = disk + QLatin1String("/ballast");
    {
        QFile fill(ballast);
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size() && fill.flush()) { }
    }
    const QString file = disk + QLatin1String("/Zorvane/Tallowin/progress.sqlite");
    PracticeDatabase record(file, TempSettings().paths());
    qint64 clock = 1765800000000;
    for (int i = 0; i < 3; ++i)
        record.addDrillAnswer(answerAt(clock += 4000));
    QVERIFY(record.waitForWrites());
    QVERIFY(drillCount(file) <= 0);

    QVERIFY(QFile::remove(ballast));
    // Answers come every few seconds; the record is tried again at most once a second.
    QElapsedTimer waited;
    waited.start();
    int tries = 0;
    while (drillCount(file) <= 0 && waited.elapsed() < 20000) {
        record.addDrillAnswer(answerAt(clock += 4000));
        ++tries;
        QVERIFY(record.waitForWrites());
        if (drillCount(file) <= 0)
            QTest::qWait(100);
    }
    QCOMPARE(drillCount(file), 1);
    QVERIFY2(tries <= 1 + PracticeDatabase::RetryMsecs / 100, qPrintable(QString::number(tries)));
    for (int i = 0; i < 5; ++i)
        record.addDrillAnswer(answerAt(clock += 4000));
    QVERIFY(record.waitForWrites());
    QCOMPARE(drillCount(file), 6);
}

void TstRecordMounts::progressOnAReadOnlyDisk_data()
{
    QTest::addColumn<bool>("lastAnswersInTheLog");
    QTest::addColumn<QString>("shown");
    QTest::newRow("everything in the file") << false << "^Answers from .+: 3$";
    QTest::newRow("the last answers still in the log")
        << true << "^The record of practice cannot be read: its folder or disk is read-only";
}

// A record on a disk mounted read-only is read as it is where nothing waits in its log,
// and otherwise the window says why it cannot be read, never that there is none.
void TstRecordMounts::progressOnAReadOnlyDisk()
{
    QFETCH(bool, lastAnswersInTheLog);
    QFETCH(QString, shown);
    const QString disk = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    QVERIFY(mountTmpfs(disk, 2048));
    const auto unmounted
        = qScopeGuard([&disk] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    const QString file = disk + QLatin1String("/progress.sqlite");
    {
        PracticeDatabase record(file, TempSettings().paths());
        for (int i = 0; i < 3; ++i)
            record.addDrillAnswer(answerAt(1765800000000 + i * 1000));
    }
    QSqlDatabase writer;
    if (lastAnswersInTheLog) {
        // A game still playing when the disk was made read-only.
        writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(file);
        QVERIFY(writer.open());
        QSqlQuery query(writer);
        QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO table_games VALUES (1, 1, 1, 0, '', '', 0, 1, '')")));
        // The log stays; the shared memory beside it goes, as after a restart.
        QVERIFY(QFile::copy(file, file + QLatin1String(".copy")));
        QVERIFY(QFile::copy(file + QLatin1String("-wal"), file + QLatin1String(".copy-wal")));
        query = QSqlQuery();
        writer.close();
        writer = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::rename(file + QLatin1String(".copy"), file));
        QVERIFY(QFile::rename(file + QLatin1String(".copy-wal"), file + QLatin1String("-wal")));
    }
    QCOMPARE(
        ::mount(nullptr, QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    TestPlatform desktop;
    progress::ProgressWindow window(desktop, file);
    QVERIFY2(QRegularExpression(shown).match(window.Summary->text()).hasMatch(),
        qPrintable(window.Summary->text()));
}

int main(int argc, char *argv[])
{
    enterOwnMountNamespace();
    QApplication app(argc, argv);
    TstRecordMounts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordmounts.moc"
