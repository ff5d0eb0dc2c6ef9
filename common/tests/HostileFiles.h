#pragma once

#include <QByteArray>
#include <QStringList>

#include <sys/resource.h>

namespace tallowin {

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

// Whether a file made unusable by place still gives its content to a reader.
bool contentStaysReadable(const QString &place);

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
