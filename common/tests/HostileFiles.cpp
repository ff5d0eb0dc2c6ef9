// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace tallowin {

QByteArray valueLine(const QString &name, const QByteArray &data)
{
    return "\"" + name.toLatin1() + "\"=" + data + "\n";
}

QByteArray dword(quint32 value)
{
    return "dword:" + QByteArray::number(value, 16).rightJustified(8, '0');
}

QByteArray utf16(const QByteArray &text)
{
    QByteArray bytes("\xff\xfe", 2);
    for (const char c : text) {
        bytes.append(c);
        bytes.append('\0');
    }
    return bytes;
}

QList<NumberForm> numberForms(const QList<quint32> &borders)
{
    QList<NumberForm> forms {{"absent", {}, std::nullopt}, {"0", dword(0), 0u}, {"1", dword(1), 1u}};
    for (const quint32 value : borders)
        forms.append({QByteArray::number(value), dword(value), value});
    forms.append({{"largest", dword(0x7FFFFFFF), 0x7FFFFFFFu},
        {"most negative", dword(0x80000000u), 0x80000000u}, {"-1", dword(0xFFFFFFFFu), 0xFFFFFFFFu},
        {"text for a number", "\"12\"", std::nullopt}, {"empty text", "\"\"", std::nullopt},
        {"binary", "hex:0c", std::nullopt}, {"empty binary", "hex:", std::nullopt},
        {"long binary", "hex:" + QByteArray("01,").repeated(300) + "01", std::nullopt}});
    return forms;
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

void addUnusablePlaceRows()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("needsPermissions");
    QTest::newRow("the file is a folder") << QStringLiteral("folder") << false;
    QTest::newRow("the folder is a file") << QStringLiteral("file for folder") << false;
    QTest::newRow("a link to nowhere") << QStringLiteral("dangling link") << false;
    QTest::newRow("a link to a folder") << QStringLiteral("link to folder") << false;
    QTest::newRow("unreadable file") << QStringLiteral("unreadable") << true;
    QTest::newRow("read-only file") << QStringLiteral("read-only file") << true;
    QTest::newRow("read-only folder") << QStringLiteral("read-only folder") << true;
}

bool makeUnusablePlace(const QString &place, const QString &file, const QByteArray &content)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (place == QLatin1String("folder"))
        return QDir().mkpath(file);
    if (place == QLatin1String("file for folder")) {
        QFile blocker(folder);
        return QDir().mkpath(QFileInfo(folder).absolutePath()) && blocker.open(QIODevice::WriteOnly);
    }
    if (place == QLatin1String("dangling link"))
        return QDir().mkpath(folder) && QFile::link(folder + QLatin1String("/nowhere/Tallowin.reg"), file);
    if (place == QLatin1String("link to folder"))
        return QDir().mkpath(folder + QLatin1String("/elsewhere"))
            && QFile::link(folder + QLatin1String("/elsewhere"), file);
    QFile written(file);
    if (!QDir().mkpath(folder) || !written.open(QIODevice::WriteOnly)
        || written.write(content) != content.size())
        return false;
    written.close();
    if (place == QLatin1String("unreadable"))
        return QFile::setPermissions(file, {});
    if (place == QLatin1String("read-only file"))
        return QFile::setPermissions(file, QFileDevice::ReadOwner);
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

void restoreUsualPermissions(const QString &file)
{
    const QFileInfo info(file);
    if (info.dir().exists())
        QFile::setPermissions(
            info.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (info.isFile() && !info.isSymLink())
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool contentStaysReadable(const QString &place)
{
    return place == QLatin1String("read-only file") || place == QLatin1String("read-only folder");
}

QString linkToFileElsewhere(const QString &file, const QByteArray &content)
{
    const QString folder = QFileInfo(file).absolutePath();
    const QString target = QFileInfo(folder + QLatin1String("/../dotfiles/Tallowin.reg")).absoluteFilePath();
    QFile kept(target);
    if (!QDir().mkpath(folder) || !QDir().mkpath(QFileInfo(target).absolutePath())
        || !kept.open(QIODevice::WriteOnly) || kept.write(content) != content.size())
        return {};
    kept.close();
    return QFile::link(target, file) ? target : QString();
}

QByteArray fileContent(const QString &file)
{
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

FullDisk::FullDisk(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    // A write past the limit then fails instead of ending the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

} // namespace tallowin
