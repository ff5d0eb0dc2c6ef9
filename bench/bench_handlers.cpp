// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the handlers a player waits on. Run by bench/run, which prints the medians.
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/record/ClassRecord.h"
#include "common/record/PracticeDatabase.h"
#include "common/widgets/QtPlatform.h"
#include "drill/rules/SettingsStorage.h"
#include "drill/windows/DrillWindow.h"
#include "tablegame/windows/GameProgram.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WrapCheckBox.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace tallowin;

namespace {

// A desktop that answers every message at once, so that judging wrong answers can be timed.
class QuietPlatform final : public Platform
{
public:
    QString title() const override { return QStringLiteral("bench"); }
    void message(QWidget *, const QString &) override { }
    void beep() override { }
    bool openWithDesktop(QWidget *, const QString &) override { return true; }
    bool fileExists(const QString &) const override { return false; }
    QString currentFolder() const override { return {}; }
    qint64 msecsSinceEpoch() const override { return 1; }
    int showModal(QDialog *) override { return 0; }
    Timer *createTimer(QObject *parent) override { return m_real.createTimer(parent); }

private:
    QtPlatform m_real {QStringLiteral("bench")};
};

// Shows a window and paints, when asked, what its handlers have marked for repainting,
// as the event loop would: only the controls that changed are drawn again, into the
// window's own backing store.
class RepaintCounter : public QObject
{
public:
    explicit RepaintCounter(QWidget &window) : m_window(window)
    {
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            qFatal("the window was not shown");
        qApp->installEventFilter(this);
    }
    ~RepaintCounter() override { qApp->removeEventFilter(this); }

    void paintPending() { QCoreApplication::sendPostedEvents(&m_window, QEvent::UpdateRequest); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            ++m_count;
        return false;
    }

private:
    QWidget &m_window;
    int m_count = 0;
};

} // namespace

class BenchHandlers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gameStartGame();
    void gameJudgedChoice();
    void gameRepaint();
    void gameSettingsLoad();
    void gameSettingsSave();
    void drillNextQuestion_data();
    void drillNextQuestion();
    void drillCheckAnswer();
    void drillCheckAnswerRecorded();
    void gameJudgedChoiceRecorded();
    void recordOneRow_data();
    void recordOneRow();
    void recordOpen();
    void recordSyncedRow();
    void recordOpenChecked_data();
    void recordOpenChecked();
    void recordQuickCheck_data();
    void recordQuickCheck();
    void drillSettingsLoad();
    void drillSettingsSave();
    void beep_data();
    void beep();

private:
    QTemporaryDir m_dir;
    int m_files = 0; // every opening makes a record of its own
    QString filledRecord(int rows);
    SettingsPaths paths() const { return {m_dir.filePath(QStringLiteral("Tallowin.reg")), {}}; }
};

namespace {

// The table game with a 10 x 10 multiplication table on show.
struct BigTable
{
    explicit BigTable(const SettingsPaths &paths) : context {platform, random, paths}, program(context)
    {
        game::TForm1 *table = program.windows().Form1;
        for (int i = 0; i < 10; ++i)
            table->Game.TopChosen[i + 1] = table->Game.LeftChosen[i + 1] = quint8(i + 1);
        table->Game.TopChosen[0] = table->Game.LeftChosen[0] = 10;
        table->Game.Operation = tallowin::Operation::Multiplication;
        table->show();
    }
    QuietPlatform platform;
    Random random;
    ProgramContext context;
    game::GameProgram program;
};

} // namespace

void BenchHandlers::gameStartGame()
{
    BigTable game(paths());
    game::TForm1 *table = game.program.windows().Form1;
    QImage canvas(table->size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        table->StartGame();
        table->render(&canvas);
    }
}

void BenchHandlers::gameJudgedChoice()
{
    BigTable game(paths());
    game::TForm1 *table = game.program.windows().Form1;
    QImage canvas(table->StringGrid1->size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        // A wrong choice keeps the table as it is, so every round judges the same way.
        int column = 1;
        while (table->Game.Values[column - 1][0] == table->Game.Target)
            ++column;
        table->StringGrid1SelectCell(column, 1);
        table->StringGrid1->render(&canvas);
    }
}

void BenchHandlers::gameRepaint()
{
    BigTable game(paths());
    game::TableGrid *grid = game.program.windows().Form1->StringGrid1;
    // Painted into an image, so that every cell is really drawn whatever the display does.
    QImage canvas(grid->size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        grid->render(&canvas);
    }
}

void BenchHandlers::gameSettingsLoad()
{
    BigTable game(paths());
    game::TForm2 *settings = game.program.windows().Form2;
    settings->FormClose();
    QBENCHMARK {
        settings->FormCreate();
    }
}

void BenchHandlers::gameSettingsSave()
{
    BigTable game(paths());
    game::TForm2 *settings = game.program.windows().Form2;
    QBENCHMARK {
        settings->CheckBox1->toggle(); // a real change each time
        settings->FormClose();
    }
}

void BenchHandlers::drillNextQuestion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("choices");
    const char *names[] = {"addition", "subtraction", "multiplication", "division"};
    for (int kind = 0; kind < 4; ++kind) {
        QTest::addRow("%s", names[kind]) << kind << false;
        QTest::addRow("%s with choices", names[kind]) << kind << true;
    }
}

void BenchHandlers::drillNextQuestion()
{
    QFETCH(int, kind);
    QFETCH(bool, choices);
    QuietPlatform platform;
    Random random;
    drill::TForm1 form(ProgramContext {platform, random, paths()});
    form.Settings.OpCount = 1;
    form.Settings.Ops[0] = quint8(kind);
    form.Settings.MultipleChoice = choices;
    RepaintCounter painted(form);
    QBENCHMARK {
        form.NextQuestion();
        painted.paintPending();
    }
    QVERIFY(painted.count() > 0);
}

void BenchHandlers::drillCheckAnswer()
{
    QuietPlatform platform;
    Random random;
    drill::TForm1 form(ProgramContext {platform, random, paths()});
    RepaintCounter painted(form);
    QBENCHMARK {
        form.CheckAnswer();
        painted.paintPending();
    }
    QVERIFY(painted.count() > 0);
}

// The same with every answer written to a record of practice, as the programs run.
void BenchHandlers::drillCheckAnswerRecorded()
{
    QuietPlatform platform;
    Random random;
    PracticeDatabase record(m_dir.filePath(QStringLiteral("drill.sqlite")), paths());
    drill::TForm1 form(ProgramContext {platform, random, paths(), &record});
    RepaintCounter painted(form);
    record.open(); // as the program does once its first window is painted
    QBENCHMARK {
        form.CheckAnswer();
        painted.paintPending();
    }
    QVERIFY(record.waitForWrites());
    QCOMPARE(record.waiting(), 0);
}

void BenchHandlers::gameJudgedChoiceRecorded()
{
    BigTable game(paths());
    PracticeDatabase record(m_dir.filePath(QStringLiteral("game.sqlite")), paths());
    game.context.record = &record;
    game::TForm1 *table = game.program.windows().Form1;
    QImage canvas(table->StringGrid1->size(), QImage::Format_ARGB32_Premultiplied);
    record.open();
    QBENCHMARK {
        int column = 1;
        while (table->Game.Values[column - 1][0] == table->Game.Target)
            ++column;
        table->StringGrid1SelectCell(column, 1);
        table->StringGrid1->render(&canvas);
    }
    QVERIFY(record.waitForWrites());
    QCOMPARE(record.waiting(), 0);
}

void BenchHandlers::recordOneRow_data()
{
    QTest::addColumn<bool>("drill");
    QTest::addColumn<bool>("classRecord");
    QTest::newRow("drill answer") << true << false;
    QTest::newRow("table choice") << false << false;
    // The class record switched on, its server out of reach: the sender keeps trying on
    // its own thread while the handler only adds the answer to the outbox.
    QTest::newRow("drill answer, class record, server away") << true << true;
    QTest::newRow("table choice, class record, server away") << false << true;
}

// What recording adds to a handler: one row handed to the record's thread, which writes
// and syncs it while the handler goes on, and with the class record on, one more to its
// outbox.
void BenchHandlers::recordOneRow()
{
    QFETCH(bool, drill);
    QFETCH(bool, classRecord);
    SettingsPaths settings = paths();
    if (classRecord) {
        settings.machineFiles << m_dir.filePath(QStringLiteral("machine.reg"));
        QFile machine(settings.machineFiles.last());
        QVERIFY(machine.open(QIODevice::WriteOnly));
        machine.write("[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"
                      "\"ClassRecord\"=\"host=/nonexistent-tallowin-server dbname=tallowin\"\n");
    }
    const QString file = m_dir.filePath(QStringLiteral("rows-%1.sqlite").arg(++m_files));
    PracticeDatabase record(file, settings);
    ClassRecord sent(record, file, settings);
    QCOMPARE(sent.isOn(), classRecord);
    DrillAnswer answer {1765800000000, Operation::Multiplication, {47, 36, 282, 141, 1692}, 4, 2, 2, false,
        QStringLiteral("69"), QStringLiteral("96"), AnswerOutcome::Wrong, 4.5};
    TableChoice choice {
        1765800000000, 1765800000000, Operation::Multiplication, 56, 7, 9, AnswerOutcome::Wrong, 3.5};
    record.open();
    sent.startSending();
    QBENCHMARK {
        if (drill)
            sent.addDrillAnswer(answer);
        else
            sent.addTableChoice(choice);
    }
    QVERIFY(record.waitForWrites());
}

// A record made afresh, the tables in it, the first row written: what the first answer a
// user ever gives waits for, once. Later runs open the record once their first window is
// painted. The first opening in a run also loads Qt's SQLite driver, which the median leaves out.
void BenchHandlers::recordOpen()
{
    QBENCHMARK {
        PracticeDatabase record(m_dir.filePath(QStringLiteral("open-%1.sqlite").arg(++m_files)), paths());
        record.open();
        record.addTableChoice({1765800000000, 1765800000000, tallowin::Operation::Multiplication, 56, 7, 9,
            AnswerOutcome::Wrong, 3.5});
    }
}

// What the record's thread waits for with each row and no handler does: the row written
// and synced to the disk (synchronous=FULL), from the hand-over to the end of the sync.
void BenchHandlers::recordSyncedRow()
{
    PracticeDatabase record(m_dir.filePath(QStringLiteral("synced.sqlite")), paths());
    record.open();
    QVERIFY(record.waitForWrites());
    QBENCHMARK {
        record.addTableChoice(
            {1765800000000, 1765800000000, Operation::Multiplication, 56, 7, 9, AnswerOutcome::Wrong, 3.5});
        record.waitForWrites();
    }
}

void BenchHandlers::recordOpenChecked_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("a month of practice (3000 answers)") << 3000;
    QTest::newRow("ten years of daily practice (200000 answers)") << 200000;
}

// A record of so many answers, made once a run.
QString BenchHandlers::filledRecord(int rows)
{
    const QString file = m_dir.filePath(QStringLiteral("checked-%1.sqlite").arg(rows));
    if (QFileInfo::exists(file))
        return file;
    {
        PracticeDatabase made(file, paths());
        made.addTableGameEnd({1, 1, Operation::Addition, {}, {}, false});
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filler"));
        db.setDatabaseName(file);
        if (!db.open()
            || !QSqlQuery(db).exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                " INSERT INTO drill_answers SELECT 1765800000000 + i * 60000, 2461000 + i / 50,"
                " i % 4, '47 36 282 141 1692', 4, 2, 2, 0, '69', '96', i % 3, 4.5, '' FROM n")
                    .arg(rows)))
            qFatal("The record to check could not be filled");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("filler"));
    return file;
}

// Opening an existing record on the record's thread, damaged pages looked for with
// PRAGMA quick_check, and closing it again: what the thread spends on a run's record
// besides its rows.
void BenchHandlers::recordOpenChecked()
{
    QFETCH(int, rows);
    const QString file = filledRecord(rows);
    QBENCHMARK {
        PracticeDatabase record(file, paths());
        record.open();
        record.waitForWrites();
    }
}

void BenchHandlers::recordQuickCheck_data()
{
    recordOpenChecked_data();
}

// The check alone.
void BenchHandlers::recordQuickCheck()
{
    QFETCH(int, rows);
    const QString file = filledRecord(rows);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("checker"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QBENCHMARK {
            query.exec(QStringLiteral("PRAGMA quick_check"));
            query.next();
            query.finish();
        }
        QCOMPARE(query.lastError().type(), QSqlError::NoError);
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("checker"));
}

void BenchHandlers::drillSettingsLoad()
{
    QuietPlatform platform;
    drill::DrillSettings settings;
    drill::SaveSettings(settings, paths());
    QBENCHMARK {
        drill::LoadSettings(settings, paths(), platform, nullptr);
    }
}

void BenchHandlers::drillSettingsSave()
{
    drill::DrillSettings settings;
    QBENCHMARK {
        settings.TimeLimit = settings.TimeLimit == 30 ? 31 : 30; // a real change each time
        drill::SaveSettings(settings, paths());
    }
}

void BenchHandlers::beep_data()
{
    QTest::addColumn<bool>("themeSound");
    QTest::newRow("X bell") << false;
    QTest::newRow("sound theme's bell (Wayland)") << true;
}

// What a wrong answer's beep costs the handler: under X11 a request to the X server,
// under Wayland the hand-over to the sound thread (with or without a sound server to
// play it, the handler never waits for it).
void BenchHandlers::beep()
{
    QFETCH(bool, themeSound);
    QtPlatform platform(QStringLiteral("bench"));
    QBENCHMARK {
        if (themeSound)
            platform.themeBell().play();
        else
            platform.beep(); // the bench runs under X11
    }
}

QTEST_MAIN(BenchHandlers)
#include "bench_handlers.moc"
