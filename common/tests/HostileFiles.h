// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

#include <sys/resource.h>

namespace tallowin {

// The programs' key as a section line of a settings file, and a value's line in it.
inline const QByteArray userSection = "[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n";
QByteArray valueLine(const QString &name, const QByteArray &data);
// A whole number as the file stores it.
QByteArray dword(quint32 value);
// A file's text as the Windows registry editor exports it: UTF-16 with a byte order mark.
QByteArray utf16(const QByteArray &text);

// One way a whole number can stand in the file, or fail to.
struct NumberForm
{
    QByteArray name;
    QByteArray data; // empty: the value is absent
    std::optional<quint32> number; // none: a value of another type, which cannot be read
};

// Every form of a stored whole number worth trying: absent, 0, 1, the program's own
// borders, the largest and the negative ones, and values of every other type.
QList<NumberForm> numberForms(const QList<quint32> &borders);

// Permissions do not bind root, so cases that rely on them are skipped there.
bool runningAsRoot();

// The names in a folder, hidden ones included, to see that nothing was left behind.
QStringList filesIn(const QString &folder);

// The places where a settings file cannot be used, as rows of the running test's table,
// whose columns are "place" (QString) and "needsPermissions" (bool: root is not held
// back by file permissions).
void addUnusablePlaceRows();

// Makes the settings file unusable as place says. For the cases of permissions, content
// is written first, and the file stays readable unless place is "unreadable". False
// when the file system refused a step.
bool makeUnusablePlace(const QString &place, const QString &file, const QByteArray &content);

// Gives the settings folder, and the settings file where it is a plain file, the
// owner's usual permissions again. Tests call it from a qScopeGuard as well, so that a
// failed check leaves nothing read-only behind that the temporary folder cannot remove.
void restoreUsualPermissions(const QString &file);

// Whether a file made unusable by place still gives its content to a reader.
bool contentStaysReadable(const QString &place);

// Keeps content in a file outside the settings folder and makes the settings file a
// symbolic link to it, as dotfile managers do. The file linked to, or an empty string
// when the file system refused.
QString linkToFileElsewhere(const QString &file, const QByteArray &content);
// The content of a file, following links; empty when it cannot be read.
QByteArray fileContent(const QString &file);

// Lets no file grow beyond a few bytes for as long as it lives, as a full disk would.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace tallowin
