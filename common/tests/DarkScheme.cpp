// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DarkScheme.h"

#include "common/widgets/AppStyle.h"

#include <QApplication>
#include <QTest>

namespace tallowin {

QPalette darkPalette()
{
    QPalette palette(QColor(0x35, 0x35, 0x35)); // button face; the shades follow from it
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        palette.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xec));
        palette.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
        palette.setColor(group, QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        palette.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xec));
        palette.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    }
    return palette;
}

SchemeImages imagesUnderSchemes(const std::function<WindowImages()> &grabAll)
{
    const QPalette started = QApplication::palette();
    SchemeImages images;
    images.light = grabAll();
    QApplication::setPalette(darkPalette());
    images.dark = grabAll();
    keepLightColours();
    images.corrected = grabAll();
    QApplication::setPalette(started);
    return images;
}

qsizetype differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    qsizetype count = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            count += p[x] != q[x] ? 1 : 0;
    }
    return count;
}

void verifyLightKept(const SchemeImages &images)
{
    QVERIFY(!images.light.isEmpty());
    QCOMPARE(images.dark.size(), images.light.size());
    QCOMPARE(images.corrected.size(), images.light.size());
    for (qsizetype i = 0; i < images.light.size(); ++i) {
        const auto &[name, light] = images.light[i];
        QCOMPARE(images.dark[i].first, name);
        QCOMPARE(images.corrected[i].first, name);
        QVERIFY2(!light.isNull(), qPrintable(name));
        QVERIFY2(differingPixels(images.dark[i].second, light) != 0,
            qPrintable(name + QLatin1String(": the dark scheme did not reach this window")));
        const qsizetype differing = differingPixels(images.corrected[i].second, light);
        QVERIFY2(differing == 0,
            qPrintable(
                QStringLiteral("%1: %2 pixels differ from the light scheme's").arg(name).arg(differing)));
    }
}

} // namespace tallowin
