// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopWindows.h"
#include "GameFixture.h"
#include "common/core/Timer.h"
#include "tablegame/windows/InfoWindow.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WinDialog.h"
#include "tablegame/windows/WrapButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tallowin;
using namespace tallowin::game;

namespace {

// The real desktop's timers on the test desktop.
class RealTimerPlatform final : public TestPlatform
{
public:
    Timer *createTimer(QObject *parent) override { return new Timer(Timer::Clock::RealTime, parent); }
};

enum class WinChoice {
    NewSettings,
    SameSettings,
    ExitGame,
    ReturnOnSame,
    EnterOnNew,
    ReturnOnExit,
    EscapeThenNew,
    CloseBox
};

const QList<int> oneToThree {1, 2, 3};

QList<int> oneTo(int last)
{
    QList<int> numbers;
    for (int i = 1; i <= last; ++i)
        numbers << i;
    return numbers;
}

// Unticks every number box, then ticks the given numbers.
void tickNumbers(const std::array<QCheckBox *, 10> &boxes, const QList<int> &numbers)
{
    for (int k = 1; k <= 10; ++k)
        boxes[k - 1]->setChecked(numbers.contains(k));
}

// Gives a control the keyboard focus, its window becoming the active one.
void focusOn(QWidget *control)
{
    QVERIFY(waitUntilActive(control->window()));
    control->setFocus();
    QVERIFY(control->hasFocus());
}

} // namespace

Q_DECLARE_METATYPE(WinChoice)

class TstTableWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void seededGamePlaysToWin();
    void wrongChoices_data();
    void wrongChoices();
    void timeOuts_data();
    void timeOuts();
    void uncoveredCellKeepsTheCountdown();
    void winOutcomes_data();
    void winOutcomes();
    void winDialogTabOrder();
    void winDialogCentredOverTheSettingsWindow();
    void doubleClickJudgesOnce();
    void dragAfterDoubleClickJudgesNothing();
    void dragJudgesEachCellReached();
    void navigationKeysChoose_data();
    void navigationKeysChoose();
    void smallerTableJudgesNothing();
    void countdownStopsWhenTableCloses_data();
    void countdownStopsWhenTableCloses();
    void untimedGameAfterTimedOneNeverTimesOut();
    void escapeKeepsTableOpen();
    void rightClickOffersNoEmptyMenu();
    void menuItems();
    void windowSizes_data();
    void windowSizes();
    void tablePlaces_data();
    void tablePlaces();
};

// Guards the whole game: the window seeds from the clock, shows the shuffle, names the
// targets in the draw order, takes any hidden cell of the target's value, and wins.
void TstTableWindow::seededGamePlaysToWin()
{
    const qint64 clock = 0x1234567890LL;
    GameFixture fixture(clock);
    fixture.configure({{2, 3, 4, 6}, {2, 3, 4, 6}, true, false, 0});
    ExpectedDraws draws {static_cast<quint32>(clock)};
    ExpectedTable expected = expectedTable(draws, {2, 3, 4, 6}, {2, 3, 4, 6}, true);
    QCOMPARE(expected.pool.count(QStringLiteral("12")), 4);

    bool won = false;
    const auto onWin = [&](QDialog *dialog) {
        won = true;
        QCOMPARE(dialog->objectName(), QStringLiteral("TForm4"));
        QVERIFY(!fixture.table()->Timer1->isEnabled());
        QTest::mouseClick(static_cast<TForm4 *>(dialog)->Button3, Qt::LeftButton);
    };
    int answers = 0;
    const auto player = [&](TForm1 *table) {
        TableGrid *grid = table->StringGrid1;
        QCOMPARE(grid->columnCount(), 5);
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->cellText(0, 0), QStringLiteral("x"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(grid->cellText(i + 1, 0), QString::number(expected.top[i]));
            QCOMPARE(grid->cellText(0, i + 1), QString::number(expected.left[i]));
        }
        while (!expected.pool.isEmpty()) {
            const int k = draws.below(static_cast<quint32>(expected.pool.size()));
            const QString target = expected.pool[k];
            QCOMPARE(table->Label1->text(), target);
            QCOMPARE(table->Game.Target, target.toInt());
            QCOMPARE(table->pool(), expected.pool);
            // Answer with the last hidden cell of that value, not the one the entry came from.
            QPoint cell;
            for (int c = 1; c <= 4; ++c) {
                for (int r = 1; r <= 4; ++r) {
                    if (grid->cellText(c, r) == QLatin1String("?")
                        && expected.values[c - 1][r - 1] == target.toInt())
                        cell = QPoint(c, r);
                }
            }
            QVERIFY(!cell.isNull());
            expected.pool.removeAt(k);
            clickCell(table, cell.x(), cell.y());
            ++answers;
            if (!expected.pool.isEmpty()) {
                QCOMPARE(grid->cellText(cell.x(), cell.y()), target);
                QCOMPARE(table->Game.FoundCols.last(), QString::number(cell.x()));
                QCOMPARE(table->Game.FoundRows.last(), QString::number(cell.y()));
            }
        }
    };
    fixture.playTable(player, onWin);
    QVERIFY(won);
    QCOMPARE(answers, 16);
    QCOMPARE(fixture.platform.beeps, 0);
    QCOMPARE(fixture.platform.modalWindows, (QStringList {"TForm1", "TForm4"}));
    QCOMPARE(fixture.table()->GameOutcome, GameOutcome::NewSettings);
    QVERIFY(!fixture.table()->isVisible());
    QCOMPARE(fixture.random.seed(), draws.seed);
}

void TstTableWindow::wrongChoices_data()
{
    QTest::addColumn<bool>("undo");
    QTest::newRow("undo on wrong") << true;
    QTest::newRow("no undo") << false;
}

// Wrong choices beep; with undo they cover the uncovered cells again newest first and
// put their values at the end of Pool; with nothing left to cover they only beep.
void TstTableWindow::wrongChoices()
{
    QFETCH(bool, undo);
    GameFixture fixture;
    fixture.random.setSeed(2024);
    fixture.configure({{1, 2, 3}, {4, 5, 6}, false, undo, 0});
    fixture.playTable([&](TForm1 *table) {
        QList<QPoint> found;
        for (int i = 0; i < 2; ++i) {
            const QPoint cell = hiddenCellWithTarget(table);
            clickCell(table, cell.x(), cell.y());
            found << cell;
        }
        QCOMPARE(table->pool().size(), 7);
        for (int wrong = 1; wrong <= 3; ++wrong) {
            const QStringList poolBefore = table->pool();
            const QPoint cell = hiddenCellWithoutTarget(table);
            QVERIFY(cell.x() > 0);
            ExpectedDraws draws {fixture.random.seed()};
            clickCell(table, cell.x(), cell.y());
            QCOMPARE(fixture.platform.beeps, wrong);
            QCOMPARE(table->StringGrid1->cellText(cell.x(), cell.y()), QStringLiteral("?"));
            if (undo && !found.isEmpty()) {
                const QPoint newest = found.takeLast();
                const QString value = QString::number(table->Game.Values[newest.x() - 1][newest.y() - 1]);
                QCOMPARE(table->StringGrid1->cellText(newest.x(), newest.y()), QStringLiteral("?"));
                QCOMPARE(table->pool(), poolBefore + QStringList {value});
            } else {
                QCOMPARE(table->pool(), poolBefore);
            }
            QCOMPARE(table->Game.FoundCols.size(), found.size());
            // A new target is drawn from all hidden values after each wrong choice.
            const int k = draws.below(static_cast<quint32>(table->pool().size()));
            QCOMPARE(table->Game.TargetIndex, k);
            QCOMPARE(table->Label1->text(), table->pool()[k]);
        }
        for (const QPoint cell : found)
            QCOMPARE(table->StringGrid1->cellText(cell.x(), cell.y()),
                QString::number(table->Game.Values[cell.x() - 1][cell.y() - 1]));
        table->close();
    });
}

void TstTableWindow::timeOuts_data()
{
    QTest::addColumn<bool>("undo");
    QTest::newRow("undo on wrong") << true;
    QTest::newRow("no undo") << false;
}

// A time-out counts as a wrong choice without a cell: beep, undo when set, a new target
// with its own full countdown.
void TstTableWindow::timeOuts()
{
    QFETCH(bool, undo);
    GameFixture fixture;
    fixture.random.setSeed(77);
    fixture.configure({{2, 5, 7}, {3, 4, 8}, true, undo, 7});
    fixture.playTable([&](TForm1 *table) {
        Timer *timer = table->Timer1;
        QVERIFY(timer->isEnabled());
        QCOMPARE(timer->interval(), 7000);
        const QPoint cell = hiddenCellWithTarget(table);
        clickCell(table, cell.x(), cell.y());
        QVERIFY(timer->isEnabled());
        const QStringList poolBefore = table->pool();
        const QString value = QString::number(table->Game.Values[cell.x() - 1][cell.y() - 1]);

        ExpectedDraws draws {fixture.random.seed()};
        timer->tick();
        QCOMPARE(fixture.platform.beeps, 1);
        const QStringList expectedPool = undo ? poolBefore + QStringList {value} : poolBefore;
        QCOMPARE(table->pool(), expectedPool);
        QCOMPARE(table->StringGrid1->cellText(cell.x(), cell.y()), undo ? QStringLiteral("?") : value);
        QCOMPARE(table->Game.TargetIndex, draws.below(static_cast<quint32>(expectedPool.size())));
        QCOMPARE(table->Label1->text(), expectedPool[table->Game.TargetIndex]);
        QVERIFY(timer->isEnabled());
        QCOMPARE(timer->interval(), 7000);

        timer->tick();
        QCOMPARE(fixture.platform.beeps, 2);
        // Nothing is left to cover: the second time-out only beeps.
        QCOMPARE(table->pool().size(), undo ? 9 : 8);
        table->close();
    });
}

// A click on an uncovered number changes nothing and leaves the running countdown alone.
void TstTableWindow::uncoveredCellKeepsTheCountdown()
{
    RealTimerPlatform platform;
    TempSettings temp;
    Random random;
    ProgramContext context {platform, random, temp.paths()};
    GameProgram program(context);
    TForm1 *table = program.windows().Form1;
    table->Game.TopChosen = {3, 1, 2, 3};
    table->Game.LeftChosen = {3, 1, 2, 3};
    table->Game.Operation = tallowin::Operation::Multiplication;
    table->TimeLimited = true;
    table->TimeLimit = 3;
    platform.whenModal([&](QDialog *) {
        const QPoint cell = hiddenCellWithTarget(table);
        clickCell(table, cell.x(), cell.y());
        QTest::qWait(1000);
        const quint32 seed = random.seed();
        const QStringList pool = table->pool();
        const int target = table->Game.Target;
        clickCell(table, cell.x(), cell.y());
        const auto *countdown = table->Timer1->findChild<QTimer *>();
        QVERIFY(countdown && countdown->isActive());
        // A restarted countdown would have close to 3000 ms left.
        QVERIFY2(countdown->remainingTime() < 2500, qPrintable(QString::number(countdown->remainingTime())));
        QCOMPARE(random.seed(), seed);
        QCOMPARE(table->pool(), pool);
        QCOMPARE(table->Game.Target, target);
        QCOMPARE(platform.beeps, 0);
        table->close();
    });
    platform.showModal(table);
    QVERIFY(!table->Timer1->findChild<QTimer *>()->isActive());
}

void TstTableWindow::winOutcomes_data()
{
    QTest::addColumn<WinChoice>("choice");
    QTest::addColumn<int>("outcome");
    QTest::newRow("play with new settings") << WinChoice::NewSettings << 0;
    QTest::newRow("play with same settings") << WinChoice::SameSettings << 1;
    QTest::newRow("exit game") << WinChoice::ExitGame << 2;
    QTest::newRow("Return on play with same settings") << WinChoice::ReturnOnSame << 1;
    QTest::newRow("keypad Enter on play with new settings") << WinChoice::EnterOnNew << 0;
    QTest::newRow("Return on exit game") << WinChoice::ReturnOnExit << 2;
    // Escape is no way out of the dialog: it has no Cancel, only its three buttons.
    QTest::newRow("escape, then play with new settings") << WinChoice::EscapeThenNew << 0;
    QTest::newRow("close box") << WinChoice::CloseBox << 3;
}

// Each way out of the win dialog, played through the settings window's "Start game".
void TstTableWindow::winOutcomes()
{
    QFETCH(WinChoice, choice);
    QFETCH(int, outcome);
    GameFixture fixture;
    TForm2 *settings = fixture.settings();
    QSignalSpy finished(fixture.program.get(), &GameProgram::finished);
    fixture.program->show();
    tickNumbers(settings->TopBoxes, oneToThree);
    tickNumbers(settings->LeftBoxes, {4, 6, 9});
    fixture.random.setSeed(31337);

    ExpectedDraws seedAtWin {0};
    ExpectedTable expectedAfterWin;
    const auto onWin = [&](QDialog *dialog) {
        auto *win = static_cast<TForm4 *>(dialog);
        QCOMPARE(fixture.table()->GameOutcome, GameOutcome::NoChoice);
        seedAtWin.seed = fixture.random.seed();
        expectedAfterWin = expectedTable(seedAtWin, oneToThree, {4, 6, 9}, true);
        seedAtWin.below(9);
        switch (choice) {
        case WinChoice::NewSettings:
            QTest::mouseClick(win->Button3, Qt::LeftButton);
            break;
        case WinChoice::SameSettings:
            QTest::mouseClick(win->Button2, Qt::LeftButton);
            break;
        case WinChoice::ExitGame:
            QTest::mouseClick(win->Button1, Qt::LeftButton);
            break;
        case WinChoice::ReturnOnSame:
            focusOn(win->Button2);
            QTest::keyClick(win->Button2, Qt::Key_Return);
            break;
        case WinChoice::EnterOnNew:
            focusOn(win->Button3);
            QTest::keyClick(win->Button3, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case WinChoice::ReturnOnExit:
            focusOn(win->Button1);
            QTest::keyClick(win->Button1, Qt::Key_Return);
            break;
        case WinChoice::EscapeThenNew:
            for (QWidget *focus : {static_cast<QWidget *>(win), static_cast<QWidget *>(win->Button2)}) {
                focusOn(focus);
                QTest::keyClick(focus, Qt::Key_Escape);
                QVERIFY(win->isVisible());
                QCOMPARE(fixture.table()->GameOutcome, GameOutcome::NoChoice);
            }
            QTest::mouseClick(win->Button3, Qt::LeftButton);
            break;
        case WinChoice::CloseBox:
            win->close();
            break;
        }
        QVERIFY(!win->isVisible());
    };
    bool tableStayed = false;
    fixture.platform.whenModal([&](QDialog *) {
        TForm1 *table = fixture.table();
        QVERIFY(!settings->isVisible());
        playToWin(table);
        tableStayed = table->isVisible();
        if (!tableStayed)
            return;
        if (outcome == 1) {
            // A fresh shuffle in the same window, drawn right after the last game's draws.
            QCOMPARE(fixture.random.seed(), seedAtWin.seed);
            QCOMPARE(table->pool(), expectedAfterWin.pool);
            QVERIFY(table->Game.FoundCols.isEmpty());
            QCOMPARE(table->StringGrid1->cellText(2, 2), QStringLiteral("?"));
            QCOMPARE(table->StringGrid1->cellText(1, 0), QString::number(expectedAfterWin.top[0]));
        } else {
            // The finished table stays; choices change nothing.
            const quint32 seed = fixture.random.seed();
            clickCell(table, 2, 2);
            QCOMPARE(fixture.random.seed(), seed);
            QCOMPARE(fixture.platform.beeps, 0);
            QCOMPARE(table->StringGrid1->cellText(2, 2), QString::number(table->Game.Values[1][1]));
        }
        table->Exit2->trigger();
    });
    fixture.platform.whenModal(onWin);
    QTest::mouseClick(settings->Button1, Qt::LeftButton);

    QCOMPARE(int(fixture.table()->GameOutcome), outcome);
    QCOMPARE(fixture.platform.modalWindows, (QStringList {"TForm1", "TForm4"}));
    QCOMPARE(tableStayed, outcome == 1 || outcome == 3);
    QVERIFY(!fixture.table()->isVisible());
    QVERIFY(!fixture.table()->Timer1->isEnabled());
    const bool exited = outcome == 2;
    QCOMPARE(finished.count(), exited ? 1 : 0);
    QCOMPARE(settings->isVisible(), !exited);
    // The settings are stored when the program ends, and only then.
    const QByteArray stored = fixture.temp.readUserFile();
    QCOMPARE(stored.contains("\"tops\"=dword:00000007"), exited);
    QCOMPARE(stored.contains("\"lefts\"=dword:00000128"), exited);
    if (!exited) {
        // Back on the settings window with the ticks of the game.
        QVERIFY(settings->TopBoxes[2]->isChecked() && !settings->TopBoxes[3]->isChecked());
        QVERIFY(settings->LeftBoxes[8]->isChecked() && !settings->LeftBoxes[0]->isChecked());
    }
}

void TstTableWindow::winDialogTabOrder()
{
    GameFixture fixture;
    fixture.program->show();
    fixture.configure({oneToThree, oneToThree, false, false, 0});
    QStringList focused;
    const auto onWin = [&](QDialog *dialog) {
        auto *win = static_cast<TForm4 *>(dialog);
        QCOMPARE(win->windowTitle(), QStringLiteral("You won!"));
        QCOMPARE(win->Label1->text(), QStringLiteral("Congratulations. You won ! "));
        QVERIFY(waitUntilActive(win));
        for (int i = 0; i < 3; ++i) {
            focused << (win->focusWidget() ? win->focusWidget()->objectName() : QString());
            QTest::keyClick(win->focusWidget(), Qt::Key_Tab);
        }
        QTest::mouseClick(win->Button3, Qt::LeftButton);
    };
    fixture.settings()->hide();
    fixture.playTable([](TForm1 *table) { playToWin(table); }, onWin);
    QCOMPARE(focused, (QStringList {"Button1", "Button2", "Button3"}));
}

void TstTableWindow::winDialogCentredOverTheSettingsWindow()
{
    if (compositorPlacesWindows())
        QSKIP("the compositor places the dialog (over its window) and keeps its place to itself");
    GameFixture fixture;
    fixture.program->show();
    fixture.configure({oneToThree, oneToThree, false, false, 0});
    QPoint offCentre(-1000, -1000);
    const auto onWin = [&](QDialog *win) {
        // Centred over the (hidden) settings window at its first show.
        offCentre = win->frameGeometry().center() - fixture.settings()->frameGeometry().center();
        QTest::mouseClick(static_cast<TForm4 *>(win)->Button3, Qt::LeftButton);
    };
    fixture.settings()->hide();
    fixture.playTable([](TForm1 *table) { playToWin(table); }, onWin);
    QVERIFY2(offCentre.manhattanLength() <= 2,
        qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

// The second press of a double click is not a choice: one judgement, one new target.
void TstTableWindow::doubleClickJudgesOnce()
{
    GameFixture fixture;
    fixture.random.setSeed(5);
    fixture.configure({oneToThree, {4, 5, 6}, true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        QVERIFY(QTest::qWaitForWindowExposed(table));
        const QPoint cell = hiddenCellWithoutTarget(table);
        ExpectedDraws draws {fixture.random.seed()};
        draws.below(9);
        const QPoint pos
            = table->StringGrid1->mapTo(table, table->StringGrid1->cellRect(cell.x(), cell.y()).center());
        QTest::mouseDClick(table->windowHandle(), Qt::LeftButton, {}, pos);
        QCOMPARE(fixture.platform.beeps, 1);
        QCOMPARE(fixture.random.seed(), draws.seed);
        table->close();
    });
}

// The second press of a double click begins no drag: no cell that the pointer then
// reaches is judged, the target's cells neither, until the button goes up.
void TstTableWindow::dragAfterDoubleClickJudgesNothing()
{
    GameFixture fixture;
    fixture.random.setSeed(6);
    fixture.configure({oneToThree, {4, 5, 6}, true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        QVERIFY(QTest::qWaitForWindowExposed(table));
        TableGrid *grid = table->StringGrid1;
        const QPoint first = hiddenCellWithoutTarget(table);
        clickCell(table, first.x(), first.y());
        QCOMPARE(fixture.platform.beeps, 1);
        const quint32 seed = fixture.random.seed();
        // The second press as the grid receives it: a double click, then moves with the
        // button still down.
        const auto send
            = [grid](QEvent::Type type, const QPoint &cell, Qt::MouseButton button, Qt::MouseButtons held) {
                  const QPointF at = grid->cellRect(cell.x(), cell.y()).center();
                  QMouseEvent event(type, at, grid->mapToGlobal(at), button, held, Qt::NoModifier);
                  QApplication::sendEvent(grid, &event);
              };
        send(QEvent::MouseButtonDblClick, first, Qt::LeftButton, Qt::LeftButton);
        QPoint last = first;
        for (int column = 1; column <= 3; ++column) {
            for (int row = 1; row <= 3; ++row) {
                last = QPoint(column, row);
                send(QEvent::MouseMove, last, Qt::NoButton, Qt::LeftButton);
            }
        }
        send(QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(fixture.platform.beeps, 1);
        QCOMPARE(fixture.random.seed(), seed);
        QCOMPARE(table->pool().size(), 9);
        QCOMPARE(grid->currentCell(), first);
        // The next press is a choice again.
        const QPoint right = hiddenCellWithTarget(table);
        clickCell(table, right.x(), right.y());
        QCOMPARE(table->pool().size(), 8);
        table->close();
    });
}

// Every body cell that a drag reaches is a choice; headers and the current cell are not.
void TstTableWindow::dragJudgesEachCellReached()
{
    GameFixture fixture;
    fixture.random.setSeed(8);
    fixture.configure({oneToThree, oneToThree, true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        QVERIFY(QTest::qWaitForWindowExposed(table));
        const auto at = [table](int column, int row) {
            return table->StringGrid1->mapTo(table, table->StringGrid1->cellRect(column, row).center());
        };
        QWindow *window = table->windowHandle();
        const quint32 start = fixture.random.seed();
        QTest::mousePress(window, Qt::LeftButton, {}, at(1, 1));
        QTest::mouseMove(window, at(2, 1));
        QTest::mouseMove(window, at(2, 0)); // header
        QTest::mouseMove(window, at(2, 1)); // back onto the current cell
        QTest::mouseMove(window, at(3, 2));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(3, 2));
        QTest::mouseMove(window, at(3, 3)); // the button is up
        QCOMPARE(table->StringGrid1->currentCell(), QPoint(3, 2));
        // Three judgements, each followed by one draw of a target.
        ExpectedDraws draws {start};
        draws.below(9);
        for (int i = 0; i < 2; ++i)
            draws.below(static_cast<quint32>(9 - table->Game.FoundCols.size()));
        QCOMPARE(fixture.random.seed(), draws.seed);
        table->close();
    });
}

void TstTableWindow::navigationKeysChoose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<bool>("judged");
    // The current cell starts at column 1, row 1 of a 4 x 3 table.
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QPoint(2, 1) << true;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << QPoint(1, 2) << true;
    QTest::newRow("left at the edge") << int(Qt::Key_Left) << 0 << QPoint(1, 1) << false;
    QTest::newRow("up onto the header") << int(Qt::Key_Up) << 0 << QPoint(1, 1) << false;
    QTest::newRow("end") << int(Qt::Key_End) << 0 << QPoint(4, 1) << true;
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << QPoint(1, 1) << false;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << QPoint(1, 3) << true;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << QPoint(1, 1) << false;
    QTest::newRow("ctrl end") << int(Qt::Key_End) << int(Qt::ControlModifier) << QPoint(4, 3) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0 << QPoint(1, 1) << false;
}

void TstTableWindow::navigationKeysChoose()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, current);
    QFETCH(bool, judged);
    GameFixture fixture;
    fixture.random.setSeed(3);
    fixture.configure({{1, 2, 3, 4}, oneToThree, false, false, 0});
    fixture.playTable([&](TForm1 *table) {
        QCOMPARE(table->StringGrid1->currentCell(), QPoint(1, 1));
        ExpectedDraws draws {fixture.random.seed()};
        if (judged)
            draws.below(12);
        QTest::keyClick(table->StringGrid1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(table->StringGrid1->currentCell(), current);
        QCOMPARE(fixture.random.seed(), draws.seed);
        QCOMPARE(table->Game.FoundCols.size() + fixture.platform.beeps, judged ? 1 : 0);
        table->close();
    });
}

// A new, smaller table pulls the current cell inside without judging it.
void TstTableWindow::smallerTableJudgesNothing()
{
    const QList<int> all {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    GameFixture fixture;
    fixture.configure({all, all, true, false, 0});
    fixture.playTable([](TForm1 *table) {
        clickCell(table, 10, 10);
        QCOMPARE(table->StringGrid1->currentCell(), QPoint(10, 10));
        table->Exit2->trigger();
    });
    const int beepsBefore = fixture.platform.beeps;
    fixture.configure({{3, 5, 8}, {2, 4, 9}, false, false, 0});
    ExpectedDraws draws {fixture.random.seed()};
    const ExpectedTable expected = expectedTable(draws, {3, 5, 8}, {2, 4, 9}, false);
    draws.below(9);
    fixture.playTable([&](TForm1 *table) {
        QCOMPARE(table->StringGrid1->currentCell(), QPoint(3, 3));
        QCOMPARE(fixture.random.seed(), draws.seed);
        QCOMPARE(table->pool(), expected.pool);
        QVERIFY(table->Game.FoundCols.isEmpty());
        QCOMPARE(fixture.platform.beeps, beepsBefore);
        table->close();
    });
}

void TstTableWindow::countdownStopsWhenTableCloses_data()
{
    QTest::addColumn<QString>("means");
    QTest::newRow("Exit item") << QStringLiteral("exit");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("left open by the player") << QStringLiteral("none");
    QTest::newRow("win, new settings") << QStringLiteral("win");
}

void TstTableWindow::countdownStopsWhenTableCloses()
{
    QFETCH(QString, means);
    GameFixture fixture;
    fixture.random.setSeed(19);
    fixture.configure({oneToThree, oneToThree, true, true, 5});
    const auto onWin = [](QDialog *dialog) {
        QTest::mouseClick(static_cast<TForm4 *>(dialog)->Button3, Qt::LeftButton);
    };
    const auto player = [&](TForm1 *table) {
        QVERIFY(table->Timer1->isEnabled());
        if (means == QLatin1String("exit"))
            table->Exit2->trigger();
        else if (means == QLatin1String("close"))
            table->close();
        else if (means == QLatin1String("win"))
            playToWin(table);
    };
    if (means == QLatin1String("win"))
        fixture.playTable(player, onWin);
    else
        fixture.playTable(player);
    TForm1 *table = fixture.table();
    QVERIFY(!table->isVisible());
    QVERIFY(!table->Timer1->isEnabled());
    const int beeps = fixture.platform.beeps;
    const QStringList pool = table->pool();
    table->Timer1->tick();
    QCOMPARE(fixture.platform.beeps, beeps);
    QCOMPARE(table->pool(), pool);
}

void TstTableWindow::untimedGameAfterTimedOneNeverTimesOut()
{
    GameFixture fixture;
    fixture.configure({oneToThree, oneToThree, true, false, 3});
    fixture.playTable([](TForm1 *table) {
        QVERIFY(table->Timer1->isEnabled());
        table->close();
    });
    fixture.configure({oneToThree, oneToThree, true, false, 0});
    fixture.playTable([&](TForm1 *table) {
        QVERIFY(!table->Timer1->isEnabled());
        const QPoint cell = hiddenCellWithTarget(table);
        clickCell(table, cell.x(), cell.y());
        QVERIFY(!table->Timer1->isEnabled());
        table->Timer1->tick();
        QCOMPARE(fixture.platform.beeps, 0);
        table->close();
    });
}

void TstTableWindow::escapeKeepsTableOpen()
{
    GameFixture fixture;
    fixture.configure({oneToThree, oneToThree, true, false, 0});
    bool stillOpen = false;
    fixture.playTable([&](TForm1 *table) {
        QTest::keyClick(table->StringGrid1, Qt::Key_Escape);
        QTest::keyClick(table, Qt::Key_Escape);
        stillOpen = table->isVisible();
        table->close();
    });
    QVERIFY(stillOpen);
}

// A right click on the menu bar used to open the dialog's "What's This?" menu, which
// had nothing to say and waited for the player to dismiss it.
void TstTableWindow::rightClickOffersNoEmptyMenu()
{
    GameFixture fixture;
    fixture.configure({oneToThree, oneToThree, true, false, 0});
    bool popupSeen = false;
    fixture.playTable([&](TForm1 *table) {
        // Should a menu open, it runs a loop of its own: close it from there.
        QTimer::singleShot(200, table, [&] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                popupSeen = true;
                popup->close();
            }
        });
        const QPoint emptyBar(table->MainMenu1->width() - 5, table->MainMenu1->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, emptyBar, table->MainMenu1->mapToGlobal(emptyBar));
        QApplication::sendEvent(table->MainMenu1, &event);
        QTest::qWait(300);
        table->close();
    });
    QVERIFY(!popupSeen);
}

void TstTableWindow::menuItems()
{
    GameFixture fixture;
    fixture.configure({oneToThree, oneToThree, true, false, 0});
    fixture.table()->HelpDir = QStringLiteral("/opt/tallowin");
    fixture.playTable([&](TForm1 *table) {
        QCOMPARE(table->G1->title(), QStringLiteral("Game"));
        QCOMPARE(table->Help1->text(), QStringLiteral("Help"));
        QCOMPARE(table->Exit1->text(), QStringLiteral("About"));
        QCOMPARE(table->Exit2->text(), QStringLiteral("Exit"));
        table->Help1->trigger();
        QCOMPARE(fixture.platform.messages, QStringList {QStringLiteral("File missing")});
        QCOMPARE(fixture.platform.messageOwners.value(0), table);
        fixture.platform.existingFiles << QStringLiteral("/opt/tallowin/tallowin.chm");
        table->Help1->trigger();
        QCOMPARE(fixture.platform.openedFiles, QStringList {QStringLiteral("/opt/tallowin/tallowin.chm")});
        table->Exit1->trigger();
        QVERIFY(table->isVisible());
        table->Exit2->trigger();
    });
    QCOMPARE(fixture.platform.modalWindows, (QStringList {"TForm1", "TForm3"}));
}

void TstTableWindow::windowSizes_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("labelLeft");
    QTest::newRow("3 x 3") << 3 << 3 << QSize(177, 267) << 78;
    QTest::newRow("10 x 10") << 10 << 10 << QSize(394, 484) << 187;
    QTest::newRow("7 x 4") << 7 << 4 << QSize(301, 298) << 140;
}

// The window's size (menu bar included) follows the table; the grid stands at 16, 56 of
// the client area.
void TstTableWindow::windowSizes()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSize, size);
    QFETCH(int, labelLeft);
    GameFixture fixture;
    TForm1 *table = fixture.table();
    const int barHeight = table->MainMenu1->height();
    QCOMPARE(table->size(), QSize(431, 410 + barHeight));
    fixture.configure({oneTo(columns), oneTo(rows), true, false, 0});
    fixture.playTable([&](TForm1 *shown) {
        QCOMPARE(shown->size(), size);
        QCOMPARE(shown->ClientArea->geometry(), QRect(0, barHeight, size.width(), size.height() - barHeight));
        QCOMPARE(shown->StringGrid1->geometry(), QRect(16, 56, size.width() - 50, size.height() - 140));
        QCOMPARE(shown->Label1->x(), labelLeft);
        QCOMPARE(shown->Label1->y(), 18);
        shown->close();
    });
    fixture.configure({{1, 2, 3, 4, 5}, oneToThree, true, false, 0});
    fixture.playTable([&](TForm1 *shown) {
        QCOMPARE(shown->size(), QSize(239, 267));
        shown->close();
    });
}

void TstTableWindow::tablePlaces_data()
{
    windowSizes_data();
}

// The first show of the table is centred on the screen, whatever its size; later shows
// keep the top-left corner the player moved it to.
void TstTableWindow::tablePlaces()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    if (compositorPlacesWindows())
        QSKIP("the compositor places the window and keeps its place to itself");
    GameFixture fixture;
    fixture.configure({oneTo(columns), oneTo(rows), true, false, 0});
    fixture.playTable([&](TForm1 *shown) {
        const QRect desktop = shown->screen()->availableGeometry();
        QVERIFY((shown->frameGeometry().center() - desktop.center()).manhattanLength() <= 2);
        shown->move(40, 50);
        shown->close();
    });
    fixture.configure({{1, 2, 3, 4, 5}, oneToThree, true, false, 0});
    fixture.playTable([&](TForm1 *shown) {
        QCOMPARE(shown->pos(), QPoint(40, 50));
        shown->close();
    });
}

QTEST_MAIN(TstTableWindow)
#include "tst_tablewindow.moc"
