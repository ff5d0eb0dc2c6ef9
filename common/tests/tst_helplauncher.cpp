// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestPlatform.h"
#include "common/widgets/HelpLauncher.h"

#include <QTest>
#include <QWidget>

using namespace tallowin;

// Runs openHelp against a TestPlatform that is told which files exist, which ones it refuses and
// which languages the desktop wants, then compares the files handed over and the messages shown.
// The first table covers the fall from the compiled help file to the pages and the message when
// neither opens. The second covers the choice of language folder, and repeats each row with the
// chosen help file refused, so that the pages are seen to come from the same folder.
class TstHelpLauncher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void helpLauncher_data();
    void helpLauncher();
    void helpInTheDesktopsLanguage_data();
    void helpInTheDesktopsLanguage();
};

// Which help files exist and which ones the desktop refuses, as lists of "chm" and
// "html"; the files handed to the desktop in order, and the message shown, if any.
void TstHelpLauncher::helpLauncher_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("handedOver");
    QTest::addColumn<QString>("message");
    const QString chm = QStringLiteral("chm");
    const QString html = QStringLiteral("html");
    // The message names the compiled file, even where the pages were tried after it and refused
    // too.
    const QString noViewer = QStringLiteral("No program on this computer can open the help file "
                                            "/opt/tallowin/tallowin.chm.");
    QTest::newRow("opened") << QStringList {chm, html} << QStringList() << QStringList {chm} << QString();
    // A refused file still counts as handed over, so both are expected here, the compiled file
    // first.
    QTest::newRow("compiled file refused: pages opened")
        << QStringList {chm, html} << QStringList {chm} << QStringList {chm, html} << QString();
    QTest::newRow("both refused") << QStringList {chm, html} << QStringList {chm, html}
                                  << QStringList {chm, html} << noViewer;
    // Pages that do not exist are not tried: only the compiled file is handed over before the
    // message.
    QTest::newRow("compiled file refused, no pages")
        << QStringList {chm} << QStringList {chm} << QStringList {chm} << noViewer;
    QTest::newRow("missing") << QStringList() << QStringList() << QStringList()
                             << QStringLiteral("File missing");
    // Pages left behind without the compiled file are an incomplete install, not help.
    QTest::newRow("missing, pages there")
        << QStringList {html} << QStringList() << QStringList() << QStringLiteral("File missing");
}

void TstHelpLauncher::helpLauncher()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, handedOver);
    QFETCH(QString, message);
    // Turns the short names of the table into full paths and keeps their order; whatever is not
    // "chm" becomes the page's path.
    const auto paths = [](const QStringList &kinds) {
        QStringList result;
        for (const QString &kind : kinds)
            result << (kind == QLatin1String("chm") ? QStringLiteral("/opt/tallowin/tallowin.chm")
                                                    : QStringLiteral("/opt/tallowin/html/index.html"));
        return result;
    };
    TestPlatform platform;
    for (const QString &path : paths(existing))
        platform.existingFiles << path;
    for (const QString &path : paths(refused))
        platform.refusedFiles << path;
    QWidget owner;
    openHelp(platform, &owner, QStringLiteral("/opt/tallowin"));
    // Compares whole lists, so a file tried twice, in the wrong order or after one that opened
    // fails the test.
    QCOMPARE(platform.openedFiles, paths(handedOver));
    // Help that opened must leave no message at all, and help that failed exactly one.
    QCOMPARE(platform.messages, message.isEmpty() ? QStringList() : QStringList {message});
    if (!message.isEmpty())
        QCOMPARE(platform.messageOwners.value(0), &owner);
}

// The desktop's languages, most wanted first; the language folders of the install that
// hold a help file; the files handed to the desktop, relative to the install folder.
void TstHelpLauncher::helpInTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("handedOver");
    // Folder names join language and country with an underscore, while the desktop's names mostly
    // use a hyphen, so pt-BR has to find pt_BR.
    const QStringList shipped {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
        QStringLiteral("pt_BR"), QStringLiteral("it"), QStringLiteral("nl")};
    // English has no folder of its own: its help file lies directly in the install folder.
    const QStringList english {QStringLiteral("tallowin.chm")};
    QTest::newRow("German") << QStringList {QStringLiteral("de-DE"), QStringLiteral("de")} << shipped
                            << QStringList {QStringLiteral("de/tallowin.chm")};
    QTest::newRow("a country's form reads the language's") << QStringList {QStringLiteral("de-AT")} << shipped
                                                           << QStringList {QStringLiteral("de/tallowin.chm")};
    QTest::newRow("Brazilian Portuguese") << QStringList {QStringLiteral("pt-BR")} << shipped
                                          << QStringList {QStringLiteral("pt_BR/tallowin.chm")};
    QTest::newRow("Portuguese alone is Brazilian") << QStringList {QStringLiteral("pt")} << shipped
                                                   << QStringList {QStringLiteral("pt_BR/tallowin.chm")};
    // The Brazilian help is taken for pt-PT although English comes next in the list: a related
    // form of the first language goes before the second language.
    QTest::newRow("Portuguese of Portugal reads Brazilian") << QStringList {QStringLiteral("pt-PT"),
        QStringLiteral("en")} << shipped << QStringList {QStringLiteral("pt_BR/tallowin.chm")};
    // Both the country and the encoding after the dot have to be dropped to get from fr_FR.UTF-8
    // to fr.
    QTest::newRow("name as the environment writes it") << QStringList {
        QStringLiteral("fr_FR.UTF-8")} << shipped << QStringList {QStringLiteral("fr/tallowin.chm")};
    // Swedish has no folder and is passed over; it-IT then finds it, and nl is not reached.
    QTest::newRow("first language that is shipped")
        << QStringList {QStringLiteral("sv-SE"), QStringLiteral("it-IT"), QStringLiteral("nl")} << shipped
        << QStringList {QStringLiteral("it/tallowin.chm")};
    // English ends the search although no "en" folder exists; were it passed over like Swedish,
    // the German help would open.
    QTest::newRow("English before a shipped language")
        << QStringList {QStringLiteral("en-GB"), QStringLiteral("de")} << shipped << english;
    QTest::newRow("C") << QStringList {QStringLiteral("C")} << shipped << english;
    QTest::newRow("no language") << QStringList() << shipped << english;
    QTest::newRow("not shipped") << QStringList {QStringLiteral("sv-SE")} << shipped << english;
    // The nl folder does hold pages in this test, but without its help file it is passed over, and
    // English opens.
    QTest::newRow("shipped, but its help file is not installed")
        << QStringList {QStringLiteral("nl-NL")} << QStringList {QStringLiteral("de")} << english;
    QTest::newRow("the next language's help when the first's is not installed")
        << QStringList {QStringLiteral("nl-NL"), QStringLiteral("es-ES")}
        << QStringList {QStringLiteral("es")} << QStringList {QStringLiteral("es/tallowin.chm")};
}

void TstHelpLauncher::helpInTheDesktopsLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, handedOver);
    const QString root = QStringLiteral("/opt/tallowin/");
    TestPlatform platform;
    platform.languages = languages;
    // The English help file and pages are there in each row, so a search that finds no language
    // folder still ends at a file.
    platform.existingFiles << root + QLatin1String("tallowin.chm") << root + QLatin1String("html/index.html");
    for (const QString &language : installed)
        platform.existingFiles << root + language + QLatin1String("/tallowin.chm")
                               << root + language + QLatin1String("/html/index.html");
    // Pages left without their help file do not make a language installed.
    platform.existingFiles << root + QLatin1String("nl/html/index.html");
    QWidget owner;
    openHelp(platform, &owner, QStringLiteral("/opt/tallowin"));
    QStringList expected;
    for (const QString &path : handedOver)
        expected << root + path;
    // One file is expected per row: the help file opens at once, so the pages must not be handed
    // over as well.
    QCOMPARE(platform.openedFiles, expected);
    QCOMPARE(platform.messages, QStringList());

    // Where the desktop has no viewer for the help file, the same language's pages open.
    TestPlatform noViewer;
    noViewer.languages = languages;
    noViewer.existingFiles = platform.existingFiles;
    // Only the help file of the chosen language is refused. The English one would still open, so a
    // fall back to English instead of to the pages would show in the list. first() relies on each
    // row naming a file.
    noViewer.refusedFiles << expected.first();
    openHelp(noViewer, &owner, QStringLiteral("/opt/tallowin"));
    QString pages = expected.first();
    // The pages lie beside the help file in the same folder: de/tallowin.chm becomes
    // de/html/index.html, and for English the result is html/index.html in the install folder.
    pages.replace(QLatin1String("tallowin.chm"), QLatin1String("html/index.html"));
    // The parentheses around the list keep the macro from taking the comma inside the braces as
    // the end of an argument.
    QCOMPARE(noViewer.openedFiles, (QStringList {expected.first(), pages}));
}

QTEST_MAIN(TstHelpLauncher)
#include "tst_helplauncher.moc"
