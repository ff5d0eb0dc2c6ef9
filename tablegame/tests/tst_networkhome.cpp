// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// A school's network home, as two computers see it at once: one folder mounted twice with
// SSHFS from an SSH server on the loopback interface, each mount with its own caches and
// no locks shared with the other, as two NFS clients are.
#include "RecordRows.h"
#include "TestPlatform.h"
#include "common/core/PrivateFiles.h"
#include "common/record/ClassRecord.h"
#include "common/record/PracticeDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tallowin;

namespace {

// A port on the loopback interface that nothing listens on, or a connection to one.
quint16 freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    quint16 port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

bool listening(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool connected
        = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return connected;
}

// An SSH server of its own in a private folder, and SSHFS mounts of its shared folder.
class LoopbackSshfs
{
public:
    ~LoopbackSshfs()
    {
        for (const QString &mount : std::as_const(m_mounts))
            QProcess::execute(m_fusermount, {QStringLiteral("-u"), QStringLiteral("-z"), mount});
        if (m_sshd.state() != QProcess::NotRunning) {
            m_sshd.terminate();
            m_sshd.waitForFinished(10000);
        }
    }

    // Empty when the server runs; otherwise why it cannot run here.
    QString start()
    {
        const QString sshd
            = QStandardPaths::findExecutable(QStringLiteral("sshd"), {QStringLiteral("/usr/sbin")});
        m_fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
        if (m_fusermount.isEmpty())
            m_fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount"));
        for (const QString &tool : {sshd, QStandardPaths::findExecutable(QStringLiteral("sshfs")),
                 QStandardPaths::findExecutable(QStringLiteral("ssh-keygen")), m_fusermount})
            if (tool.isEmpty())
                return QStringLiteral("openssh-server, openssh-client and sshfs are not installed");
        const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fuse < 0 && errno == ENOENT)
            return QStringLiteral(
                "this machine has no /dev/fuse (a container or a root made by debootstrap), "
                "which SSHFS mounts through");
        if (fuse < 0)
            return QStringLiteral("this user may not open /dev/fuse, which SSHFS mounts through");
        ::close(fuse);
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        // An SSH server run by a user lets in only that user; root's needs the folder of
        // its privilege separation, which the system's server makes at boot.
        const bool root = ::geteuid() == 0;
        if (root && !QDir().mkpath(QStringLiteral("/run/sshd")))
            return QStringLiteral("sshd needs /run/sshd to run as root");
        const passwd *user = ::getpwuid(::geteuid());
        if (!user)
            return QStringLiteral("this user has no name for SSH");
        m_user = QString::fromLocal8Bit(user->pw_name);
        const QString server = m_dir.filePath(QStringLiteral("server"));
        m_share = m_dir.filePath(QStringLiteral("share"));
        QDir().mkpath(server);
        QDir().mkpath(m_share);
        QDir().mkpath(m_dir.filePath(QStringLiteral("client")));
        m_key = m_dir.filePath(QStringLiteral("client/key"));
        for (const QString &key : {server + QStringLiteral("/host"), m_key}) {
            if (QProcess::execute(QStringLiteral("ssh-keygen"),
                    {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                        QStringLiteral("-N"), QString(), QStringLiteral("-f"), key})
                != 0)
                return QStringLiteral("ssh-keygen failed");
        }
        QFile::copy(m_key + QLatin1String(".pub"), server + QLatin1String("/authorized_keys"));
        m_port = freePort();
        if (m_port == 0)
            return QStringLiteral("no free port on the loopback interface");
        QFile config(server + QLatin1String("/sshd_config"));
        if (!config.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the server's configuration");
        config.write(
            QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2/host\n"
                           "AuthorizedKeysFile %2/authorized_keys\nPidFile none\nUsePAM no\n"
                           "StrictModes no\nPermitRootLogin prohibit-password\nPasswordAuthentication "
                           "no\nKbdInteractiveAuthentication no\n"
                           "Subsystem sftp internal-sftp\nForceCommand internal-sftp\n")
                .arg(m_port)
                .arg(server)
                .toUtf8());
        config.close();
        QStringList command {
            sshd, QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config.fileName()};
        m_sshd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_sshd.start(command.takeFirst(), command);
        if (!m_sshd.waitForStarted())
            return QStringLiteral("sshd did not start");
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            if (listening(m_port))
                return {};
            if (m_sshd.state() == QProcess::NotRunning)
                break;
            QTest::qWait(50);
        }
        return QStringLiteral("sshd did not listen on port %1").arg(m_port);
    }

    // Mounts the shared folder at a folder of its own; false when SSHFS failed.
    bool mount(const QString &at)
    {
        QDir().mkpath(at);
        const QString ssh = QStringLiteral("ssh -F /dev/null -i %1 -o UserKnownHostsFile=/dev/null"
                                           " -o StrictHostKeyChecking=no -o BatchMode=yes -o LogLevel=ERROR"
                                           " -p %2 -l %3")
                                .arg(m_key)
                                .arg(m_port)
                                .arg(m_user);
        if (QProcess::execute(QStringLiteral("sshfs"),
                {QStringLiteral("-o"), QStringLiteral("ssh_command=") + ssh,
                    // As an NFS client does at every opening, each look-up asks the server
                    // (SSHFS would otherwise answer from caches for up to 20 seconds).
                    QStringLiteral("-o"),
                    QStringLiteral(
                        "dir_cache=no,direct_io,entry_timeout=0,negative_timeout=0,attr_timeout=0"),
                    QStringLiteral("127.0.0.1:") + m_share, at})
            != 0)
            return false;
        m_mounts << at;
        return true;
    }

    QString share() const { return m_share; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QProcess m_sshd;
    QString m_fusermount;
    QString m_share;
    QString m_key;
    QString m_user;
    quint16 m_port = 0;
    QStringList m_mounts;
};

} // namespace

class TstNetworkHome : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bothGamesFromTwoComputersLoseNothing();
    void classOutboxKeepsTheRecordsLocks();
};

// Both games played from each of two computers at once into one record on the network
// home: every answer and choice of all four arrives, in a sound file.
void TstNetworkHome::bothGamesFromTwoComputersLoseNothing()
{
    LoopbackSshfs home;
    const QString why = home.start();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QString first = home.path(QStringLiteral("first"));
    const QString second = home.path(QStringLiteral("second"));
    QVERIFY(home.mount(first));
    QVERIFY(home.mount(second));
    QVERIFY(PrivateFiles::onNetworkFileSystem(first));
    const QString record = QStringLiteral("/Zorvane/Tallowin/progress.sqlite");

    const int count = 40;
    QList<QProcess *> players;
    int seed = 20;
    for (const QString &mount : {first, second}) {
        for (const QString &program : {QStringLiteral("drill"), QStringLiteral("game")}) {
            auto *player = new QProcess(this);
            player->setProcessChannelMode(QProcess::ForwardedChannels);
            player->start(QStringLiteral(RECORD_WRITER),
                {program, mount + record, QString::number(count), QString::number(++seed)});
            players << player;
        }
    }
    for (QProcess *player : std::as_const(players)) {
        QVERIFY(player->waitForFinished(600000));
        QCOMPARE(player->exitStatus(), QProcess::NormalExit);
        QCOMPARE(player->exitCode(), 0);
    }
    // The next start writes in whatever a program had to keep beside the record at exit.
    {
        PracticeDatabase next(first + record, TempSettings().paths());
        next.open();
        QVERIFY(next.waitForWrites(60000));
    }
    const QString file = home.share() + record;
    const QStringList beside = QDir(QFileInfo(file).absolutePath())
                                   .entryList({QStringLiteral("progress.sqlite*")},
                                       QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden);
    QVERIFY2(
        beside == QStringList {QStringLiteral("progress.sqlite")}, qPrintable(beside.join(QLatin1Char(' '))));
    QCOMPARE(recordRows(file, QStringLiteral("PRAGMA integrity_check")), QStringList {QStringLiteral("ok")});
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QString::number(2 * count)});
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM table_choices")),
        QStringList {QString::number(2 * count)});
    // A rollback journal, not a write-ahead log that the other computer could not see.
    QCOMPARE(recordRows(file, QStringLiteral("PRAGMA journal_mode")), QStringList {QStringLiteral("delete")});
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("*.kept-*")}, QDir::Files),
        QStringList());
}

// The class record on a network home: its outbox is written with the record's own locks
// and journal, in the answer's own transaction. While another computer holds the record
// (SQLite's dot-file lock, a folder beside it), neither the answers nor their outbox rows
// are written; once it lets go, all of both are.
void TstNetworkHome::classOutboxKeepsTheRecordsLocks()
{
    LoopbackSshfs home;
    const QString why = home.start();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QString mount = home.path(QStringLiteral("first"));
    QVERIFY(home.mount(mount));
    const QString record = mount + QLatin1String("/Zorvane/Tallowin/progress.sqlite");
    const QString file = home.share() + QLatin1String("/Zorvane/Tallowin/progress.sqlite");
    TempSettings settings;
    // A server that is never reached: the answers wait in the outbox.
    settings.writeMachineFile("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                              "\"ClassRecord\"=\"host=/nonexistent-tallowin-server dbname=tallowin\"\n");
    PracticeDatabase local(record, settings.paths());
    ClassRecord classRecord(local, record, settings.paths());
    QVERIFY(classRecord.isOn());
    local.open();
    QVERIFY(local.waitForWrites());
    QVERIFY(QFileInfo::exists(file));

    const QString lock = record + QLatin1String(".lock");
    QVERIFY(QDir().mkdir(lock));
    const int count = 6;
    for (int n = 0; n < count; ++n) {
        DrillAnswer answer;
        answer.msecsSinceEpoch = 1765800000000 + 1000 * n;
        answer.numbers = {3, n, 3 + n};
        answer.hiddenNumber = 2;
        answer.answer = QString::number(3 + n);
        answer.given = answer.answer;
        answer.seconds = 1.5;
        classRecord.addDrillAnswer(answer);
    }
    QVERIFY(local.waitForWrites());
    QCOMPARE(local.waiting(), count);
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QStringLiteral("0")});
    QCOMPARE(
        recordRows(file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'class_outbox'")),
        QStringList {QStringLiteral("0")});

    QVERIFY(QDir().rmdir(lock));
    QTRY_COMPARE_WITH_TIMEOUT(local.waiting(), 0, 60000);
    QVERIFY(local.waitForWrites());
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM drill_answers")),
        QStringList {QString::number(count)});
    QCOMPARE(recordRows(file, QStringLiteral("SELECT count(*) FROM class_outbox")),
        QStringList {QString::number(count)});
    QCOMPARE(recordRows(file, QStringLiteral("PRAGMA journal_mode")), QStringList {QStringLiteral("delete")});
    QCOMPARE(recordRows(file, QStringLiteral("PRAGMA integrity_check")), QStringList {QStringLiteral("ok")});
}

QTEST_MAIN(TstNetworkHome)
#include "tst_networkhome.moc"
