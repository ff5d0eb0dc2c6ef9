// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExpectedTable.h"
#include "common/core/Random.h"
#include "tablegame/rules/TableGame.h"

#include <QTest>

using namespace tallowin;
using namespace tallowin::game;

// The data rows below carry QList<int> columns, and QTest stores and fetches test data by
// metatype.
Q_DECLARE_METATYPE(QList<int>)

// The rules of the table without a window.
class TstTableGame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startFollowsTheDraws_data();
    void startFollowsTheDraws();
    void cellsOfEqualValueAreInterchangeable();
    void undoCoversNewestFirst();
    void onlyHiddenBodyCellsAreJudged();
};

// Builds a game by writing its settings directly. Nothing is drawn yet: the caller still has to
// call start() before cells or Pool can be used.
static TableGame gameWith(const QList<int> &tops, const QList<int> &lefts, bool multiply)
{
    TableGame game;
    // Slot 0 holds the count and the choices follow from slot 1, so {2, 3, 4, 6} is stored as 4,
    // 2, 3, 4, 6.
    game.TopChosen[0] = static_cast<quint8>(tops.size());
    for (int i = 0; i < tops.size(); ++i)
        game.TopChosen[i + 1] = static_cast<quint8>(tops[i]);
    game.LeftChosen[0] = static_cast<quint8>(lefts.size());
    for (int i = 0; i < lefts.size(); ++i)
        game.LeftChosen[i + 1] = static_cast<quint8>(lefts[i]);
    game.Operation = multiply ? tallowin::Operation::Multiplication : tallowin::Operation::Addition;
    return game;
}

void TstTableGame::startFollowsTheDraws_data()
{
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<bool>("multiply");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("3 x 3 addition") << QList<int> {1, 2, 3} << QList<int> {1, 2, 3} << false << 7u;
    QTest::newRow("4 x 5 multiplication")
        << QList<int> {2, 3, 4, 6} << QList<int> {1, 5, 7, 9, 10} << true << 123456789u;
    // This seed is 15 below the quint32 maximum, so the game and the expected draws must also
    // agree near the top of the range.
    QTest::newRow("10 x 10, high seed") << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                        << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << true << 0xFFFFFFF0u;
    // Sums repeat here, such as 4 + 6 and 8 + 2, and 3 tops against 6 lefts would show up
    // exchanged columns and rows.
    QTest::newRow("uneven addition") << QList<int> {4, 8, 10} << QList<int> {1, 2, 3, 6, 9, 10} << false
                                     << 42u;
}

// Guards the draw order: n top draws, then m left draws, then the target; Pool column by column.
void TstTableGame::startFollowsTheDraws()
{
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, lefts);
    QFETCH(bool, multiply);
    QFETCH(quint32, seed);

    // A second generator with the game's seed predicts the table. It must be used in the game's
    // order, table first and target after, or each later draw would differ.
    ExpectedDraws draws {seed};
    const ExpectedTable expected = expectedTable(draws, tops, lefts, multiply);
    const int targetIndex = draws.below(static_cast<quint32>(expected.pool.size()));

    TableGame game = gameWith(tops, lefts, multiply);
    // The game starts from the same seed but on its own generator, so neither side advances the
    // other.
    Random random(seed);
    game.start(random);
    game.drawTarget(random);

    for (int c = 0; c < tops.size(); ++c) {
        // Orders and Values count from 0, while grid cells keep column 0 and row 0 for the
        // headers: TopOrder[0] is shown at cell (1, 0).
        QCOMPARE(game.TopOrder[c], expected.top[c]);
        QCOMPARE(game.cellText(c + 1, 0), QString::number(expected.top[c]));
        for (int r = 0; r < lefts.size(); ++r) {
            QCOMPARE(game.Values[c][r], expected.values[c][r]);
            QCOMPARE(game.cellText(c + 1, r + 1), QStringLiteral("?"));
        }
    }
    for (int r = 0; r < lefts.size(); ++r) {
        QCOMPARE(game.LeftOrder[r], expected.left[r]);
        QCOMPARE(game.cellText(0, r + 1), QString::number(expected.left[r]));
    }
    QCOMPARE(game.cellText(0, 0), multiply ? QStringLiteral("x") : QStringLiteral("+"));
    QCOMPARE(game.Pool, expected.pool);
    QCOMPARE(game.TargetIndex, targetIndex);
    // Pool holds texts and Target a number, hence the conversion.
    QCOMPARE(game.Target, expected.pool[targetIndex].toInt());
    QCOMPARE(game.columnCount(), tops.size() + 1);
    QCOMPARE(game.rowCount(), lefts.size() + 1);
    QVERIFY(game.FoundCols.isEmpty());
    // Equal seeds at the end also catch a surplus draw that changed none of the values compared
    // above.
    QCOMPARE(random.seed(), draws.seed);
}

// 12 stands in four cells of 2, 3, 4, 6 x 2, 3, 4, 6; any of them answers a target 12.
void TstTableGame::cellsOfEqualValueAreInterchangeable()
{
    TableGame game = gameWith({2, 3, 4, 6}, {2, 3, 4, 6}, true);
    Random random(99);
    game.start(random);
    // The four are 2 x 6, 3 x 4, 4 x 3 and 6 x 2.
    QCOMPARE(game.Pool.count(QStringLiteral("12")), 4);

    QList<QPoint> twelves;
    // The headers stand in drawn order, so the cells have to be found by value.
    for (int c = 1; c <= 4; ++c) {
        for (int r = 1; r <= 4; ++r) {
            if (game.Values[c - 1][r - 1] == 12)
                twelves << QPoint(c, r);
        }
    }
    QCOMPARE(twelves.size(), 4);
    // Each target 12 drawn from the first "12" entry is answered by another cell of 12.
    for (int i = 0; i < twelves.size(); ++i) {
        game.TargetIndex = static_cast<quint8>(game.Pool.indexOf(QStringLiteral("12")));
        game.Target = 12;
        // Cells are taken from the back of the list while the Pool entry is searched from the
        // front, so that the two do not simply belong together.
        const QPoint cell = twelves[twelves.size() - 1 - i];
        QCOMPARE(game.choose(cell.x(), cell.y()), TableGame::Judgement::Right);
        QCOMPARE(game.cellText(cell.x(), cell.y()), QStringLiteral("12"));
        QCOMPARE(game.Pool.count(QStringLiteral("12")), 3 - i);
        // Each right answer removes one of the 16 entries: the first leaves 15 with three 12s, the
        // last leaves 12 with none.
        QCOMPARE(game.Pool.size(), 15 - i);
    }
    QCOMPARE(game.FoundCols.size(), 4);
}

// Wrong answers cover the uncovered cells again one by one, newest first, and each
// covered value joins the end of Pool.
void TstTableGame::undoCoversNewestFirst()
{
    TableGame game = gameWith({1, 2, 3}, {4, 5, 6}, false);
    Random random(5);
    game.start(random);
    QList<QPoint> found;
    // The columns run 1, 3, 2 and the rows 1, 2, 3, so exchanged or sorted lists would be noticed.
    for (const QPoint cell : {QPoint(1, 1), QPoint(3, 2), QPoint(2, 3)}) {
        game.Target = game.Values[cell.x() - 1][cell.y() - 1];
        // Sums such as 7 occur in several cells. Any entry of the same text will do, because an
        // answer is judged by value.
        game.TargetIndex = static_cast<quint8>(game.Pool.indexOf(QString::number(game.Target)));
        QCOMPARE(game.choose(cell.x(), cell.y()), TableGame::Judgement::Right);
        found << cell;
    }
    // The lists hold grid positions as text, oldest first, not the header numbers.
    QCOMPARE(game.FoundCols, (QStringList {"1", "3", "2"}));
    QCOMPARE(game.FoundRows, (QStringList {"1", "2", "3"}));
    const QStringList poolBefore = game.Pool;

    QStringList appended;
    while (!found.isEmpty()) {
        const QPoint newest = found.takeLast();
        QVERIFY(game.undoLastRight());
        QCOMPARE(game.cellText(newest.x(), newest.y()), QStringLiteral("?"));
        appended << QString::number(game.Values[newest.x() - 1][newest.y() - 1]);
        // Comparing whole lists also proves that the entries already in Pool keep their order.
        QCOMPARE(game.Pool, poolBefore + appended);
        QCOMPARE(game.FoundCols.size(), found.size());
    }
    // With nothing left to cover, the call returns false and Pool is back at its full 9 entries.
    QVERIFY(!game.undoLastRight());
    QCOMPARE(game.Pool.size(), 9);
}

void TstTableGame::onlyHiddenBodyCellsAreJudged()
{
    TableGame game = gameWith({1, 2, 3}, {1, 2, 3}, true);
    Random random(11);
    game.start(random);
    game.drawTarget(random);
    const int target = game.Target;
    // Both points are sure to be set: the target comes from Pool, and no product fills all nine
    // cells. With several matches the last one found stays.
    QPoint right, wrong;
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 3; ++r)
            (game.Values[c - 1][r - 1] == target ? right : wrong) = QPoint(c, r);
    }
    // Ignored covers the corner, a top header, a left header and column 4, one past the last
    // column of this table.
    QCOMPARE(game.choose(0, 0), TableGame::Judgement::Ignored);
    QCOMPARE(game.choose(2, 0), TableGame::Judgement::Ignored);
    QCOMPARE(game.choose(0, 3), TableGame::Judgement::Ignored);
    QCOMPARE(game.choose(4, 1), TableGame::Judgement::Ignored);
    QCOMPARE(game.choose(wrong.x(), wrong.y()), TableGame::Judgement::Wrong);
    // A wrong answer takes nothing out of Pool; the right one below takes exactly one entry.
    QCOMPARE(game.Pool.size(), 9);
    QCOMPARE(game.choose(right.x(), right.y()), TableGame::Judgement::Right);
    // The uncovered cell is no longer a choice, even for a target of its value.
    QCOMPARE(game.choose(right.x(), right.y()), TableGame::Judgement::Ignored);
    QCOMPARE(game.Pool.size(), 8);
}

QTEST_GUILESS_MAIN(TstTableGame)
#include "tst_tablegame.moc"
