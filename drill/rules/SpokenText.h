// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

namespace tallowin::drill {

struct Question;

// The words a screen reader speaks for what the drill shows in figures: a number with
// "hidden digit" where a "?" stands, the red mark, the typed answer, the score and
// the countdown.
class SpokenText
{
    Q_DECLARE_TR_FUNCTIONS(SpokenText)

public:
    // What the number in the question area's label of this name stands for ("sum",
    // "divisor", ...); empty for a label that shows no number.
    static QString roleOf(const QString &labelName);
    // A number as shown, digit by digit: "sum: 5, hidden digit, 7, 7". The space that
    // pads a short column is not read.
    static QString number(const QString &role, const QString &shown);
    // The operator sign in words: "plus", "minus", "times".
    static QString sign(const QString &sign);
    // The strokes of a written-out sum: the line under the numbers, and the division's
    // bracket between divisor and dividend.
    static QString line();
    static QString bracket();
    // The red mark over one or two hidden digits.
    static QString mark(const QString &markText);
    // The whole written-out sum, number by number in reading order.
    static QString question(const Question &question);
    // The answer choices for the hidden digits that the mark covers.
    static QString choices(const QString &markText);
    // The typed digits: "your answer: 4", or "your answer: none".
    static QString typedAnswer(const QString &typed);
    // A score line: "Right: 3".
    static QString count(const QString &caption, int value);
    // The countdown: "Time left: 12 seconds".
    static QString timeLeft(int seconds);
};

} // namespace tallowin::drill
