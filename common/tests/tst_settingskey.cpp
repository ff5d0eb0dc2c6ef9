// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileFiles.h"
#include "TestPlatform.h"
#include "common/core/RegFile.h"
#include "common/core/SettingsKey.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <chrono>
#include <thread>

#include <algorithm>
#include <future>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace tallowin;

namespace {

// Another program in the middle of a save: it holds the lock that saves take on the
// settings folder until finish().
class OtherSave
{
public:
    explicit OtherSave(const QString &folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0)
            finish();
    }
    ~OtherSave() { finish(); }
    OtherSave(const OtherSave &) = delete;
    OtherSave &operator=(const OtherSave &) = delete;

    bool isSaving() const { return m_fd >= 0; }
    void finish()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

} // namespace

class TstSettingsKey : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTripThroughAFreshKey();
    void fileIsReadableText();
    void absentKeyAndValues();
    void readingCreatesNothing();
    void wrongTypeStopsTheReading_data();
    void wrongTypeStopsTheReading();
    void binaryLongerThanAskedIsReported();
    void machineFileIsOnlyRead();
    void otherValuesSurviveASave();
    void everyOpeningReadsTheFileAfresh();
    void twoProcessesSavingAtOnceLoseNothing();
    void saveWhileAnotherSaves_data();
    void saveWhileAnotherSaves();
    void damagedFile_data();
    void damagedFile();
    void oversizedFile_data();
    void oversizedFile();
    void unwritablePlaces_data();
    void unwritablePlaces();
    void fullDiskKeepsTheOldFile();
    void corpusReadsBackAsWritten_data();
    void corpusReadsBackAsWritten();
    void savedFilesAreTheUsersAlone();
    void strangeNodeInThePlace_data();
    void strangeNodeInThePlace();
    void linkNotWrittenThrough_data();
    void linkNotWrittenThrough();
};

void TstSettingsKey::roundTripThroughAFreshKey()
{
    TempSettings temp;
    {
        SettingsKey key(temp.paths());
        QVERIFY(key.openForWrite());
        key.writeInteger(QStringLiteral("intv"), 5);
        key.writeInteger(QStringLiteral("neg"), -1);
        key.writeBinary(QStringLiteral("ops"), QByteArray("\x00\x01\xff\x03", 4));
        key.writeString(QStringLiteral("path"), QStringLiteral("C:\\a \"b\"/ü"));
        QVERIFY(key.close());
    }
    SettingsKey key(temp.paths());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("intv")), std::optional<qint32>(5));
    QCOMPARE(key.readInteger(QStringLiteral("neg")), std::optional<qint32>(-1));
    QCOMPARE(key.readBinary(QStringLiteral("ops"), 4),
        std::optional<QByteArray>(QByteArray("\x00\x01\xff\x03", 4)));
    QCOMPARE(key.readString(QStringLiteral("path")), std::optional<QString>(QStringLiteral("C:\\a \"b\"/ü")));
    QVERIFY(key.error().isEmpty());
}

void TstSettingsKey::fileIsReadableText()
{
    TempSettings temp;
    SettingsKey key(temp.paths());
    key.openForWrite();
    key.writeInteger(QStringLiteral("intv"), 30);
    key.writeBinary(QStringLiteral("ops"), QByteArray("\x00\x01\x02\x03", 4));
    key.writeString(QStringLiteral("AppPath"), QStringLiteral("/usr/share/tallowin"));
    key.close();
    const QByteArray text = temp.readUserFile();
    QVERIFY2(text.startsWith("Windows Registry Editor Version 5.00\n"), text);
    QVERIFY(text.contains("\n[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n"));
    QVERIFY(text.contains("\n\"intv\"=dword:0000001e\n"));
    QVERIFY(text.contains("\n\"ops\"=hex:00,01,02,03\n"));
    QVERIFY(text.contains("\n\"AppPath\"=\"/usr/share/tallowin\"\n"));
}

void TstSettingsKey::absentKeyAndValues()
{
    TempSettings temp;
    SettingsKey key(temp.paths());
    QVERIFY(!key.openReadOnly(SettingsRoot::CurrentUser)); // first run: no file
    QVERIFY(!key.openReadOnly(SettingsRoot::LocalMachine));

    // A file that holds only another key counts as no key.
    temp.writeUserFile("[HKEY_CURRENT_USER\\Software\\Other]\n\"x\"=dword:00000001\n");
    QVERIFY(!key.openReadOnly(SettingsRoot::CurrentUser));

    temp.writeUserFile("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"x\"=dword:00000001\n");
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QVERIFY(key.valueExists(QStringLiteral("x")));
    QVERIFY(!key.valueExists(QStringLiteral("y")));
    QCOMPARE(key.readInteger(QStringLiteral("y")), std::nullopt);
    QVERIFY(key.error().isEmpty()); // an absent value is no error
}

void TstSettingsKey::readingCreatesNothing()
{
    TempSettings temp;
    SettingsKey key(temp.paths());
    key.openReadOnly(SettingsRoot::CurrentUser);
    key.close();
    QVERIFY(key.openForWrite()); // and writing nothing
    QVERIFY(key.close());
    QVERIFY(!QFileInfo::exists(QFileInfo(temp.userFile()).absolutePath()));
}

void TstSettingsKey::wrongTypeStopsTheReading_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("failing");
    QTest::newRow("text for a number") << QByteArray("\"b\"=\"7\"") << QStringLiteral("b");
    QTest::newRow("binary for a number") << QByteArray("\"b\"=hex:07") << QStringLiteral("b");
    QTest::newRow("number for binary") << QByteArray("\"c\"=dword:00000001") << QStringLiteral("c");
}

void TstSettingsKey::wrongTypeStopsTheReading()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, failing);
    TempSettings temp;
    QByteArray file = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"a\"=dword:00000001\n"
                      "\"d\"=dword:00000004\n";
    if (failing == QLatin1String("b"))
        file += data + "\n\"c\"=hex:01,02\n";
    else
        file += "\"b\"=dword:00000002\n" + data + "\n";
    temp.writeUserFile(file);

    SettingsKey key(temp.paths());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("a")), std::optional<qint32>(1));
    const bool bRead = key.readInteger(QStringLiteral("b")).has_value();
    const bool cRead = key.readBinary(QStringLiteral("c"), 4).has_value();
    QCOMPARE(bRead, failing != QLatin1String("b"));
    QVERIFY(!cRead);
    QVERIFY2(key.error().contains(QLatin1Char('"') + failing + QLatin1Char('"')), qPrintable(key.error()));
    // Everything after the failed value is left unread, even values of the right type.
    QCOMPARE(key.readInteger(QStringLiteral("d")), std::nullopt);
}

void TstSettingsKey::binaryLongerThanAskedIsReported()
{
    TempSettings temp;
    temp.writeUserFile("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"ops\"=hex:00,01,02,03,04\n"
                       "\"short\"=hex:02\n\"empty\"=hex:\n");
    SettingsKey key(temp.paths());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readBinary(QStringLiteral("short"), 4), std::optional<QByteArray>(QByteArray("\x02", 1)));
    QCOMPARE(key.readBinary(QStringLiteral("empty"), 4), std::optional<QByteArray>(QByteArray()));
    QCOMPARE(key.readBinary(QStringLiteral("ops"), 4), std::nullopt);
    QVERIFY(key.error().contains(QLatin1String("\"ops\"")));
}

void TstSettingsKey::machineFileIsOnlyRead()
{
    TempSettings temp;
    const QByteArray machine = "[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n\"AppPath\"=\"/opt/t\"\n";
    temp.writeMachineFile(machine);
    SettingsKey key(temp.paths());
    QVERIFY(key.openReadOnly(SettingsRoot::LocalMachine));
    QCOMPARE(key.readString(QStringLiteral("AppPath")), std::optional<QString>(QStringLiteral("/opt/t")));
    key.writeString(QStringLiteral("AppPath"), QStringLiteral("/elsewhere"));
    QVERIFY(key.close());
    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("intv"), 9);
    QVERIFY(key.close());
    QFile file(temp.machineFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), machine);
    // The user's key is not the machine's.
    QVERIFY(!temp.readUserFile().contains("HKEY_LOCAL_MACHINE"));
}

void TstSettingsKey::otherValuesSurviveASave()
{
    TempSettings temp;
    temp.writeUserFile("Windows Registry Editor Version 5.00\n\n"
                       "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"tops\"=dword:00000007\n"
                       "[HKEY_CURRENT_USER\\Software\\Else]\n\"z\"=\"kept\"\n");
    SettingsKey key(temp.paths());
    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("checked"), 2);
    QVERIFY(key.close());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(7));
    QCOMPARE(key.readInteger(QStringLiteral("checked")), std::optional<qint32>(2));
    QVERIFY(temp.readUserFile().contains("[HKEY_CURRENT_USER\\Software\\Else]\n\"z\"=\"kept\"\n"));
    // A sound file needs no backup, and a save leaves nothing else behind.
    QCOMPARE(QDir(QFileInfo(temp.userFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
        QStringList {QStringLiteral("Tallowin.reg")});
}

// Two saves within one tick of the file system's clock leave a file of the same size
// and time; a reading after the second must still see its values.
void TstSettingsKey::everyOpeningReadsTheFileAfresh()
{
    TempSettings temp;
    SettingsKey key(temp.paths());
    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("tops"), 7);
    QVERIFY(key.close());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(7));
    key.close();
    const QDateTime firstTime = QFileInfo(temp.userFile()).lastModified();

    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("tops"), 9);
    QVERIFY(key.close());
    QFile file(temp.userFile());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(firstTime, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(9));
}

void TstSettingsKey::twoProcessesSavingAtOnceLoseNothing()
{
    TempSettings temp;
    const int count = 200;
    QProcess first;
    QProcess second;
    first.start(
        QStringLiteral(SETTINGS_WRITER), {temp.userFile(), QStringLiteral("tops"), QString::number(count)});
    second.start(
        QStringLiteral(SETTINGS_WRITER), {temp.userFile(), QStringLiteral("ops2"), QString::number(count)});
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    SettingsKey key(temp.paths());
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(count));
    QCOMPARE(key.readInteger(QStringLiteral("ops2")), std::optional<qint32>(count));
}

// The other program in the middle of a save: this save waits until that one is done,
// and keeps its values. One stuck there does not hang this program when it leaves:
// the save fails after a few seconds and the file stays as it was.
void TstSettingsKey::saveWhileAnotherSaves_data()
{
    QTest::addColumn<int>("otherTakesMs"); // -1: never done
    QTest::addColumn<bool>("saved");
    QTest::newRow("done soon") << 300 << true;
    QTest::newRow("stuck") << -1 << false;
}

void TstSettingsKey::saveWhileAnotherSaves()
{
    QFETCH(int, otherTakesMs);
    QFETCH(bool, saved);
    TempSettings temp;
    const QByteArray old = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"tops\"=dword:00000007\n";
    temp.writeUserFile(old);
    OtherSave other(QFileInfo(temp.userFile()).absolutePath());
    QVERIFY(other.isSaving());
    // The clock starts before the other save can finish, so a stall of this thread
    // cannot make the wait look shorter than it was.
    QElapsedTimer waited;
    waited.start();
    std::jthread finishing([&other, otherTakesMs] {
        if (otherTakesMs >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(otherTakesMs));
            other.finish();
        }
    });
    SettingsKey key(temp.paths());
    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("lefts"), 3);
    QCOMPARE(key.close(), saved);
    QVERIFY(waited.elapsed() < 30000);
    if (!saved) {
        QCOMPARE(temp.readUserFile(), old);
        return;
    }
    QVERIFY(waited.elapsed() >= otherTakesMs);
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(7));
    QCOMPARE(key.readInteger(QStringLiteral("lefts")), std::optional<qint32>(3));
}

void TstSettingsKey::damagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("intvRead");
    const QByteArray section = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n";
    QTest::newRow("junk line") << section + "\"intv\"=dword:00000009\nthis is not a value\n" << true;
    QTest::newRow("bad number") << section + "\"intv\"=dword:zz\n\"x\"=dword:1\n" << false;
    QTest::newRow("too many digits") << section + "\"intv\"=dword:123456789\n\"x\"=dword:1\n" << false;
    QTest::newRow("truncated") << section + "\"intv\"=dword:00000009\n\"ops\"=he" << true;
    QTest::newRow("unterminated text") << section + "\"intv\"=dword:00000009\n\"p\"=\"abc\n" << true;
    QTest::newRow("binary junk") << section + QByteArray("\"intv\"=dword:00000009\n\x00\xff\xfe\x01\n", 28)
                                 << true;
    QTest::newRow("long line") << section + "\"intv\"=dword:00000009\n\"" + QByteArray(1000000, 'x') + "\n"
                               << true;
    QTest::newRow("no section") << QByteArray("\"intv\"=dword:00000009\n\"x\"=dword:1\n") << false;
}

void TstSettingsKey::damagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, intvRead);
    TempSettings temp;
    temp.writeUserFile(content);
    SettingsKey key(temp.paths());
    if (key.openReadOnly(SettingsRoot::CurrentUser)) {
        QCOMPARE(key.readInteger(QStringLiteral("intv")).has_value(), intvRead);
        if (intvRead)
            QCOMPARE(key.readInteger(QStringLiteral("intv")), std::optional<qint32>(9));
        key.close();
    } else {
        QVERIFY(!intvRead);
    }
    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("tops"), 3);
    QVERIFY(key.close());

    // The damaged content is kept beside the rewritten file.
    QFile backup(temp.userFile() + QLatin1String(".bak"));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), content);
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(3));
}

void TstSettingsKey::oversizedFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("exactly 1 MiB") << qint64(1024 * 1024) << true;
    QTest::newRow("one byte more") << qint64(1024 * 1024 + 1) << false;
    QTest::newRow("200 MB") << qint64(200) * 1000 * 1000 << false;
}

// A file larger than 1 MiB is not read: every value keeps its default, without a message,
// and reading it takes no more memory than the limit. A save sets it aside whole as the
// backup and writes a fresh file of the values saved.
void TstSettingsKey::oversizedFile()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    TempSettings temp;
    const QByteArray head = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"intv\"=dword:00000009\n";
    temp.writeUserFile(head);
    {
        // Blank lines up to just past the limit, so that the file would read well if it
        // were read at all; beyond that a hole, which costs the disk nothing.
        QFile file(temp.userFile());
        QVERIFY(file.open(QIODevice::Append));
        const qint64 written = std::min(size, qint64(1024 * 1024 + 1));
        while (file.size() < written) {
            const QByteArray blank(std::min(qint64(64 * 1024), written - file.size()), '\n');
            QCOMPARE(file.write(blank), blank.size());
        }
        QVERIFY(file.resize(size));
    }
    QCOMPARE(QFileInfo(temp.userFile()).size(), size);

    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const long peakKiBBefore = usage.ru_maxrss;
    SettingsKey key(temp.paths());
    QCOMPARE(key.openReadOnly(SettingsRoot::CurrentUser), read);
    QCOMPARE(key.readInteger(QStringLiteral("intv")), read ? std::optional<qint32>(9) : std::nullopt);
    QCOMPARE(key.error(), QString());
    key.close();
    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("tops"), 3);
    QVERIFY(key.close());
    ::getrusage(RUSAGE_SELF, &usage);
    const long grownKiB = usage.ru_maxrss - peakKiBBefore;
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed memory in quarantine, so a file that is read (a million
    // short lines) raises the peak by what the sanitizer holds; one never read must not.
    const bool peakIsOurs = !read;
#else
    const bool peakIsOurs = true;
#endif
    // Reading holds the file and one line at a time: a few MiB at most.
    if (peakIsOurs)
        QVERIFY2(grownKiB < 8 * 1024, qPrintable(QStringLiteral("%1 KiB more at the peak").arg(grownKiB)));

    const QFileInfo backup(temp.userFile() + QLatin1String(".bak"));
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(3));
    if (read) {
        // A file within the limit keeps its values and needs no backup.
        QCOMPARE(key.readInteger(QStringLiteral("intv")), std::optional<qint32>(9));
        QVERIFY(!backup.exists());
        return;
    }
    QCOMPARE(key.readInteger(QStringLiteral("intv")), std::nullopt);
    QVERIFY2(QFileInfo(temp.userFile()).size() < 1024,
        qPrintable(QString::number(QFileInfo(temp.userFile()).size())));
    QCOMPARE(backup.size(), size);
    QFile old(backup.filePath());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.read(head.size()), head);
}

void TstSettingsKey::unwritablePlaces_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file is a folder") << QStringLiteral("folder");
    QTest::newRow("read-only folder") << QStringLiteral("readonly");
}

void TstSettingsKey::unwritablePlaces()
{
    QFETCH(QString, kind);
    TempSettings temp;
    const QString dir = QFileInfo(temp.userFile()).absolutePath();
    const QByteArray old = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"tops\"=dword:00000007\n";
    const auto restored = qScopeGuard([&dir] {
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(temp.userFile()));
    } else {
        temp.writeUserFile(old);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(dir).isWritable())
            QSKIP("running with rights that ignore folder permissions");
    }
    SettingsKey key(temp.paths());
    QCOMPARE(key.openReadOnly(SettingsRoot::CurrentUser), kind != QLatin1String("folder"));
    if (key.openForWrite()) {
        key.writeInteger(QStringLiteral("tops"), 9);
        QVERIFY(!key.close()); // the save fails...
    }
    if (kind != QLatin1String("folder"))
        QCOMPARE(temp.readUserFile(), old); // ...and leaves the old file whole
}

// A save whose last bytes cannot be written, as on a full disk, fails and leaves the
// old file whole instead of replacing it with a cut-off one.
void TstSettingsKey::fullDiskKeepsTheOldFile()
{
    TempSettings temp;
    const QByteArray old = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"tops\"=dword:00000007\n";
    temp.writeUserFile(old);
    SettingsKey key(temp.paths());
    QVERIFY(key.openForWrite());
    for (const char *name : {"multiply", "qdel", "interval", "intv", "lefts", "tlimited", "showr", "multc"})
        key.writeInteger(QLatin1String(name), 1);
    bool saved = true;
    {
        const FullDisk full(200); // files may grow to 200 bytes: too few for these settings
        saved = key.close();
    }
    QVERIFY(!saved);
    QCOMPARE(temp.readUserFile(), old);
    QCOMPARE(QDir(QFileInfo(temp.userFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
        QStringList {QStringLiteral("Tallowin.reg")});
}

void TstSettingsKey::corpusReadsBackAsWritten_data()
{
    // The fuzzer's seed files, real and broken, and whatever it has found since.
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(FUZZ_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files);
    QVERIFY(files.size() >= 5);
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TstSettingsKey::corpusReadsBackAsWritten()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const RegFile::ParseResult first = RegFile::parse(file.readAll());
    const RegFile::ParseResult second = RegFile::parse(RegFile::serialize(first.values));
    QCOMPARE(second.unreadableLines, 0);
    QCOMPARE(second.values, first.values);
}

namespace {

int modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Runs a save, failing the whole test run if it never returns: a save that waits on a
// FIFO or copies a device would otherwise hang the suite until its time-out.
bool saveWithin(SettingsKey &key, const QString &fifoToRelease = {})
{
    auto saved = std::async(std::launch::async, [&key] { return key.close(); });
    if (saved.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
        return saved.get();
    qWarning("The save did not return");
    if (!fifoToRelease.isEmpty())
        ::close(::open(QFile::encodeName(fifoToRelease).constData(), O_WRONLY | O_NONBLOCK));
    std::_Exit(1);
}

} // namespace

// Whatever the umask, the settings file and its backup are readable by the user alone,
// and its folder is entered by the user alone; a file made open to others is mended.
void TstSettingsKey::savedFilesAreTheUsersAlone()
{
    const mode_t oldMask = ::umask(022);
    const auto restored = qScopeGuard([oldMask] { ::umask(oldMask); });
    TempSettings temp;
    const QString folder = QFileInfo(temp.userFile()).absolutePath();
    // A hand-edited file with a line that cannot be read, open to everyone.
    temp.writeUserFile(userSection + "\"tops\"=dword:00000007\nnot a value\n");
    QVERIFY(QFile::setPermissions(temp.userFile(), QFileDevice::Permissions(0x6666)));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
    SettingsKey key(temp.paths());
    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("lefts"), 9);
    QVERIFY(key.close());
    QCOMPARE(modeOf(temp.userFile()), 0600);
    QCOMPARE(modeOf(temp.userFile() + QLatin1String(".bak")), 0600);
    QCOMPARE(modeOf(folder), 0700);
}

void TstSettingsKey::strangeNodeInThePlace_data()
{
    QTest::addColumn<QString>("node");
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("a socket") << QStringLiteral("socket");
    QTest::newRow("a link to a device") << QStringLiteral("device");
}

// A FIFO, a socket or a device in the settings file's place is neither read nor waited on:
// the values keep their defaults, as for a damaged file, and a save sets the node aside
// and writes a fresh file; a link to a device is left as it is and nothing is saved.
void TstSettingsKey::strangeNodeInThePlace()
{
    QFETCH(QString, node);
    TempSettings temp;
    const QString file = temp.userFile();
    const QByteArray name = QFile::encodeName(file);
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    int socketFd = -1;
    const auto closed = qScopeGuard([&socketFd] {
        if (socketFd >= 0)
            ::close(socketFd);
    });
    if (node == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (node == QLatin1String("socket")) {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof(address.sun_path))
            QSKIP("The temporary folder's path is too long for a socket");
        std::copy(name.begin(), name.end(), address.sun_path);
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    }
    SettingsKey key(temp.paths());
    QVERIFY(!key.openReadOnly(SettingsRoot::CurrentUser));
    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("tops"), 7);
    const bool saved = saveWithin(key, node == QLatin1String("fifo") ? file : QString());
    if (node == QLatin1String("device")) {
        QVERIFY(!saved);
        QCOMPARE(QFileInfo(file).symLinkTarget(), QStringLiteral("/dev/zero"));
        QCOMPARE(filesIn(QFileInfo(file).absolutePath()), QStringList {QStringLiteral("Tallowin.reg")});
        return;
    }
    QVERIFY(saved);
    QVERIFY(key.openReadOnly(SettingsRoot::CurrentUser));
    QCOMPARE(key.readInteger(QStringLiteral("tops")), std::optional<qint32>(7));
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(file + QLatin1String(".bak")).constData(), &st), 0);
    QVERIFY(node == QLatin1String("fifo") ? S_ISFIFO(st.st_mode) : S_ISSOCK(st.st_mode));
}

void TstSettingsKey::linkNotWrittenThrough_data()
{
    QTest::addColumn<QString>("owner");
    QTest::newRow("another user's file") << QStringLiteral("other");
    QTest::newRow("a system file, saved as root") << QStringLiteral("system");
}

// A settings file that is a link is saved through it only into the user's own file, and
// as root only into a file these programs made: never into another user's file, nor into
// a system file that a link planted in a home points to.
void TstSettingsKey::linkNotWrittenThrough()
{
    QFETCH(QString, owner);
    if (!runningAsRoot())
        QSKIP("Only root can give a file to another user or write to a system file; run this test as root");
    TempSettings temp;
    QByteArray content = "root:x:0:0:root:/root:/bin/bash\n";
    if (owner == QLatin1String("other"))
        content = userSection + "\"tops\"=dword:00000007\n";
    const QString target = linkToFileElsewhere(temp.userFile(), content);
    QVERIFY(!target.isEmpty());
    if (owner == QLatin1String("other")) {
        // Writable by all, as a careless shared file is: only the owner check holds it.
        QCOMPARE(::chown(QFile::encodeName(target).constData(), 4242, 4242), 0);
        QVERIFY(QFile::setPermissions(target, QFileDevice::Permissions(0x6666)));
    }
    SettingsKey key(temp.paths());
    QVERIFY(key.openForWrite());
    key.writeInteger(QStringLiteral("tops"), 9);
    QVERIFY(!saveWithin(key));
    QCOMPARE(fileContent(target), content);
    QCOMPARE(QFileInfo(temp.userFile()).symLinkTarget(), target);
}

QTEST_GUILESS_MAIN(TstSettingsKey)
#include "tst_settingskey.moc"
