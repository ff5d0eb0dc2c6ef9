// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// How the programs make, open and replace their own files (the settings file, the record
// of practice and what lies beside them): a child's files are that user's alone, a
// strange node in a file's place is never read or waited on, and nothing is written
// through a link into another user's file.
namespace tallowin::PrivateFiles {

// What lies at a path, the last link not followed.
enum class Kind { Missing, File, Link, Folder, Other };
Kind kindOf(const QString &path);

// Makes the folder and its missing parents, each new one readable by its owner alone.
// The folder itself, when it exists and is the user's, loses any access of others too.
bool makeFolder(const QString &folder);

// Takes every right of other users away from a file or folder the user owns (the last
// link not followed); the owner's own rights stay as they are.
void mend(const QString &path);

// Gives a file the user owns (the last link not followed) exactly these rights.
void setMode(const QString &path, int mode);

// Opens a file for reading without waiting: a FIFO, a socket or a device in its place
// (or at the end of a link) is closed again at once. -1 when it is not a file that can
// be read.
int openForReading(const QString &path);

// Where a save of path may write: path itself, or the file a link there points to
// when that is a file of this user's (and, for the superuser, one these programs
// made, with signature in its first 64 KiB). Empty when nothing may be written there: a link to
// nowhere, to a folder or a device, or to another user's file; another user's file.
QString writableTarget(const QString &path, const QByteArray &signature);

// Replaces file with content in one step: a new file, readable by its owner alone,
// written and synced beside it, then renamed over it. False when any step failed; the
// old file is then as it was.
bool replace(const QString &file, const QByteArray &content);

// Whether the folder lies on a file system that other computers share (NFS, SMB/CIFS,
// a FUSE file system such as SSHFS, and the like), where locks and shared memory do not
// reach from one computer to the next.
bool onNetworkFileSystem(const QString &folder);

} // namespace tallowin::PrivateFiles
