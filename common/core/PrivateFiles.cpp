// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace tallowin::PrivateFiles {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool writeAll(int fd, const QByteArray &content)
{
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

Kind kindOf(const QString &path)
{
    struct stat st {};
    if (::lstat(encoded(path).constData(), &st) != 0)
        return Kind::Missing;
    if (S_ISREG(st.st_mode))
        return Kind::File;
    if (S_ISLNK(st.st_mode))
        return Kind::Link;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    return Kind::Other;
}

bool makeFolder(const QString &folder)
{
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    QStringList missing;
    QString existing = absolute;
    while (!QFileInfo::exists(existing)) {
        missing.prepend(existing);
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            return false;
        existing = parent;
    }
    for (const QString &path : std::as_const(missing)) {
        // A umask cannot widen 0700; the mode is set again in case one narrowed it.
        // Another program may make it at the same moment (an SFTP server then says only
        // that the call failed, not that the folder exists).
        if (::mkdir(encoded(path).constData(), 0700) != 0 && !QFileInfo(path).isDir())
            return false;
        ::chmod(encoded(path).constData(), 0700);
    }
    if (!QFileInfo(absolute).isDir())
        return false;
    mend(absolute);
    return true;
}

void mend(const QString &path)
{
    const QByteArray name = encoded(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || st.st_uid != ::geteuid())
        return;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return;
    if ((st.st_mode & 077) != 0)
        ::chmod(name.constData(), st.st_mode & 07700);
}

void setMode(const QString &path, int mode)
{
    const QByteArray name = encoded(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && st.st_uid == ::geteuid() && S_ISREG(st.st_mode)
        && int(st.st_mode & 07777) != mode)
        ::chmod(name.constData(), mode_t(mode));
}

int openForReading(const QString &path)
{
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

QString writableTarget(const QString &path, const QByteArray &signature)
{
    const QByteArray name = encoded(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? path : QString();
    QString target = path;
    if (S_ISLNK(st.st_mode)) {
        // A link is followed only to a file that exists: a save never makes a file
        // wherever a link may point.
        if (::stat(name.constData(), &st) != 0)
            return {};
        target = QFileInfo(path).canonicalFilePath();
        if (target.isEmpty())
            return {};
    }
    // A file made read-only stays as it is: the save is not the user's to force.
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || ::access(encoded(target).constData(), W_OK) != 0)
        return {};
    if (::geteuid() == 0 && target != path) {
        // The superuser writes only into a file these programs made: a link planted in a
        // home that root's programs write to must not turn a save into a system file's loss.
        const int fd = openForReading(target);
        if (fd < 0)
            return {};
        QByteArray head(64 * 1024, '\0');
        const ssize_t n = ::read(fd, head.data(), size_t(head.size()));
        ::close(fd);
        if (n <= 0 || !head.left(n).contains(signature))
            return {};
    }
    return target;
}

bool replace(const QString &file, const QByteArray &content)
{
    QByteArray temp = encoded(file) + ".XXXXXX";
    // mkstemp makes the file with mode 0600 whatever the umask.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.constData(), encoded(file).constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

bool onNetworkFileSystem(const QString &folder)
{
    QString existing = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            return false;
        existing = parent;
    }
    struct statfs fs {};
    if (::statfs(encoded(existing).constData(), &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969: // NFS
    case 0x517B: // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x65735546: // FUSE: SSHFS and its kind
    case 0x01021997: // 9P
    case 0x5346414F: // AFS
    case 0x6B414653: // kAFS
    case 0x00C36400: // Ceph
    case 0x73757245: // Coda
    case 0x0BD00BD0: // Lustre
    case 0x47504653: // GPFS
    case 0x01161970: // GFS2
    case 0x7461636F: // OCFS2
        return true;
    default:
        return false;
    }
}

} // namespace tallowin::PrivateFiles
