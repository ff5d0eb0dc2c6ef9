// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegFile.h"

#include "common/core/Identity.h"

#include <QFileDevice>
#include <QIODevice>

#include <optional>

namespace tallowin::RegFile {

namespace {

// Value names may hold '/', which ends a map key's section, and the escape character.
QString escapeName(const QString &name)
{
    QString out = name;
    // The percent sign must go first: done later, it would escape the signs that the other two
    // replacements put in. "a/b%" becomes "a/b%25", then "a%2Fb%25".
    out.replace(QLatin1Char('%'), QLatin1String("%25"));
    out.replace(QLatin1Char('/'), QLatin1String("%2F"));
    out.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return out;
}

// Undoes escapeName in reverse order, with "%25" last. A name that is literally "%2F" is kept as
// "%252F"; turning "%25" back first would make that "%2F" and then, wrongly, a slash.
QString unescapeName(const QString &name)
{
    QString out = name;
    out.replace(QLatin1String("%2F"), QLatin1String("/"), Qt::CaseInsensitive);
    out.replace(QLatin1String("%5C"), QLatin1String("\\"), Qt::CaseInsensitive);
    out.replace(QLatin1String("%25"), QLatin1String("%"));
    return out;
}

QString quote(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

// Reads a quoted string starting at pos (on the opening quote); advances pos past it.
std::optional<QString> unquote(const QString &line, qsizetype &pos)
{
    if (pos >= line.size() || line.at(pos) != QLatin1Char('"'))
        return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line.at(pos);
        if (c == QLatin1Char('\\')) {
            if (++pos >= line.size())
                return std::nullopt;
            out += line.at(pos);
        } else if (c == QLatin1Char('"')) {
            // Leaves pos just behind the closing quote, where parse() goes on to look for the
            // equals sign and parseData() for stray text.
            ++pos;
            return out;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

std::optional<QVariant> parseData(const QString &data)
{
    if (data.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        auto text = unquote(data, pos);
        // Only blanks may follow the closing quote; "a"b is refused as a whole, not read as a.
        if (!text || !data.mid(pos).trimmed().isEmpty())
            return std::nullopt;
        return QVariant(*text);
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QString digits = data.mid(6).trimmed();
        // Eight hex digits are 32 bits, so the conversion below cannot overflow. Fewer will do:
        // dword:1e is 30.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        bool ok = false;
        const uint value = digits.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        // The type matters as well as the number: SettingsKey::readInteger accepts nothing but an
        // unsigned int.
        return QVariant::fromValue(quint32(value));
    }
    if (data.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
        QByteArray bytes;
        const QString list = data.mid(4).trimmed();
        // An empty list is a valid empty value. Splitting it would give one empty part, which
        // fails as a number below.
        if (list.isEmpty())
            return QVariant(bytes);
        for (const QString &part : list.split(QLatin1Char(','))) {
            const QString byte = part.trimmed();
            bool ok = false;
            const uint value = byte.toUInt(&ok, 16);
            // One bad part refuses the whole value, so no shortened data gets through; a trailing
            // comma fails too, as it leaves an empty part.
            if (!ok || byte.size() > 2)
                return std::nullopt;
            bytes.append(char(value));
        }
        return QVariant(bytes);
    }
    return std::nullopt;
}

QString formatData(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        QString out = QStringLiteral("hex:");
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (i > 0)
                out += QLatin1Char(',');
            // Without the quint8 step a byte of 0xff would be sign-extended where char is signed,
            // and print as ffffffff instead of ff.
            out += QString::asprintf("%02x", uint(quint8(bytes.at(i))));
        }
        return out;
    }
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        // Keeps the low 32 bits, so -1 is written as ffffffff; SettingsKey::readInteger casts that
        // back to -1.
        return QString::asprintf("dword:%08x", uint(quint32(value.toLongLong())));
    default:
        return quote(value.toString());
    }
}

} // namespace

bool write(QIODevice &device, const Map &values)
{
    const QByteArray content = serialize(values);
    if (device.write(content) != content.size())
        return false;
    // The file keeps what was written in a buffer until it is committed, and a
    // commit does not fail when that last write does (a full disk): a cut-off file
    // would then replace the old one. Writing it out here lets the save fail first.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || (file->flush() && file->bytesToWrite() == 0);
}

QString mapKey(const QString &section, const QString &valueName)
{
    // Only the section's backslashes become separators; the name is escaped, so the last '/' of a
    // key always divides section from name. An empty name gives the bare prefix, ending in '/',
    // from which SettingsKey searches the sorted map.
    QString path = section;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path + QLatin1Char('/') + escapeName(valueName);
}

ParseResult parse(const QByteArray &content)
{
    ParseResult result;
    QString section;
    // One line at a time: a file of a million short lines would otherwise become a list
    // of a million strings. A newline byte never occurs inside a UTF-8 sequence, so each
    // line decodes as it would within the whole.
    qsizetype start = 0;
    const auto nextLine = [&]() -> std::optional<QString> {
        // A start equal to the size still yields one last, possibly empty, line; the step past it
        // then ends the loop. Trimming below also drops the carriage return of a CRLF ending.
        if (start > content.size())
            return std::nullopt;
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        const QString line = QString::fromUtf8(content.constData() + start, end - start).trimmed();
        start = end + 1;
        return line;
    };
    while (std::optional<QString> next = nextLine()) {
        QString line = *next;
        // Long binary values may run on over lines that end in a backslash.
        while (line.endsWith(QLatin1Char('\\')) && !line.startsWith(QLatin1Char(';'))) {
            const std::optional<QString> more = nextLine();
            if (!more)
                break;
            // The next line arrives trimmed, so "hex:00,\" followed by an indented "01" joins to
            // "hex:00,01". At the end of the content the backslash stays.
            line.chop(1);
            line += *more;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line == QLatin1String(identity::settingsFileHeader) || line == QLatin1String("REGEDIT4"))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // An empty section name also clears the previous one, so values under it count as
            // unreadable instead of landing in the wrong key.
            section = line.mid(1, line.size() - 2).trimmed();
            if (section.isEmpty())
                ++result.unreadableLines;
            continue;
        }
        qsizetype pos = 0;
        const auto name = unquote(line, pos);
        if (!name || section.isEmpty() || name->isEmpty()) {
            ++result.unreadableLines;
            continue;
        }
        const QString rest = line.mid(pos).trimmed();
        if (!rest.startsWith(QLatin1Char('='))) {
            ++result.unreadableLines;
            continue;
        }
        const auto value = parseData(rest.mid(1).trimmed());
        if (!value) {
            ++result.unreadableLines;
            continue;
        }
        // When a name occurs twice in a section, the later line wins.
        result.values.insert(mapKey(section, *name), *value);
    }
    return result;
}

QByteArray serialize(const Map &values)
{
    QString out = QLatin1String(identity::settingsFileHeader) + QLatin1Char('\n');
    QString current;
    bool first = true;
    // Sorted keys can split a section: S/A, S/P/1, S/Z give the headings [S], [S\P] and [S] again.
    // That reads back correctly, since parse() simply switches section at each heading.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(QLatin1Char('/'));
        QString section = it.key().left(slash);
        section.replace(QLatin1Char('/'), QLatin1Char('\\'));
        if (first || section != current) {
            out += QLatin1String("\n[") + section + QLatin1String("]\n");
            current = section;
            first = false;
        }
        // The name changes from one escaping to the other: a\b is a%5Cb in the map and "a\\b" in
        // the file.
        out += quote(unescapeName(it.key().mid(slash + 1))) + QLatin1Char('=') + formatData(it.value())
            + QLatin1Char('\n');
    }
    return out.toUtf8();
}

} // namespace tallowin::RegFile
