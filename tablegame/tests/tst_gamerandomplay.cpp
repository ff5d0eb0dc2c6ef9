// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"
#include "common/core/Timer.h"
#include "tablegame/windows/InfoWindow.h"
#include "tablegame/windows/SettingsWindow.h"
#include "tablegame/windows/TableGrid.h"
#include "tablegame/windows/TableWindow.h"
#include "tablegame/windows/WinDialog.h"
#include "tablegame/windows/WrapButton.h"
#include "tablegame/windows/WrapCheckBox.h"

#include "RandomPlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <random>

using namespace tallowin;
using namespace tallowin::randomplay;
using namespace tallowin::game;

namespace {

// Plays the whole table game with a long seeded stream of player events: clicks,
// double clicks and drags anywhere, keys, menu choices, countdown ticks, dialogs
// answered or closed, settings changed, and right answers often enough that games
// are won. The invariants of the table are checked after every event.
class TablePlayer : public PlayRecord
{
public:
    // The starting file must exist before startProgram(), which points the program at its folder.
    // Both steps draw from m_dice, so even the first settings follow from the seed.
    TablePlayer(quint32 seed, int events) : m_dice(seed), m_left(events)
    {
        writeStartingSettings();
        startProgram();
    }

    // Each pass either starts the program again or plays the settings window until play() returns.
    // Games, dialogs and menus run nested inside that play(), so control is back here only once no
    // modal window is open. A failure ends the loop early and skips the final exit.
    void run()
    {
        while (m_left > 0 && failure().isEmpty()) {
            // Tested before the window's visibility: a program that has ended has also hidden its
            // settings window, and that must lead to a restart and not to the failure below.
            if (m_finished)
                startProgram();
            else if (settings()->isVisible())
                play(settings());
            else
                fail(QStringLiteral("the settings window is gone, yet the program runs on"));
        }
        // When the last event itself ended the program, there is nothing left to leave.
        if (failure().isEmpty() && !m_finished)
            finishProgram();
    }

    int gamesWon() const { return m_wins; }
    int restarts() const { return m_restarts; }
    int timeOuts() const { return m_timeOuts; }

private:
    // startProgram() replaces the fixture, so a window pointer taken through these accessors must
    // not be kept across a restart; fetch it afresh.
    GameFixture &fixture() { return *m_fixture; }
    TForm1 *table() { return fixture().table(); }
    TForm2 *settings() { return fixture().settings(); }
    TForm4 *winDialog() { return fixture().program->windows().Form4; }

    // A hand-edited file that the program must cope with: any number for any value.
    void writeStartingSettings()
    {
        m_temp = std::make_unique<TempSettings>();
        // Yields one line of the settings file, the number as eight hexadecimal digits: 100 for
        // intv becomes "intv"=dword:00000064.
        const auto dword = [this](const char *name) {
            // The fixed numbers sit on edges: 99 and 100 lie on either side of the largest seconds
            // value the window accepts, 31 and 0x3FF are masks of the first five and of all ten
            // numbers, and 0x7FFFFFFF and 0x80000000 lie on either side of the signed limit. The
            // last entry is drawn on each call, even when another one is picked.
            const quint32 values[] = {0, 1, 2, 3, 7, 31, 99, 100, 0x3FF, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu,
                quint32(m_dice.below(1 << 30))};
            const quint32 value = values[m_dice.below(int(std::size(values)))];
            return QByteArray("\"") + name
                + "\"=dword:" + QByteArray::number(value, 16).rightJustified(8, '0') + "\n";
        };
        m_temp->writeUserFile(QByteArray("[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n")
            + dword("multiply") + dword("qdel") + dword("interval") + dword("intv") + dword("tops")
            + dword("lefts"));
    }

    // Begins one run of the program on the shared settings folder and, from the second run on,
    // checks that the settings stored by the run before came back. It spends no event.
    void startProgram()
    {
        // The old fixture goes first; assignment alone would build the new one while the old one
        // was still alive.
        m_fixture.reset();
        m_fixture = std::make_unique<GameFixture>(m_dice.below(1 << 30));
        // Every run of the program shares the one settings folder.
        fixture().context.settingsPaths = m_temp->paths();
        // Built only now, from the context whose settings paths were just changed. The handlers
        // below belong to this fixture's platform and must be in place before show().
        fixture().program = std::make_unique<GameProgram>(fixture().context);
        fixture().platform.whenModal([this](QDialog *window) { playModal(window); });
        fixture().platform.onMessage = [this](const QString &text) {
            answerMessage(text);
        };
        QObject::connect(fixture().program.get(), &GameProgram::finished, [this] { rememberClosing(); });
        // The new program's table has not been opened yet, so checkInvariants() stays idle until
        // playModal() meets it.
        m_finished = false;
        m_tableShown = false;
        // Noted before show(), so that only messages raised while the program was being built
        // count as loading messages.
        const bool loadedQuietly = fixture().platform.messages.isEmpty();
        fixture().program->show();
        // Empty only on the first start, whose made-up file may be corrected or reported. Later
        // starts read what the program itself stored, which has to load unchanged and without a
        // message.
        if (!m_closing.isEmpty()) {
            ++m_restarts;
            // What the last run stored is what this one shows.
            if (const QString shown = describeSettings(); shown != m_closing)
                fail(QStringLiteral("settings after a restart: %1, stored: %2").arg(shown, m_closing));
            if (!loadedQuietly)
                fail(QStringLiteral("message when loading stored settings: ")
                    + fixture().platform.messages.first());
        }
    }

    // Called from run() when the events are spent. By then stopped() has made each nested play()
    // return, so the settings window is the one to leave.
    void finishProgram()
    {
        // However long the stream ran, the player can still leave: the program ends
        // and stores its settings.
        settings()->Button2->click();
        // The finished signal has to arrive before click() returns, for m_finished is read
        // straight away.
        if (!m_finished)
            fail(QStringLiteral("the settings window's Exit did not end the program"));
    }

    // Runs inside the finished signal, while the windows still exist and their controls can be
    // read. The text is kept for the comparison in the next startProgram().
    void rememberClosing()
    {
        m_finished = true;
        m_closing = describeSettings();
    }

    // The settings window's controls as they will read back from the stored file.
    QString describeSettings()
    {
        // Top numbers 1 to 3, left numbers 2 and 3, the first operation, undo on and a limit of 9
        // seconds give "TTT....... .LL....... op 0 undo 1 limit 1 seconds 9". The seconds go
        // through toInt(), so "09" and "9" compare equal.
        TForm2 *form = settings();
        QString text;
        for (QCheckBox *box : form->TopBoxes)
            text += box->isChecked() ? QLatin1Char('T') : QLatin1Char('.');
        text += QLatin1Char(' ');
        for (QCheckBox *box : form->LeftBoxes)
            text += box->isChecked() ? QLatin1Char('L') : QLatin1Char('.');
        text += QStringLiteral(" op %1 undo %2 limit %3")
                    .arg(form->ComboBox1->currentIndex())
                    .arg(form->CheckBox1->isChecked())
                    .arg(form->CheckBox2->isChecked());
        // The seconds are stored only with the time limit ticked, as the box's number.
        if (form->CheckBox2->isChecked())
            text += QStringLiteral(" seconds %1").arg(form->Edit1->text().toInt());
        return text;
    }

    // Asked by the nested play() loops, so that a spent budget, a failure or the program's end
    // unwinds them one after another back to run().
    bool stopped() const { return m_left <= 0 || !failure().isEmpty() || m_finished; }

    // Whatever modal window opens, the player acts in it until it closes, and now and
    // then leaves it by its close box.
    void playModal(QDialog *window)
    {
        // Armed before anything is played here, so that a window opened from inside this one, such
        // as the win dialog over the table, is played in the same way.
        fixture().platform.whenModal([this](QDialog *inner) { playModal(inner); });
        if (window == table())
            m_tableShown = true;
        // Counted as the dialog opens, before any event in it. chooseCell() compares this count
        // across its click to learn that the click won the game.
        if (window == winDialog())
            ++m_wins;
        // Checks the state in which the window opened, before the first event can change it.
        checkInvariants();
        play(window);
        if (!stopped())
            log(QLatin1String("close box of ") + window->objectName());
    }

    void answerMessage(const QString &text)
    {
        // These zero, one or two ticks take nothing from m_left, but a time-out among them is
        // still checked and counted by tick().
        log(QLatin1String("message \"") + text + QLatin1Char('"'));
        // The countdown runs on while a message is open.
        for (int i = m_dice.below(3); i > 0 && !stopped(); --i)
            tick();
    }

    // Acts in one window until it is hidden, the stream stops or its close box is chosen. It is
    // re-entrant: a step on the settings window that starts a game returns only after the whole
    // game has been played by an inner play(), which spends events from the same budget.
    void play(QWidget *window)
    {
        const bool modal = window != settings();
        while (!stopped() && window->isVisible()) {
            if (modal && m_dice.percent(2))
                return; // the close box, done by the platform
            if (!modal && m_dice.percent(1)) {
                log(QStringLiteral("close box of the settings window"));
                // Closing does not pass through step(), so the event is paid for here.
                --m_left;
                window->close();
                return;
            }
            step(window);
            // A step can end the program, for instance through the settings window's Exit; the
            // table is then no longer held to its rules.
            if (!m_finished)
                checkInvariants();
        }
    }

    // Spends one event. An open popup takes it first; otherwise the window's own likely actions
    // get their share of the roll and the rest goes to genericEvent().
    void step(QWidget *window)
    {
        --m_left;
        countEvent();
        // Between two things the player does, the event loop lays out and paints.
        QCoreApplication::processEvents();
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popupEvent(popup);
            return;
        }
        // Rendering to an image runs the paint code in whatever state the window has reached.
        if (m_dice.percent(1)) {
            log(QLatin1String("paint ") + window->objectName());
            window->grab();
            return;
        }
        // On the table, 0 to 39 is a right choice, 40 to 49 a wrong one, 50 to 54 a tick, and the
        // other 45 in 100 are generic. On the settings window, 0 to 11 presses Button1, which
        // starts a game, and 12 to 21 changes the settings.
        const int roll = m_dice.below(100);
        if (window == table()) {
            if (roll < 40)
                return chooseCell(true);
            if (roll < 50)
                return chooseCell(false);
            if (roll < 55)
                return tick();
        } else if (window == settings()) {
            if (roll < 12)
                return clickButton(settings()->Button1);
            if (roll < 22)
                return changeSettings();
        } else if (window == winDialog() && roll < 30) {
            const QList<QPushButton *> buttons {
                winDialog()->Button1, winDialog()->Button2, winDialog()->Button3};
            return clickButton(m_dice.pick(buttons));
        }
        genericEvent(window);
    }

    // Sends one event that needs no knowledge of the window: 40 in 100 are clicks, 8 double
    // clicks, 8 drags, 32 keys, 6 ticks and 6 menu choices. Mouse and key events go to the window
    // handle, so Qt itself finds the widget that receives them. Each is logged before it is sent,
    // since it may open a modal window whose own events are logged next.
    void genericEvent(QWidget *window)
    {
        QWindow *handle = window->windowHandle();
        const int roll = m_dice.below(100);
        if (roll < 40) {
            // The chances are nested: 85 in 100 left, 70 of the remaining 15 in 100 right, which
            // is 10.5, and 4.5 middle.
            const Qt::MouseButton button = m_dice.percent(85) ? Qt::LeftButton
                : m_dice.percent(70)                          ? Qt::RightButton
                                                              : Qt::MiddleButton;
            const QPoint at = m_dice.pointIn(window->size());
            log(QStringLiteral("click %1 at %2 in %3")
                    .arg(int(button))
                    .arg(describePoint(at), window->objectName()));
            QTest::mouseClick(handle, button, {}, at);
        } else if (roll < 48) {
            const QPoint at = m_dice.pointIn(window->size());
            log(QStringLiteral("double click at %1 in %2").arg(describePoint(at), window->objectName()));
            QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
        } else if (roll < 56) {
            drag(window);
        } else if (roll < 88) {
            const Qt::Key key = m_dice.pick(playerKeys);
            const Qt::KeyboardModifiers modifiers = m_dice.percent(85) ? Qt::NoModifier
                : m_dice.percent(50)                                   ? Qt::ShiftModifier
                                                                       : Qt::ControlModifier;
            log(QStringLiteral("key %1 mod %2 in %3")
                    .arg(QKeySequence(key).toString())
                    .arg(int(modifiers))
                    .arg(window->objectName()));
            QTest::keyClick(handle, key, modifiers);
        } else if (roll < 94) {
            tick();
        } else {
            chooseFromMenu(window);
        }
    }

    // Presses, moves one to four times and releases. On the table, 70 in 100 drags start at the
    // centre of a cell; columns and rows count from 1 there, because 0 is the heading.
    void drag(QWidget *window)
    {
        QWindow *handle = window->windowHandle();
        QPoint at = m_dice.pointIn(window->size());
        // Drags on the table start on a cell more often than not.
        if (window == table() && m_dice.percent(70))
            at = cellCentre(1 + m_dice.below(table()->Game.columnCount() - 1),
                1 + m_dice.below(table()->Game.rowCount() - 1));
        QString path = describePoint(at);
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        // A move may hide the window, which ends the drag early.
        for (int moves = 1 + m_dice.below(4); moves > 0 && window->isVisible(); --moves) {
            at = m_dice.pointIn(window->size());
            path += QLatin1String(" ") + describePoint(at);
            // Set before the move, so that m_answerer knows the drag's window and point while the
            // move is being handled.
            m_answerer.dragWindow = handle;
            m_answerer.dragAt = at;
            QTest::mouseMove(handle, at);
        }
        // Logged only now, when the whole path is known.
        log(QLatin1String("drag ") + path + QLatin1String(" in ") + window->objectName());
        // Cleared before the release, whose handling must not count as part of a drag. The release
        // is sent even if the window has gone, so that the button does not stay down.
        m_answerer.dragWindow = nullptr;
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    }

    // The grid gives the cell in its own coordinates, while clicks are sent to the table window,
    // hence the mapping.
    QPoint cellCentre(int column, int row)
    {
        TableGrid *grid = table()->StringGrid1;
        return grid->mapTo(table(), grid->cellRect(column, row).center());
    }

    // A click on a hidden cell that holds the target, or on one that does not.
    void chooseCell(bool right)
    {
        // Makes one deliberate choice and checks its exact effect on the uncovered cells and the
        // beeps. Values has no headings, so the grid's cell (3, 2) is Values[2][1].
        TForm1 *form = table();
        QList<QPoint> cells;
        for (int column = 1; column < form->Game.columnCount(); ++column) {
            for (int row = 1; row < form->Game.rowCount(); ++row) {
                if (form->Game.isHidden(column, row)
                    && (form->Game.Values[column - 1][row - 1] == form->Game.Target) == right)
                    cells << QPoint(column, row);
            }
        }
        // There may be no such cell, for example no wrong one when each hidden cell holds the
        // target; the event is then used for something else.
        if (cells.isEmpty())
            return genericEvent(form);
        const QPoint cell = m_dice.pick(cells);
        log(QStringLiteral("%1 choice of cell %2").arg(right ? "right" : "wrong", describePoint(cell)));
        // Taken before the click, which changes all three.
        const Found before = found();
        const int wins = m_wins;
        const int beeps = fixture().platform.beeps;
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, cellCentre(cell.x(), cell.y()));
        // The win dialog was played inside the click, possibly with many further events, so the
        // notes taken before it no longer say what to expect.
        if (m_wins != wins)
            return; // the last cell: the win dialog has had its say
        // A right choice is the newest uncovered cell; a wrong one beeps and may
        // cover the newest again.
        Found expected = before;
        // With (1, 2) and (3, 1) uncovered, a right choice of (2, 2) must add it at the end. A
        // wrong choice must leave only (1, 2) with the undo on, and both cells with it off.
        if (right)
            expected << cell;
        else if (form->UndoOnWrong && !expected.isEmpty())
            expected.removeLast();
        // The lists are compared in order, so a cell recorded in the wrong place fails as well as
        // a missing one.
        if (found() != expected)
            fail(
                QStringLiteral("uncovered cells %1, expected %2").arg(describe(found()), describe(expected)));
        if (fixture().platform.beeps - beeps != (right ? 0 : 1))
            fail(QStringLiteral("%1 beeps for a %2 choice")
                    .arg(fixture().platform.beeps - beeps)
                    .arg(right ? "right" : "wrong"));
    }

    using Found = QList<QPoint>;
    // Pairs the two parallel lists into cells, oldest first. It stops at the end of the shorter
    // list; a difference in length is reported by checkInvariants().
    Found found()
    {
        Found cells;
        for (qsizetype i = 0; i < table()->Game.FoundCols.size() && i < table()->Game.FoundRows.size(); ++i)
            cells << QPoint(table()->Game.FoundCols.at(i).toInt(), table()->Game.FoundRows.at(i).toInt());
        return cells;
    }
    static QString describe(const Found &cells)
    {
        QStringList parts;
        for (const QPoint &cell : cells)
            parts << describePoint(cell);
        return parts.join(QLatin1Char(' '));
    }

    // Clicks with the mouse at the button's centre instead of calling click(), so the press takes
    // the player's route through the window.
    void clickButton(QPushButton *button)
    {
        log(QLatin1String("click ") + button->objectName() + QLatin1String(" \"") + button->text()
            + QLatin1Char('"'));
        QWidget *window = button->window();
        QTest::mouseClick(
            window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
    }

    void tick()
    {
        // Read before the ticks, because handling a time-out may change the timer's state.
        const bool running = table()->Timer1->isEnabled();
        log(running ? QStringLiteral("tick: time-out") : QStringLiteral("tick"));
        const Found before = found();
        const int beeps = fixture().platform.beeps;
        // Each timer still alive gets the tick, even when the countdown is stopped; the QPointer
        // is null for one already deleted. With the countdown running, a single tick is the
        // time-out.
        for (const QPointer<Timer> &timer : fixture().platform.timers) {
            if (timer)
                timer->tick();
        }
        if (!running)
            return;
        // A time-out is a wrong choice without a cell.
        ++m_timeOuts;
        Found expected = before;
        if (table()->UndoOnWrong && !expected.isEmpty())
            expected.removeLast();
        if (found() != expected)
            fail(QStringLiteral("after a time-out uncovered cells %1, expected %2")
                    .arg(describe(found()), describe(expected)));
        if (fixture().platform.beeps != beeps + 1)
            fail(QStringLiteral("a time-out without its beep"));
    }

    // A window without a menu bar gets a generic event instead. That may roll a menu again, but
    // only 6 times in 100, so the mutual calls soon end. Each entry of the bar is expected to
    // carry a menu.
    void chooseFromMenu(QWidget *window)
    {
        auto *bar = window->findChild<QMenuBar *>();
        if (!bar)
            return genericEvent(window);
        const QList<QAction *> menus = bar->actions();
        QMenu *menu = m_dice.pick(menus)->menu();
        const QList<QAction *> items = menu->actions();
        QAction *item = m_dice.pick(items);
        log(QLatin1String("menu ") + item->text() + QLatin1String(" of ") + window->objectName());
        // Triggered directly, without opening the menu. An item that opens a modal window returns
        // only after playModal() has dealt with it.
        item->trigger();
    }

    void popupEvent(QWidget *popup)
    {
        // One event in four is a key; the others click somewhere inside the popup.
        if (m_dice.percent(25)) {
            const Qt::Key key
                = m_dice.pick(QList<Qt::Key> {Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return});
            log(QLatin1String("key ") + QKeySequence(key).toString() + QLatin1String(" in a popup"));
            QTest::keyClick(popup->windowHandle(), key);
            return;
        }
        const QPoint at = m_dice.pointIn(popup->size());
        log(QLatin1String("click in a popup at ") + describePoint(at));
        QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
        // A click that hit nothing leaves the popup open; the next event closes it.
        if (QApplication::activePopupWidget() == popup && m_dice.percent(50))
            popup->close();
    }

    // A new choice on the settings window, made by clicks: a few numbers each side
    // (often small tables, so that games are won), the undo, the time limit and its
    // seconds.
    void changeSettings()
    {
        // The many clicks below make up a single event with a single log line.
        TForm2 *form = settings();
        log(QStringLiteral("settings change"));
        const auto choose = [this](const std::array<QCheckBox *, 10> &boxes) {
            // Four times in five three or four numbers are wanted, otherwise anything from none to
            // all ten.
            const int wanted = m_dice.percent(80) ? 3 + m_dice.below(2) : m_dice.below(11);
            QList<int> numbers {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            // The shuffle's generator is seeded from m_dice, which keeps the choice tied to the
            // stream's seed.
            std::shuffle(numbers.begin(), numbers.end(), std::mt19937(m_dice.below(1 << 30)));
            for (int k = 0; k < 10; ++k) {
                // The first numbers of the shuffled list are the chosen ones: with 7, 2, 9, 1 and
                // so on and three wanted, boxes 7, 2 and 9 end ticked. A click toggles, so only
                // boxes in the wrong state are clicked.
                const bool tick = numbers.indexOf(k + 1) < wanted;
                if (boxes[k]->isChecked() != tick)
                    clickWidget(boxes[k]);
            }
        };
        choose(form->TopBoxes);
        choose(form->LeftBoxes);
        if (m_dice.percent(30))
            clickWidget(form->CheckBox1);
        if (m_dice.percent(30))
            clickWidget(form->CheckBox2);
        if (m_dice.percent(40)) {
            // The click gives the box the focus, as End and Backspace are sent to the window and
            // reach the focused widget. Two Backspaces clear a number of up to two digits before
            // one from 0 to 24 is typed.
            clickWidget(form->Edit1);
            QWindow *handle = form->windowHandle();
            QTest::keyClick(handle, Qt::Key_End);
            QTest::keyClick(handle, Qt::Key_Backspace);
            QTest::keyClick(handle, Qt::Key_Backspace);
            QTest::keyClicks(form->Edit1, QString::number(m_dice.below(25)));
        }
        if (m_dice.percent(20))
            clickWidget(form->ComboBox1); // opens its list; the next event picks from it
    }

    // Like clickButton() but without a log line, as changeSettings() has already written one.
    void clickWidget(QWidget *widget)
    {
        QWidget *window = widget->window();
        QTest::mouseClick(
            window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
    }

    // Compares what the grid shows with the game's own record and the countdown. It waits until
    // this run's table has been opened, and after a failure it does nothing, so the first report
    // stands.
    void checkInvariants()
    {
        if (!failure().isEmpty() || !m_tableShown)
            return;
        TForm1 *form = table();
        const TableGame &game = form->Game;
        TableGrid *grid = form->StringGrid1;
        if (grid->columnCount() != game.columnCount() || grid->rowCount() != game.rowCount())
            return fail(QStringLiteral("the grid is not the size of the table"));

        // Sorts the cells by what they show: a question mark means hidden, the cell's own value
        // means uncovered, and any other text is a failure.
        QStringList hidden;
        QList<QPoint> uncovered;
        for (int column = 1; column < game.columnCount(); ++column) {
            for (int row = 1; row < game.rowCount(); ++row) {
                const QString value = QString::number(form->Game.Values[column - 1][row - 1]);
                const QString shown = grid->cellText(column, row);
                if (shown == QLatin1String("?"))
                    hidden << value;
                else if (shown == value)
                    uncovered << QPoint(column, row);
                else
                    return fail(QStringLiteral("cell %1 shows \"%2\", its value is %3")
                            .arg(describePoint({column, row}), shown, value));
            }
        }
        // The pool has its own order, so both lists are sorted first. As text "10" comes before
        // "2", which does no harm as both sides sort alike. Repeats count: while 2 x 6 and 3 x 4
        // are both hidden, 12 must be in the pool twice.
        QStringList pool = form->pool();
        std::sort(pool.begin(), pool.end());
        std::sort(hidden.begin(), hidden.end());
        if (pool != hidden)
            return fail(QStringLiteral("Pool %1 is not the hidden values %2")
                    .arg(form->pool().join(QLatin1Char(',')), hidden.join(QLatin1Char(','))));

        // Has to come before the pairing below, which indexes both lists by the length of the
        // first.
        if (form->Game.FoundCols.size() != form->Game.FoundRows.size())
            return fail(QStringLiteral("FoundCols and FoundRows differ in length"));
        QList<QPoint> found;
        for (qsizetype i = 0; i < form->Game.FoundCols.size(); ++i)
            found << QPoint(form->Game.FoundCols.at(i).toInt(), form->Game.FoundRows.at(i).toInt());
        // The record runs in order of uncovering, the grid scan column by column: (3, 1), (1, 2)
        // has to match (1, 2), (3, 1). Sorting a copy settles that, and a cell recorded twice
        // still fails because the scan finds it once.
        QList<QPoint> sortedFound = found;
        const auto byPlace = [](const QPoint &a, const QPoint &b) {
            return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
        };
        std::sort(sortedFound.begin(), sortedFound.end(), byPlace);
        std::sort(uncovered.begin(), uncovered.end(), byPlace);
        if (sortedFound != uncovered)
            return fail(QStringLiteral("FoundCols and FoundRows do not name the uncovered cells"));

        // An empty pool means that every cell is uncovered and no target is left to check.
        // Otherwise the index is tested against the pool's size before it is used, and the number
        // and the label must both agree with that entry.
        if (!form->pool().isEmpty()) {
            if (form->Game.TargetIndex >= form->pool().size())
                return fail(QStringLiteral("TargetIndex beyond Pool"));
            if (QString::number(form->Game.Target) != form->pool().at(form->Game.TargetIndex))
                return fail(QStringLiteral("Target is not Pool[TargetIndex]"));
            if (form->Label1->text() != form->pool().at(form->Game.TargetIndex))
                return fail(QStringLiteral("Label1 does not name the target"));
        }

        // The countdown must run exactly when a timed table is open with cells still hidden and no
        // win dialog up. A timer left running after the table is closed fails just like one that
        // did not start.
        const bool inPlay = form->isVisible() && !form->pool().isEmpty() && !winDialog()->isVisible();
        if (form->Timer1->isEnabled() != (inPlay && form->TimeLimited))
            return fail(QStringLiteral("countdown %1 (table %2, timed %3, hidden cells %4, win dialog %5)")
                    .arg(form->Timer1->isEnabled() ? "running" : "stopped")
                    .arg(form->isVisible() ? "shown" : "hidden")
                    .arg(form->TimeLimited)
                    .arg(form->pool().size())
                    .arg(winDialog()->isVisible() ? "up" : "down"));
    }

    // The source of every random choice in this class, including the seeds handed to the fixture
    // and the shuffle. An added or removed draw changes the rest of the stream for a given seed.
    Dice m_dice;
    NestedLoopAnswerer m_answerer {[this](const QString &what) {
        log(what);
    }};
    // Events still to spend, shared by all nested play() loops. step() takes one each time, and so
    // does the settings window's close box.
    int m_left;
    // Declared before m_fixture and so destroyed after it: the settings folder outlasts each
    // program that uses it.
    std::unique_ptr<TempSettings> m_temp;
    std::unique_ptr<GameFixture> m_fixture;
    bool m_finished = false;
    bool m_tableShown = false;
    // The settings as they stood when the last run ended; empty until a run has ended.
    QString m_closing;
    int m_wins = 0;
    int m_restarts = 0;
    int m_timeOuts = 0;
};

} // namespace

class TstGameRandomPlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void randomPlayKeepsTheTableWhole();
};

// A long stream of random player events never breaks the table's invariants, never
// leaves a window the player cannot leave, and reaches wins, time-outs and restarts.
void TstGameRandomPlay::randomPlayKeepsTheTableWhole()
{
    const int events = eventBudget();
    const quint32 seed = streamSeed();
    TablePlayer player(seed, events);
    {
        // Lives for the length of the stream only; the results below are reported after it has
        // gone.
        const QuietPlatformNotes quiet;
        player.run();
    }
    // The message names the seed, because the seed and the number of events are what a repeat of
    // the stream needs.
    QVERIFY2(player.failure().isEmpty(),
        qPrintable(QStringLiteral("stream seed %1: %2").arg(seed).arg(player.failure())));
    qInfo("%d events: %d games won, %d time-outs, %d restarts", events, player.gamesWon(), player.timeOuts(),
        player.restarts());
    // The stream must reach the parts of the game worth checking.
    if (events >= 3000) {
        // A shorter stream is exempt, as it may end by chance before a win, a time-out or a
        // restart.
        QVERIFY(player.gamesWon() > 0);
        QVERIFY(player.timeOuts() > 0);
        QVERIFY(player.restarts() > 0);
    }
}

QTEST_MAIN(TstGameRandomPlay)
#include "tst_gamerandomplay.moc"
