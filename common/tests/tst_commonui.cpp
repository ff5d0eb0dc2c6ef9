// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DarkScheme.h"
#include "TestPlatform.h"
#include "common/core/AppDir.h"
#include "common/core/SettingsKey.h"
#include "common/core/Timer.h"
#include "common/widgets/AppStyle.h"
#include "common/widgets/DesktopPrograms.h"
#include "common/widgets/DigitKeyFilter.h"
#include "common/widgets/HelpLauncher.h"
#include "common/widgets/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <vector>

using namespace tallowin;

namespace {

// Files by their path under a temporary root, with their content.
using FileMap = QMap<QString, QByteArray>;

// Whether the desktop has a program for opened, with only files (paths under a temporary
// root: data/, home/, config/, etc/) as its menu entries and associations; nothing when
// that desktop could not be made.
std::optional<bool> hasProgramOnDesktop(const FileMap &files, const QString &opened)
{
    // The folder is removed with its contents when this goes out of scope. It is declared before
    // the guard that restores the environment, so the variables are back to their old values
    // before the folders they pointed to disappear.
    QTemporaryDir root;
    // These folders are made even when files is empty, so a desktop with nothing installed is
    // still made of real, empty folders.
    for (const char *folder : {"data/applications", "home/applications", "config", "etc"})
        QDir().mkpath(root.filePath(QLatin1String(folder)));
    // The parent folder is made for each file, since a path may go deeper than the folders made
    // above, as data/applications/kde/viewer.desktop does.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root.filePath(it.key());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        // A short write counts as a failure too. A cut-off menu entry could otherwise pass for a
        // desktop that has no program, and a row expecting false would succeed for the wrong
        // reason.
        if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
            return std::nullopt;
    }
    // The kinds of file are known from the system's MIME database, which lives in the
    // data folders too; only it is kept from the system's.
    const QString mimeDatabase = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation, QStringLiteral("mime"), QStandardPaths::LocateDirectory);
    // The lookup above has to come before XDG_DATA_DIRS is changed, because QStandardPaths reads
    // that variable. The link sits in a folder of its own, so naming that folder as a data folder
    // brings in the MIME database without the menu entries installed beside it.
    if (mimeDatabase.isEmpty() || !QDir().mkpath(root.filePath(QStringLiteral("mime-only")))
        || !QFile::link(mimeDatabase, root.filePath(QStringLiteral("mime-only/mime"))))
        return std::nullopt;
    // XDG_DATA_DIRS is a colon-separated list, here the test's own data folder and then the one
    // that holds the linked MIME database. The other three variables name a single folder each.
    const QList<QPair<const char *, QString>> environment {
        {"XDG_DATA_DIRS",
            root.filePath(QStringLiteral("data")) + QLatin1Char(':')
                + root.filePath(QStringLiteral("mime-only"))},
        {"XDG_DATA_HOME", root.filePath(QStringLiteral("home"))},
        {"XDG_CONFIG_HOME", root.filePath(QStringLiteral("config"))},
        {"XDG_CONFIG_DIRS", root.filePath(QStringLiteral("etc"))},
    };
    // An empty optional marks a variable that was not set, which qgetenv() alone could not tell
    // from one set to an empty value. The positions match those in environment, and the guard
    // below relies on that.
    QList<std::optional<QByteArray>> saved;
    for (const auto &[name, value] : environment) {
        saved << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, QFile::encodeName(value));
    }
    // Runs when the function returns, after the answer has been worked out, so the lookup still
    // sees the temporary desktop and later tests see the real one.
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

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in _data fills a table, and the slot of the same name without the ending
// runs once per row. There is no init() or cleanup() slot, so state shared by the whole
// application, such as environment variables and the style, has to be put back by the test that
// changes it.
class TstCommonUi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyFilter_data();
    void keyFilter();
    void keyFilterSwallowsChords_data();
    void keyFilterSwallowsChords();
    void keyFilterKeepsEditingKeys();
    void keyFilterLetsTabMoveOn();
    void pastedNonDigitsAreRefused();
    void helpLauncher_data();
    void helpLauncher();
    void helpInTheDesktopsLanguage_data();
    void helpInTheDesktopsLanguage();
    void appDir_data();
    void appDir();
    void appDirFromProgramFolder_data();
    void appDirFromProgramFolder();
    void desktopPrograms_data();
    void desktopPrograms();
    void desktopProgramsByEntryId_data();
    void desktopProgramsByEntryId();
    void manualTimerTicksOnlyWhenOn();
    void switchingOnAgainKeepsTheBeat();
    void realTimerNeverTicksEarly_data();
    void realTimerNeverTicksEarly();
    void appStyleKeepsTheStyleButTheOverflowIcon();
    void lightColoursUnderEachScheme_data();
    void lightColoursUnderEachScheme();
    void messageBoxKeepsTheLightLook();
};

void TstCommonUi::keyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << QStringLiteral("0123456789") << QStringLiteral("0123456789");
    QTest::newRow("letters and signs") << QStringLiteral("a1-2 .+3x") << QStringLiteral("123");
    // The box holds "12" when the backspace arrives, which leaves "1", and the 3 then makes "13".
    // A filter that swallowed the backspace as a non-digit would give "123".
    QTest::newRow("backspace") << QStringLiteral("12\b3") << QStringLiteral("13");
    // The literal is split because a hex escape takes in as many hex digits as follow: "\x1b5"
    // would be read as one character instead of an escape and a 5.
    QTest::newRow("tab and escape characters") << QStringLiteral("4\t\x1b"
                                                                 "5")
                                               << QStringLiteral("45");
    // The first character is a decimal digit to QChar::isDigit(), so the test sends it with the
    // key code of an ordinary 3. It must still be refused, which a filter going by the key code or
    // by isDigit() alone would get wrong.
    QTest::newRow("other scripts") << QStringLiteral("٣7é") << QStringLiteral("7");
}

void TstCommonUi::keyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit box;
    DigitKeyFilter::install(&box);
    box.show();
    // The events are built by hand and sent straight to the box, so each carries exactly the key
    // code and text chosen here and no window needs to be active.
    for (const QChar c : typed) {
        // A 7 gets Qt::Key_7 and a backspace its own key, while letters, signs, tab and escape get
        // key 0. Those can be told apart by their text alone, and the tab here is a typed
        // character, not the key that moves the focus.
        const int key = c == QChar(8) ? int(Qt::Key_Backspace) : c.isDigit() ? Qt::Key_0 + c.digitValue() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
        QApplication::sendEvent(&box, &release);
    }
    QCOMPARE(box.text(), shown);
}

// A digit that comes with Ctrl, Alt or Meta is no typed character; with Shift, or from
// the keypad, it is.
void TstCommonUi::keyFilterSwallowsChords_data()
{
    // The modifiers travel through the table as a plain int and are turned back into
    // Qt::KeyboardModifiers when the events are made.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("typed");
    QTest::newRow("Ctrl") << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt") << int(Qt::AltModifier) << false;
    QTest::newRow("Meta") << int(Qt::MetaModifier) << false;
    QTest::newRow("Ctrl+Alt") << int(Qt::ControlModifier | Qt::AltModifier) << false;
    // Shift on its own is allowed, but it does not make up for an Alt held at the same time.
    QTest::newRow("Alt+Shift") << int(Qt::AltModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Shift") << int(Qt::ShiftModifier) << true;
    // Qt marks keys of the numeric pad with this modifier, so a filter that insisted on no
    // modifiers at all would make the keypad useless.
    QTest::newRow("keypad") << int(Qt::KeypadModifier) << true;
    QTest::newRow("none") << 0 << true;
}

void TstCommonUi::keyFilterSwallowsChords()
{
    QFETCH(int, modifiers);
    QFETCH(bool, typed);
    QLineEdit box;
    DigitKeyFilter::install(&box);
    box.show();
    for (const QChar digit : QStringLiteral("17")) {
        const int key = Qt::Key_0 + digit.digitValue();
        // The event carries the digit as its text even with Ctrl or Alt held. The text alone would
        // therefore let it through, and a refusal has to come from looking at the modifiers.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(digit));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), QString(digit));
        QApplication::sendEvent(&box, &press);
        QApplication::sendEvent(&box, &release);
    }
    QCOMPARE(box.text(), typed ? QStringLiteral("17") : QString());
}

void TstCommonUi::keyFilterKeepsEditingKeys()
{
    QLineEdit box;
    DigitKeyFilter::install(&box);
    box.show();
    // The keys after this have to reach the line edit with their usual meaning. Left puts the
    // cursor between 2 and 3, Delete takes the 3 and leaves "12", and after Home the 9 goes in
    // front, giving "912".
    QTest::keyClicks(&box, QStringLiteral("123"));
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, QStringLiteral("9"));
    QCOMPARE(box.text(), QStringLiteral("912"));
}

// The Tab key moves on to the next control (and Shift+Tab back) rather than being
// swallowed as a character, which would trap a player without a mouse in the box.
void TstCommonUi::keyFilterLetsTabMoveOn()
{
    // Tab order follows the order in which the children are created, so box has a neighbour on
    // either side and both directions can be checked.
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *box = new QLineEdit(&window);
    auto *after = new QLineEdit(&window);
    DigitKeyFilter::install(box);
    window.show();
    window.activateWindow();
    // Keyboard focus is given only within the active window. Without this wait
    // QApplication::focusWidget() could still be null and the comparisons below would fail
    // whatever the filter does.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    box->setFocus();
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab, so the filter
    // has to let both key codes pass.
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    // Moving on must not leave a tab character behind in the box either.
    QCOMPARE(box->text(), QString());
}

void TstCommonUi::pastedNonDigitsAreRefused()
{
    QLineEdit box;
    DigitKeyFilter::install(&box);
    // insert() raises no key event, so a filter that watches keys never sees this text. The line
    // edit validates the result itself, and what install() sets up on the box has to hold there as
    // well.
    box.insert(QStringLiteral("ab"));
    QCOMPARE(box.text(), QString());
    // Digits put in the same way are accepted, so the refusal above is not a box that takes no
    // inserted text at all.
    box.insert(QStringLiteral("42"));
    QCOMPARE(box.text(), QStringLiteral("42"));
}

// Which help files exist and which ones the desktop refuses, as lists of "chm" and
// "html"; the files handed to the desktop in order, and the message shown, if any.
void TstCommonUi::helpLauncher_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("handedOver");
    QTest::addColumn<QString>("message");
    const QString chm = QStringLiteral("chm");
    const QString html = QStringLiteral("html");
    // The message names the compiled help file even in the row where the pages were tried and
    // refused after it.
    const QString noViewer = QStringLiteral("No program on this computer can open the help file "
                                            "/opt/tallowin/tallowin.chm.");
    QTest::newRow("opened") << QStringList {chm, html} << QStringList() << QStringList {chm} << QString();
    // A refused file still counts as handed over, so chm appears in the last list along with the
    // pages that were tried next.
    QTest::newRow("compiled file refused: pages opened")
        << QStringList {chm, html} << QStringList {chm} << QStringList {chm, html} << QString();
    QTest::newRow("both refused") << QStringList {chm, html} << QStringList {chm, html}
                                  << QStringList {chm, html} << noViewer;
    // The pages are not installed here, so they must not be handed to the desktop, and the message
    // follows the first refusal.
    QTest::newRow("compiled file refused, no pages")
        << QStringList {chm} << QStringList {chm} << QStringList {chm} << noViewer;
    QTest::newRow("missing") << QStringList() << QStringList() << QStringList()
                             << QStringLiteral("File missing");
    // Pages left behind without the compiled file are an incomplete install, not help.
    QTest::newRow("missing, pages there")
        << QStringList {html} << QStringList() << QStringList() << QStringLiteral("File missing");
}

void TstCommonUi::helpLauncher()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, handedOver);
    QFETCH(QString, message);
    // Turns the short names of the table into full paths. Any name other than "chm" gives the
    // pages, so a misspelt name in a row would silently stand for them.
    const auto paths = [](const QStringList &kinds) {
        QStringList result;
        for (const QString &kind : kinds)
            result << (kind == QLatin1String("chm") ? QStringLiteral("/opt/tallowin/tallowin.chm")
                                                    : QStringLiteral("/opt/tallowin/html/index.html"));
        return result;
    };
    // The test platform takes the place of the desktop: existingFiles and refusedFiles decide how
    // it answers, and openedFiles, messages and messageOwners record what openHelp() asked of it.
    TestPlatform platform;
    for (const QString &path : paths(existing))
        platform.existingFiles << path;
    for (const QString &path : paths(refused))
        platform.refusedFiles << path;
    QWidget owner;
    openHelp(platform, &owner, QStringLiteral("/opt/tallowin"));
    // Comparing whole lists checks the order as well as the files, so pages tried before the
    // compiled file would fail.
    QCOMPARE(platform.openedFiles, paths(handedOver));
    QCOMPARE(platform.messages, message.isEmpty() ? QStringList() : QStringList {message});
    // The message has to belong to the window that asked for help. value(0) gives a null pointer
    // for an empty list, so a missing owner shows up as a failed comparison and not as an access
    // out of range.
    if (!message.isEmpty())
        QCOMPARE(platform.messageOwners.value(0), &owner);
}

// The desktop's languages, most wanted first; the language folders of the install that
// hold a help file; the files handed to the desktop, relative to the install folder.
void TstCommonUi::helpInTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("handedOver");
    // The folders are written with an underscore, as in pt_BR, while most rows ask with a hyphen,
    // as in pt-BR, so the lookup has to bridge the two forms.
    const QStringList shipped {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
        QStringLiteral("pt_BR"), QStringLiteral("it"), QStringLiteral("nl")};
    // The English help lies directly in the install folder and has no language folder, which makes
    // it the result whenever no wanted language can be served.
    const QStringList english {QStringLiteral("tallowin.chm")};
    QTest::newRow("German") << QStringList {QStringLiteral("de-DE"), QStringLiteral("de")} << shipped
                            << QStringList {QStringLiteral("de/tallowin.chm")};
    QTest::newRow("a country's form reads the language's") << QStringList {QStringLiteral("de-AT")} << shipped
                                                           << QStringList {QStringLiteral("de/tallowin.chm")};
    QTest::newRow("Brazilian Portuguese") << QStringList {QStringLiteral("pt-BR")} << shipped
                                          << QStringList {QStringLiteral("pt_BR/tallowin.chm")};
    QTest::newRow("Portuguese alone is Brazilian") << QStringList {QStringLiteral("pt")} << shipped
                                                   << QStringList {QStringLiteral("pt_BR/tallowin.chm")};
    // English is the second wish here, yet Brazilian Portuguese wins, because a related form of
    // the first language comes before the next language in the list.
    QTest::newRow("Portuguese of Portugal reads Brazilian") << QStringList {QStringLiteral("pt-PT"),
        QStringLiteral("en")} << shipped << QStringList {QStringLiteral("pt_BR/tallowin.chm")};
    // Both the encoding after the dot and the country have to be dropped before fr_FR.UTF-8 leads
    // to the fr folder.
    QTest::newRow("name as the environment writes it") << QStringList {
        QStringLiteral("fr_FR.UTF-8")} << shipped << QStringList {QStringLiteral("fr/tallowin.chm")};
    // Swedish has no folder and is passed over, it-IT falls back to it, and the search stops there
    // although nl would match its folder exactly.
    QTest::newRow("first language that is shipped")
        << QStringList {QStringLiteral("sv-SE"), QStringLiteral("it-IT"), QStringLiteral("nl")} << shipped
        << QStringList {QStringLiteral("it/tallowin.chm")};
    // English ends the search even though it has no folder of its own. Treating it as not shipped
    // would go on to German, which this user wants less.
    QTest::newRow("English before a shipped language")
        << QStringList {QStringLiteral("en-GB"), QStringLiteral("de")} << shipped << english;
    QTest::newRow("C") << QStringList {QStringLiteral("C")} << shipped << english;
    QTest::newRow("no language") << QStringList() << shipped << english;
    QTest::newRow("not shipped") << QStringList {QStringLiteral("sv-SE")} << shipped << english;
    // Dutch is a language the program ships, but in this row only the German folder holds a help
    // file. The choice must go by the files that exist, not by a list of known languages.
    QTest::newRow("shipped, but its help file is not installed")
        << QStringList {QStringLiteral("nl-NL")} << QStringList {QStringLiteral("de")} << english;
    QTest::newRow("the next language's help when the first's is not installed")
        << QStringList {QStringLiteral("nl-NL"), QStringLiteral("es-ES")}
        << QStringList {QStringLiteral("es")} << QStringList {QStringLiteral("es/tallowin.chm")};
}

void TstCommonUi::helpInTheDesktopsLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, handedOver);
    const QString root = QStringLiteral("/opt/tallowin/");
    TestPlatform platform;
    platform.languages = languages;
    // The English help and its pages exist in every row, so a wrong choice of language shows up as
    // the wrong file and not as a message.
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
    // Each row expects a single file, since nothing is refused in this first part and the pages
    // are therefore not needed.
    QCOMPARE(platform.openedFiles, expected);
    QCOMPARE(platform.messages, QStringList());

    // Where the desktop has no viewer for the help file, the same language's pages open.
    TestPlatform noViewer;
    // The second part keeps the languages and files of the first and refuses just the file that
    // was opened there. For German, de/tallowin.chm is handed over first and de/html/index.html
    // after it; falling back to the English pages would be wrong.
    noViewer.languages = languages;
    noViewer.existingFiles = platform.existingFiles;
    noViewer.refusedFiles << expected.first();
    openHelp(noViewer, &owner, QStringLiteral("/opt/tallowin"));
    // The folder part of the path ends in "tallowin/" and does not contain "tallowin.chm", so the
    // replacement touches the file name alone.
    QString pages = expected.first();
    pages.replace(QLatin1String("tallowin.chm"), QLatin1String("html/index.html"));
    QCOMPARE(noViewer.openedFiles, (QStringList {expected.first(), pages}));
}

void TstCommonUi::appDir_data()
{
    QTest::addColumn<QByteArray>("machineFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("AppPath") << QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                                           "\"AppPath\"=\"/usr/share/tallowin\"\n")
                             << QStringLiteral("/usr/share/tallowin");
    // An empty array means that no machine file is written at all, so this row covers a missing
    // file and not an empty one. The folder reported by the platform is then the answer.
    QTest::newRow("no file") << QByteArray() << QStringLiteral("/work/here");
    QTest::newRow("no such value") << QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                                                 "\"Other\"=\"x\"\n")
                                   << QStringLiteral("/work/here");
    // The value has the right name but stands under the user's root key, so it must not be taken
    // for the machine-wide one.
    QTest::newRow("user section only") << QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n"
                                                     "\"AppPath\"=\"/wrong\"\n")
                                       << QStringLiteral("/work/here");
}

void TstCommonUi::appDir()
{
    QFETCH(QByteArray, machineFile);
    QFETCH(QString, expected);
    TempSettings temp;
    // The file has to be in place before the SettingsKey below is made and read.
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
void TstCommonUi::appDirFromProgramFolder_data()
{
    QTest::addColumn<QStringList>("files"); // of "build", "system", "prefix"
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree") << QStringList {QStringLiteral("build")} << QStringLiteral("/build/help");
    // The names are listed with the build tree last, so the winner cannot depend on which file was
    // written first.
    QTest::newRow("build tree beside installs")
        << QStringList {QStringLiteral("system"), QStringLiteral("prefix"), QStringLiteral("build")}
        << QStringLiteral("/build/help");
    QTest::newRow("installed system-wide")
        << QStringList {QStringLiteral("system")} << QStringLiteral("/usr/share/tallowin");
    QTest::newRow("installed under a prefix")
        << QStringList {QStringLiteral("prefix")} << QStringLiteral("/home/zoe/.local/share/tallowin");
    // With both files present the system-wide one is read before the one under the prefix.
    QTest::newRow("installed both ways") << QStringList {QStringLiteral("system"), QStringLiteral("prefix")}
                                         << QStringLiteral("/usr/share/tallowin");
    QTest::newRow("nothing") << QStringList() << QStringLiteral("/work/here");
}

void TstCommonUi::appDirFromProgramFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // The program runs in prefix/bin, which makes prefix/etc/xdg a neighbour of its folder. That
    // is how a program installed under a prefix can find its file without any variable pointing
    // there.
    const QString programFolder = root.filePath(QStringLiteral("prefix/bin"));
    const QString systemFolder = root.filePath(QStringLiteral("system"));
    // Gives for each name the file to write and the AppPath to put in it. Every place has a
    // different AppPath, so the result tells which file was read. The AppPath folders are not
    // created; they matter here only as text.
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
        // value() returns a copy, and the const reference keeps that copy alive for the rest of
        // this pass of the loop, so path and appPath stay valid.
        const auto &[path, appPath] = places.value(name);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // The file is closed at the end of each pass, which writes out its buffer before the
        // settings are read further down.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
            "\"AppPath\"=\""
            + appPath.toUtf8() + "\"\n");
    }
    // Whether the variable was set is noted apart from its value, because qgetenv() gives an empty
    // result both for an unset variable and for an empty one.
    const bool dirsWereSet = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    // Points the search for machine-wide files at the temporary folder, so an install on the
    // machine that runs the test cannot change the outcome.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemFolder));
    const auto restore = qScopeGuard([&] {
        if (dirsWereSet)
            qputenv("XDG_CONFIG_DIRS", oldDirs);
        else
            qunsetenv("XDG_CONFIG_DIRS");
    });
    TestPlatform platform;
    platform.folder = QStringLiteral("/work/here");
    // The paths are worked out after the variable has been changed, from the folder the program is
    // said to run in. Made any earlier, they could still lead to the machine's real settings.
    SettingsKey key(SettingsPaths::standard(programFolder));
    QCOMPARE(readAppDir(key, platform), expected);
}

// Whether the desktop has a program for the help file or for its pages, from what is
// installed: menu entries in the system's and the user's data folders, and the user's
// or the machine's associations. A wrong "yes" leaves the player with no help at all.
void TstCommonUi::desktopPrograms_data()
{
    QTest::addColumn<QString>("file"); // under the temporary root: data/, home/, config/, etc/
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("expected");
    // The viewer also lists text/plain, which must not make it a program for the HTML pages in the
    // row that asks for them.
    const QByteArray viewer = "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n"
                              "MimeType=text/plain;application/vnd.ms-htmlhelp;\n";
    const QByteArray browser = "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\n"
                               "MimeType=text/html;application/xhtml+xml;\n";
    // Neither of these files is created by the test, so the kind of file has to be told from its
    // name.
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
    // Entries below a subfolder of the applications folder count too, so looking at the top level
    // alone would miss this viewer.
    QTest::newRow("viewer in a subfolder")
        << QStringLiteral("data/applications/kde/viewer.desktop") << viewer << chm << true;
    QTest::newRow("older name of the type")
        << QStringLiteral("data/applications/viewer.desktop")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=viewer\nMimeType=application/x-chm;\n") << chm
        << true;
    // The type stands in an action's group, while the main [Desktop Entry] group has none. A
    // search of the whole file for the type would wrongly say yes.
    QTest::newRow("type only in an action")
        << QStringLiteral("data/applications/viewer.desktop")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=viewer\n"
                      "[Desktop Action open]\nMimeType=application/vnd.ms-htmlhelp;\n")
        << chm << false;
    // The added line falls into the [Desktop Entry] group because that is the last group in
    // viewer. The entry lists the right type, but Hidden=true makes it count as not there.
    QTest::newRow("hidden entry") << QStringLiteral("home/applications/viewer.desktop")
                                  << viewer + "Hidden=true\n"
                                  << chm << false;
    // No viewer.desktop exists in this row: the association by itself is enough for a yes.
    QTest::newRow("user's association")
        << QStringLiteral("config/mimeapps.list")
        << QByteArray("[Added Associations]\napplication/vnd.ms-htmlhelp=viewer.desktop;\n") << chm << true;
    QTest::newRow("machine's default")
        << QStringLiteral("etc/mimeapps.list")
        << QByteArray("[Default Applications]\ntext/html=browser.desktop\n") << html << true;
    // The same line under [Removed Associations] must not count, so the group a line stands in
    // matters as much as the type it names.
    QTest::newRow("association removed only")
        << QStringLiteral("config/mimeapps.list")
        << QByteArray("[Removed Associations]\napplication/vnd.ms-htmlhelp=viewer.desktop;\n") << chm
        << false;
    QTest::newRow("nothing installed") << QString() << QByteArray() << chm << false;
    // A file whose kind nobody can name is left for the desktop to try.
    QTest::newRow("unknown kind") << QString() << QByteArray() << QStringLiteral("/opt/tallowin/help.zzq9")
                                  << true;
}

void TstCommonUi::desktopPrograms()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, opened);
    QFETCH(bool, expected);
    FileMap files;
    // An empty path stands for a desktop with no entries, and the map then stays empty.
    if (!file.isEmpty())
        files.insert(file, content);
    const std::optional<bool> has = hasProgramOnDesktop(files, opened);
    // A desktop that could not be set up fails here, apart from a wrong answer below. The check
    // also has to come before the optional is dereferenced.
    QVERIFY(has);
    QCOMPARE(*has, expected);
}

// Menu entries are known by their desktop-file ID (the path below the applications
// folder, '/' as '-'); the user's entry of an ID replaces the system's, even hidden.
void TstCommonUi::desktopProgramsByEntryId_data()
{
    QTest::addColumn<FileMap>("files"); // under the temporary root
    QTest::addColumn<bool>("expected"); // for the help file
    const QByteArray viewer = "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n"
                              "MimeType=application/vnd.ms-htmlhelp;\n";
    // The hidden copy lists no type of its own, so all it can do is take the place of another
    // entry with the same ID.
    const QByteArray hidden = "[Desktop Entry]\nType=Application\nName=Viewer\nHidden=true\n";
    // This copy is visible but opens no kind of file. It shows that replacing an entry does not
    // depend on Hidden=true.
    const QByteArray plain = "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer\n";
    const QString system = QStringLiteral("data/applications/viewer.desktop");
    QTest::newRow("the user's hidden copy")
        << FileMap {{system, viewer}, {QStringLiteral("home/applications/viewer.desktop"), hidden}} << false;
    QTest::newRow("the user's copy without the type")
        << FileMap {{system, viewer}, {QStringLiteral("home/applications/viewer.desktop"), plain}} << false;
    // The hidden entry has the ID other.desktop, so it leaves viewer.desktop untouched and the
    // system's viewer still counts.
    QTest::newRow("a hidden entry of another ID")
        << FileMap {{system, viewer}, {QStringLiteral("home/applications/other.desktop"), hidden}} << true;
    // The entry kde/viewer.desktop has the ID kde-viewer.desktop, which is just the name of the
    // user's hidden file, so the user's file replaces it. Comparing file names alone would miss
    // this.
    QTest::newRow("the ID of an entry in a subfolder")
        << FileMap {{QStringLiteral("data/applications/kde/viewer.desktop"), viewer},
               {QStringLiteral("home/applications/kde-viewer.desktop"), hidden}}
        << false;
    // The reverse of the first row: a hidden entry counts for nothing when a more important folder
    // has a visible one of the same ID.
    QTest::newRow("a system's hidden entry below the user's")
        << FileMap {{system, hidden}, {QStringLiteral("home/applications/viewer.desktop"), viewer}} << true;
}

void TstCommonUi::desktopProgramsByEntryId()
{
    QFETCH(FileMap, files);
    QFETCH(bool, expected);
    const std::optional<bool> has = hasProgramOnDesktop(files, QStringLiteral("/opt/tallowin/tallowin.chm"));
    QVERIFY(has);
    QCOMPARE(*has, expected);
}

void TstCommonUi::manualTimerTicksOnlyWhenOn()
{
    TestPlatform platform;
    QObject owner;
    Timer *timer = platform.createTimer(&owner);
    QSignalSpy spy(timer, &Timer::timeout);
    // The wait further down relies on this period: 1200 ms is longer than 1000 ms, so a timer that
    // ran by itself would have ticked by then.
    QCOMPARE(timer->interval(), 1000);
    // A tick asked for while the timer is off must be dropped and not kept for later; the count
    // after switching on is therefore 1 and not 2.
    timer->tick();
    QCOMPARE(spy.count(), 0);
    timer->setEnabled(true);
    timer->tick();
    QCOMPARE(spy.count(), 1);
    QTest::qWait(1200); // a manual timer never runs by itself
    QCOMPARE(spy.count(), 1);
}

void TstCommonUi::switchingOnAgainKeepsTheBeat()
{
    constexpr int interval = 1000;
    Timer timer(Timer::Clock::RealTime);
    timer.setInterval(interval);
    QElapsedTimer clock;
    // Negative until the first tick, so the handler below notes the time of that tick alone and a
    // later one cannot overwrite it.
    qint64 tickedAt = -1;
    connect(&timer, &Timer::timeout, this, [&] {
        if (tickedAt < 0)
            tickedAt = clock.elapsed();
    });
    QSignalSpy spy(&timer, &Timer::timeout);
    timer.setEnabled(true);
    clock.start();
    // With switching on again at about 500 ms, a kept beat ticks near 1000 ms, while a restarted
    // one could not tick before about 1500 ms. The check below draws its line between the two.
    QTest::qWait(interval / 2);
    const qint64 onAgainAt = clock.elapsed();
    // Past 900 ms the second switching on would come too close to the end of the first period, or
    // even after it, to show anything. The test is then skipped, since the delay is not the
    // timer's doing.
    if (spy.count() > 0 || onAgainAt > interval - 100)
        QSKIP("the machine was too busy: the wait overran the timer's period");
    timer.setEnabled(true); // must not restart the period
    QVERIFY(spy.wait(2 * interval));
    // The kept beat ticks at the first period's end; a restarted period could not end
    // before a whole interval after switching on again, which leaves half an interval
    // for a busy machine's lateness.
    QVERIFY2(tickedAt < onAgainAt + interval,
        qPrintable(QStringLiteral("on again at %1 ms, ticked at %2 ms").arg(onAgainAt).arg(tickedAt)));
    // Once off, the timer must stay silent for longer than a whole period. wait() returns false
    // when no signal arrives in time, which is the wanted result here.
    timer.setEnabled(false);
    QVERIFY(!spy.wait(interval + 200));
}

void TstCommonUi::realTimerNeverTicksEarly_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("ticks");
    // The second tick is checked as well, so an error that builds up from one period to the next
    // would show.
    QTest::newRow("the drill's second") << 1000 << 2;
    QTest::newRow("the table game's shortest limit") << 3000 << 1;
}

// A countdown never ends before its time. A late tick is the busy machine's and is
// allowed for generously; an early one would be the program's.
void TstCommonUi::realTimerNeverTicksEarly()
{
    QFETCH(int, interval);
    QFETCH(int, ticks);
    constexpr int lateness = 1000;
    // Timers started across a whole second: a timer that may round its end to a
    // boundary rounds some of them down.
    constexpr int starts = 8;
    // The programs' own countdowns: timers as their platform makes them.
    QtPlatform platform(QStringLiteral("Tallowin test"));
    QObject owner;
    // Both vectors get their full size before any timer is connected, because the handlers reach
    // into them by index while later timers are still being started.
    std::vector<QElapsedTimer> clocks(starts);
    std::vector<QList<qint64>> tickedAt(starts);
    for (int i = 0; i < starts; ++i) {
        // The starts lie at least 1000 / 8 = 125 ms apart, which spreads the eight of them over
        // about 875 ms of a second.
        if (i > 0)
            QTest::qWait(1000 / starts);
        Timer *timer = platform.createTimer(&owner);
        timer->setInterval(interval);
        connect(timer, &Timer::timeout, this, [&, i] { tickedAt[i] << clocks[i].elapsed(); });
        // The clock starts before the timer does, so the time measured is never shorter than the
        // time the timer has run. An early tick reported below cannot come from the measuring.
        clocks[i].start();
        timer->setEnabled(true);
    }
    const auto allTicked = [&] {
        return std::all_of(
            tickedAt.cbegin(), tickedAt.cend(), [ticks](const auto &at) { return at.size() >= ticks; });
    };
    // Allows 1000 * 2 + 2000 = 4000 ms for the first row and 3000 + 2000 = 5000 ms for the second.
    // That is more than the lateness accepted below, so a tick that is merely late gets reported
    // with its time.
    QTRY_VERIFY_WITH_TIMEOUT(allTicked(), interval * ticks + 2 * lateness);
    for (int i = 0; i < starts; ++i) {
        for (int k = 1; k <= ticks; ++k) {
            // The wait above made sure that each list holds at least this many ticks, so at()
            // stays in range.
            const qint64 at = tickedAt[i].at(k - 1);
            const QString where = QStringLiteral("timer %1, tick %2 at %3 ms").arg(i).arg(k).arg(at);
            // Every tick is measured from the start of its timer: with a period of 1000 ms the
            // second one has to fall between 2000 and 3000 ms.
            QVERIFY2(at >= qint64(k) * interval, qPrintable(where));
            QVERIFY2(at <= qint64(k) * interval + lateness, qPrintable(where));
        }
    }
}

// The program keeps the style it was started with; only the menu bar's overflow button,
// which our one-menu bars never show, goes without its icon.
void TstCommonUi::appStyleKeepsTheStyleButTheOverflowIcon()
{
    // These are taken as values before the change, because QApplication deletes the old style when
    // another is set and a kept pointer would dangle.
    const QString started = QApplication::style()->name();
    const QString startedObjectName = QApplication::style()->objectName();
    const QPalette startedPalette = QApplication::palette();
    useAppStyle();
    const auto *style = qobject_cast<const AppStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), started);
    QCOMPARE(style->objectName(), startedObjectName);
    QCOMPARE(QApplication::palette(), startedPalette);
    // Another standard icon is still there, so the style leaves out the one icon and not all of
    // them.
    QVERIFY(!style->standardIcon(QStyle::SP_DialogOkButton).isNull());

    QMenuBar bar;
    bar.addMenu(QStringLiteral("Game"));
    // QMenuBar makes its overflow button as a child widget and hides it while the menus fit, so it
    // can be found here although the bar is never shown.
    const auto *overflow = bar.findChild<QToolButton *>();
    QVERIFY(overflow);
    QVERIFY(overflow->icon().isNull());

    // QApplication takes ownership of the new style and drops the one that useAppStyle() put in
    // place, so the tests that follow do not run with it.
    QApplication::setStyle(QStyleFactory::create(started));
}

namespace {

// A style whose own palette is dark too, as a desktop's style may be under a dark scheme.
class DarkStyle : public QProxyStyle
{
public:
    // Fusion is built into Qt, so it can be created on any desktop. The proxy style takes
    // ownership of it.
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    QPalette standardPalette() const override { return darkPalette(); }
};

// Goes by the colours each role ends up with. QPalette's own comparison works on brushes, which
// can differ in more than their colour.
bool sameColours(const QPalette &a, const QPalette &b)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (a.color(group, QPalette::ColorRole(role)) != b.color(group, QPalette::ColorRole(role)))
                return false;
        }
    }
    return true;
}

} // namespace

// What the programs' start-up makes of the desktop's colours: a light scheme stays as
// it is; a dark one gives way to the style's light palette, or to Qt's light colours
// when the style's own palette is dark as well.
void TstCommonUi::lightColoursUnderEachScheme_data()
{
    QTest::addColumn<bool>("darkScheme");
    QTest::addColumn<bool>("darkStyle");
    // "started" means the palette in force just before the call, "style" the standard palette of
    // the current style, and "light" the colours from lightPalette().
    QTest::addColumn<QString>("expected"); // "started", "style" or "light"
    QTest::newRow("light scheme") << false << false << QStringLiteral("started");
    QTest::newRow("light scheme, dark style palette") << false << true << QStringLiteral("started");
    QTest::newRow("dark scheme") << true << false << QStringLiteral("style");
    QTest::newRow("dark scheme, dark style palette") << true << true << QStringLiteral("light");
}

void TstCommonUi::lightColoursUnderEachScheme()
{
    QFETCH(bool, darkScheme);
    QFETCH(bool, darkStyle);
    QFETCH(QString, expected);
    const QString startedStyle = QApplication::style()->name();
    const QPalette started = QApplication::palette();
    // The palette is put back last, since setting a style can change the palette. The guard also
    // runs when a check fails and leaves the function early.
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(QStyleFactory::create(startedStyle));
        QApplication::setPalette(started);
    });
    // The style is set before the palette for the same reason: the other way round it could undo
    // the dark scheme. QApplication takes ownership of the style.
    if (darkStyle)
        QApplication::setStyle(new DarkStyle);
    if (darkScheme)
        QApplication::setPalette(darkPalette());
    // Read after the scheme and style are in place, because that is the state keepLightColours()
    // starts from; started may already differ from it.
    const QPalette given = QApplication::palette();
    const QPalette styleColours = QApplication::style()->standardPalette();
    keepLightColours();
    const QPalette kept = QApplication::palette();
    if (expected == QLatin1String("started")) {
        QVERIFY(sameColours(kept, given));
    } else {
        QVERIFY(sameColours(kept, expected == QLatin1String("style") ? styleColours : lightPalette()));
        // Matching the expected palette would prove little if that palette were dark itself, so
        // the main colours are also checked outright. Lightness runs from 0 to 255, which puts
        // anything above 200 near white.
        QCOMPARE(kept.color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(kept.color(QPalette::ButtonText), QColor(Qt::black));
        QVERIFY(kept.color(QPalette::Button).lightness() > 200);
        QVERIFY(kept.color(QPalette::Window).lightness() > 200);
        QCOMPARE(kept.color(QPalette::Base), QColor(Qt::white));
    }
}

// A message box comes from Qt's own dialog, with the program's colours like its windows.
void TstCommonUi::messageBoxKeepsTheLightLook()
{
    const auto grabMessage = [] {
        WindowImages images;
        QtPlatform platform(QStringLiteral("Tallowin"));
        // message() does not return until the box is closed, so both timers are set before the
        // call and fire in the event loop that the box runs.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // The picture has to be taken before accept(), which closes the box and lets
                // message() return.
                images.append({QStringLiteral("message box"), box->grab().toImage()});
                box->accept();
            }
        });
        // Closes the box should it not have come up as the active modal window.
        QTimer::singleShot(2000, [] {
            // This handler captures nothing, because it may still be pending when grabMessage()
            // has returned and its local variables are gone.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(window))
                    box->reject();
            }
        });
        platform.message(nullptr, QStringLiteral("File missing"));
        return images;
    };
    const SchemeImages images = imagesUnderSchemes(grabMessage);
    // An empty list would mean that the box never came up as the active modal window, leaving no
    // picture to judge.
    QCOMPARE(images.light.size(), 1);
    verifyLightKept(images);
}

// Supplies main() with the QApplication that the widget tests need. The include after it brings in
// the meta-object code, which a class with Q_OBJECT needs when it is defined in a source file.
QTEST_MAIN(TstCommonUi)
#include "tst_commonui.moc"
