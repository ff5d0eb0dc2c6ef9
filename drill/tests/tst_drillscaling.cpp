// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillFixture.h"
#include "QuestionImages.h"
#include "drill/rules/Question.h"
#include "drill/rules/QuestionMaker.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/QuestionArea.h"

#include <QLabel>
#include <QTest>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

int expectedRatio()
{
    bool ok = false;
    const int ratio = qEnvironmentVariableIntValue("QT_SCALE_FACTOR", &ok);
    return ok ? ratio : 1;
}

QRect scaled(const QRect &rect, int ratio)
{
    return QRect(rect.topLeft() * ratio, rect.size() * ratio);
}

} // namespace

// The drill at the display's pixel ratio: every question kind twice as large at a ratio
// of 2, the red mark still over exactly the hidden digits, the digits in their cells.
class TstDrillScaling : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void markCoversTheHiddenDigits_data();
    void markCoversTheHiddenDigits();
    void windowOfEachKind_data();
    void windowOfEachKind();
};

void TstDrillScaling::markCoversTheHiddenDigits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::newRow("addition, a middle digit") << 0 << QList<int> {4821, 356} << 2 << 2 << 1;
    QTest::newRow("addition, spaced column") << 0 << QList<int> {523, 88} << 0 << 1 << 2;
    QTest::newRow("subtraction, last two digits") << 1 << QList<int> {9876, 1234} << 0 << 3 << 2;
    QTest::newRow("subtraction, one digit hidden whole") << 1 << QList<int> {500, 495} << 2 << 1 << 1;
    QTest::newRow("multiplication, second partial product") << 2 << QList<int> {1234, 56} << 3 << 2 << 2;
    QTest::newRow("multiplication, product") << 2 << QList<int> {9998, 98} << 4 << 1 << 1;
    QTest::newRow("division, dividend") << 3 << QList<int> {23, 47, 15} << 2 << 2 << 2;
    QTest::newRow("division, first partial product") << 3 << QList<int> {23, 47, 15} << 3 << 1 << 1;
    QTest::newRow("division, one-digit remainder") << 3 << QList<int> {17, 50, 3} << 6 << 1 << 1;
}

void TstDrillScaling::markCoversTheHiddenDigits()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, drawn);
    QFETCH(int, hidden);
    QFETCH(int, position);
    QFETCH(int, count);
    const int ratio = expectedRatio();
    Random random(1);
    QuestionMaker maker(random);
    const Question question = maker.layOut(Operation(kind), drawn, hidden, position, count);
    QuestionArea area;
    area.show();
    area.showQuestion(question);
    const QLabel *number = area.label(numberLabels[kind][hidden]);
    QLabel *mark = area.label(question.markLabel);

    const QPixmap pixmap = area.grab();
    QCOMPARE(pixmap.devicePixelRatio(), qreal(ratio));
    QCOMPARE(pixmap.size(), area.size() * ratio);
    const QImage marked = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    mark->hide();
    const QImage bare = grabbed(&area);
    mark->show();

    const QRect markBox = scaled(mark->geometry(), ratio);
    const QList<QRect> cells = cellsOf(number);
    const int first = maker.MarkPos == 0 ? 0 : maker.MarkPos - 1;
    QRect hiddenCells;
    for (int i = first; i < first + count; ++i)
        hiddenCells |= scaled(cells[i], ratio);

    // Every bit of the black "?" under the mark is covered, and nothing black shows in it.
    int hiddenInk = 0;
    for (int y = hiddenCells.top(); y <= hiddenCells.bottom(); ++y) {
        for (int x = hiddenCells.left(); x <= hiddenCells.right(); ++x) {
            if (!isBlackInk(bare.pixel(x, y)))
                continue;
            ++hiddenInk;
            QVERIFY2(!isBlackInk(marked.pixel(x, y)),
                qPrintable(QStringLiteral("black ink of the hidden digits at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(hiddenInk > 0);
    // Red only inside the mark, and the digits beside it untouched.
    int red = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            const QPoint p(x, y);
            if (isRedInk(marked.pixel(p))) {
                ++red;
                QVERIFY2(markBox.contains(p), qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
            }
            if (markBox.contains(p))
                QVERIFY2(
                    !isBlackInk(marked.pixel(p)), qPrintable(QStringLiteral("black at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(red > 0);
    const QString text = number->text();
    for (const int i : {first - 1, first + count}) {
        if (i < 0 || i >= text.size() || !text[i].isDigit())
            continue;
        const QRect beside = scaled(cells[i], ratio);
        int ink = 0;
        for (int y = beside.top(); y <= beside.bottom(); ++y) {
            for (int x = beside.left(); x <= beside.right(); ++x) {
                ink += isBlackInk(bare.pixel(x, y)) ? 1 : 0;
                QVERIFY2(marked.pixel(x, y) == bare.pixel(x, y),
                    qPrintable(
                        QStringLiteral("the mark changes the digit beside it at %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(ink > 0);
    }
    // Every digit of the number stands in its own cell.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isDigit())
            continue;
        const QRect cell = scaled(cells[i], ratio);
        int inside = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                inside += isBlackInk(bare.pixel(x, y)) ? 1 : 0;
        QVERIFY2(inside > 0, qPrintable(QStringLiteral("no ink in the cell of digit %1").arg(i)));
    }
    const QRect numberBox = scaled(cells.first() | cells.last(), ratio);
    const QRect labelBox = scaled(number->geometry(), ratio);
    for (int y = labelBox.top(); y <= labelBox.bottom(); ++y) {
        for (int x = labelBox.left(); x <= labelBox.right(); ++x) {
            if (isBlackInk(bare.pixel(x, y)))
                QVERIFY2(numberBox.contains(x, y),
                    qPrintable(QStringLiteral("ink off the cells at %1,%2").arg(x).arg(y)));
        }
    }
}

void TstDrillScaling::windowOfEachKind_data()
{
    // Clocks whose first draw asks each kind in turn.
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<int>("kind");
    QTest::newRow("addition") << qint64(0) << 0;
    QTest::newRow("subtraction") << qint64(8) << 1;
    QTest::newRow("multiplication") << qint64(16) << 2;
    QTest::newRow("division") << qint64(24) << 3;
}

// The whole window twice as large, and the mark of its question over the hidden digits.
void TstDrillScaling::windowOfEachKind()
{
    QFETCH(qint64, clock);
    QFETCH(int, kind);
    const int ratio = expectedRatio();
    DrillFixture drill({}, clock);
    TForm1 &form = *drill.form;
    const QPixmap pixmap = form.grab();
    QCOMPARE(pixmap.devicePixelRatio(), qreal(ratio));
    QCOMPARE(pixmap.size(), QSize(257, 389) * ratio);
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    const QStringList marks {"Label39", "Label40", "Label41", "Label42"};
    const QLabel *mark = form.Panel1->label(marks[kind]);
    QVERIFY(mark->isVisibleTo(&form));
    const QRect box = scaled(QRect(mark->mapTo(&form, QPoint(0, 0)), mark->size()), ratio);
    int red = 0;
    int redInArea = 0;
    for (int y = 0; y < 209 * ratio; ++y) {
        for (int x = 0; x < 169 * ratio; ++x) {
            const bool isRed = isRedInk(image.pixel(x, y));
            redInArea += isRed ? 1 : 0;
            if (box.contains(x, y)) {
                red += isRed ? 1 : 0;
                QVERIFY2(!isBlackInk(image.pixel(x, y)),
                    qPrintable(QStringLiteral("black at %1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(red > 10 * ratio * ratio);
    QCOMPARE(redInArea, red);
}

QTEST_MAIN(TstDrillScaling)
#include "tst_drillscaling.moc"
