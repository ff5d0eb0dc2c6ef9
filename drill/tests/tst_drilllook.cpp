// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillFixture.h"
#include "drill/windows/DrillWindow.h"
#include "drill/windows/QuestionArea.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

bool isRed(QRgb pixel)
{
    return qRed(pixel) - qMax(qGreen(pixel), qBlue(pixel)) > 64;
}

bool isBlack(QRgb pixel)
{
    return qGray(pixel) < 160 && qAbs(qRed(pixel) - qBlue(pixel)) < 48;
}

int count(const QImage &image, const QRect &box, bool (*test)(QRgb))
{
    int found = 0;
    const QRect inside = box & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += test(image.pixel(x, y)) ? 1 : 0;
    return found;
}

} // namespace

// The drill window as the player sees it, checked on grabbed images.
class TstDrillLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void colours();
    void markCoversTheHiddenDigits_data();
    void markCoversTheHiddenDigits();
};

void TstDrillLook::colours()
{
    DrillFixture drill({}, 0);
    TForm1 &form = *drill.form;
    const QImage image = form.grab().toImage();
    QCOMPARE(QColor(image.pixel(175, 270)), QColor(192, 220, 192)); // beside the buttons
    QCOMPARE(QColor(image.pixel(150, 200)), QColor(Qt::white)); // the question area
    QCOMPARE(QColor(image.pixel(150, 370)), QColor(166, 202, 240)); // the score panel
    QCOMPARE(QColor(image.pixel(250, 200)), QColor(Qt::black)); // the answer choices
    QVERIFY(count(image, form.Label13->geometry().translated(form.Panel2->pos()), isRed) > 10); // "30" in red
    QCOMPARE(count(image, QRect(0, 208, 169, 181), isRed),
        count(image, form.Label13->geometry().translated(0, 208), isRed));
}

void TstDrillLook::markCoversTheHiddenDigits_data()
{
    // Clocks whose first draw asks each kind in turn (see the drill window's tests).
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<QString>("mark");
    QTest::newRow("addition") << qint64(0) << QStringLiteral("Label39");
    QTest::newRow("subtraction") << qint64(8) << QStringLiteral("Label40");
    QTest::newRow("multiplication") << qint64(16) << QStringLiteral("Label41");
    QTest::newRow("division") << qint64(24) << QStringLiteral("Label42");
}

void TstDrillLook::markCoversTheHiddenDigits()
{
    QFETCH(qint64, clock);
    QFETCH(QString, mark);
    DrillFixture drill({}, clock);
    TForm1 &form = *drill.form;
    const QImage image = form.grab().toImage();
    const QLabel *label = form.Panel1->label(mark);
    QVERIFY(label && label->isVisibleTo(&form));
    const QRect box(label->mapTo(&form, QPoint(0, 0)), label->size());
    // The red marks are seen on top of every layer and of the help button, and nothing
    // of the black digits below shows through them.
    QVERIFY(count(image, box, isRed) > 10);
    QCOMPARE(count(image, box, isBlack), 0);
    QCOMPARE(count(image, QRect(0, 0, 169, 209), isRed), count(image, box, isRed));
}

QTEST_MAIN(TstDrillLook)
#include "tst_drilllook.moc"
