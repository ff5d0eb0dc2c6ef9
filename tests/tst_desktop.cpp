// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Both programs on the parts of a player's desktop: a Wayland compositor (started by
// tests/weston-session) or an X server (xvfb-run), and a PulseAudio server with a null
// sink, started here and recorded through its monitor.
#include "GameFixture.h"
#include "TestPlatform.h"
#include "common/core/ProgramContext.h"
#include "common/core/Random.h"
#include "common/widgets/EventSound.h"
#include "common/widgets/QtPlatform.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/OptionsDialog.h"
#include "drill/windows/RadioGroup.h"
#include "tablegame/windows/GameProgram.h"
#include "tablegame/windows/GameWindows.h"
#include "tablegame/windows/InfoWindow.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WinDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tallowin;

namespace {

// A PulseAudio server of its own with one null sink, in a private folder, and a
// recording of what reaches that sink.
class SoundServer
{
public:
    SoundServer()
    {
        // A desktop whose window manager sounds the X bell needs the server before the
        // test starts: tests/mutter-session starts it and names it here.
        m_address = qEnvironmentVariable("TALLOWIN_TEST_PULSE_SERVER");
        if (!m_address.isEmpty()) {
            m_running = true;
            return;
        }
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                QStringLiteral("--log-level=error"),
                QStringLiteral("--load=module-null-sink sink_name=tallowin_sink"),
                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        m_address = QStringLiteral("unix:") + socket;
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket) && waited.elapsed() < 60000 && m_server.state() != QProcess::NotRunning)
            QTest::qWait(50);
        m_running = QFile::exists(socket);
    }

    ~SoundServer()
    {
        stopRecording();
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(1000);
    }

    bool running() const { return m_running; }
    QString address() const { return m_address; }

    void startRecording()
    {
        stopRecording();
        m_samples.clear();
        // A short latency, so that what the sink played is handed over at once and
        // nothing waits in the recorder's buffer.
        m_recorder.start(QStringLiteral("parec"),
            {QStringLiteral("--server=") + m_address, QStringLiteral("--device=tallowin_sink.monitor"),
                QStringLiteral("--latency-msec=10"), QStringLiteral("--format=s16le"),
                QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"), QStringLiteral("--raw")});
        QVERIFY(m_recorder.waitForStarted(5000));
        // The recording has begun once the first silence arrives.
        QTRY_VERIFY_WITH_TIMEOUT(read() > 0, 5000);
    }

    void stopRecording()
    {
        if (m_recorder.state() == QProcess::NotRunning)
            return;
        m_recorder.terminate();
        m_recorder.waitForFinished(3000);
        read();
    }

    // The loudest sample recorded so far, from 0 to 1.
    double peak()
    {
        read();
        qint16 loudest = 0;
        for (qsizetype i = 0; i + 1 < m_samples.size(); i += 2) {
            qint16 sample = 0;
            std::memcpy(&sample, m_samples.constData() + i, sizeof sample);
            loudest = std::max<qint16>(loudest, sample == INT16_MIN ? INT16_MAX : qint16(std::abs(sample)));
        }
        return loudest / 32768.0;
    }

private:
    qsizetype read()
    {
        m_samples += m_recorder.readAllStandardOutput();
        return m_samples.size();
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    QString m_address;
    QByteArray m_samples;
    bool m_running = false;
};

// The test desktop for everything but the beep, which is the real one.
class RealBellPlatform final : public TestPlatform
{
public:
    void beep() override { real.beep(); }

    QtPlatform real {QStringLiteral("Tallowin test")};
};

// Loud enough to be the bell, well above the null sink's silence.
constexpr double heard = 0.05;
// The bell of the sound theme lasts about a seventh of a second; what has not arrived
// in this time has not been played.
constexpr int listenMsecs = 1500;

// A socket that takes connections and never says a word: a sound server that hangs.
class SilentServer
{
public:
    explicit SilentServer(const QString &path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::memcpy(
            address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
        m_listening = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_fd, 16) == 0;
    }
    ~SilentServer()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    bool listening() const { return m_listening; }

private:
    int m_fd = -1;
    bool m_listening = false;
};

bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Under GNOME's window manager the X bell reaches the sound server that it was given.
bool desktopSoundsTheXBell()
{
    return !qEnvironmentVariableIsEmpty("TALLOWIN_TEST_PULSE_SERVER");
}

} // namespace

class TstDesktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void bellPath();
    void gameWrongChoiceIsHeard();
    void drillWrongAnswerIsHeard_data();
    void drillWrongAnswerIsHeard();
    void preparedBellWaitsForAWrongAnswer();
    void withoutASoundServerPlayGoesOn_data();
    void withoutASoundServerPlayGoesOn();
    void dialogsBelongToTheirWindow();
    void messageBoxBelongsToItsWindow();

private:
    void usePulseServer(const QString &address);
};

void TstDesktop::initTestCase()
{
    if (!isWayland() && QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("runs on a Wayland compositor (tests/weston-session) or an X server");
}

// Under X11 the X bell, which the desktop turns into its alert, and libcanberra never
// loaded; under Wayland the sound theme's bell through libcanberra.
void TstDesktop::bellPath()
{
    const auto canberraLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcanberra.so");
    };
    QVERIFY(!canberraLoaded());
    usePulseServer(QStringLiteral("unix:/nonexistent/native"));
    RealBellPlatform platform;
    TempSettings temp;
    Random random;
    drill::TForm1 form(ProgramContext {platform, random, temp.paths()});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    std::unique_ptr<SoundServer> sound;
    if (desktopSoundsTheXBell()) {
        sound = std::make_unique<SoundServer>();
        sound->startRecording();
    }
    QTest::mouseClick(form.Button1, Qt::LeftButton); // nothing typed: wrong
    QCOMPARE(form.Label9->text(), QStringLiteral("1"));
    QVERIFY(platform.real.themeBell().waitUntilHandedOver(5000));
    if (sound && !isWayland()) {
        // The window manager's bell, and let it end before the next test listens.
        QTRY_VERIFY_WITH_TIMEOUT(sound->peak() > heard, 5000);
        QTest::qWait(listenMsecs);
    }
    if (isWayland()) {
        QCOMPARE(QtPlatform::bellFor(QGuiApplication::platformName()), QtPlatform::Bell::ThemeSound);
        QVERIFY(canberraLoaded());
    } else {
        QCOMPARE(QtPlatform::bellFor(QGuiApplication::platformName()), QtPlatform::Bell::XBell);
        QVERIFY(!canberraLoaded());
    }
}

void TstDesktop::usePulseServer(const QString &address)
{
    // libcanberra's PulseAudio backend reads these when its context first connects.
    qputenv("PULSE_SERVER", address.toLocal8Bit());
    qputenv("PULSE_CLIENTCONFIG", "/dev/null");
}

// The table game's only word on a wrong choice is the beep: a right choice is silent,
// a wrong one reaches the sound server.
void TstDesktop::gameWrongChoiceIsHeard()
{
    if (!isWayland() && !desktopSoundsTheXBell())
        QSKIP("the X bell becomes a sound only on a desktop that plays it");
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
        QSKIP("pulseaudio is not installed");
    SoundServer sound;
    QVERIFY(sound.running());
    usePulseServer(sound.address());

    RealBellPlatform platform;
    TempSettings temp;
    Random random;
    ProgramContext context {platform, random, temp.paths()};
    game::GameProgram program(context);
    game::TForm1 *table = program.windows().Form1;
    for (int i = 0; i < 4; ++i)
        table->Game.TopChosen[i + 1] = table->Game.LeftChosen[i + 1] = quint8(i + 2);
    table->Game.TopChosen[0] = table->Game.LeftChosen[0] = 4;
    table->Game.Operation = tallowin::Operation::Multiplication;
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table));

    sound.startRecording();
    const QPoint right = game::hiddenCellWithTarget(table);
    QVERIFY(right.x() > 0);
    game::clickCell(table, right.x(), right.y());
    QVERIFY(platform.real.themeBell().waitUntilHandedOver(5000));
    QTest::qWait(listenMsecs);
    QVERIFY2(sound.peak() < 0.001, qPrintable(QString::number(sound.peak())));

    const QPoint wrong = game::hiddenCellWithoutTarget(table);
    QVERIFY(wrong.x() > 0);
    game::clickCell(table, wrong.x(), wrong.y());
    QTRY_VERIFY_WITH_TIMEOUT(sound.peak() > heard, 5000);
}

void TstDesktop::drillWrongAnswerIsHeard_data()
{
    QTest::addColumn<bool>("choices");
    QTest::newRow("typed") << false;
    QTest::newRow("chosen") << true;
}

// The drill beeps on a wrong answer, typed or chosen, as well as showing the right one,
// and stays silent on a right one.
void TstDesktop::drillWrongAnswerIsHeard()
{
    QFETCH(bool, choices);
    if (!isWayland() && !desktopSoundsTheXBell())
        QSKIP("the X bell becomes a sound only on a desktop that plays it");
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
        QSKIP("pulseaudio is not installed");
    SoundServer sound;
    QVERIFY(sound.running());
    usePulseServer(sound.address());

    RealBellPlatform platform;
    TempSettings temp;
    temp.writeUserFile(QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n\"multc\"=dword:0000000")
        + (choices ? "1" : "0") + "\n");
    Random random;
    drill::TForm1 form(ProgramContext {platform, random, temp.paths()});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.StaticText1->isVisible(), !choices);
    // Answers the question on show, rightly or not, as the player would.
    const auto answer = [&form, choices](bool right) {
        if (choices) {
            const QStringList items = form.RadioGroup1->items();
            for (int i = 0; i < items.size(); ++i) {
                if ((items[i] == form.answer()) == right) {
                    QTest::mouseClick(form.RadioGroup1->button(i), Qt::LeftButton);
                    break;
                }
            }
        } else {
            form.Questions.Answer = QStringLiteral("47");
            QTest::keyClicks(&form, right ? QStringLiteral("47") : QStringLiteral("4"));
        }
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    };

    sound.startRecording();
    answer(true);
    QCOMPARE(form.Label7->text(), QStringLiteral("1")); // counted right
    QTest::qWait(listenMsecs);
    QVERIFY2(sound.peak() < 0.001, qPrintable(QString::number(sound.peak())));

    answer(false);
    QCOMPARE(form.Label9->text(), QStringLiteral("1")); // counted wrong
    QCOMPARE(platform.messages.size(), 1);
    QVERIFY(platform.messages[0].startsWith(QStringLiteral("The answer is ")));
    QTRY_VERIFY_WITH_TIMEOUT(sound.peak() > heard, 5000);
}

// Readied ahead, the bell is loaded into the sound server so the first wrong answer has
// nothing left to wait for, and is not heard before one.
void TstDesktop::preparedBellWaitsForAWrongAnswer()
{
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() || pactl.isEmpty())
        QSKIP("pulseaudio or pactl is not installed");
    if (qEnvironmentVariableIsSet("TALLOWIN_TEST_PULSE_SERVER"))
        QSKIP("the window manager's own bell may already be loaded in the sound server it shares");
    SoundServer sound;
    QVERIFY(sound.running());
    usePulseServer(sound.address());
    const auto samples = [&] {
        QProcess list;
        list.start(pactl,
            {QStringLiteral("-s"), sound.address(), QStringLiteral("list"), QStringLiteral("samples"),
                QStringLiteral("short")});
        list.waitForFinished(5000);
        return QString::fromUtf8(list.readAllStandardOutput());
    };
    QVERIFY(!samples().contains(QLatin1String("bell")));

    sound.startRecording();
    EventSound bell(QStringLiteral("bell"), QStringLiteral("tst_desktop"));
    bell.prepare(std::chrono::milliseconds::zero());
    QTRY_VERIFY_WITH_TIMEOUT(samples().contains(QLatin1String("bell")), 5000);
    QTest::qWait(listenMsecs);
    QVERIFY2(sound.peak() < 0.001, qPrintable(QString::number(sound.peak())));

    bell.play();
    QTRY_VERIFY_WITH_TIMEOUT(sound.peak() > heard, 5000);
}

void TstDesktop::withoutASoundServerPlayGoesOn_data()
{
    QTest::addColumn<bool>("hung");
    QTest::newRow("no server") << false;
    QTest::newRow("a server that never answers") << true;
}

// Neither a missing nor a hung sound server keeps a wrong answer waiting, shows a
// message or keeps the program from ending.
void TstDesktop::withoutASoundServerPlayGoesOn()
{
    QFETCH(bool, hung);
    if (!isWayland())
        QSKIP("the X bell never waits on a sound server");
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("native"));
    std::unique_ptr<SilentServer> silent;
    if (hung) {
        silent = std::make_unique<SilentServer>(socket);
        QVERIFY(silent->listening());
    }
    usePulseServer(QStringLiteral("unix:") + socket);

    QElapsedTimer played;
    played.start();
    {
        RealBellPlatform platform;
        TempSettings temp;
        Random random;
        drill::TForm1 form(ProgramContext {platform, random, temp.paths()});
        form.show();
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(form.Button1, Qt::LeftButton); // nothing typed: wrong
            QCOMPARE(form.Label9->text(), QString::number(i + 1));
        }
        QCOMPARE(platform.messages.size(), 5); // the right answers, and nothing else
        if (!hung)
            QVERIFY(platform.real.themeBell().waitUntilHandedOver(5000));
    }
    // Generous for a loaded machine, far below the seconds a connection attempt waits.
    QVERIFY2(played.elapsed() < 2000, qPrintable(QString::number(played.elapsed())));
}

// Compositors place a dialog over the window it belongs to, which they learn from its
// transient parent; the program cannot place it itself.
void TstDesktop::dialogsBelongToTheirWindow()
{
    const auto transientParent = [](QWidget *window) -> QWindow * {
        return window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
    };
    {
        game::GameFixture game;
        game::TForm2 *settings = game.settings();
        game::TForm1 *table = game.table();
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QWindow *owner = nullptr;
        game.platform.whenModal([&](QDialog *about) { owner = transientParent(about); });
        settings->About1Click();
        QCOMPARE(owner, settings->windowHandle());

        game.configure({{2, 3, 4}, {2, 3, 4}});
        QWindow *tableOwner = nullptr;
        QWindow *aboutOwner = nullptr;
        QWindow *winOwner = nullptr;
        game.platform.whenModal([&](QDialog *shown) {
            tableOwner = transientParent(shown);
            game.platform.whenModal([&](QDialog *about) { aboutOwner = transientParent(about); });
            table->Exit1Click();
            game.platform.whenModal([&](QDialog *win) { winOwner = transientParent(win); });
            game::playToWin(table);
        });
        game.platform.showModal(table);
        QCOMPARE(tableOwner, nullptr); // the settings window is hidden meanwhile
        QCOMPARE(aboutOwner, table->windowHandle());
        QCOMPARE(winOwner, table->windowHandle());
    }
    {
        TestPlatform platform;
        TempSettings temp;
        Random random;
        drill::TForm1 form(ProgramContext {platform, random, temp.paths()});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList owned;
        for (QPushButton *button : {form.Button3, form.Button4}) {
            platform.whenModal([&](QDialog *dialog) {
                if (transientParent(dialog) == form.windowHandle())
                    owned << dialog->objectName();
            });
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(owned.size(), 2);
    }
}

void TstDesktop::messageBoxBelongsToItsWindow()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtPlatform platform(QStringLiteral("Tallowin test"));
    QWindow *owner = nullptr;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget *box = QApplication::activeModalWidget();
        QTRY_VERIFY(box->windowHandle() && box->windowHandle()->isExposed());
        owner = box->windowHandle()->transientParent();
        seen = true;
        box->close();
    });
    platform.message(&window, QStringLiteral("Time limit should be at least 3 seconds"));
    QVERIFY(seen);
    QCOMPARE(owner, window.windowHandle());
}

QTEST_MAIN(TstDesktop)
#include "tst_desktop.moc"
