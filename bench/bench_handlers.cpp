// Times the handlers a player waits on. Run by bench/run, which prints the medians.
#include "DrillWindow.h"
#include "ProgramContext.h"
#include "QtPlatform.h"
#include "Random.h"
#include "SettingsStorage.h"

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

} // namespace

class BenchHandlers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drillNextQuestion_data();
    void drillNextQuestion();
    void drillCheckAnswer();
    void drillSettingsLoad();
    void drillSettingsSave();

private:
    QTemporaryDir m_dir;
    SettingsPaths paths() const { return {m_dir.filePath(QStringLiteral("Tallowin.reg")), {}}; }
};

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
    form.show();
    form.OpCount = 1;
    form.Ops[0] = quint8(kind);
    form.MultipleChoice = choices;
    QBENCHMARK
    {
        form.NextQuestion();
        form.repaint();
    }
}

void BenchHandlers::drillCheckAnswer()
{
    QuietPlatform platform;
    Random random;
    drill::TForm1 form(ProgramContext {platform, random, paths()});
    form.show();
    QBENCHMARK
    {
        form.CheckAnswer();
        form.repaint();
    }
}

void BenchHandlers::drillSettingsLoad()
{
    QuietPlatform platform;
    drill::DrillSettings settings;
    drill::SaveSettings(settings, paths());
    QBENCHMARK
    {
        drill::LoadSettings(settings, paths(), platform, nullptr);
    }
}

void BenchHandlers::drillSettingsSave()
{
    drill::DrillSettings settings;
    QBENCHMARK
    {
        settings.TimeLimit = settings.TimeLimit == 30 ? 31 : 30; // a real change each time
        drill::SaveSettings(settings, paths());
    }
}

QTEST_MAIN(BenchHandlers)
#include "bench_handlers.moc"
