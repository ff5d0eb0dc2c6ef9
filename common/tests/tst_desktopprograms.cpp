// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/widgets/DesktopPrograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tallowin;

namespace {

// Files by their path under a temporary root, with their content.
using FileMap = QMap<QString, QByteArray>;

// Whether the desktop has a program for opened, with only files (paths under a temporary
// root: data/, home/, config/, etc/) as its menu entries and associations; nothing when
// that desktop could not be made.
std::optional<bool> hasProgramOnDesktop(const FileMap &files, const QString &opened)
{
    QTemporaryDir root;
    for (const char *folder : {"data/applications", "home/applications", "config", "etc"})
        QDir().mkpath(root.filePath(QLatin1String(folder)));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root.filePath(it.key());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
            return std::nullopt;
    }
    // The kinds of file are known from the system's MIME database, which lives in the
    // data folders too; only it is kept from the system's.
    const QString mimeDatabase = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation, QStringLiteral("mime"), QStandardPaths::LocateDirectory);
    if (mimeDatabase.isEmpty() || !QDir().mkpath(root.filePath(QStringLiteral("mime-only")))
        || !QFile::link(mimeDatabase, root.filePath(QStringLiteral("mime-only/mime"))))
        return std::nullopt;
    const QList<QPair<const char *, QString>> environment {
        {"XDG_DATA_DIRS",
            root.filePath(QStringLiteral("data")) + QLatin1Char(':')
                + root.filePath(QStringLiteral("mime-only"))},
        {"XDG_DATA_HOME", root.filePath(QStringLiteral("home"))},
        {"XDG_CONFIG_HOME", root.filePath(QStringLiteral("config"))},
        {"XDG_CONFIG_DIRS", root.filePath(QStringLiteral("etc"))},
    };
    QList<std::optional<QByteArray>> saved;
    for (const auto &[name, value] : environment) {
        saved << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, QFile::encodeName(value));
    }
    const auto restore = qScopeGuard([&] {
        for (qsizetype i = 0; i < environment.size(); ++i) {
            if (saved[i])
                qputenv(environment[i].first, *saved[i]);
            else
                qunsetenv(environment[i].first);
        }
    });
    return desktopHasProgramFor(opened);
}

} // namespace

class TstDesktopPrograms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void desktopPrograms_data();
    void desktopPrograms();
    void desktopProgramsByEntryId_data();
    void desktopProgramsByEntryId();
};

// Whether the desktop has a program for the help file or for its pages, from what is
// installed: menu entries in the system's and the user's data folders, and the user's
// or the machine's associations. A wrong "yes" leaves the player with no help at all.
void TstDesktopPrograms::desktopPrograms_data()
{
    QTest::addColumn<QString>("file"); // under the temporary root: data/, home/, config/, etc/
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("expected");
    const QByteArray viewer = "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n"
                              "MimeType=text/plain;application/vnd.ms-htmlhelp;\n";
    const QByteArray browser = "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\n"
                               "MimeType=text/html;application/xhtml+xml;\n";
    const QString chm = QStringLiteral("/opt/tallowin/tallowin.chm");
    const QString html = QStringLiteral("/opt/tallowin/html/index.html");
    QTest::newRow("viewer installed")
        << QStringLiteral("data/applications/viewer.desktop") << viewer << chm << true;
    QTest::newRow("viewer, asked for pages")
        << QStringLiteral("data/applications/viewer.desktop") << viewer << html << false;
    QTest::newRow("browser installed")
        << QStringLiteral("data/applications/browser.desktop") << browser << html << true;
    QTest::newRow("browser only, asked for the help file")
        << QStringLiteral("data/applications/browser.desktop") << browser << chm << false;
    QTest::newRow("viewer in the user's folder")
        << QStringLiteral("home/applications/viewer.desktop") << viewer << chm << true;
    QTest::newRow("viewer in a subfolder")
        << QStringLiteral("data/applications/kde/viewer.desktop") << viewer << chm << true;
    QTest::newRow("older name of the type")
        << QStringLiteral("data/applications/viewer.desktop")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=viewer\nMimeType=application/x-chm;\n") << chm
        << true;
    QTest::newRow("type only in an action")
        << QStringLiteral("data/applications/viewer.desktop")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=viewer\n"
                      "[Desktop Action open]\nMimeType=application/vnd.ms-htmlhelp;\n")
        << chm << false;
    QTest::newRow("hidden entry") << QStringLiteral("home/applications/viewer.desktop")
                                  << viewer + "Hidden=true\n"
                                  << chm << false;
    QTest::newRow("user's association")
        << QStringLiteral("config/mimeapps.list")
        << QByteArray("[Added Associations]\napplication/vnd.ms-htmlhelp=viewer.desktop;\n") << chm << true;
    QTest::newRow("machine's default")
        << QStringLiteral("etc/mimeapps.list")
        << QByteArray("[Default Applications]\ntext/html=browser.desktop\n") << html << true;
    QTest::newRow("association removed only")
        << QStringLiteral("config/mimeapps.list")
        << QByteArray("[Removed Associations]\napplication/vnd.ms-htmlhelp=viewer.desktop;\n") << chm
        << false;
    QTest::newRow("nothing installed") << QString() << QByteArray() << chm << false;
    // A file whose kind nobody can name is left for the desktop to try.
    QTest::newRow("unknown kind") << QString() << QByteArray() << QStringLiteral("/opt/tallowin/help.zzq9")
                                  << true;
}

void TstDesktopPrograms::desktopPrograms()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, opened);
    QFETCH(bool, expected);
    FileMap files;
    if (!file.isEmpty())
        files.insert(file, content);
    const std::optional<bool> has = hasProgramOnDesktop(files, opened);
    QVERIFY(has);
    QCOMPARE(*has, expected);
}

// Menu entries are known by their desktop-file ID (the path below the applications
// folder, '/' as '-'); the user's entry of an ID replaces the system's, even hidden.
void TstDesktopPrograms::desktopProgramsByEntryId_data()
{
    QTest::addColumn<FileMap>("files"); // under the temporary root
    QTest::addColumn<bool>("expected"); // for the help file
    const QByteArray viewer = "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n"
                              "MimeType=application/vnd.ms-htmlhelp;\n";
    const QByteArray hidden = "[Desktop Entry]\nType=Application\nName=Viewer\nHidden=true\n";
    const QByteArray plain = "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer\n";
    const QString system = QStringLiteral("data/applications/viewer.desktop");
    QTest::newRow("the user's hidden copy")
        << FileMap {{system, viewer}, {QStringLiteral("home/applications/viewer.desktop"), hidden}} << false;
    QTest::newRow("the user's copy without the type")
        << FileMap {{system, viewer}, {QStringLiteral("home/applications/viewer.desktop"), plain}} << false;
    QTest::newRow("a hidden entry of another ID")
        << FileMap {{system, viewer}, {QStringLiteral("home/applications/other.desktop"), hidden}} << true;
    QTest::newRow("the ID of an entry in a subfolder")
        << FileMap {{QStringLiteral("data/applications/kde/viewer.desktop"), viewer},
               {QStringLiteral("home/applications/kde-viewer.desktop"), hidden}}
        << false;
    QTest::newRow("a system's hidden entry below the user's")
        << FileMap {{system, hidden}, {QStringLiteral("home/applications/viewer.desktop"), viewer}} << true;
}

void TstDesktopPrograms::desktopProgramsByEntryId()
{
    QFETCH(FileMap, files);
    QFETCH(bool, expected);
    const std::optional<bool> has = hasProgramOnDesktop(files, QStringLiteral("/opt/tallowin/tallowin.chm"));
    QVERIFY(has);
    QCOMPARE(*has, expected);
}

QTEST_MAIN(TstDesktopPrograms)
#include "tst_desktopprograms.moc"
