// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <functional>
#include <random>

// What the random-play tests of both programs share: the length and seed of the event
// stream, the player's own dice, the keys a player presses, and a helper that answers
// the toolkit's windows that wait in a loop of their own.
namespace tallowin::randomplay {

// A few thousand events keep the normal suite quick; a long soak sets the variable,
// for instance TALLOWIN_RANDOM_PLAY_EVENTS=100000, and runs the test directly (ctest
// stops a test after five minutes). TALLOWIN_RANDOM_PLAY_SEED picks another stream.
int eventBudget();
quint32 streamSeed();

// The player's dice: a generator of their own, apart from the program's.
class Dice
{
public:
    explicit Dice(quint32 seed) : m_engine(seed) { }
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    bool percent(int p) { return below(100) < p; }
    QPoint pointIn(const QSize &size) { return {below(size.width()), below(size.height())}; }
    template<typename T>
    const T &pick(const QList<T> &list)
    {
        return list.at(below(int(list.size())));
    }

private:
    std::mt19937 m_engine;
};

extern const QList<Qt::Key> playerKeys;

// What a player keeps of its stream: the events done, the last of them for a failure's
// report, and the first failure, after which the stream stops.
class PlayRecord
{
public:
    QString failure() const { return m_failure; }

protected:
    void countEvent() { ++m_done; }
    void log(const QString &what);
    // Keeps the first problem only, with the events that led to it.
    void fail(const QString &problem);

private:
    int m_done = 0;
    QString m_failure;
    std::deque<QString> m_log;
};

// Keeps the offscreen platform's notes on what it cannot do, one for every window it
// shows, out of a long stream's output; installed until destroyed.
class QuietPlatformNotes
{
public:
    QuietPlatformNotes();
    ~QuietPlatformNotes();
};

// Some toolkit windows run an event loop of their own until the player acts: a
// context menu shown with exec(), a drag-and-drop started by dragging selected text.
// While one runs, the stream cannot go on, so the player answers it from inside:
// the menu is dismissed, the button released.
class NestedLoopAnswerer
{
public:
    explicit NestedLoopAnswerer(std::function<void(const QString &)> log);

    // Where the player's mouse is while the button is down in a drag; none otherwise.
    QPointer<QWindow> dragWindow;
    QPoint dragAt;

private:
    void answer();

    std::function<void(const QString &)> m_log;
    QTimer m_timer;
};

QString describePoint(const QPoint &p);

} // namespace tallowin::randomplay
