// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/SettingsKey.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <variant>

namespace tallowin {

// A program's settings as the settings file keeps them, declared once as data: the stored
// name, the field it fills (whose type says how it is stored), the limits the program's
// window holds it to, and when it is written. The first-run value is the field's own
// initialiser in the settings struct, the one place the windows also take it from.
//
// How a field's type is stored:
//  - bool: a whole number written 0 or 1, read as yes when it is not 0;
//  - qint32: a whole number, all 32 bits;
//  - quint8: a whole number of which only the lowest byte counts;
//  - std::array<quint8, 4>: binary data of at most four bytes, copied over the start of
//    the entries (shorter data replaces only as many as it has bytes).
template<typename Settings>
struct StoredValue
{
    using Bytes = std::array<quint8, 4>;
    using Field = std::variant<bool Settings::*, qint32 Settings::*, quint8 Settings::*, Bytes Settings::*>;

    const char *name;
    Field field;
    // What the window accepts when the value is typed or ticked; a preset or a lock
    // outside them is passed over. The stored values of the user are not held to them:
    // each program makes those usable in its own way, as it always has.
    qint32 minimum = std::numeric_limits<qint32>::min();
    qint32 maximum = std::numeric_limits<qint32>::max();
    // A check the limits cannot spell (how many numbers are ticked, which kinds are
    // named), on the settings with the value in them; none: any value within the limits.
    bool (*acceptable)(const Settings &) = nullptr;
    // Whether a save writes the value now; none: always.
    bool (*written)(const Settings &) = nullptr;
    // A value that only means something together with this one: a preset or a lock of
    // either counts only when both are there and both are accepted.
    const char *partner = nullptr;
};

template<typename Settings>
using StoredValues = std::span<const StoredValue<Settings>>;

// Where the administrator's values lie in the machine-wide file: the starting values
// of every user who has not stored their own, and the values every user gets.
QString presetKeyPath();
QString lockKeyPath();

// The names of the settings an administrator fixed, as the settings file spells them.
using LockedValues = QStringList;

namespace stored {

// One value, read from an open key over settings; nothing when it is absent, and a
// value of another type leaves the key's error set.
template<typename Settings>
void read(SettingsKey &key, const StoredValue<Settings> &value, Settings &settings)
{
    const QString name = QLatin1String(value.name);
    if (const auto *field = std::get_if<bool Settings::*>(&value.field)) {
        if (const auto number = key.readInteger(name))
            settings.*(*field) = *number != 0;
    } else if (const auto *field = std::get_if<qint32 Settings::*>(&value.field)) {
        if (const auto number = key.readInteger(name))
            settings.*(*field) = *number;
    } else if (const auto *field = std::get_if<quint8 Settings::*>(&value.field)) {
        if (const auto number = key.readInteger(name))
            settings.*(*field) = quint8(*number & 0xff);
    } else {
        auto &entries = settings.*std::get<typename StoredValue<Settings>::Bytes Settings::*>(value.field);
        if (const auto data = key.readBinary(name, int(entries.size()))) {
            for (qsizetype i = 0; i < data->size() && i < qsizetype(entries.size()); ++i)
                entries[std::size_t(i)] = quint8(data->at(i));
        }
    }
}

template<typename Settings>
void write(SettingsKey &key, const StoredValue<Settings> &value, const Settings &settings)
{
    const QString name = QLatin1String(value.name);
    if (const auto *field = std::get_if<bool Settings::*>(&value.field)) {
        key.writeInteger(name, settings.*(*field) ? 1 : 0);
    } else if (const auto *field = std::get_if<qint32 Settings::*>(&value.field)) {
        key.writeInteger(name, settings.*(*field));
    } else if (const auto *field = std::get_if<quint8 Settings::*>(&value.field)) {
        key.writeInteger(name, settings.*(*field));
    } else {
        const auto &entries
            = settings.*std::get<typename StoredValue<Settings>::Bytes Settings::*>(value.field);
        key.writeBinary(
            name, QByteArray(reinterpret_cast<const char *>(entries.data()), qsizetype(entries.size())));
    }
}

// The field's value as a number, for the limits; binary data has none to hold.
template<typename Settings>
std::optional<qint64> number(const StoredValue<Settings> &value, const Settings &settings)
{
    if (const auto *field = std::get_if<bool Settings::*>(&value.field))
        return settings.*(*field) ? 1 : 0;
    if (const auto *field = std::get_if<qint32 Settings::*>(&value.field))
        return settings.*(*field);
    if (const auto *field = std::get_if<quint8 Settings::*>(&value.field))
        return settings.*(*field);
    return std::nullopt;
}

template<typename Settings>
void copyField(const StoredValue<Settings> &value, const Settings &from, Settings &to)
{
    std::visit([&](auto field) { to.*field = from.*field; }, value.field);
}

// Puts the values of one of the administrator's sections over settings, each on its
// own: one that cannot be read, or that the window would refuse, is passed over without
// a word, as are the rest of a damaged section. The names of those put in place.
template<typename Settings>
QStringList applyMachineValues(
    const SettingsPaths &paths, const QString &keyPath, StoredValues<Settings> values, Settings &settings)
{
    SettingsKey key(paths);
    if (!key.openKeyReadOnly(SettingsRoot::LocalMachine, keyPath))
        return {};
    Settings read = settings;
    QStringList found;
    for (const StoredValue<Settings> &value : values) {
        const QString name = QLatin1String(value.name);
        if (!key.valueExists(name))
            continue;
        stored::read(key, value, read);
        if (!key.error().isEmpty()) {
            key.clearError();
            copyField(value, settings, read);
            continue;
        }
        found << name;
    }
    key.close();
    QStringList accepted;
    for (const StoredValue<Settings> &value : values) {
        const QString name = QLatin1String(value.name);
        if (!found.contains(name))
            continue;
        const auto n = number(value, read);
        if (n && (*n < value.minimum || *n > value.maximum))
            continue;
        if (value.acceptable && !value.acceptable(read))
            continue;
        accepted << name;
    }
    QStringList applied;
    for (const StoredValue<Settings> &value : values) {
        const QString name = QLatin1String(value.name);
        if (!accepted.contains(name) || (value.partner && !accepted.contains(QLatin1String(value.partner))))
            continue;
        copyField(value, read, settings);
        applied << name;
    }
    return applied;
}

} // namespace stored

// Reads a program's settings over settings, which the caller has set to the first-run
// values: the administrator's presets, then what the user (or the player whose key the
// paths name) stored, then the administrator's locks, whose names go to locked. A
// stored value that cannot be read ends the reading of the user's values; what was not
// read keeps its earlier value, and the message for the user is returned (empty when
// all went well). The presets and locks never give a message.
template<typename Settings>
QString loadStored(
    StoredValues<Settings> values, Settings &settings, LockedValues &locked, const SettingsPaths &paths)
{
    stored::applyMachineValues(paths, presetKeyPath(), values, settings);
    QString error;
    {
        SettingsKey key(paths);
        if (key.openReadOnly(SettingsRoot::CurrentUser)) {
            // The order matters: a value that cannot be read stops every read after it.
            for (const StoredValue<Settings> &value : values)
                stored::read(key, value, settings);
            error = key.error();
            key.close();
        }
    }
    locked = stored::applyMachineValues(paths, lockKeyPath(), values, settings);
    return error;
}

// Stores every declared value that is written now and not locked, keeping every other
// value of the settings file. False when they could not be stored.
template<typename Settings>
bool saveStored(StoredValues<Settings> values, const Settings &settings, const LockedValues &locked,
    const SettingsPaths &paths)
{
    SettingsKey key(paths);
    if (!key.openForWrite())
        return false;
    for (const StoredValue<Settings> &value : values) {
        if (locked.contains(QLatin1String(value.name)) || (value.written && !value.written(settings)))
            continue;
        stored::write(key, value, settings);
    }
    return key.close();
}

} // namespace tallowin
