// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/Operation.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace tallowin {

// How an answer was judged, numbered as the record stores it.
enum class AnswerOutcome : quint8 {
    Right = 0,
    Wrong = 1,
    TimedOut = 2,
};

// One judged answer of the drill.
struct DrillAnswer
{
    qint64 msecsSinceEpoch = 0;
    Operation kind = Operation::Addition;
    QList<int> numbers; // every number of the written-out sum, in the question's order
    int hiddenNumber = 0; // index into numbers of the number with the hidden digits
    int hiddenPosition = 0; // 1-based place of the first hidden digit; 0: a one-digit number
    int hiddenCount = 1; // 1 or 2 digits
    bool choices = false; // chosen from four, not typed
    QString answer; // the hidden digits
    QString given; // what was typed or chosen
    AnswerOutcome outcome = AnswerOutcome::Right;
    double seconds = 0;
};

// One choice on the table game's table, or a target whose time ran out.
struct TableChoice
{
    qint64 msecsSinceEpoch = 0;
    qint64 gameStartedMsecs = 0; // names the game the choice belongs to
    Operation operation = Operation::Addition; // addition or multiplication
    int target = 0;
    // The chosen cell's header numbers; 0 for a target whose time ran out.
    int top = 0;
    int left = 0;
    AnswerOutcome outcome = AnswerOutcome::Right;
    double seconds = 0;
};

// The end of one table game.
struct TableGameEnd
{
    qint64 msecsSinceEpoch = 0;
    qint64 startedMsecs = 0;
    Operation operation = Operation::Addition;
    QList<int> tops;
    QList<int> lefts;
    bool won = false; // false: the table was left before its win
};

// Where the programs leave what was practised. Every call returns at once whatever
// happens to the record; a record that cannot be kept is simply not kept.
class PracticeRecord
{
public:
    virtual ~PracticeRecord() = default;
    virtual void addDrillAnswer(const DrillAnswer &answer) = 0;
    virtual void addTableChoice(const TableChoice &choice) = 0;
    virtual void addTableGameEnd(const TableGameEnd &end) = 0;

    // The player whose practice is recorded from now on, a label kept with every record;
    // empty on an account without players. Set once, before the first record.
    void setPlayer(const QString &name) { m_player = name; }
    const QString &player() const { return m_player; }

private:
    QString m_player;
};

} // namespace tallowin
