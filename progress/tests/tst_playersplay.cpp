// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "HostileFiles.h"
#include "RecordRows.h"
#include "TestPlatform.h"
#include "common/core/Players.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/record/PracticeDatabase.h"
#include "common/widgets/PlayerChooser.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/OptionsDialog.h"
#include "progress/windows/PlayersWindow.h"
#include "progress/windows/ProgressWindow.h"
#include "tablegame/windows/GameProgram.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WrapCheckBox.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tallowin;

namespace {

// Follows players' names from the progress program's Players window through both games to the
// settings and answers kept under them, by driving the real windows with simulated keys and
// clicks. A handler for a modal dialog is handed to whenModal before the click or call that opens
// the dialog. The games write through a PracticeDatabase that carries the player's name and lives
// in an inner block, so it is gone before recordRows, ProgressWindow or ProgressStore reads the
// file back. The last test starts from a hand-made record without player columns and follows it
// through the upgrade.
const QString zoe = QStringLiteral("Zoë \"O'Brien\"; --");
// Names in Cyrillic and Chinese do not fit Latin-1, so a wrong conversion anywhere between window,
// settings and record shows. The quotes, semicolon and dashes of the name above would break an SQL
// statement or a CSV field that took it unquoted.
const QString ivan = QStringLiteral("Иван");
const QString ming = QStringLiteral("小明");

// Types text as a keyboard in the text's own script does: a key event carrying each
// character (QTest::keyClicks knows only the ASCII keys).
void typeText(QWidget *widget, const QString &text)
{
    // Goes by UTF-16 unit: each character of the names used here is one QChar, but one beyond the
    // basic plane would arrive as two halves in two events.
    for (const QChar c : text) {
        // The text argument carries the character and is what a line edit inserts; the key code
        // names no key.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types each name into Players... and adds it, as a grown-up would.
void nameThePlayers(TestPlatform &desktop, progress::ProgressWindow &window, const QStringList &names)
{
    // Registered before the click below, which opens the dialog. The captured references stay
    // valid because the dialog is done with before this function returns.
    desktop.whenModal([&](QDialog *dialog) {
        // The cast is unchecked: the next modal dialog has to be the Players window.
        auto *players = static_cast<progress::PlayersWindow *>(dialog);
        for (const QString &name : names) {
            // typeText adds to what the field holds, so without this the second name could be
            // joined to the first.
            players->NameEdit->clear();
            typeText(players->NameEdit, name);
            QTest::mouseClick(players->AddButton, Qt::LeftButton);
        }
        QTest::mouseClick(players->CloseButton, Qt::LeftButton);
    });
    QTest::mouseClick(window.PlayersButton, Qt::LeftButton);
}

// The "Who is playing?" window answered with the keyboard: down steps times, then Enter.
std::optional<Player> chooseByKeys(TestPlatform &desktop, const SettingsPaths &paths, int steps)
{
    // Queued before choosePlayer is called, since that call does not return until its dialog has
    // been answered.
    desktop.whenModal([steps](QDialog *dialog) {
        // Looked up anew for each key, because a key may move the focus. With no focused widget,
        // as before the window is activated, the key goes to the dialog itself.
        const auto focused = [dialog] {
            return QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(dialog);
        };
        // With 0 steps Enter takes the entry chosen at the start, the first player; with 1 step it
        // takes the second.
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(focused(), Qt::Key_Down);
        QTest::keyClick(focused(), Qt::Key_Return);
    });
    return choosePlayer(desktop, paths);
}

// Gathers the entries in the order shown, so that one comparison checks both the names and their
// positions.
QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// One choice of an addition table.
TableChoice choice(qint64 at, int top, int left, AnswerOutcome outcome)
{
    TableChoice choice;
    choice.msecsSinceEpoch = at;
    // The same start for each choice, so that they all count as parts of one game.
    choice.gameStartedMsecs = 1765800000000;
    // The target is the sum of the chosen cell, whatever the outcome: 3 and 4 give 7.
    choice.target = top + left;
    choice.top = top;
    choice.left = left;
    choice.outcome = outcome;
    choice.seconds = 2;
    return choice;
}

// Gives nullopt both when the settings cannot be opened and when the value is not there, so a
// check for nullopt does not tell the two apart.
std::optional<qint32> stored(const SettingsPaths &paths, const QString &name)
{
    SettingsKey key(paths);
    if (!key.openReadOnly(SettingsRoot::CurrentUser))
        return std::nullopt;
    return key.readInteger(name);
}

} // namespace

class TstPlayersPlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. Replacing the
    // pointer deletes the previous folder, so no record reaches the next run.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void fromNamingToPlay();
    void renamedAndRemoved_data();
    void renamedAndRemoved();
    void olderRecordGainsPlayers();

private:
    QString recordFile() const { return m_dir->filePath(QStringLiteral("progress.sqlite")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A grown-up names two children in the progress program; each then chooses their name
// in a game, plays, and changes a setting; each keeps their own settings and record, the
// account's own settings stay as they were, and the progress program shows each child's
// practice alone, or both.
void TstPlayersPlay::fromNamingToPlay()
{
    TempSettings temp;
    // Both values differ from what a new player gets, 30 seconds and "x", so a player who wrongly
    // took over the account's settings would be noticed.
    temp.writeUserFile(userSection + valueLine("multiply", dword(0)) + valueLine("timelimit", dword(45)));
    TestPlatform desktop;
    {
        progress::ProgressWindow window(desktop, recordFile(), temp.paths());
        // The window is never shown here, so isVisible would be false either way; isHidden tells
        // whether the box itself was hidden.
        QVERIFY(window.PlayerBox->isHidden());
        nameThePlayers(desktop, window, {zoe, ivan});
        QVERIFY(!window.PlayerBox->isHidden());
        // The order matters further down: index 1 selects Zoë and index 2 Иван.
        QCOMPARE(items(window.PlayerBox), (QStringList {QStringLiteral("All players"), zoe, ivan}));
    }
    QCOMPARE(desktop.messages, QStringList());

    // Zoë plays the drill: she chooses her name, turns addition off and answers once.
    Random random;
    const std::optional<Player> first = chooseByKeys(desktop, temp.paths(), 0);
    QVERIFY(first.has_value());
    QCOMPARE(first->name, zoe);
    {
        PracticeDatabase record(recordFile(), temp.paths());
        // Set before the drill runs, so that her answer is recorded under her name.
        record.setPlayer(first->name);
        drill::TForm1 drill(
            ProgramContext {desktop, random, Players(temp.paths()).pathsFor(*first), &record});
        drill.show();
        QCOMPARE(drill.Settings.TimeLimit, 30); // the account's 45 is not hers
        desktop.whenModal([](QDialog *dialog) {
            auto *options = static_cast<drill::TForm2 *>(dialog);
            QTest::mouseClick(options->CheckBox1, Qt::LeftButton);
            // This becomes the timelimit of 12 looked for in her settings below.
            options->Edit1->setText(QStringLiteral("12"));
            QTest::mouseClick(options->Button1, Qt::LeftButton);
        });
        QTest::mouseClick(drill.Button3, Qt::LeftButton);
        // Types the answer the drill itself expects, so the test does not depend on which sum
        // Random gave.
        QTest::keyClicks(&drill, drill.answer());
        QTest::mouseClick(drill.Button1, Qt::LeftButton);
        QCOMPARE(drill.RightCount, 1);
        QTest::mouseClick(drill.Button2, Qt::LeftButton);
    }

    // Иван plays the table game: he chooses his name, asks for an undo and finds one cell.
    const std::optional<Player> second = chooseByKeys(desktop, temp.paths(), 1);
    QVERIFY(second.has_value());
    QCOMPARE(second->name, ivan);
    {
        PracticeDatabase record(recordFile(), temp.paths());
        record.setPlayer(second->name);
        ProgramContext context {desktop, random, Players(temp.paths()).pathsFor(*second), &record};
        game::GameProgram program(context);
        program.show();
        game::TForm2 *settings = program.windows().Form2;
        QCOMPARE(settings->ComboBox1->currentText(), QStringLiteral("x")); // the account's "+" is not his
        // This click is what leaves qdel at 1 in his settings.
        QTest::mouseClick(settings->CheckBox1, Qt::LeftButton);
        desktop.whenModal([](QDialog *dialog) {
            auto *table = static_cast<game::TForm1 *>(dialog);
            // Picks a still hidden cell that fits the target, so the single click is one right
            // choice. The table is then closed with the game unfinished.
            const QPoint cell = game::hiddenCellWithTarget(table);
            game::clickCell(table, cell.x(), cell.y());
            table->close();
        });
        QTest::mouseClick(settings->Button1, Qt::LeftButton);
        settings->close();
    }

    // Each one's settings are theirs alone; the account's are as they were.
    const Players players(temp.paths());
    const SettingsPaths zoePaths = players.pathsFor(*first);
    const SettingsPaths ivanPaths = players.pathsFor(*second);
    QCOMPARE(stored(zoePaths, QStringLiteral("timelimit")), std::optional<qint32>(12));
    QCOMPARE(stored(zoePaths, QStringLiteral("checked")), std::optional<qint32>(3));
    // The drill leaves nothing under multiply for her, and the account's 0 must not show through.
    QCOMPARE(stored(zoePaths, QStringLiteral("multiply")), std::nullopt);
    // He never touched the box: 1 is the "x" it showed him, while the account keeps 0.
    QCOMPARE(stored(ivanPaths, QStringLiteral("multiply")), std::optional<qint32>(1));
    QCOMPARE(stored(ivanPaths, QStringLiteral("qdel")), std::optional<qint32>(1));
    QCOMPARE(stored(ivanPaths, QStringLiteral("timelimit")), std::nullopt);
    // The account must still hold the two values written at the start, and must have gained
    // neither his qdel nor her checked.
    QCOMPARE(stored(temp.paths(), QStringLiteral("multiply")), std::optional<qint32>(0));
    QCOMPARE(stored(temp.paths(), QStringLiteral("qdel")), std::nullopt);
    QCOMPARE(stored(temp.paths(), QStringLiteral("timelimit")), std::optional<qint32>(45));
    QCOMPARE(stored(temp.paths(), QStringLiteral("checked")), std::nullopt);

    // Each one's answers carry their name.
    QCOMPARE(recordRows(recordFile(), QStringLiteral("SELECT DISTINCT player FROM drill_answers")),
        QStringList {zoe});
    // DISTINCT with a single expected row proves two things: something was recorded, and no row
    // carries another name.
    QCOMPARE(recordRows(recordFile(), QStringLiteral("SELECT DISTINCT player FROM table_choices")),
        QStringList {ivan});

    // The progress program shows one child at a time, or both.
    progress::ProgressWindow window(desktop, recordFile(), temp.paths());
    // Kept to compare with later, when the box is set back to all players.
    const QString all = window.Summary->text();
    // One drill answer and one table choice. Checking the end alone leaves out the dates, which
    // depend on the day and locale.
    QVERIFY2(all.endsWith(QLatin1String(": 2")), qPrintable(all));
    window.PlayerBox->setCurrentIndex(1);
    QVERIFY2(window.Summary->text().endsWith(QLatin1String(": 1")), qPrintable(window.Summary->text()));
    QBuffer csv;
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // A store of its own on the same file; its chosen player is independent of the window's box.
    progress::ProgressStore zoeOnly(recordFile());
    zoeOnly.choosePlayer(zoe);
    QVERIFY(zoeOnly.exportCsv(csv));
    const QString text = QString::fromUtf8(csv.data());
    QVERIFY(text.section(QLatin1Char('\n'), 0, 0).endsWith(QLatin1String(",player")));
    // One line break ends the header and one ends Zoë's row; Иван's choice must not be exported.
    QCOMPARE(text.count(QLatin1Char('\n')), 2);
    // The name is one CSV field, its quotes doubled; nothing of it ends the line early.
    QVERIFY2(text.section(QLatin1Char('\n'), 1, 1).endsWith(QStringLiteral(",\"Zoë \"\"O'Brien\"\"; --\"")),
        qPrintable(text));
    window.PlayerBox->setCurrentIndex(2);
    QVERIFY2(window.Summary->text().endsWith(QLatin1String(": 1")), qPrintable(window.Summary->text()));
    window.PlayerBox->setCurrentIndex(0);
    QCOMPARE(window.Summary->text(), all);
    QCOMPARE(desktop.messages, QStringList());
}

void TstPlayersPlay::renamedAndRemoved_data()
{
    // Each row runs the whole test again, differing in the answer to the second question.
    QTest::addColumn<bool>("withRecord");
    QTest::newRow("the record kept") << false;
    QTest::newRow("the record deleted too") << true;
}

// Renaming a player keeps their settings and their record under the new name; removing
// one asks once more, removes their settings, and their record only when asked as well.
void TstPlayersPlay::renamedAndRemoved()
{
    QFETCH(bool, withRecord);
    TempSettings temp;
    Players players(temp.paths());
    QVERIFY(players.add(ivan));
    QVERIFY(players.add(ming));
    // Both players get the same settings and one choice each, so a later difference comes from
    // renaming or removing.
    for (const Player &player : players.list()) {
        SettingsKey key(players.pathsFor(player));
        QVERIFY(key.openForWrite());
        key.writeInteger(QStringLiteral("timelimit"), 20);
        QVERIFY(key.close());
        PracticeDatabase record(recordFile(), temp.paths());
        record.setPlayer(player.name);
        record.addTableChoice(choice(1765800000000, 3, 4, AnswerOutcome::Right));
    }
    TestPlatform desktop;
    progress::ProgressWindow window(desktop, recordFile(), temp.paths());

    // Used up in the order the questions are asked: the first agrees to the removal, the second
    // decides about the record.
    desktop.answers = {true, withRecord};
    desktop.whenModal([&](QDialog *dialog) {
        auto *edit = static_cast<progress::PlayersWindow *>(dialog);
        // A check that fails in here returns from the handler, not from the test function.
        QCOMPARE(edit->PlayerList->count(), 2);
        // Selecting a row puts its name into the edit, which is the text that Rename then works
        // on.
        edit->PlayerList->setCurrentRow(0);
        QCOMPARE(edit->NameEdit->text(), ivan);
        edit->NameEdit->setText(QStringLiteral("Ваня"));
        QTest::mouseClick(edit->RenameButton, Qt::LeftButton);
        QCOMPARE(edit->PlayerList->item(0)->text(), QStringLiteral("Ваня"));
        // The rename left its player in row 0, so row 1 is still the other one.
        edit->PlayerList->setCurrentRow(1);
        QTest::mouseClick(edit->RemoveButton, Qt::LeftButton);
        QCOMPARE(edit->PlayerList->count(), 1);
        edit->accept();
    });
    QTest::mouseClick(window.PlayersButton, Qt::LeftButton);
    // Both questions are expected in either data row, since the removal is agreed to each time,
    // and both must name the selected player.
    QCOMPARE(desktop.questions,
        (QStringList {QStringLiteral("Remove the player %1? Their settings are deleted; their record of "
                                     "practice is kept.")
                          .arg(ming),
            QStringLiteral("Delete the record of practice of %1 as well? It cannot be brought back.")
                .arg(ming)}));
    QCOMPARE(desktop.messages, QStringList());

    // This Players object is older than the window, so its list has to reflect what the window
    // stored and not an earlier state.
    const QList<Player> left = players.list();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].name, QStringLiteral("Ваня"));
    QCOMPARE(stored(players.pathsFor(left[0]), QStringLiteral("timelimit")), std::optional<qint32>(20));
    // By code point Cyrillic comes before Chinese, hence the order of the two names.
    QCOMPARE(recordRows(recordFile(), QStringLiteral("SELECT player FROM table_choices ORDER BY player")),
        (withRecord ? QStringList {QStringLiteral("Ваня")} : QStringList {QStringLiteral("Ваня"), ming}));
    // A removed player's kept record can still be looked at.
    QCOMPARE(items(window.PlayerBox),
        (withRecord ? QStringList {QStringLiteral("All players"), QStringLiteral("Ваня")}
                    : QStringList {QStringLiteral("All players"), QStringLiteral("Ваня"), ming}));
    // A new player of the same number starts with nothing of the removed one's.
    QVERIFY(players.add(QStringLiteral("Cy")));
    QCOMPARE(stored(players.pathsFor(players.list().last()), QStringLiteral("timelimit")), std::nullopt);
}

// A record made before players existed is brought to the new form when a game opens it:
// every row is kept, as the account's own, and new rows name their player.
void TstPlayersPlay::olderRecordGainsPlayers()
{
    {
        // A named connection leaves Qt's default one alone. The enclosing block ends the lives of
        // db and query before removeDatabase below, which must not find them still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(recordFile());
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Run one at a time, because the SQLite driver takes a single statement per call. The
        // tables have no player column and the version says 1.
        for (const char *statement : {
                 "CREATE TABLE schema_version (version INTEGER NOT NULL)",
                 "INSERT INTO schema_version VALUES (1)",
                 "CREATE TABLE drill_answers (at INTEGER NOT NULL, day INTEGER NOT NULL,"
                 " kind INTEGER NOT NULL, numbers TEXT NOT NULL, hidden_number INTEGER NOT NULL,"
                 " hidden_position INTEGER NOT NULL, hidden_count INTEGER NOT NULL, choices INTEGER NOT NULL,"
                 " answer TEXT NOT NULL, given TEXT NOT NULL, outcome INTEGER NOT NULL, seconds REAL NOT "
                 "NULL)",
                 "CREATE INDEX drill_answers_by_day"
                 " ON drill_answers (day, kind, hidden_number, hidden_position, outcome, seconds)",
                 "CREATE TABLE table_choices (at INTEGER NOT NULL, day INTEGER NOT NULL,"
                 " game_started INTEGER NOT NULL, operation INTEGER NOT NULL, target INTEGER NOT NULL,"
                 " top_number INTEGER NOT NULL, left_number INTEGER NOT NULL, outcome INTEGER NOT NULL,"
                 " seconds REAL NOT NULL)",
                 "CREATE INDEX table_choices_by_day"
                 " ON table_choices (day, operation, top_number, left_number, outcome, seconds)",
                 "CREATE TABLE table_games (at INTEGER NOT NULL, day INTEGER NOT NULL,"
                 " started INTEGER NOT NULL, operation INTEGER NOT NULL, tops TEXT NOT NULL, lefts TEXT NOT "
                 "NULL,"
                 " won INTEGER NOT NULL, seconds REAL NOT NULL)",
                 "INSERT INTO drill_answers VALUES (1765800000000, 2461025, 2, '12 3 36', 2, 1, 1, 0, '3', "
                 "'4', 1, 2.5)",
                 "INSERT INTO table_choices VALUES (1765800001000, 2461025, 1765800000000, 1, 12, 3, 4, 0, "
                 "1.5)",
                 "INSERT INTO table_games VALUES (1765800002000, 2461025, 1765800000000, 1, '3', '4', 1, 2)",
             })
            QVERIFY2(query.exec(QLatin1String(statement)), statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    // The progress program reads it before any game has opened it.
    {
        // The count is 2: one drill answer and one table choice. The row in table_games is a game,
        // not an answer, and does not add to it.
        TestPlatform desktop;
        progress::ProgressWindow window(desktop, recordFile());
        QVERIFY2(window.Summary->text().endsWith(QLatin1String(": 2")), qPrintable(window.Summary->text()));
    }
    {
        TempSettings temp;
        // Opening the record as a game does brings it to the new form; the checks below wait until
        // this object is gone.
        PracticeDatabase record(recordFile(), temp.paths());
        record.setPlayer(ming);
        record.addTableChoice(choice(1765800003000, 4, 5, AnswerOutcome::Wrong));
    }
    QCOMPARE(recordRows(recordFile(), QStringLiteral("SELECT version FROM schema_version")),
        QStringList {QStringLiteral("2")});
    // recordRows joins the columns with a bar, so nothing after the last bar means a row without a
    // player's name.
    QCOMPARE(recordRows(recordFile(), QStringLiteral("SELECT at, given, player FROM drill_answers")),
        QStringList {QStringLiteral("1765800000000|4|")});
    // The old choice stays without a name, and only the new one is ming's.
    QCOMPARE(recordRows(recordFile(), QStringLiteral("SELECT at, player FROM table_choices ORDER BY at")),
        (QStringList {QStringLiteral("1765800001000|"), QStringLiteral("1765800003000|") + ming}));
    QCOMPARE(recordRows(recordFile(), QStringLiteral("SELECT count(*), max(player) FROM table_games")),
        QStringList {QStringLiteral("1|")});
    progress::ProgressStore store(recordFile());
    store.choosePlayer(ming);
    // Only the choice added after the upgrade.
    QCOMPARE(store.load().allAnswers, 1);
    store.choosePlayer(QString(QLatin1String("")));
    // The two older answers; without a chosen player the count would be 3.
    QCOMPARE(store.load().allAnswers, 2);
}

// Makes the application object that widgets need and runs the private slots. The moc output is
// included after it because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstPlayersPlay)
#include "tst_playersplay.moc"
