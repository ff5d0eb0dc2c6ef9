// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a wrong answer takes to be heard: from the player's click to the bell starting
// on a PulseAudio null sink, found where the recording of the sink's monitor rises out of
// silence. Run by bench/run as a Wayland client of a headless Weston, where the beep is
// the sound theme's bell played with libcanberra; with the sound server of
// TALLOWIN_TEST_PULSE_SERVER when set (a desktop that plays the X bell itself), else
// with one started here.
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/widgets/QtPlatform.h"
#include "drill/rules/SettingsStorage.h"
#include "drill/windows/DrillWindow.h"
#include "tablegame/windows/GameProgram.h"
#include "tablegame/windows/GameWindows.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace tallowin;

namespace {

constexpr int sampleRate = 44100;
// Well above the null sink's silence (exact zeros), well below the bell's first wave.
constexpr int riseLevel = 160; // of 32767, about -46 dBFS
constexpr int trials = 6;

// The real desktop's beep and clock; messages are answered at once.
class SoundingPlatform final : public Platform
{
public:
    QString title() const override { return QStringLiteral("bench"); }
    void message(QWidget *, const QString &) override { }
    void beep() override { real.beep(); }
    bool openWithDesktop(QWidget *, const QString &) override { return true; }
    bool fileExists(const QString &) const override { return false; }
    QString currentFolder() const override { return {}; }
    qint64 msecsSinceEpoch() const override { return real.msecsSinceEpoch(); }
    int showModal(QDialog *) override { return 0; }
    Timer *createTimer(QObject *parent) override { return real.createTimer(parent); }

    QtPlatform real {QStringLiteral("bench")};
};

// As both games start: the bell is readied in the background, and a player's first
// wrong answer comes a few seconds after the window shows.
void asAGameStarts(SoundingPlatform &platform)
{
    platform.real.prepareBell();
}
constexpr int firstAnswerAfterMsecs = 2500;

// A recording of the null sink's monitor that knows when each piece of it arrived.
class Recorder
{
public:
    explicit Recorder(const QString &server)
    {
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { read(); });
        // A short latency, so that what the sink played is handed over at once.
        m_parec.start(QStringLiteral("parec"),
            {QStringLiteral("--server=") + server, QStringLiteral("--device=tallowin_sink.monitor"),
                QStringLiteral("--latency-msec=5"), QStringLiteral("--format=s16le"),
                QStringLiteral("--rate=%1").arg(sampleRate), QStringLiteral("--channels=1"),
                QStringLiteral("--raw")});
        m_clock.start();
    }
    ~Recorder()
    {
        m_parec.terminate();
        m_parec.waitForFinished(3000);
    }

    bool waitForSilence(int msecs)
    {
        QElapsedTimer waited;
        waited.start();
        const qsizetype quarterSecond = sampleRate / 4;
        while (waited.elapsed() < 10000) {
            QTest::qWait(20);
            if (m_samples.size() > quarterSecond && !riseFrom(m_samples.size() - quarterSecond)
                && waited.elapsed() > msecs)
                return true;
        }
        return false;
    }

    qsizetype sampleCount() const { return m_samples.size(); }
    qint64 nsecs() const { return m_clock.nsecsElapsed(); }

    // The first loud sample from index on, if any has arrived.
    std::optional<qsizetype> riseFrom(qsizetype index) const
    {
        for (qsizetype i = index; i < m_samples.size(); ++i) {
            if (std::abs(int(m_samples[i])) > riseLevel)
                return i;
        }
        return std::nullopt;
    }

    // When a sample arrived, and when it was played: its piece's arrival less the
    // samples that were played after it.
    qint64 arrivalNsecs(qsizetype index) const
    {
        const auto piece = std::find_if(
            m_pieces.begin(), m_pieces.end(), [index](const Piece &p) { return p.endSample > index; });
        return piece->arrivalNsecs;
    }
    qint64 playedNsecs(qsizetype index) const
    {
        const auto piece = std::find_if(
            m_pieces.begin(), m_pieces.end(), [index](const Piece &p) { return p.endSample > index; });
        return piece->arrivalNsecs - (piece->endSample - index) * 1000000000LL / sampleRate;
    }

private:
    struct Piece
    {
        qsizetype endSample;
        qint64 arrivalNsecs;
    };

    void read()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_pending += m_parec.readAllStandardOutput();
        const qsizetype whole = m_pending.size() / 2;
        if (whole == 0)
            return;
        const qsizetype first = m_samples.size();
        m_samples.resize(first + whole);
        std::memcpy(m_samples.data() + first, m_pending.constData(), whole * 2);
        m_pending.remove(0, whole * 2);
        m_pieces.push_back({m_samples.size(), now});
    }

    QProcess m_parec;
    QElapsedTimer m_clock;
    QByteArray m_pending;
    QList<qint16> m_samples;
    std::vector<Piece> m_pieces;
};

struct Trial
{
    double handlerMs; // the click's handling, beep included
    double playedMs; // click to the sound's first loud sample played on the sink
    double arrivedMs; // click to that sample reaching the recorder
};

// Clicks as a wrong answer would be given, and finds when the bell began.
std::optional<Trial> timeWrongAnswer(Recorder &recorder, const std::function<void()> &wrongClick)
{
    if (!recorder.waitForSilence(600))
        return std::nullopt;
    const qsizetype from = recorder.sampleCount();
    const qint64 clicked = recorder.nsecs();
    wrongClick();
    const qint64 handled = recorder.nsecs();
    QElapsedTimer waited;
    waited.start();
    std::optional<qsizetype> rise;
    while (!(rise = recorder.riseFrom(from)) && waited.elapsed() < 5000)
        QTest::qWait(1);
    if (!rise)
        return std::nullopt;
    return Trial {(handled - clicked) / 1e6, (recorder.playedNsecs(*rise) - clicked) / 1e6,
        (recorder.arrivalNsecs(*rise) - clicked) / 1e6};
}

void report(const char *what, std::vector<Trial> trials)
{
    if (trials.empty()) {
        std::printf("  %-42s no sound reached the sink\n", what);
        return;
    }
    std::printf("  %-42s %9.1f %9.1f %9.2f\n", (std::string(what) + ", first").c_str(), trials[0].playedMs,
        trials[0].arrivedMs, trials[0].handlerMs);
    trials.erase(trials.begin());
    if (trials.empty())
        return;
    const auto median = [&](double Trial::*field) {
        std::vector<double> values;
        for (const Trial &t : trials)
            values.push_back(t.*field);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("  %-42s %9.1f %9.1f %9.2f\n", (std::string(what) + ", later (median)").c_str(),
        median(&Trial::playedMs), median(&Trial::arrivedMs), median(&Trial::handlerMs));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallowin-bench"));
    if (QtPlatform::bellFor(QGuiApplication::platformName()) != QtPlatform::Bell::ThemeSound
        && qEnvironmentVariableIsEmpty("TALLOWIN_TEST_PULSE_SERVER")) {
        std::fprintf(stderr, "runs as a Wayland client, or on a desktop that plays the X bell\n");
        return 2;
    }

    QTemporaryDir dir;
    QProcess server;
    QString address = qEnvironmentVariable("TALLOWIN_TEST_PULSE_SERVER");
    if (address.isEmpty()) {
        const QString socket = dir.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        server.setProcessEnvironment(environment);
        server.start(QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                QStringLiteral("--log-level=error"),
                QStringLiteral("--load=module-null-sink sink_name=tallowin_sink"),
                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket) && waited.elapsed() < 10000)
            QTest::qWait(50);
        if (!QFile::exists(socket)) {
            std::fprintf(stderr, "pulseaudio did not start\n");
            return 1;
        }
        address = QStringLiteral("unix:") + socket;
    }
    qputenv("PULSE_SERVER", address.toLocal8Bit());
    qputenv("PULSE_CLIENTCONFIG", "/dev/null");

    Recorder recorder(address);
    std::printf("wrong answer to sound on the sink (%s)\n", qPrintable(QGuiApplication::platformName()));
    std::printf("  %-42s %9s %9s %9s\n", "", "played ms", "heard ms", "handler ms");
    QTemporaryDir settings;
    const SettingsPaths paths {settings.filePath(QStringLiteral("user.reg")), {}};
    {
        SoundingPlatform platform;
        asAGameStarts(platform);
        Random random;
        drill::TForm1 form(ProgramContext {platform, random, paths});
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        QTest::qWait(firstAnswerAfterMsecs);
        std::vector<Trial> taken;
        for (int i = 0; i < trials; ++i) {
            // Nothing typed: a wrong answer.
            if (auto trial
                = timeWrongAnswer(recorder, [&] { QTest::mouseClick(form.Button1, Qt::LeftButton); }))
                taken.push_back(*trial);
        }
        report("drill, wrong answer", taken);
    }
    {
        SoundingPlatform platform;
        asAGameStarts(platform);
        Random random;
        ProgramContext context {platform, random, paths};
        game::GameProgram program(context);
        game::TForm1 *table = program.windows().Form1;
        for (int i = 0; i < 10; ++i)
            table->Game.TopChosen[i + 1] = table->Game.LeftChosen[i + 1] = quint8(i + 1);
        table->Game.TopChosen[0] = table->Game.LeftChosen[0] = 10;
        table->Game.Operation = tallowin::Operation::Multiplication;
        table->show();
        if (!QTest::qWaitForWindowExposed(table))
            return 1;
        QTest::qWait(firstAnswerAfterMsecs);
        game::TableGrid *grid = table->StringGrid1;
        const auto wrongCell = [&]() -> QPoint {
            for (int column = 1; column < table->Game.columnCount(); ++column) {
                for (int row = 1; row < table->Game.rowCount(); ++row) {
                    if (grid->cellText(column, row) == QLatin1String("?")
                        && table->Game.Values[column - 1][row - 1] != table->Game.Target)
                        return {column, row};
                }
            }
            return {};
        };
        std::vector<Trial> taken;
        for (int i = 0; i < trials; ++i) {
            const QPoint cell = wrongCell();
            if (cell.isNull())
                break;
            if (auto trial = timeWrongAnswer(recorder, [&] {
                    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(cell.x(), cell.y()).center());
                }))
                taken.push_back(*trial);
        }
        report("table game, wrong choice", taken);
    }
    std::printf("  (played: when the sink played the first loud sample; heard: when it reached the\n"
                "   recorder; handler: the click's handling, beep included, on the program's thread)\n");
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(3000);
    }
    return 0;
}
