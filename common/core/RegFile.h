// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMap>
#include <QString>
#include <QVariant>

namespace tallowin {

// Reads and writes the settings file: text in the registry export syntax, with one
// section per key and typed values ("n"=dword:0000001e, "n"=hex:00,01, "n"="text").
// Keys of the map are the section path with '/' separators, a '/', and the value name.
namespace RegFile {

using Map = QMap<QString, QVariant>;

struct ParseResult
{
    Map values;
    // Lines that were neither blank, a comment, a header, a section nor a readable value.
    int unreadableLines = 0;
};

ParseResult parse(const QByteArray &content);
QByteArray serialize(const Map &values);
// Writes the values to a device, a file written out to the last byte; false when any
// of it could not be written.
bool write(QIODevice &device, const Map &values);

// The map key of a value in a section such as "HKEY_CURRENT_USER\Software\Zorvane\Tallowin".
QString mapKey(const QString &section, const QString &valueName);

} // namespace RegFile
} // namespace tallowin
