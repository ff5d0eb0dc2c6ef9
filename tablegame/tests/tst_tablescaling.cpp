// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"

#include <QImage>
#include <QLabel>
#include <QTest>

using namespace tallowin;
using namespace tallowin::game;

namespace {

// The device pixel ratio this run was started with (QT_SCALE_FACTOR), 1 when unset.
int expectedRatio()
{
    bool ok = false;
    const int ratio = qEnvironmentVariableIntValue("QT_SCALE_FACTOR", &ok);
    return ok ? ratio : 1;
}

// The widget painted at a device pixel ratio of 1, as a reference for any other ratio.
QImage atRatioOne(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    image.fill(Qt::white);
    widget->render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// The box of the pixels in area that stand out from the background, and the strongest.
struct Ink
{
    QRect box;
    QRgb strongest = 0;
};

Ink inkIn(const QImage &image, const QRect &area, QRgb background)
{
    Ink ink;
    int strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int d = distance(image.pixel(x, y), background);
            if (d < 60)
                continue;
            ink.box |= QRect(x, y, 1, 1);
            if (d > strongest) {
                strongest = d;
                ink.strongest = image.pixel(x, y);
            }
        }
    }
    return ink;
}

QRect scaled(const QRect &rect, int ratio)
{
    return QRect(rect.topLeft() * ratio, rect.size() * ratio);
}

} // namespace

// The table at the display's pixel ratio: twice as large at a ratio of 2, every line,
// stripe and edge where the layout puts it, every text where it stands at a ratio of 1.
class TstTableScaling : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableLinesUp_data();
    void tableLinesUp();
};

void TstTableScaling::tableLinesUp_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("uncover");
    QTest::newRow("3 x 3, hidden") << 3 << false;
    QTest::newRow("10 x 10, some uncovered") << 10 << true;
}

void TstTableScaling::tableLinesUp()
{
    QFETCH(int, size);
    QFETCH(bool, uncover);
    const int ratio = expectedRatio();
    QList<int> numbers;
    for (int n = 1; n <= size; ++n)
        numbers << n;
    GameFixture fixture;
    fixture.random.setSeed(8);
    fixture.configure({numbers, numbers, true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        if (uncover) {
            for (int i = 0; i < 12; ++i) {
                const QPoint cell = hiddenCellWithTarget(table);
                clickCell(table, cell.x(), cell.y());
            }
        }
        TableGrid *grid = table->StringGrid1;
        const QPixmap grabbed = table->grab();
        QCOMPARE(grabbed.devicePixelRatio(), qreal(ratio));
        QCOMPARE(grabbed.size(), table->size() * ratio);

        const QPixmap gridPixmap = grid->grab();
        const QImage image = gridPixmap.toImage().convertToFormat(QImage::Format_RGB32);
        const QImage reference = atRatioOne(grid);
        QCOMPARE(image.size(), grid->size() * ratio);

        // Where the cells' texts stand: inside each cell, within the header cells' edges.
        QList<QRect> textBoxes;
        for (int row = 0; row <= size; ++row)
            for (int column = 0; column <= size; ++column)
                textBoxes << grid->cellRect(column, row).adjusted(1, 1, -1, -1);

        // The style draws a header cell's raised edge softer at a ratio of 1 than at
        // others: there the edge is matched in shade, and where two of its lines meet,
        // blended at 1 and not at 2, it is left out.
        QList<QRect> headers;
        QList<QPoint> edgeCorners;
        for (int i = 0; i <= size; ++i) {
            for (const QRect &header : {grid->cellRect(i, 0), grid->cellRect(0, i)}) {
                headers << header;
                edgeCorners << header.topLeft() << header.topRight() << header.bottomLeft()
                            << header.bottomRight();
            }
        }
        const auto onHeaderEdge = [&](const QPoint &logical) {
            return std::any_of(headers.cbegin(), headers.cend(), [&](const QRect &header) {
                return header.contains(logical) && !header.adjusted(1, 1, -1, -1).contains(logical);
            });
        };

        // Everything else is the reference with each pixel made ratio x ratio device pixels.
        int compared = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint logical(x / ratio, y / ratio);
                if (std::any_of(textBoxes.cbegin(), textBoxes.cend(),
                        [&](const QRect &box) { return box.contains(logical); })
                    || edgeCorners.contains(logical))
                    continue;
                ++compared;
                const int allowed = onHeaderEdge(logical) ? 64 : 16;
                if (distance(image.pixel(x, y), reference.pixel(logical)) > allowed)
                    QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 is %3, expected %4")
                            .arg(x)
                            .arg(y)
                            .arg(image.pixel(x, y), 8, 16)
                            .arg(reference.pixel(logical), 8, 16)));
            }
        }
        QVERIFY(compared > (size + 1) * 4 * 30 * ratio * ratio); // the lines, edges and border at least

        // Each text where it stands at a ratio of 1, give or take a device pixel or two
        // for the finer glyphs, and in its colour.
        for (int row = 0; row <= size; ++row) {
            for (int column = 0; column <= size; ++column) {
                const QRect box = grid->cellRect(column, row).adjusted(1, 1, -1, -1);
                const QRgb background = reference.pixel(box.topLeft() + QPoint(1, 1));
                const Ink expected = inkIn(reference, box, background);
                const Ink actual = inkIn(image, scaled(box, ratio), background);
                QVERIFY2(!expected.box.isEmpty() && !actual.box.isEmpty(),
                    qPrintable(QStringLiteral("cell %1, %2 shows no text").arg(column).arg(row)));
                const QRect want = scaled(expected.box, ratio);
                const int slack = ratio + 1;
                const QString where
                    = QStringLiteral("cell %1, %2 (\"%3\"): ink %4,%5-%6,%7, expected %8,%9-%10,%11")
                          .arg(column)
                          .arg(row)
                          .arg(grid->cellText(column, row))
                          .arg(actual.box.left())
                          .arg(actual.box.top())
                          .arg(actual.box.right())
                          .arg(actual.box.bottom())
                          .arg(want.left())
                          .arg(want.top())
                          .arg(want.right())
                          .arg(want.bottom());
                QVERIFY2(qAbs(actual.box.left() - want.left()) <= slack, qPrintable(where));
                QVERIFY2(qAbs(actual.box.top() - want.top()) <= slack, qPrintable(where));
                QVERIFY2(qAbs(actual.box.right() - want.right()) <= slack, qPrintable(where));
                QVERIFY2(qAbs(actual.box.bottom() - want.bottom()) <= slack, qPrintable(where));
                QVERIFY2(distance(actual.strongest, expected.strongest) < 120, qPrintable(where));
            }
        }

        // The labels above the table stand where they stand at a ratio of 1.
        const QImage window = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        for (QLabel *label : {table->Label1, table->Label2}) {
            const QRect place(label->mapTo(table, QPoint(0, 0)), label->size());
            const QImage labelReference = atRatioOne(label);
            const QRgb background = labelReference.pixel(0, 0);
            const Ink expected = inkIn(labelReference, labelReference.rect(), background);
            const Ink actual = inkIn(window, scaled(place, ratio), background);
            const QRect want = scaled(expected.box.translated(place.topLeft()), ratio);
            QVERIFY2(qAbs(actual.box.left() - want.left()) <= ratio + 1
                    && qAbs(actual.box.top() - want.top()) <= ratio + 1
                    && qAbs(actual.box.bottom() - want.bottom()) <= ratio + 1,
                qPrintable(label->objectName()));
        }
        table->close();
    });
}

QTEST_MAIN(TstTableScaling)
#include "tst_tablescaling.moc"
