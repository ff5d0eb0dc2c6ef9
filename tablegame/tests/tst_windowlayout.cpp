// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "tablegame/windows/InfoWindow.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WinDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace tallowin;
using namespace tallowin::game;

namespace {

const QColor maroon(128, 0, 0);
const QColor navy(0, 0, 128);
const QColor black(0, 0, 0);

// A control's rectangle with an unset size where the control takes the size of its text.
QRect at(int left, int top, int width = -1, int height = -1)
{
    return {left, top, width, height};
}

QWidget *windowNamed(const GameFixture &fixture, const QString &name)
{
    const GameWindows &windows = fixture.program->windows();
    if (name == QLatin1String("settings"))
        return windows.Form2;
    if (name == QLatin1String("table"))
        return windows.Form1;
    if (name == QLatin1String("win"))
        return windows.Form4;
    return windows.Form3;
}

} // namespace

class TstWindowLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controls_data();
    void controls();
    void clientAreas_data();
    void clientAreas();
    void panelsAndMenus();
    void operationListBuiltWhenOpened();
    void settingsWindowPlacement();
};

void TstWindowLayout::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place"); // in the control's parent
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour"); // invalid: the system's window text colour

    const QColor windowText;
    QTest::newRow("settings Label1") << "settings"
                                     << "Label1" << at(24, 8) << 16 << true << maroon;
    QTest::newRow("settings top 1") << "settings"
                                    << "CheckBox21" << at(24, 24, 35, 25) << 16 << true << windowText;
    QTest::newRow("settings top 4") << "settings"
                                    << "CheckBox24" << at(158, 24, 35, 25) << 16 << true << windowText;
    QTest::newRow("settings top 5") << "settings"
                                    << "CheckBox25" << at(206, 24, 35, 25) << 16 << true << windowText;
    QTest::newRow("settings top 6") << "settings"
                                    << "CheckBox26" << at(24, 56, 35, 25) << 16 << true << windowText;
    QTest::newRow("settings top 10") << "settings"
                                     << "CheckBox30" << at(203, 56, 38, 25) << 16 << true << windowText;
    QTest::newRow("settings Label2") << "settings"
                                     << "Label2" << at(24, 144) << 16 << true << maroon;
    QTest::newRow("settings left 1") << "settings"
                                     << "CheckBox31" << at(24, 24, 35, 25) << 16 << true << windowText;
    QTest::newRow("settings left 8") << "settings"
                                     << "CheckBox38" << at(120, 56, 35, 25) << 16 << true << windowText;
    QTest::newRow("settings left 10") << "settings"
                                      << "CheckBox40" << at(203, 56, 38, 25) << 16 << true << windowText;
    QTest::newRow("settings Label4") << "settings"
                                     << "Label4" << at(32, 296) << 16 << true << maroon;
    QTest::newRow("settings ComboBox1") << "settings"
                                        << "ComboBox1" << at(114, 294, 41) << 19 << true << black;
    QTest::newRow("settings CheckBox1") << "settings"
                                        << "CheckBox1" << at(24, 336, 265, 41) << 16 << true << maroon;
    QTest::newRow("settings CheckBox2") << "settings"
                                        << "CheckBox2" << at(24, 392, 177, 57) << 16 << true << maroon;
    QTest::newRow("settings Edit1") << "settings"
                                    << "Edit1" << at(208, 400, 45, 31) << 21 << false << black;
    QTest::newRow("settings Label3") << "settings"
                                     << "Label3" << at(256, 406) << 16 << true << black;
    QTest::newRow("settings Button1") << "settings"
                                      << "Button1" << at(24, 472, 121, 26) << 16 << true << maroon;
    QTest::newRow("settings Button2") << "settings"
                                      << "Button2" << at(168, 472, 121, 25) << 16 << true << black;

    QTest::newRow("table Label2") << "table"
                                  << "Label2" << at(16, 24) << 21 << true << navy;
    QTest::newRow("table Label1") << "table"
                                  << "Label1" << at(-1, 18) << 27 << true << navy;
    QTest::newRow("table StringGrid1") << "table"
                                       << "StringGrid1" << at(16, 56) << 19 << false << QColor();

    QTest::newRow("win Label1") << "win"
                                << "Label1" << at(8, 16, 289, 41) << 16 << true << maroon;
    QTest::newRow("win Button2") << "win"
                                 << "Button2" << at(8, 88, 89, 41) << 15 << false << QColor();
    QTest::newRow("win Button3") << "win"
                                 << "Button3" << at(112, 88, 89, 41) << 15 << false << QColor();
    QTest::newRow("win Button1") << "win"
                                 << "Button1" << at(216, 88, 89, 41) << 15 << false << QColor();

    QTest::newRow("info Label1") << "info"
                                 << "Label1" << at(0, 16, 233, 25) << 16 << false << QColor();
    QTest::newRow("info Label5") << "info"
                                 << "Label5" << at(0, 56, 233, 33) << 16 << false << QColor();
    QTest::newRow("info Label3") << "info"
                                 << "Label3" << at(16, 140) << 16 << false << QColor();
    QTest::newRow("info Label4") << "info"
                                 << "Label4" << at(48, 166) << 16 << false << QColor();
    QTest::newRow("info Button1") << "info"
                                  << "Button1" << at(80, 209, 81, 25) << 16 << false << QColor();
}

void TstWindowLayout::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    GameFixture fixture;
    QWidget *owner = windowNamed(fixture, window);
    auto *widget = owner->findChild<QWidget *>(control);
    QVERIFY(widget);
    const QRect actual = widget->geometry();
    if (place.x() >= 0)
        QCOMPARE(actual.x(), place.x());
    QCOMPARE(actual.y(), place.y());
    if (place.width() > 0)
        QCOMPARE(actual.width(), place.width());
    if (place.height() > 0)
        QCOMPARE(actual.height(), place.height());
    // Every control stays inside its window's client area.
    const QRect inOwner(widget->mapTo(owner, QPoint(0, 0)), actual.size());
    QVERIFY2(owner->rect().contains(inOwner),
        qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                .arg(inOwner.width())
                .arg(inOwner.height())
                .arg(inOwner.x())
                .arg(inOwner.y())));
    QCOMPARE(widget->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    if (window == QLatin1String("settings") && !colour.isValid())
        colour = QApplication::palette().color(QPalette::WindowText);
    if (colour.isValid())
        QCOMPARE(widget->palette().color(widget->foregroundRole()), colour);
}

void TstWindowLayout::clientAreas_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("menuBar");
    QTest::addColumn<QString>("title");
    QTest::newRow("settings") << "settings" << QSize(302, 519) << true << "Tallowin game 1.0";
    QTest::newRow("table before the first game") << "table" << QSize(431, 410) << true << "Tallowin game 1.0";
    QTest::newRow("win") << "win" << QSize(314, 167) << false << "You won!";
    QTest::newRow("info") << "info" << QSize(242, 254) << false << "Info";
}

// Windows with a menu bar are that much taller than their client area; none can be resized.
void TstWindowLayout::clientAreas()
{
    QFETCH(QString, window);
    QFETCH(QSize, client);
    QFETCH(bool, menuBar);
    QFETCH(QString, title);
    GameFixture fixture;
    QWidget *owner = windowNamed(fixture, window);
    QCOMPARE(owner->windowTitle(), title);
    QCOMPARE(owner->minimumSize(), owner->maximumSize());
    QVERIFY(!(owner->windowFlags() & Qt::WindowMaximizeButtonHint));
    const auto *bar = owner->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
    QCOMPARE(bar != nullptr, menuBar);
    if (!menuBar) {
        QCOMPARE(owner->size(), client);
        return;
    }
    QVERIFY(bar->height() > 0);
    const auto *area = owner->findChild<QWidget *>(QStringLiteral("ClientArea"));
    QVERIFY(area);
    QCOMPARE(area->geometry(), QRect(QPoint(0, bar->height()), client));
    QCOMPARE(owner->size(), client + QSize(0, bar->height()));
}

void TstWindowLayout::panelsAndMenus()
{
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    QCOMPARE(settings->Panel1->geometry(), QRect(24, 32, 257, 105));
    QCOMPARE(settings->Panel2->geometry(), QRect(24, 168, 257, 105));
    QCOMPARE(settings->Panel1->palette().color(QPalette::Window), QColor(0xC0, 0xDC, 0xC0));
    QCOMPARE(settings->Panel2->palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
    QCOMPARE(settings->palette().color(QPalette::Window), settings->palette().color(QPalette::Button));
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(settings->TopBoxes[k - 1]->parentWidget(), settings->Panel1);
        QCOMPARE(settings->TopBoxes[k - 1]->objectName(), QStringLiteral("CheckBox%1").arg(20 + k));
        QCOMPARE(settings->LeftBoxes[k - 1]->parentWidget(), settings->Panel2);
        QCOMPARE(settings->LeftBoxes[k - 1]->objectName(), QStringLiteral("CheckBox%1").arg(30 + k));
    }
    QCOMPARE(settings->ComboBox1->count(), 2);
    QCOMPARE(settings->ComboBox1->itemText(0), QStringLiteral("+"));
    QCOMPARE(settings->ComboBox1->itemText(1), QStringLiteral("x"));
    QVERIFY(!settings->ComboBox1->isEditable());
    QCOMPARE(settings->Game1->title(), QStringLiteral("Game"));
    QCOMPARE(
        settings->Game1->actions(), (QList<QAction *> {settings->Help1, settings->About1, settings->Exit1}));
    QCOMPARE(settings->Help1->text(), QStringLiteral("Help"));
    QCOMPARE(settings->About1->text(), QStringLiteral("About"));
    QCOMPARE(settings->Exit1->text(), QStringLiteral("Exit"));
    TForm1 *table = fixture.table();
    QCOMPARE(table->G1->actions(), (QList<QAction *> {table->Help1, table->Exit1, table->Exit2}));
    // The grid is the only control of the table window that takes the keyboard focus.
    const QList<QWidget *> children = table->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child != table->StringGrid1 && child->isVisibleTo(table))
            QVERIFY2(!(child->focusPolicy() & Qt::TabFocus), qPrintable(child->objectName()));
    }
}

// The operation box's drop-down list is a list view with scroll bars. A box with a font
// of its own builds it at once, so the box takes the window's font; then the list waits
// until the player opens it, wherever Qt itself waits (Qt 6.8 builds it for any box as soon
// as the box has a current item). Opened, it shows the box's own letters.
void TstWindowLayout::operationListBuiltWhenOpened()
{
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    QVERIFY(!settings->ComboBox1->testAttribute(Qt::WA_SetFont));

    QWidget plainWindow;
    auto *plain = new QComboBox(&plainWindow);
    plain->addItems({QStringLiteral("+"), QStringLiteral("x")});
    plain->setCurrentIndex(1);
    plainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plainWindow));
    if (!plain->findChild<QAbstractItemView *>())
        QCOMPARE(settings->ComboBox1->findChild<QAbstractItemView *>(), nullptr);

    QTest::mouseClick(settings->ComboBox1, Qt::LeftButton);
    auto *list = settings->ComboBox1->findChild<QAbstractItemView *>();
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(list->font().pixelSize(), 19);
    QVERIFY(list->font().bold());
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(settings->ComboBox1->currentText(), QStringLiteral("+"));
}

// Centred at its first show, the settings window comes back where it was left.
void TstWindowLayout::settingsWindowPlacement()
{
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    const QRect desktop = settings->screen()->availableGeometry();
    QVERIFY((settings->frameGeometry().center() - desktop.center()).manhattanLength() <= 2);
    settings->move(30, 40);
    fixture.platform.whenModal([](QDialog *table) { table->close(); });
    QTest::mouseClick(settings->Button1, Qt::LeftButton);
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->pos(), QPoint(30, 40));
}

QTEST_MAIN(TstWindowLayout)
#include "tst_windowlayout.moc"
