// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsKey.h"

#include "PrivateFiles.h"
#include "RegFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tallowin {

namespace {

const char relativeFile[] = "/Zorvane/Tallowin.reg";
const char buildTreeFile[] = "tallowin-build-tree.reg";

// Both programs save into the same file, each re-reading it under this lock and keeping
// what the other stored. The lock is flock(2) on the file's folder: it leaves nothing
// behind, the kernel lets go of it when a program dies, and it syncs nothing to disk
// (a lock file synced and deleted on every save took more than half of a save's time).
class FolderLock
{
public:
    explicit FolderLock(const QString &folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
            return;
        // Another save takes a millisecond or two; a program that holds the lock for
        // longer is stuck, and this save gives up rather than hang at the exit.
        constexpr auto giveUpAfter = std::chrono::seconds(5);
        constexpr auto retryEvery = std::chrono::milliseconds(5);
        const auto deadline = std::chrono::steady_clock::now() + giveUpAfter;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > deadline) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            std::this_thread::sleep_for(retryEvery);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // lets go of the lock
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool locked() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The whole of a settings file, or nothing when it is larger than the programs' limit.
// The size is looked at first, and no more than one byte past the limit is ever read, so
// that neither a huge file nor one that grows while it is read fills the memory.
std::optional<QByteArray> readWithinLimit(QFile &file)
{
    if (file.size() > SettingsKey::MaxFileBytes)
        return std::nullopt;
    constexpr qint64 chunkBytes = 64 * 1024;
    QByteArray content;
    while (content.size() <= SettingsKey::MaxFileBytes) {
        const QByteArray chunk
            = file.read(std::min(chunkBytes, SettingsKey::MaxFileBytes + 1 - content.size()));
        if (chunk.isEmpty())
            break;
        content += chunk;
    }
    if (content.size() > SettingsKey::MaxFileBytes)
        return std::nullopt;
    return content;
}

QString rootName(SettingsRoot root)
{
    return root == SettingsRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                             : QStringLiteral("HKEY_LOCAL_MACHINE");
}

} // namespace

SettingsPaths SettingsPaths::standard()
{
    return standard(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

SettingsPaths SettingsPaths::standard(const QString &programFolder)
{
    SettingsPaths paths;
    paths.userFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String(relativeFile);
    // A program run from its build tree opens the help that build made, even on a
    // machine where an install's file sits in /etc/xdg. Only the build writes this file;
    // no install has it, so an installed program reads what it always did.
    if (!programFolder.isEmpty())
        paths.machineFiles << programFolder + QLatin1Char('/') + QLatin1String(buildTreeFile);
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        paths.machineFiles << dir + QLatin1String(relativeFile);
    // An install under a prefix of its own (such as one in the user's home) carries
    // its machine-wide file there.
    if (!programFolder.isEmpty())
        paths.machineFiles << programFolder + QLatin1String("/../etc/xdg") + QLatin1String(relativeFile);
    return paths;
}

QString SettingsPaths::existingMachineFile() const
{
    for (const QString &file : machineFiles) {
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

SettingsKey::SettingsKey(SettingsPaths paths) : m_paths(std::move(paths)) { }

SettingsKey::~SettingsKey()
{
    close();
}

QString SettingsKey::keyPath()
{
    return QStringLiteral("\\Software\\Zorvane\\Tallowin");
}

QString SettingsKey::userKeyPath(const SettingsPaths &paths)
{
    return paths.userKey.isEmpty() ? keyPath() : keyPath() + QLatin1Char('\\') + paths.userKey;
}

bool SettingsKey::openReadOnly(SettingsRoot root)
{
    return openKeyReadOnly(root, root == SettingsRoot::CurrentUser ? userKeyPath(m_paths) : keyPath());
}

bool SettingsKey::openKeyReadOnly(SettingsRoot root, const QString &path)
{
    close();
    const QString file = root == SettingsRoot::CurrentUser ? m_paths.userFile : m_paths.existingMachineFile();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // Read afresh at every opening: the other program may have saved since. A FIFO or a
    // device that took the file's place since it was looked at is not waited on.
    QFile reading;
    const int fd = PrivateFiles::openForReading(file);
    if (fd < 0 || !reading.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    const std::optional<QByteArray> content = readWithinLimit(reading);
    if (!content)
        return false;
    // Damaged lines are skipped: whatever can be read is kept, and the rest keeps its
    // default. A save keeps a backup of a damaged file before replacing it.
    RegFile::Map values = RegFile::parse(*content).values;
    const QString section = rootName(root) + path;
    const QString prefix = RegFile::mapKey(section, QString());
    // The map is sorted: the key's values, and those of the keys below it, come from the
    // prefix on. The key exists when it holds a value of its own (a name without '/').
    bool exists = false;
    for (auto it = values.lowerBound(prefix); it != values.end() && it.key().startsWith(prefix); ++it) {
        if (it.key().indexOf(QLatin1Char('/'), prefix.size()) < 0) {
            exists = true;
            break;
        }
    }
    if (!exists)
        return false;
    m_values = std::move(values);
    m_section = section;
    m_writable = false;
    m_error.clear();
    return true;
}

bool SettingsKey::openForWrite()
{
    return openKeyForWrite(userKeyPath(m_paths));
}

bool SettingsKey::openKeyForWrite(const QString &path)
{
    close();
    if (m_paths.userFile.isEmpty() || QFileInfo(m_paths.userFile).isDir())
        return false;
    m_section = rootName(SettingsRoot::CurrentUser) + path;
    m_writable = true;
    m_pending.clear();
    m_removeKey = false;
    m_error.clear();
    return true;
}

bool SettingsKey::close()
{
    const bool ok = !m_writable || (m_pending.isEmpty() && !m_removeKey) || writePending();
    m_values.reset();
    m_writable = false;
    m_pending.clear();
    m_removeKey = false;
    return ok;
}

bool SettingsKey::writePending() const
{
    const QString folder = QFileInfo(m_paths.userFile).absolutePath();
    if (!PrivateFiles::makeFolder(folder))
        return false;
    const FolderLock lock(folder);
    if (!lock.locked())
        return false;

    // A FIFO, a socket or a device in the file's place is neither read nor waited on: it
    // is renamed aside, as a damaged file's content is kept, and a fresh file takes its name.
    if (PrivateFiles::kindOf(m_paths.userFile) == PrivateFiles::Kind::Other
        && ::rename(QFile::encodeName(m_paths.userFile).constData(),
               QFile::encodeName(m_paths.userFile + QLatin1String(".bak")).constData())
            != 0)
        return false;
    // The file itself, or the user's own file a link there points to; nothing when the
    // link leads nowhere, to another user's file or, for the superuser, to a file these
    // programs did not write.
    const QString target
        = PrivateFiles::writableTarget(m_paths.userFile, QByteArray("\\Software\\Zorvane\\Tallowin]"));
    if (target.isEmpty())
        return false;

    QByteArray content;
    bool oversized = false;
    if (PrivateFiles::kindOf(target) != PrivateFiles::Kind::Missing) {
        // A file that cannot be read is not replaced by one that lacks its values.
        QFile current;
        const int fd = PrivateFiles::openForReading(target);
        if (fd < 0 || !current.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        const std::optional<QByteArray> read = readWithinLimit(current);
        current.close();
        oversized = !read;
        content = read.value_or(QByteArray());
    }
    RegFile::ParseResult stored = RegFile::parse(content);
    if (oversized) {
        // Nothing of it was read, so nothing of it is written back.
        if (!setAside())
            return false;
    } else if (stored.unreadableLines > 0) {
        backUp(content);
    }
    if (m_removeKey) {
        const QString prefix = RegFile::mapKey(m_section, QString());
        // Only the key's own values: the escaped value names hold no '/', a sub key's do.
        for (auto it = stored.values.lowerBound(prefix);
            it != stored.values.end() && it.key().startsWith(prefix);) {
            if (it.key().indexOf(QLatin1Char('/'), prefix.size()) < 0)
                it = stored.values.erase(it);
            else
                ++it;
        }
    }
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (it.value().isValid())
            stored.values.insert(it.key(), it.value());
        else
            stored.values.remove(it.key());
    }

    // The whole file is written and synced beside the old one, which it then replaces in
    // one step, readable by the user alone; a write that fails (a full disk) leaves the
    // old file whole.
    if (!PrivateFiles::replace(target, RegFile::serialize(stored.values)))
        return false;
    PrivateFiles::mend(m_paths.userFile + QLatin1String(".bak"));
    return true;
}

std::optional<QVariant> SettingsKey::rawValue(const QString &name) const
{
    if (!m_values)
        return std::nullopt;
    const auto found = m_values->constFind(RegFile::mapKey(m_section, name));
    if (found == m_values->cend())
        return std::nullopt;
    return *found;
}

QStringList SettingsKey::valueNames() const
{
    QStringList names;
    if (!m_values)
        return names;
    const QString prefix = RegFile::mapKey(m_section, QString());
    for (auto it = m_values->lowerBound(prefix); it != m_values->end() && it.key().startsWith(prefix); ++it) {
        const QString name = it.key().mid(prefix.size());
        // A name with '/' belongs to a key below this one; the escapes are percent signs.
        if (!name.contains(QLatin1Char('/')))
            names << QString::fromUtf8(QByteArray::fromPercentEncoding(name.toUtf8()));
    }
    return names;
}

bool SettingsKey::valueExists(const QString &name) const
{
    return rawValue(name).has_value();
}

bool SettingsKey::failRead(const QString &text)
{
    m_error = text;
    return false;
}

std::optional<qint32> SettingsKey::readInteger(const QString &name)
{
    if (!m_error.isEmpty())
        return std::nullopt;
    const auto value = rawValue(name);
    if (!value)
        return std::nullopt;
    if (value->metaType().id() != QMetaType::UInt) {
        //: %1 is the name of the setting, as the settings file spells it
        failRead(QCoreApplication::translate(
            "SettingsKey", "The setting \"%1\" is not a whole number and cannot be read.")
                .arg(name));
        return std::nullopt;
    }
    return static_cast<qint32>(value->toUInt());
}

std::optional<QString> SettingsKey::readString(const QString &name)
{
    if (!m_error.isEmpty())
        return std::nullopt;
    const auto value = rawValue(name);
    if (!value)
        return std::nullopt;
    if (value->metaType().id() != QMetaType::QString) {
        //: %1 is the name of the setting, as the settings file spells it
        failRead(
            QCoreApplication::translate("SettingsKey", "The setting \"%1\" is not a text and cannot be read.")
                .arg(name));
        return std::nullopt;
    }
    return value->toString();
}

std::optional<QByteArray> SettingsKey::readBinary(const QString &name, int maxBytes)
{
    if (!m_error.isEmpty())
        return std::nullopt;
    const auto value = rawValue(name);
    if (!value)
        return std::nullopt;
    if (value->metaType().id() != QMetaType::QByteArray) {
        //: %1 is the name of the setting, as the settings file spells it
        failRead(QCoreApplication::translate(
            "SettingsKey", "The setting \"%1\" is not binary data and cannot be read.")
                .arg(name));
        return std::nullopt;
    }
    const QByteArray data = value->toByteArray();
    if (data.size() > maxBytes) {
        //: %1 is the name of the setting, as the settings file spells it
        failRead(QCoreApplication::translate(
            "SettingsKey", "The setting \"%1\" holds more data than expected and cannot be read.")
                .arg(name));
        return std::nullopt;
    }
    return data;
}

void SettingsKey::writeInteger(const QString &name, qint32 value)
{
    if (m_writable)
        m_pending.insert(RegFile::mapKey(m_section, name), QVariant::fromValue(static_cast<quint32>(value)));
}

void SettingsKey::writeString(const QString &name, const QString &value)
{
    if (m_writable)
        m_pending.insert(RegFile::mapKey(m_section, name), QVariant(value));
}

void SettingsKey::writeBinary(const QString &name, const QByteArray &data)
{
    if (m_writable)
        m_pending.insert(RegFile::mapKey(m_section, name), QVariant(data));
}

void SettingsKey::removeValue(const QString &name)
{
    if (m_writable)
        m_pending.insert(RegFile::mapKey(m_section, name), QVariant());
}

void SettingsKey::removeKey()
{
    if (!m_writable)
        return;
    m_pending.clear();
    m_removeKey = true;
}

bool SettingsKey::setAside() const
{
    // A second name keeps the file whole at no cost, however large it is, and the fresh
    // file then takes the first name in one step. Where the file system has no hard
    // links the file is renamed instead, and for a moment there is no settings file.
    // A settings file may be a symbolic link to a file kept elsewhere; the save that
    // follows writes through the link, so the second name must be for the file it
    // points to (a second link would see its content overwritten), or, on another file
    // system, a copy.
    const QString backupName = m_paths.userFile + QLatin1String(".bak");
    const QByteArray file = QFile::encodeName(m_paths.userFile);
    const QByteArray backup = QFile::encodeName(backupName);
    ::unlink(backup.constData());
    if (::linkat(AT_FDCWD, file.constData(), AT_FDCWD, backup.constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (QFileInfo(m_paths.userFile).isSymLink())
        return QFile::copy(m_paths.userFile, backupName);
    return ::rename(file.constData(), backup.constData()) == 0;
}

void SettingsKey::backUp(const QByteArray &content) const
{
    // Lines that cannot be read are dropped when the file is written again; what a
    // person wrote by hand is kept beside it so that nothing disappears silently.
    const QString backup = m_paths.userFile + QLatin1String(".bak");
    if (PrivateFiles::kindOf(backup) == PrivateFiles::Kind::Missing
        || PrivateFiles::kindOf(backup) == PrivateFiles::Kind::File)
        PrivateFiles::replace(backup, content);
}

} // namespace tallowin
