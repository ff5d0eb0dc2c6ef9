// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tallowin::game {

// The table game's settings as the settings window holds them: what the player chooses
// there and what is kept between runs, with their first-run values and limits, plus
// the install folder.
struct GameSettings
{
    static constexpr int NumberCount = 10; // the numbers 1 to 10 on each side

    bool Multiply = true; // the operation: multiplication, else addition
    bool UndoOnWrong = false; // a wrong answer covers the last right one again
    bool TimeLimited = false;
    qint32 TimeLimit = 5; // seconds for each answer; kept while the time limit is off
    // Bit k stands for the number k + 1; bits above the tenth are ignored.
    qint32 TopMask = 31;
    qint32 LeftMask = 31;

    QString AppDir; // the install folder, where the help file lies
    // The stored names of the settings the administrator locked: shown, never changed.
    QStringList Locked = {};

    // Passes over values that only a hand-edited settings file can hold: a time limit
    // the two-digit seconds box cannot show starts over at its first-run value.
    void makeUsable();

    bool operator==(const GameSettings &) const = default;

    static constexpr int FewestNumbers = 3; // on each side of a table
    static constexpr qint32 ShortestTimeLimit = 3;
    static constexpr int TimeLimitDigits = 2;
    static constexpr qint32 LongestTimeLimit = 99; // what the two-digit seconds box holds
};

} // namespace tallowin::game
