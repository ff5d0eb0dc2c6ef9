// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileFiles.h"
#include "TestPlatform.h"
#include "common/core/Players.h"
#include "common/core/SettingsKey.h"
#include "common/widgets/PlayerChooser.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace tallowin;

namespace {

// Names as children and parents type them: quotes, a semicolon and dashes that would end
// a statement, a file key's own signs, and other scripts.
const QStringList oddNames {QStringLiteral("Zoë \"O'Brien\"; --"), QStringLiteral("Иван"),
    QStringLiteral("小明"), QStringLiteral("Tom & Jerry"), QStringLiteral("a/b\\c] [d=\"e\"")};

QStringList names(const QList<Player> &players)
{
    QStringList list;
    for (const Player &player : players)
        list << player.name;
    return list;
}

std::optional<qint32> storedNumber(const SettingsPaths &paths, const QString &name)
{
    SettingsKey key(paths);
    if (!key.openReadOnly(SettingsRoot::CurrentUser))
        return std::nullopt;
    return key.readInteger(name);
}

bool storeNumber(const SettingsPaths &paths, const QString &name, qint32 value)
{
    SettingsKey key(paths);
    if (!key.openForWrite())
        return false;
    key.writeInteger(name, value);
    return key.close();
}

} // namespace

class TstPlayers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesAreData();
    void refusedNames_data();
    void refusedNames();
    void eachPlayerKeepsTheirOwnSettings();
    void removingKeepsTheOthers();
    void damagedListIsPassedOver();
    void noPlayersNoWindow();
    void chosenByKeys_data();
    void chosenByKeys();
    void clickedButton();
    void manyNamesScrollIntoView();
    void closedWithoutAChoice_data();
    void closedWithoutAChoice();
};

// Any name, in any script and with any sign, is kept and given back as typed, in the
// order added; the account's own settings stay where older copies read them.
void TstPlayers::namesAreData()
{
    TempSettings temp;
    QVERIFY(storeNumber(temp.paths(), QStringLiteral("multiply"), 0));
    Players players(temp.paths());
    for (const QString &name : oddNames)
        QVERIFY2(players.add(name), qPrintable(name));
    QCOMPARE(names(players.list()), oddNames);
    QCOMPARE(names(Players(temp.paths()).list()), oddNames);
    QCOMPARE(storedNumber(temp.paths(), QStringLiteral("multiply")), std::optional<qint32>(0));
    // The names are values in the file, never a key's name or a line of their own.
    const QByteArray file = temp.readUserFile();
    QCOMPARE(file.count("\n["), 2); // the account's key and the list of players
    QVERIFY(file.contains("\"1\"=\"Zoë \\\"O'Brien\\\"; --\""));
    // Spaces at either end are not part of a name.
    QVERIFY(players.add(QStringLiteral("  Ana  ")));
    QCOMPARE(names(players.list()).last(), QStringLiteral("Ana"));
}

void TstPlayers::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fault");
    QTest::newRow("empty") << QString() << int(NameFault::Empty);
    QTest::newRow("spaces only") << QStringLiteral("   ") << int(NameFault::Empty);
    QTest::newRow("41 characters") << QString(41, QLatin1Char('a')) << int(NameFault::TooLong);
    QTest::newRow("a line break") << QStringLiteral("Ana\nBo") << int(NameFault::NotText);
    QTest::newRow("a tab") << QStringLiteral("Ana\tBo") << int(NameFault::NotText);
    QTest::newRow("a line separator") << QStringLiteral("Ana\u2028Bo") << int(NameFault::NotText);
    QTest::newRow("taken") << QStringLiteral("Иван") << int(NameFault::Taken);
    QTest::newRow("taken but for the case") << QStringLiteral("иВАН") << int(NameFault::Taken);
    QTest::newRow("40 characters") << QString(40, QLatin1Char('a')) << int(NameFault::None);
}

// A name nobody could pick out, or one that is already there, is refused and stores nothing.
void TstPlayers::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(int, fault);
    TempSettings temp;
    Players players(temp.paths());
    QVERIFY(players.add(QStringLiteral("Иван")));
    QCOMPARE(int(players.check(name)), fault);
    QCOMPARE(players.add(name), fault == int(NameFault::None));
    QCOMPARE(players.list().size(), fault == int(NameFault::None) ? 2 : 1);
}

// Each player's settings are the account's values in a key of their own; renaming keeps
// them, and the account's own stay as they were.
void TstPlayers::eachPlayerKeepsTheirOwnSettings()
{
    TempSettings temp;
    QVERIFY(storeNumber(temp.paths(), QStringLiteral("timelimit"), 30));
    Players players(temp.paths());
    QVERIFY(players.add(oddNames[0]));
    QVERIFY(players.add(oddNames[2]));
    const QList<Player> list = players.list();
    QVERIFY(storeNumber(players.pathsFor(list[0]), QStringLiteral("timelimit"), 12));
    QVERIFY(storeNumber(players.pathsFor(list[1]), QStringLiteral("timelimit"), 45));
    QCOMPARE(storedNumber(players.pathsFor(list[0]), QStringLiteral("timelimit")), std::optional<qint32>(12));
    QCOMPARE(storedNumber(players.pathsFor(list[1]), QStringLiteral("timelimit")), std::optional<qint32>(45));
    QCOMPARE(storedNumber(temp.paths(), QStringLiteral("timelimit")), std::optional<qint32>(30));

    QVERIFY(players.rename(list[0], QStringLiteral("Zoë")));
    QVERIFY(!players.rename(list[0], oddNames[2])); // the other's name
    const QList<Player> renamed = players.list();
    QCOMPARE(names(renamed), (QStringList {QStringLiteral("Zoë"), oddNames[2]}));
    QCOMPARE(
        storedNumber(players.pathsFor(renamed[0]), QStringLiteral("timelimit")), std::optional<qint32>(12));
}

// Removing a player removes their name and every setting of theirs, and nothing else; a
// player added afterwards starts afresh.
void TstPlayers::removingKeepsTheOthers()
{
    TempSettings temp;
    QVERIFY(storeNumber(temp.paths(), QStringLiteral("multc"), 1));
    Players players(temp.paths());
    QVERIFY(players.add(QStringLiteral("Ana")));
    QVERIFY(players.add(QStringLiteral("Bo")));
    const QList<Player> list = players.list();
    for (const Player &player : list) {
        QVERIFY(storeNumber(players.pathsFor(player), QStringLiteral("multc"), 0));
        QVERIFY(storeNumber(players.pathsFor(player), QStringLiteral("showr"), 0));
    }
    QVERIFY(players.remove(list[1]));
    QCOMPARE(names(players.list()), QStringList {QStringLiteral("Ana")});
    QCOMPARE(storedNumber(players.pathsFor(list[1]), QStringLiteral("multc")), std::nullopt);
    QVERIFY(!temp.readUserFile().contains("Players\\2]"));
    QCOMPARE(storedNumber(players.pathsFor(list[0]), QStringLiteral("showr")), std::optional<qint32>(0));
    QCOMPARE(storedNumber(temp.paths(), QStringLiteral("multc")), std::optional<qint32>(1));

    QVERIFY(players.add(QStringLiteral("Cy")));
    const Player cy = players.list().last();
    QCOMPARE(cy.name, QStringLiteral("Cy"));
    QCOMPARE(storedNumber(players.pathsFor(cy), QStringLiteral("showr")), std::nullopt);
}

// A list edited by hand into something else gives the names that can be read, quietly.
void TstPlayers::damagedListIsPassedOver()
{
    TempSettings temp;
    temp.writeUserFile("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin\\Players]\n"
                       "\"1\"=\"Ana\"\n\"2\"=dword:00000001\n\"x\"=\"Bo\"\n\"3\"=\"   \"\n\"4\"=\"ana\"\n"
                       "\"5\"=\"Cy\"\njunk\n");
    QCOMPARE(
        names(Players(temp.paths()).list()), (QStringList {QStringLiteral("Ana"), QStringLiteral("Cy")}));
}

// Without players the programs start as they always have: no window, the account's settings.
void TstPlayers::noPlayersNoWindow()
{
    TempSettings temp;
    TestPlatform platform;
    const std::optional<Player> player = choosePlayer(platform, temp.paths());
    QVERIFY(player.has_value());
    QCOMPARE(*player, Player {});
    QCOMPARE(Players(temp.paths()).pathsFor(*player).userKey, QString());
    QCOMPARE(platform.modalWindows, QStringList());
}

void TstPlayers::chosenByKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("chosen");
    QTest::newRow("Enter on the first") << QList<int> {Qt::Key_Return} << 0;
    QTest::newRow("down once") << QList<int> {Qt::Key_Down, Qt::Key_Return} << 1;
    QTest::newRow("right twice, keypad Enter")
        << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter} << 2;
    QTest::newRow("up from the first runs round") << QList<int> {Qt::Key_Up, Qt::Key_Return} << 4;
    QTest::newRow("down and back up")
        << QList<int> {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Return} << 1;
}

// "Who is playing?" offers one button for each player, named by the name alone for a
// screen reader; the arrows move between them and Enter chooses.
void TstPlayers::chosenByKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, chosen);
    TempSettings temp;
    Players players(temp.paths());
    for (const QString &name : oddNames)
        QVERIFY(players.add(name));
    TestPlatform platform;
    QStringList accessibleNames;
    QString title;
    platform.whenModal([&](QDialog *dialog) {
        auto *chooser = static_cast<PlayerChooser *>(dialog);
        title = chooser->windowTitle();
        for (QPushButton *button : chooser->Buttons)
            accessibleNames << button->accessibleName();
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        for (int key : keys)
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : chooser, Qt::Key(key));
    });
    const std::optional<Player> player = choosePlayer(platform, temp.paths());
    QCOMPARE(platform.modalWindows, QStringList {QStringLiteral("PlayerChooser")});
    QCOMPARE(title, QStringLiteral("Who is playing?"));
    QCOMPARE(accessibleNames, oddNames);
    QVERIFY(player.has_value());
    QCOMPARE(player->name, oddNames.at(chosen));
    QCOMPARE(*player, players.list().at(chosen));
}

// A click chooses too; an ampersand in a name is shown, not taken for a shortcut.
void TstPlayers::clickedButton()
{
    TempSettings temp;
    Players players(temp.paths());
    QVERIFY(players.add(QStringLiteral("Ana")));
    QVERIFY(players.add(QStringLiteral("Tom & Jerry")));
    TestPlatform platform;
    QString caption;
    platform.whenModal([&](QDialog *dialog) {
        QPushButton *button = static_cast<PlayerChooser *>(dialog)->Buttons.at(1);
        caption = button->text();
        QTest::mouseClick(button, Qt::LeftButton);
    });
    const std::optional<Player> player = choosePlayer(platform, temp.paths());
    QCOMPARE(caption, QStringLiteral("Tom && Jerry"));
    QVERIFY(player.has_value());
    QCOMPARE(player->name, QStringLiteral("Tom & Jerry"));
}

// A class's worth of names scrolls; the name the keys move to is always in view.
void TstPlayers::manyNamesScrollIntoView()
{
    TempSettings temp;
    Players players(temp.paths());
    for (int n = 1; n <= 25; ++n)
        QVERIFY(players.add(QStringLiteral("Pupil %1").arg(n)));
    TestPlatform platform;
    platform.whenModal([&](QDialog *dialog) {
        auto *chooser = static_cast<PlayerChooser *>(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        QVERIFY(chooser->height() < 700);
        const auto inView = [chooser](int index) {
            QWidget *viewport = chooser->List->viewport();
            QPushButton *button = chooser->Buttons.at(index);
            const QRect place(button->mapTo(viewport, QPoint(0, 0)), button->size());
            return viewport->rect().contains(place);
        };
        QVERIFY(inView(0));
        QVERIFY(!inView(24));
        QTest::keyClick(chooser, Qt::Key_Up); // round to the last
        QVERIFY(inView(24));
        QVERIFY(!inView(0));
        QTest::keyClick(chooser, Qt::Key_Return);
    });
    const std::optional<Player> player = choosePlayer(platform, temp.paths());
    QVERIFY(player.has_value());
    QCOMPARE(player->name, QStringLiteral("Pupil 25"));
}

void TstPlayers::closedWithoutAChoice_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("the close box") << false;
}

// Escape or the close box chooses nobody, and the program then ends.
void TstPlayers::closedWithoutAChoice()
{
    QFETCH(bool, escape);
    TempSettings temp;
    QVERIFY(Players(temp.paths()).add(QStringLiteral("Ana")));
    TestPlatform platform;
    platform.whenModal([&](QDialog *dialog) {
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        // Otherwise the double closes it as the close box would.
    });
    QCOMPARE(choosePlayer(platform, temp.paths()), std::nullopt);
}

QTEST_MAIN(TstPlayers)
#include "tst_players.moc"
