// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassConnection.h"

#include "common/core/SettingsKey.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace tallowin::classrecord {

namespace {

// How long a connection attempt may take before it counts as failed; libpq's least is 2.
constexpr int ConnectTimeoutSeconds = 4;

// The keywords of a libpq key=value string, as libpq reads them: values bare or in
// single quotes with backslash escapes. Nothing when the string is not of that form.
std::optional<QStringList> keywords(const QString &conninfo)
{
    // Each turn of the loop reads one key, its = and its value, and keeps only the key. host=db
    // sslmode='verify-full' gives host and sslmode.
    QStringList keys;
    int i = 0;
    const int n = int(conninfo.size());
    auto skipSpace = [&] {
        while (i < n && conninfo.at(i).isSpace())
            ++i;
    };
    for (;;) {
        skipSpace();
        if (i >= n)
            return keys;
        const int keyStart = i;
        while (i < n && conninfo.at(i) != QLatin1Char('=') && !conninfo.at(i).isSpace())
            ++i;
        const QString key = conninfo.mid(keyStart, i - keyStart);
        skipSpace();
        // The = may have spaces around it, so "host = db" is accepted, while "host db" stops here:
        // after the key comes a d, not an =.
        if (key.isEmpty() || i >= n || conninfo.at(i) != QLatin1Char('='))
            return std::nullopt;
        ++i;
        // Spaces after the = do not make an empty value. In "host= dbname=x" the value of host is
        // dbname=x, and host is the only key found.
        skipSpace();
        if (i < n && conninfo.at(i) == QLatin1Char('\'')) {
            ++i;
            while (i < n && conninfo.at(i) != QLatin1Char('\'')) {
                // A backslash takes the next character with it, so \' does not end the value.
                // After a backslash at the very end, i stands one past n, which is why the tests
                // for the end use >= rather than ==.
                if (conninfo.at(i) == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
            if (i >= n)
                return std::nullopt;
            ++i;
        } else {
            while (i < n && !conninfo.at(i).isSpace()) {
                if (conninfo.at(i) == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
        }
        // Lower case lets connectOptions find a key however it was typed.
        keys << key.toLower();
    }
}

} // namespace

QString configuredConnection(const SettingsPaths &paths)
{
    // A key that cannot be opened, a missing value and a blank one all come back as an empty
    // string, which ClassRecord takes as switched off.
    SettingsKey key(paths);
    if (!key.openReadOnly(SettingsRoot::LocalMachine))
        return {};
    const std::optional<QString> value = key.readString(QLatin1String(SettingName));
    key.close();
    return value ? value->trimmed() : QString();
}

QString connectOptions(const QString &conninfo, QString *error)
{
    // The empty string is the only sign of failure. It cannot be mistaken for a result, since a
    // string that passes holds at least one pair. On success error is left as it was.
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return QString();
    };
    const QString trimmed = conninfo.trimmed();
    if (trimmed.isEmpty())
        return fail(QStringLiteral("The connection string is empty."));
    // Qt's driver passes its options on with every semicolon turned into a space.
    if (trimmed.contains(QLatin1Char(';')) || trimmed.contains(QChar(0)))
        return fail(QStringLiteral("The connection string must not hold a semicolon."));
    if (trimmed.contains(QLatin1String("://")))
        return fail(QStringLiteral("Give the connection as key=value pairs, such as \"service=tallowin\"."));
    const std::optional<QStringList> keys = keywords(trimmed);
    if (!keys)
        return fail(QStringLiteral("The connection string is not a list of key=value pairs."));
    if (keys->contains(QLatin1String("password")))
        return fail(QStringLiteral("The connection string must not hold a password: use Kerberos, peer "
                                   "authentication or the user's own ~/.pgpass."));
    // What is missing goes at the end, and the administrator's text stays as written:
    // service=tallowin becomes "service=tallowin sslmode=verify-full connect_timeout=4". Only keys
    // in the string itself count. An sslmode set in the service file gives way to the one added
    // here, as libpq prefers the connection string.
    QString options = trimmed;
    if (!keys->contains(QLatin1String("sslmode")))
        options += QLatin1String(" sslmode=verify-full");
    if (!keys->contains(QLatin1String("connect_timeout")))
        options += QLatin1String(" connect_timeout=") + QString::number(ConnectTimeoutSeconds);
    return options;
}

QString serverMessage(const QSqlError &error)
{
    // Trimming comes first because the pattern for the code is tied to the end of the text.
    // "ERROR:  permission denied (42501)" loses the code, then the level, and leaves "permission
    // denied".
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        return error.text().trimmed();
    static const QRegularExpression code(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)$"));
    text.remove(code);
    static const QRegularExpression level(QStringLiteral("^(ERROR|FATAL):\\s+"));
    text.remove(level);
    return text.trimmed();
}

bool open(QSqlDatabase &db, const QString &conninfo, QString *error, int statementTimeoutMsecs)
{
    const QString options = connectOptions(conninfo, error);
    // The reason is already in error, and db has not been touched.
    if (options.isEmpty())
        return false;
    db.setConnectOptions(options);
    if (!db.open()) {
        if (error)
            *error = serverMessage(db.lastError());
        return false;
    }
    // The limit belongs to the session, so a connection that is closed and opened again needs to
    // come through here again. With 0 the server's own setting stays in force.
    if (statementTimeoutMsecs > 0) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("SET statement_timeout = %1").arg(statementTimeoutMsecs));
    }
    return true;
}

} // namespace tallowin::classrecord
