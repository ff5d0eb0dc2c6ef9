// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DarkScheme.h"
#include "common/widgets/AppStyle.h"
#include "common/widgets/QtPlatform.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tallowin;

class TstAppStyle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void appStyleKeepsTheStyleButTheOverflowIcon();
    void lightColoursUnderEachScheme_data();
    void lightColoursUnderEachScheme();
    void messageBoxKeepsTheLightLook();
};

// The program keeps the style it was started with; only the menu bar's overflow button,
// which our one-menu bars never show, goes without its icon.
void TstAppStyle::appStyleKeepsTheStyleButTheOverflowIcon()
{
    const QString started = QApplication::style()->name();
    const QString startedObjectName = QApplication::style()->objectName();
    const QPalette startedPalette = QApplication::palette();
    useAppStyle();
    const auto *style = qobject_cast<const AppStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), started);
    QCOMPARE(style->objectName(), startedObjectName);
    QCOMPARE(QApplication::palette(), startedPalette);
    QVERIFY(!style->standardIcon(QStyle::SP_DialogOkButton).isNull());

    QMenuBar bar;
    bar.addMenu(QStringLiteral("Game"));
    const auto *overflow = bar.findChild<QToolButton *>();
    QVERIFY(overflow);
    QVERIFY(overflow->icon().isNull());

    QApplication::setStyle(QStyleFactory::create(started));
}

namespace {

// A style whose own palette is dark too, as a desktop's style may be under a dark scheme.
class DarkStyle : public QProxyStyle
{
public:
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    QPalette standardPalette() const override { return darkPalette(); }
};

bool sameColours(const QPalette &a, const QPalette &b)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (a.color(group, QPalette::ColorRole(role)) != b.color(group, QPalette::ColorRole(role)))
                return false;
        }
    }
    return true;
}

} // namespace

// What the programs' start-up makes of the desktop's colours: a light scheme stays as
// it is; a dark one gives way to the style's light palette, or to Qt's light colours
// when the style's own palette is dark as well.
void TstAppStyle::lightColoursUnderEachScheme_data()
{
    QTest::addColumn<bool>("darkScheme");
    QTest::addColumn<bool>("darkStyle");
    QTest::addColumn<QString>("expected"); // "started", "style" or "light"
    QTest::newRow("light scheme") << false << false << QStringLiteral("started");
    QTest::newRow("light scheme, dark style palette") << false << true << QStringLiteral("started");
    QTest::newRow("dark scheme") << true << false << QStringLiteral("style");
    QTest::newRow("dark scheme, dark style palette") << true << true << QStringLiteral("light");
}

void TstAppStyle::lightColoursUnderEachScheme()
{
    QFETCH(bool, darkScheme);
    QFETCH(bool, darkStyle);
    QFETCH(QString, expected);
    const QString startedStyle = QApplication::style()->name();
    const QPalette started = QApplication::palette();
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(QStyleFactory::create(startedStyle));
        QApplication::setPalette(started);
    });
    if (darkStyle)
        QApplication::setStyle(new DarkStyle);
    if (darkScheme)
        QApplication::setPalette(darkPalette());
    const QPalette given = QApplication::palette();
    const QPalette styleColours = QApplication::style()->standardPalette();
    keepLightColours();
    const QPalette kept = QApplication::palette();
    if (expected == QLatin1String("started")) {
        QVERIFY(sameColours(kept, given));
    } else {
        QVERIFY(sameColours(kept, expected == QLatin1String("style") ? styleColours : lightPalette()));
        QCOMPARE(kept.color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(kept.color(QPalette::ButtonText), QColor(Qt::black));
        QVERIFY(kept.color(QPalette::Button).lightness() > 200);
        QVERIFY(kept.color(QPalette::Window).lightness() > 200);
        QCOMPARE(kept.color(QPalette::Base), QColor(Qt::white));
    }
}

// A message box comes from Qt's own dialog, with the program's colours like its windows.
void TstAppStyle::messageBoxKeepsTheLightLook()
{
    const auto grabMessage = [] {
        WindowImages images;
        QtPlatform platform(QStringLiteral("Tallowin"));
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                images.append({QStringLiteral("message box"), box->grab().toImage()});
                box->accept();
            }
        });
        // Closes the box should it not have come up as the active modal window.
        QTimer::singleShot(2000, [] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(window))
                    box->reject();
            }
        });
        platform.message(nullptr, QStringLiteral("File missing"));
        return images;
    };
    const SchemeImages images = imagesUnderSchemes(grabMessage);
    QCOMPARE(images.light.size(), 1);
    verifyLightKept(images);
}

QTEST_MAIN(TstAppStyle)
#include "tst_appstyle.moc"
