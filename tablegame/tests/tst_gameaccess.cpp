// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "SpokenLog.h"
#include "common/core/Timer.h"
#include "tablegame/windows/InfoWindow.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WinDialog.h"
#include "tablegame/windows/WrapButton.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace tallowin;
using namespace tallowin::game;

namespace {

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Sends a key where the player's keyboard sends it: to the widget with the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the keyboard focus");
    QTest::keyClick(focused, key, modifiers);
}

// Presses Tab until control has the focus, as a player would, within one round of the window.
void tabTo(QWidget *control)
{
    for (int presses = 0; QApplication::focusWidget() != control; ++presses) {
        QVERIFY2(presses < 40, qPrintable(QStringLiteral("Tab never reaches %1").arg(control->objectName())));
        press(Qt::Key_Tab);
    }
}

void activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // A dialog shares its parent's activation, so that only this says it has the keys.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Every control that takes the keyboard focus in window has a name to speak.
void checkFocusableControlsAreNamed(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->focusPolicy() == Qt::NoFocus || control->isWindow() || !control->isVisibleTo(window))
            continue;
        QVERIFY2(!nameOf(control).trimmed().isEmpty(), qPrintable(control->objectName()));
    }
}

// One arrow key towards cell from the current cell, across first and then down or up.
Qt::Key stepTowards(const QPoint &from, const QPoint &to)
{
    if (to.x() < from.x())
        return Qt::Key_Left;
    if (to.x() > from.x())
        return Qt::Key_Right;
    return to.y() < from.y() ? Qt::Key_Up : Qt::Key_Down;
}

// The hidden cell of the target's value nearest to the current cell, the current cell
// itself excluded: the arrow keys choose only the cells they move onto.
QPoint nearestTarget(TForm1 *table)
{
    const QPoint current = table->StringGrid1->currentCell();
    QPoint best(-1, -1);
    for (int column = 1; column < table->Game.columnCount(); ++column) {
        for (int row = 1; row < table->Game.rowCount(); ++row) {
            const QPoint cell(column, row);
            if (cell == current || !table->Game.isHidden(column, row)
                || table->Game.Values[column - 1][row - 1] != table->Game.Target)
                continue;
            if (best.x() < 0 || (cell - current).manhattanLength() < (best - current).manhattanLength())
                best = cell;
        }
    }
    return best;
}

// The arrow a player presses next: towards the nearest cell of the target's value, or,
// when only the cell they are on holds it, off to a neighbour, uncovered if there is
// one (a move onto an uncovered cell judges nothing), to come back from there.
Qt::Key nextArrow(TForm1 *table)
{
    const QPoint current = table->StringGrid1->currentCell();
    const QPoint goal = nearestTarget(table);
    if (goal.x() > 0)
        return stepTowards(current, goal);
    QList<QPoint> neighbours;
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint cell = current + step;
        if (cell.x() >= 1 && cell.y() >= 1 && cell.x() < table->Game.columnCount()
            && cell.y() < table->Game.rowCount())
            neighbours << cell;
    }
    for (const QPoint cell : std::as_const(neighbours)) {
        if (!table->Game.isHidden(cell.x(), cell.y()))
            return stepTowards(current, cell);
    }
    return stepTowards(current, neighbours.constFirst());
}

} // namespace

class TstGameAccess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableCellsReadTheirHeaders_data();
    void tableCellsReadTheirHeaders();
    void tableFollowsTheGame();
    void tableSpeaksTargetsAndVerdicts();
    void panelsAreGroupings();
    void windowsNameTheirControls();
    void spaceChoosesNothing();
    void f10OpensTheGameMenu();
    void keyboardAloneFromSettingsToWin();
};

void TstGameAccess::tableCellsReadTheirHeaders_data()
{
    QTest::addColumn<bool>("multiply");
    QTest::addColumn<QString>("operation");
    // The operation as a word: a screen reader would say the sign "x" as the letter.
    QTest::newRow("multiplication") << true << QStringLiteral("times");
    QTest::newRow("addition") << false << QStringLiteral("plus");
}

// A screen reader reads the table as a table: each body cell by its row and column
// numbers and "hidden" or its value, each header by its number, the current cell focused.
void TstGameAccess::tableCellsReadTheirHeaders()
{
    QFETCH(bool, multiply);
    QFETCH(QString, operation);
    GameFixture fixture;
    fixture.random.setSeed(17);
    fixture.configure({{3, 5, 7}, {2, 4, 9}, multiply, false, 0});
    fixture.playTable([&](TForm1 *table) {
        activate(table);
        TableGrid *grid = table->StringGrid1;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Table);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Table"));
        QAccessibleTableInterface *tableIface = iface->tableInterface();
        QVERIFY(tableIface);
        QCOMPARE(tableIface->rowCount(), 4);
        QCOMPARE(tableIface->columnCount(), 4);
        QCOMPARE(iface->childCount(), 16);

        QAccessibleInterface *corner = tableIface->cellAt(0, 0);
        QCOMPARE(corner->text(QAccessible::Name), operation);
        for (int i = 1; i <= 3; ++i) {
            QAccessibleInterface *top = tableIface->cellAt(0, i);
            QCOMPARE(top->role(), QAccessible::ColumnHeader);
            QCOMPARE(top->text(QAccessible::Name), QString::number(table->Game.TopOrder[i - 1]));
            QAccessibleInterface *left = tableIface->cellAt(i, 0);
            QCOMPARE(left->role(), QAccessible::RowHeader);
            QCOMPARE(left->text(QAccessible::Name), QString::number(table->Game.LeftOrder[i - 1]));
        }
        const auto expectedName = [&](int column, int row, const QString &shown) {
            return QStringLiteral("%1 %2 %3: %4")
                .arg(table->Game.LeftOrder[row - 1])
                .arg(operation)
                .arg(table->Game.TopOrder[column - 1])
                .arg(shown);
        };
        for (int row = 1; row <= 3; ++row) {
            for (int column = 1; column <= 3; ++column) {
                QAccessibleInterface *cell = tableIface->cellAt(row, column);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->text(QAccessible::Name), expectedName(column, row, QStringLiteral("hidden")));
                // The same cell by its index among the table's children.
                QCOMPARE(iface->child(row * 4 + column), cell);
                QCOMPARE(iface->indexOfChild(cell), row * 4 + column);
                QCOMPARE(cell->tableCellInterface()->rowHeaderCells().value(0), tableIface->cellAt(row, 0));
                QCOMPARE(
                    cell->tableCellInterface()->columnHeaderCells().value(0), tableIface->cellAt(0, column));
                QCOMPARE(cell->rect().size(), QSize(30, 30));
            }
        }

        // Uncovered, a cell reads its value; the cell the player is on is the focused one.
        const QPoint found = hiddenCellWithTarget(table);
        const int value = table->Game.Target;
        clickCell(table, found.x(), found.y());
        QAccessibleInterface *foundCell = tableIface->cellAt(found.y(), found.x());
        QCOMPARE(
            foundCell->text(QAccessible::Name), expectedName(found.x(), found.y(), QString::number(value)));
        QVERIFY(foundCell->state().focused);
        QVERIFY(foundCell->state().selected);
        QCOMPARE(iface->focusChild(), foundCell);
        QCOMPARE(tableIface->selectedCells(), QList<QAccessibleInterface *> {foundCell});
        const QPoint other(found.x() == 1 ? 2 : 1, found.y());
        QVERIFY(!tableIface->cellAt(other.y(), other.x())->state().focused);
        table->close();
    });
}

// The names keep up with the game: the value to find, and a smaller table's cells.
void TstGameAccess::tableFollowsTheGame()
{
    GameFixture fixture;
    fixture.random.setSeed(23);
    fixture.configure({{1, 2, 3, 4}, {1, 2, 3, 4}, true, false, 0});
    fixture.playTable([](TForm1 *table) {
        QCOMPARE(nameOf(table->Label1), QStringLiteral("Find: ") + table->Label1->text());
        const QPoint cell = hiddenCellWithTarget(table);
        clickCell(table, cell.x(), cell.y());
        QCOMPARE(nameOf(table->Label1), QStringLiteral("Find: ") + table->Label1->text());
        table->close();
    });
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(fixture.table()->StringGrid1);
    QAccessibleInterface *farCell = iface->tableInterface()->cellAt(4, 4);
    QVERIFY(farCell->isValid());
    fixture.configure({{1, 2, 3}, {1, 2, 3}, true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        QCOMPARE(iface->childCount(), 16);
        QVERIFY(!farCell->isValid()); // the place has gone with the bigger table
        QCOMPARE(iface->tableInterface()->cellAt(4, 4), nullptr);
        QVERIFY(iface->tableInterface()
                ->cellAt(3, 3)
                ->text(QAccessible::Name)
                .endsWith(QLatin1String(": hidden")));
        table->close();
    });
}

// A player who cannot see the table hears the value to find when the table opens, and
// after every choice or time-out what it brought and the next value to find.
void TstGameAccess::tableSpeaksTargetsAndVerdicts()
{
    GameFixture fixture;
    fixture.random.setSeed(41);
    fixture.configure({{1, 2, 3}, {1, 2, 3}, true, false, 10});
    SpokenLog spoken;
    fixture.playTable([&](TForm1 *table) {
        const auto find = [table] {
            return QStringLiteral("Find: ") + table->Label1->text();
        };
        // Nothing is said before the table has the focus, so the opening is not cut off.
        QVERIFY(spoken.lines().isEmpty());
        activate(table);
        QTRY_COMPARE(spoken.lines(), QStringList {find()});
        VERIFY_HEARD(spoken, find());

        const int target = table->Game.Target;
        const QPoint right = hiddenCellWithTarget(table);
        clickCell(table, right.x(), right.y());
        VERIFY_HEARD(spoken, QStringLiteral("Right: %1. ").arg(target) + find());
        QCOMPARE(fixture.platform.beeps, 0);

        const QPoint wrong = hiddenCellWithoutTarget(table);
        clickCell(table, wrong.x(), wrong.y());
        VERIFY_HEARD(spoken, QStringLiteral("Wrong. ") + find());
        QCOMPARE(fixture.platform.beeps, 1);

        const int spokenBefore = int(spoken.lines().size());
        for (int second = 0; second < 10 && spoken.lines().size() == spokenBefore; ++second)
            table->Timer1->tick();
        VERIFY_HEARD(spoken, QStringLiteral("Time is up. ") + find());
        QCOMPARE(fixture.platform.beeps, 2);
        // The last right choice is spoken before the win dialog names its buttons.
        fixture.platform.whenModal([&](QDialog *dialog) {
            activate(dialog);
            QTRY_COMPARE(spoken.last(),
                QStringLiteral("Three buttons: Exit game, Play with same settings, Play with new settings"));
            VERIFY_HEARD(spoken, spoken.last());
            QVERIFY(spoken.lines().at(spoken.lines().size() - 2).startsWith(QLatin1String("Right: ")));
            dialog->close();
        });
        playToWin(table);
        table->close();
    });
}

void TstGameAccess::panelsAreGroupings()
{
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    settings->show();
    // The main window itself is a window, which a screen reader looks for to follow the
    // focus in it.
    QCOMPARE(QAccessible::queryAccessibleInterface(settings)->role(), QAccessible::Window);
    for (QFrame *panel : {settings->Panel1, settings->Panel2}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(panel);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    }
    // Nothing inside a window presents itself as a window or a border (which the
    // desktop also takes for a window), or a screen reader ignores the controls in it.
    for (QWidget *window :
        {static_cast<QWidget *>(settings), static_cast<QWidget *>(fixture.program->windows().Form4)}) {
        for (QWidget *part : window->findChildren<QWidget *>()) {
            if (part->isWindow())
                continue;
            const QAccessible::Role role = QAccessible::queryAccessibleInterface(part)->role();
            QVERIFY2(
                role != QAccessible::Window && role != QAccessible::Border, qPrintable(part->objectName()));
        }
    }
}

void TstGameAccess::windowsNameTheirControls()
{
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    settings->show();
    checkFocusableControlsAreNamed(settings);
    QCOMPARE(nameOf(settings->TopBoxes[2]), QStringLiteral("top 3"));
    QCOMPARE(nameOf(settings->LeftBoxes[9]), QStringLiteral("left 10"));
    QCOMPARE(nameOf(settings->Panel1), QStringLiteral("Numbers at the top"));
    QCOMPARE(nameOf(settings->Edit1), QStringLiteral("Seconds for each answer"));
    // Where a combo box speaks its choice as its name, its label names it.
    QAccessibleInterface *operation = QAccessible::queryAccessibleInterface(settings->ComboBox1);
    const auto labels = operation->relations(QAccessible::Label);
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const auto &relation) {
        return relation.first->text(QAccessible::Name) == QLatin1String("Operation:");
    }));
    QVERIFY(!operation->text(QAccessible::Description).isEmpty());
    QCOMPARE(nameOf(settings->Button1), QStringLiteral("Start game"));
    // The visible captions are as they were.
    QCOMPARE(settings->TopBoxes[2]->text(), QStringLiteral("3"));

    TForm4 *win = fixture.program->windows().Form4;
    win->show();
    checkFocusableControlsAreNamed(win);
    QCOMPARE(nameOf(win->Button2), QStringLiteral("Play with same settings"));
    win->hide();
    fixture.configure({{1, 2, 3}, {1, 2, 3}, true, false, 0});
    fixture.playTable([](TForm1 *table) {
        checkFocusableControlsAreNamed(table);
        table->close();
    });
}

// Only a click, a drag and the navigation keys choose a cell: moving onto a cell is the
// keyboard's way of choosing it, and Space on the current cell judges nothing.
void TstGameAccess::spaceChoosesNothing()
{
    GameFixture fixture;
    fixture.random.setSeed(31);
    fixture.configure({{1, 2, 3}, {4, 5, 6}, true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        activate(table);
        TableGrid *grid = table->StringGrid1;
        QCOMPARE(QApplication::focusWidget(), grid);
        const QPoint current = grid->currentCell();
        const int value = table->Game.Values[current.x() - 1][current.y() - 1];
        // Make the current cell's value the target, so that a choice would be right.
        table->Game.Target = static_cast<quint8>(value);
        table->Game.TargetIndex = static_cast<quint8>(table->pool().indexOf(QString::number(value)));
        const quint32 seed = fixture.random.seed();
        press(Qt::Key_Space);
        // What a screen reader says of the table names the keys that choose, not Space.
        const QString description
            = QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Description);
        QVERIFY2(description.contains(QLatin1String("arrow keys"))
                && !description.contains(QLatin1String("Space")),
            qPrintable(description));
        QCOMPARE(grid->cellText(current.x(), current.y()), QStringLiteral("?"));
        QCOMPARE(fixture.platform.beeps, 0);
        QCOMPARE(table->pool().size(), 9);
        QCOMPARE(fixture.random.seed(), seed); // no new target drawn
        table->close();
    });
}

void TstGameAccess::f10OpensTheGameMenu()
{
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    activate(settings);
    press(Qt::Key_F10);
    QTRY_VERIFY(settings->Game1->isVisible());
    QCOMPARE(settings->Game1->activeAction(), settings->Help1);
    QTest::keyClick(settings->Game1, Qt::Key_Down);
    QCOMPARE(settings->Game1->activeAction(), settings->About1);
    QTest::keyClick(settings->Game1, Qt::Key_Return);
    QCOMPARE(fixture.platform.modalWindows, QStringList {QStringLiteral("TForm3")});
    QVERIFY(!settings->Game1->isVisible());

    fixture.configure({{1, 2, 3}, {1, 2, 3}, true, false, 0});
    bool closedByMenu = false;
    fixture.playTable([&](TForm1 *table) {
        activate(table);
        press(Qt::Key_F10);
        QTRY_VERIFY(table->G1->isVisible());
        QTest::keyClick(table->G1, Qt::Key_Up); // round to the last item, "Exit"
        QCOMPARE(table->G1->activeAction(), table->Exit2);
        QTest::keyClick(table->G1, Qt::Key_Return);
        closedByMenu = !table->isVisible();
    });
    QVERIFY(closedByMenu);
}

// A whole run with the keyboard alone: the numbers 1 to 3 on both sides chosen with
// Tab and Space, the game started with Space, every target found with the arrow keys,
// the win dialog answered with Tab and Space, and the program left by its Exit button.
void TstGameAccess::keyboardAloneFromSettingsToWin()
{
    GameFixture fixture(0x2468ACE);
    TForm2 *settings = fixture.settings();
    fixture.program->show();
    activate(settings);

    // The boxes of 1 to 5 of both panels are ticked at a first run: untick 4 and 5.
    QCOMPARE(QApplication::focusWidget(), settings->TopBoxes[0]);
    for (QCheckBox *box :
        {settings->TopBoxes[3], settings->TopBoxes[4], settings->LeftBoxes[3], settings->LeftBoxes[4]}) {
        tabTo(box);
        press(Qt::Key_Space);
        QVERIFY(!box->isChecked());
    }

    int keys = 0;
    bool won = false;
    int outcomeSeen = -1;
    fixture.platform.whenModal([&](QDialog *window) {
        auto *table = static_cast<TForm1 *>(window);
        activate(table);
        QCOMPARE(table->Game.TopChosen[0], 3);
        QCOMPARE(QApplication::focusWidget(), table->StringGrid1);
        TableGrid *grid = table->StringGrid1;
        const QSize cell(TableGrid::CellSize, TableGrid::CellSize);
        const int ring = cell.width() * cell.height()
            - (cell.width() - 2 * positionMarkWidth) * (cell.height() - 2 * positionMarkWidth);
        while (!won && keys < 300) {
            press(nextArrow(table));
            ++keys;
            if (won)
                break;
            // After every key the player sees where they are, and only there.
            const QImage image = grid->grab().toImage();
            const QPoint current = grid->currentCell();
            QVERIFY(framed(image, grid->cellRect(current.x(), current.y())));
            QCOMPARE(markPixels(image), ring);
        }
    });
    fixture.platform.whenModal([&](QDialog *dialog) {
        auto *win = static_cast<TForm4 *>(dialog);
        won = true;
        activate(win);
        QCOMPARE(QApplication::focusWidget(), win->Button1);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), win->Button3); // "Play with new settings"
        press(Qt::Key_Space);
        outcomeSeen = int(fixture.table()->GameOutcome);
    });
    tabTo(settings->Button1);
    press(Qt::Key_Space);

    QVERIFY2(won, qPrintable(QStringLiteral("not won after %1 keys").arg(keys)));
    qInfo("won with %d arrow keys and %d wrong choices", keys, fixture.platform.beeps);
    QCOMPARE(outcomeSeen, 0);
    QVERIFY(fixture.table()->pool().isEmpty());
    QVERIFY(!fixture.table()->isVisible());
    QVERIFY(settings->isVisible());

    activate(settings);
    tabTo(settings->Button2);
    press(Qt::Key_Space);
    QVERIFY(!settings->isVisible());
    QVERIFY(fixture.temp.readUserFile().contains("\"tops\"=dword:00000007"));
}

QTEST_MAIN(TstGameAccess)
#include "tst_gameaccess.moc"
