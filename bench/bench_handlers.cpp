// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the handlers a player waits on. Run by bench/run, which prints the medians.
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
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
#include <QImage>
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
    void drillSettingsLoad();
    void drillSettingsSave();
    void beep_data();
    void beep();

private:
    QTemporaryDir m_dir;
    int m_files = 0; // every opening makes a record of its own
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
        table->Game.Operation = 1;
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
    QCOMPARE(record.waiting(), 0);
}

void BenchHandlers::recordOneRow_data()
{
    QTest::addColumn<bool>("drill");
    QTest::newRow("drill answer") << true;
    QTest::newRow("table choice") << false;
}

// What recording adds to a handler: one row written to the record of practice.
void BenchHandlers::recordOneRow()
{
    QFETCH(bool, drill);
    PracticeDatabase record(m_dir.filePath(QStringLiteral("rows.sqlite")), paths());
    DrillAnswer answer {1765800000000, 2, {47, 36, 282, 141, 1692}, 4, 2, 2, false, QStringLiteral("69"),
        QStringLiteral("96"), AnswerOutcome::Wrong, 4.5};
    TableChoice choice {1765800000000, 1765800000000, 1, 56, 7, 9, AnswerOutcome::Wrong, 3.5};
    record.open();
    QBENCHMARK {
        if (drill)
            record.addDrillAnswer(answer);
        else
            record.addTableChoice(choice);
    }
    QCOMPARE(record.waiting(), 0);
}

// A record made afresh, the tables in it, the first row written: what the first answer a
// user ever gives waits for, once. Later runs open the record once their first window is
// painted. The first opening in a run also loads Qt's SQLite driver, which the median leaves out.
void BenchHandlers::recordOpen()
{
    QBENCHMARK {
        PracticeDatabase record(m_dir.filePath(QStringLiteral("open-%1.sqlite").arg(++m_files)), paths());
        record.open();
        record.addTableChoice({1765800000000, 1765800000000, 1, 56, 7, 9, AnswerOutcome::Wrong, 3.5});
    }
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
