// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestPlatform.h"
#include "common/core/Timer.h"
#include "common/widgets/QtPlatform.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace tallowin;

class TstTimer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void manualTimerTicksOnlyWhenOn();
    void switchingOnAgainKeepsTheBeat();
    void realTimerNeverTicksEarly_data();
    void realTimerNeverTicksEarly();
};

void TstTimer::manualTimerTicksOnlyWhenOn()
{
    TestPlatform platform;
    QObject owner;
    Timer *timer = platform.createTimer(&owner);
    QSignalSpy spy(timer, &Timer::timeout);
    QCOMPARE(timer->interval(), 1000);
    timer->tick();
    QCOMPARE(spy.count(), 0);
    timer->setEnabled(true);
    timer->tick();
    QCOMPARE(spy.count(), 1);
    QTest::qWait(1200); // a manual timer never runs by itself
    QCOMPARE(spy.count(), 1);
}

void TstTimer::switchingOnAgainKeepsTheBeat()
{
    constexpr int interval = 1000;
    Timer timer(Timer::Clock::RealTime);
    timer.setInterval(interval);
    QElapsedTimer clock;
    qint64 tickedAt = -1;
    connect(&timer, &Timer::timeout, this, [&] {
        if (tickedAt < 0)
            tickedAt = clock.elapsed();
    });
    QSignalSpy spy(&timer, &Timer::timeout);
    timer.setEnabled(true);
    clock.start();
    QTest::qWait(interval / 2);
    const qint64 onAgainAt = clock.elapsed();
    if (spy.count() > 0 || onAgainAt > interval - 100)
        QSKIP("the machine was too busy: the wait overran the timer's period");
    timer.setEnabled(true); // must not restart the period
    QVERIFY(spy.wait(2 * interval));
    // The kept beat ticks at the first period's end; a restarted period could not end
    // before a whole interval after switching on again, which leaves half an interval
    // for a busy machine's lateness.
    QVERIFY2(tickedAt < onAgainAt + interval,
        qPrintable(QStringLiteral("on again at %1 ms, ticked at %2 ms").arg(onAgainAt).arg(tickedAt)));
    timer.setEnabled(false);
    QVERIFY(!spy.wait(interval + 200));
}

void TstTimer::realTimerNeverTicksEarly_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("ticks");
    QTest::newRow("the drill's second") << 1000 << 2;
    QTest::newRow("the table game's shortest limit") << 3000 << 1;
}

// A countdown never ends before its time. A late tick is the busy machine's and is
// allowed for generously; an early one would be the program's.
void TstTimer::realTimerNeverTicksEarly()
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
    std::vector<QElapsedTimer> clocks(starts);
    std::vector<QList<qint64>> tickedAt(starts);
    for (int i = 0; i < starts; ++i) {
        if (i > 0)
            QTest::qWait(1000 / starts);
        Timer *timer = platform.createTimer(&owner);
        timer->setInterval(interval);
        connect(timer, &Timer::timeout, this, [&, i] { tickedAt[i] << clocks[i].elapsed(); });
        clocks[i].start();
        timer->setEnabled(true);
    }
    const auto allTicked = [&] {
        return std::all_of(
            tickedAt.cbegin(), tickedAt.cend(), [ticks](const auto &at) { return at.size() >= ticks; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allTicked(), interval * ticks + 2 * lateness);
    for (int i = 0; i < starts; ++i) {
        for (int k = 1; k <= ticks; ++k) {
            const qint64 at = tickedAt[i].at(k - 1);
            const QString where = QStringLiteral("timer %1, tick %2 at %3 ms").arg(i).arg(k).arg(at);
            QVERIFY2(at >= qint64(k) * interval, qPrintable(where));
            QVERIFY2(at <= qint64(k) * interval + lateness, qPrintable(where));
        }
    }
}

QTEST_MAIN(TstTimer)
#include "tst_timer.moc"
