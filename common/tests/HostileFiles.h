#pragma once

#include <QStringList>

#include <sys/resource.h>

namespace tallowin {

// Permissions do not bind root, so cases that rely on them are skipped there.
bool runningAsRoot();

// The names in a folder, hidden ones included, to see that nothing was left behind.
QStringList filesIn(const QString &folder);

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
