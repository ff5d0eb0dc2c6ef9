// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestPlatform.h"
#include "common/core/AppDir.h"
#include "common/core/SettingsKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace tallowin;

class TstAppDir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void appDir_data();
    void appDir();
    void appDirFromProgramFolder_data();
    void appDirFromProgramFolder();
};

void TstAppDir::appDir_data()
{
    QTest::addColumn<QByteArray>("machineFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("AppPath") << QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                                           "\"AppPath\"=\"/usr/share/tallowin\"\n")
                             << QStringLiteral("/usr/share/tallowin");
    QTest::newRow("no file") << QByteArray() << QStringLiteral("/work/here");
    QTest::newRow("no such value") << QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                                                 "\"Other\"=\"x\"\n")
                                   << QStringLiteral("/work/here");
    QTest::newRow("user section only") << QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n"
                                                     "\"AppPath\"=\"/wrong\"\n")
                                       << QStringLiteral("/work/here");
}

void TstAppDir::appDir()
{
    QFETCH(QByteArray, machineFile);
    QFETCH(QString, expected);
    TempSettings temp;
    if (!machineFile.isEmpty())
        temp.writeMachineFile(machineFile);
    TestPlatform platform;
    platform.folder = QStringLiteral("/work/here");
    SettingsKey key(temp.paths());
    QCOMPARE(readAppDir(key, platform), expected);
}

// Where a program finds the help folder, from the folder it runs in: a build tree's own
// file comes first, so that a build opens its own help even beside an install; an
// installed program reads the machine-wide files in their old order.
void TstAppDir::appDirFromProgramFolder_data()
{
    QTest::addColumn<QStringList>("files"); // of "build", "system", "prefix"
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree") << QStringList {QStringLiteral("build")} << QStringLiteral("/build/help");
    QTest::newRow("build tree beside installs")
        << QStringList {QStringLiteral("system"), QStringLiteral("prefix"), QStringLiteral("build")}
        << QStringLiteral("/build/help");
    QTest::newRow("installed system-wide")
        << QStringList {QStringLiteral("system")} << QStringLiteral("/usr/share/tallowin");
    QTest::newRow("installed under a prefix")
        << QStringList {QStringLiteral("prefix")} << QStringLiteral("/home/zoe/.local/share/tallowin");
    QTest::newRow("installed both ways") << QStringList {QStringLiteral("system"), QStringLiteral("prefix")}
                                         << QStringLiteral("/usr/share/tallowin");
    QTest::newRow("nothing") << QStringList() << QStringLiteral("/work/here");
}

void TstAppDir::appDirFromProgramFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QString programFolder = root.filePath(QStringLiteral("prefix/bin"));
    const QString systemFolder = root.filePath(QStringLiteral("system"));
    const QMap<QString, std::pair<QString, QString>> places {
        {QStringLiteral("build"),
            {programFolder + QLatin1String("/tallowin-build-tree.reg"), QStringLiteral("/build/help")}},
        {QStringLiteral("system"),
            {systemFolder + QLatin1String("/Zorvane/Tallowin.reg"), QStringLiteral("/usr/share/tallowin")}},
        {QStringLiteral("prefix"),
            {root.filePath(QStringLiteral("prefix/etc/xdg/Zorvane/Tallowin.reg")),
                QStringLiteral("/home/zoe/.local/share/tallowin")}},
    };
    QVERIFY(QDir().mkpath(programFolder));
    for (const QString &name : files) {
        const auto &[path, appPath] = places.value(name);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
            "\"AppPath\"=\""
            + appPath.toUtf8() + "\"\n");
    }
    const bool dirsWereSet = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemFolder));
    const auto restore = qScopeGuard([&] {
        if (dirsWereSet)
            qputenv("XDG_CONFIG_DIRS", oldDirs);
        else
            qunsetenv("XDG_CONFIG_DIRS");
    });
    TestPlatform platform;
    platform.folder = QStringLiteral("/work/here");
    SettingsKey key(SettingsPaths::standard(programFolder));
    QCOMPARE(readAppDir(key, platform), expected);
}

QTEST_MAIN(TstAppDir)
#include "tst_appdir.moc"
