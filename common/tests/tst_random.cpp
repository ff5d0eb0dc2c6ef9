// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/core/Random.h"

#include <QTest>

using tallowin::Random;

class TstRandom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawsFollowTheFormula_data();
    void drawsFollowTheFormula();
    void clockSeedIsTakenModulo2To32();
    void staysBelowN();
};

void TstRandom::drawsFollowTheFormula_data()
{
    // Worked out by hand: seed := seed * 134775813 + 1 (mod 2^32), result = (seed * n) >> 32.
    QTest::addColumn<QList<quint32>>("limits");
    QTest::addColumn<QList<quint32>>("seeds");
    QTest::addColumn<QList<int>>("draws");
    QTest::newRow("from zero") << QList<quint32> {100, 100, 100, 2, 4294967295u,
        10} << QList<quint32> {1, 134775814, 3698175007u, 870078620, 1172187917, 2884733762u}
                               << QList<int> {0, 3, 86, 0, 1172187916, 6};
}

void TstRandom::drawsFollowTheFormula()
{
    QFETCH(QList<quint32>, limits);
    QFETCH(QList<quint32>, seeds);
    QFETCH(QList<int>, draws);
    Random random(0);
    for (qsizetype i = 0; i < limits.size(); ++i) {
        QCOMPARE(random.below(limits[i]), draws[i]);
        QCOMPARE(random.seed(), seeds[i]);
    }
}

void TstRandom::clockSeedIsTakenModulo2To32()
{
    Random random;
    random.seedFromClock(1765800000123LL);
    QCOMPARE(random.seed(), 568441467u);
    QCOMPARE(random.below(10), 7);
    QCOMPARE(random.below(99), 4);
}

void TstRandom::staysBelowN()
{
    // A draw of n itself would index past a list of n entries.
    Random random(12345);
    for (int i = 0; i < 10000; ++i) {
        const quint32 n = 1 + quint32(i % 37);
        const int v = random.below(n);
        QVERIFY(v >= 0 && v < int(n));
    }
    QCOMPARE(random.below(0), 0);
}

QTEST_APPLESS_MAIN(TstRandom)
#include "tst_random.moc"
