// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RegFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tallowin {

enum class SettingsRoot { CurrentUser, LocalMachine };

// Where the settings files live: one per user, read and written, and machine-wide
// candidates that are only read (the first one that exists counts).
struct SettingsPaths
{
    QString userFile;
    QStringList machineFiles;
    // The key below the programs' own that holds this user's settings: empty for the
    // account itself, a player's key ("Players\\3") on an account with players.
    QString userKey = {};

    // $XDG_CONFIG_HOME/Zorvane/Tallowin.reg for the user; for the machine, the build
    // tree's file beside the program (tallowin-build-tree.reg), $XDG_CONFIG_DIRS and the
    // install prefix's etc/xdg.
    static SettingsPaths standard();
    // The same for a program that runs from programFolder.
    static SettingsPaths standard(const QString &programFolder);
    QString existingMachineFile() const;
};

// The programs' settings key, opened under one root like a registry key. Reading
// never creates a file or folder; writing keeps every value it does not touch, also
// those another program saved meanwhile, and replaces the file atomically.
class SettingsKey
{
public:
    // The file holds a dozen values in a few hundred bytes. A larger one than this was
    // not written by the programs: it is not read (every value keeps its default, as
    // for a damaged file), and a save sets it aside and writes a fresh one.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    explicit SettingsKey(SettingsPaths paths = SettingsPaths::standard());
    ~SettingsKey();
    SettingsKey(const SettingsKey &) = delete;
    SettingsKey &operator=(const SettingsKey &) = delete;

    // False when the key does not exist or the file cannot be read. Under the user's
    // root it is the key the paths name for the user (the programs' key, or a player's).
    bool openReadOnly(SettingsRoot root);
    // Any key under root, by its path ("\\Software\\Zorvane\\Tallowin\\Players").
    bool openKeyReadOnly(SettingsRoot root, const QString &path);
    // Opens the user's key for writing only; it is created when the key is closed.
    bool openForWrite();
    // Opens any key under the user's root for writing, by its path.
    bool openKeyForWrite(const QString &path);
    // Writes what was changed; false when a write could not be stored.
    bool close();

    bool valueExists(const QString &name) const;
    // The names of the open key's own values, in the file's order.
    QStringList valueNames() const;

    // Each read gives nothing when the value is absent. A value of another type fails
    // the read: error() then names it, and every later read gives nothing, so that a
    // caller reading a list of values stops at the first one it cannot read.
    std::optional<qint32> readInteger(const QString &name);
    std::optional<QString> readString(const QString &name);
    std::optional<QByteArray> readBinary(const QString &name, int maxBytes);
    QString error() const { return m_error; }
    // Lets reading go on after a value that could not be read, for a caller that passes
    // over each such value on its own.
    void clearError() { m_error.clear(); }

    void writeInteger(const QString &name, qint32 value);
    void writeString(const QString &name, const QString &value);
    void writeBinary(const QString &name, const QByteArray &data);
    // Deletes a value of the key opened for writing, or every value of the key.
    void removeValue(const QString &name);
    void removeKey();

    static QString keyPath();
    // The path of the key that holds the user's settings, as the paths name it.
    static QString userKeyPath(const SettingsPaths &paths);

private:
    std::optional<QVariant> rawValue(const QString &name) const;
    bool failRead(const QString &text);
    bool writePending() const;
    void backUp(const QByteArray &content) const;
    bool setAside() const;

    SettingsPaths m_paths;
    // The key's file as read when it was opened for reading; none otherwise.
    std::optional<RegFile::Map> m_values;
    QString m_section;
    bool m_writable = false;
    // What is written at closing; an invalid value deletes its entry.
    RegFile::Map m_pending;
    bool m_removeKey = false;
    QString m_error;
};

} // namespace tallowin
