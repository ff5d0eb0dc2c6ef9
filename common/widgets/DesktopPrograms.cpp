// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPrograms.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>

namespace tallowin {

namespace {

// The values of the keys in one group of a desktop-entry style file, split at ';'.
QStringList listValues(const QString &file, QLatin1String group, const QStringList &keys)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList values;
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals < 0)
            continue;
        if (keys.contains(line.left(equals).trimmed()))
            values << line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return values;
}

bool isHidden(const QString &desktopFile)
{
    return listValues(desktopFile, QLatin1String("Desktop Entry"), {QStringLiteral("Hidden")})
        .contains(QLatin1String("true"));
}

bool declares(const QStringList &declared, const QSet<QString> &names)
{
    for (const QString &name : declared) {
        if (names.contains(name.trimmed()))
            return true;
    }
    return false;
}

} // namespace

bool desktopHasProgramFor(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // A type nobody could name is left to the desktop to decide.
    if (!type.isValid() || type.isDefault())
        return true;
    QSet<QString> names {type.name()};
    for (const QString &alias : type.aliases())
        names << alias;

    const QStringList applicationFolders
        = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // An entry is known by its desktop-file ID, its path below the applications folder
    // with '/' as '-'. The first folder (the user's) that has an ID decides for it: a
    // user's copy, even one that only says Hidden=true, replaces the system's entry.
    QSet<QString> decided;
    for (const QString &folder : applicationFolders) {
        const QDir base(folder);
        QDirIterator entries(
            folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString entry = entries.next();
            const QString id = base.relativeFilePath(entry).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (decided.contains(id))
                continue;
            decided.insert(id);
            if (declares(
                    listValues(entry, QLatin1String("Desktop Entry"), {QStringLiteral("MimeType")}), names)
                && !isHidden(entry))
                return true;
        }
    }

    // A user or an administrator may tie a program to a type that its entry leaves out.
    QStringList lists;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << folder + QLatin1String("/mimeapps.list");
    for (const QString &folder : applicationFolders)
        lists << folder + QLatin1String("/mimeapps.list");
    for (const QString &list : lists) {
        for (const QLatin1String group :
            {QLatin1String("Default Applications"), QLatin1String("Added Associations")}) {
            const QStringList keys(names.cbegin(), names.cend());
            if (!listValues(list, group, keys).isEmpty())
                return true;
        }
    }
    return false;
}

} // namespace tallowin
