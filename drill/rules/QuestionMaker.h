// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Question.h"

#include <QStringList>

#include <functional>

namespace tallowin {
class Random;
}

namespace tallowin::drill {

// Makes the drill's questions: draws the numbers of a written-out sum, hides one or
// two digits of one of them, offers four choices for the hidden digits, and works out
// where the question area shows it all. Every draw comes from the program's one generator.
class QuestionMaker
{
public:
    explicit QuestionMaker(Random &random);

    // Replaces one digit, or two neighbouring ones, of a number's decimal text by "?" in
    // place and records what was hidden and where. A one-digit number is hidden whole
    // without a draw; otherwise a coin (one or two digits) and then the first hidden
    // position, 1 to length - 1, are drawn.
    void HideDigits(QString &text);
    // The same with the choice made: count (1 or 2) digits from the 1-based position.
    // A one-digit text is hidden whole; position must then be 1 and count 1.
    void hideDigitsAt(QString &text, int position, int count);

    // Four pairwise different choices as long as Answer, exactly one of them Answer.
    // The first is the one to select.
    QStringList FillChoices();

    // Each draws a new question of its kind, hides digits of one of its numbers and
    // lays it out.
    Question AskAddition();
    Question AskSubtraction();
    Question AskMultiplication();
    Question AskDivision();

    // Lays out a question from numbers already drawn (A and B; for a division the
    // divisor, quotient and remainder), hiding count digits from position in
    // Question::numbers[hidden]. Draws nothing.
    Question layOut(Operation kind, const QList<int> &drawn, int hidden, int position, int count);

    // Judges a typed or chosen answer: right only when it is exactly the hidden digits,
    // so that "07" does not stand for a hidden "7", nor "4" for a hidden "47".
    bool isRight(const QString &given) const { return given == Answer; }

    // The current question's hidden digits, exactly as they stood.
    QString Answer;
    // "?" or "??", the text of the red mark.
    QString Mark = QStringLiteral("?");
    // 1-based place of the first hidden digit; 0 when a one-digit number is hidden.
    quint8 MarkPos = 0;
    // Characters from the first hidden digit to the end of the number; 0 for one digit.
    quint8 MarkSpan = 0;
    // The caption of the answer choices: "  ? is : " or " ?? is : ".
    QString Caption;

private:
    using Hide = std::function<void(QString &)>;

    Question compose(Operation kind, const QList<int> &drawn, int hidden, const Hide &hide);
    void layOutColumn(
        Question &question, const QStringList &texts, const QStringList &labels, const QString &mark) const;
    void layOutMultiplication(Question &question, const QStringList &texts) const;
    void layOutDivision(Question &question, const QStringList &texts) const;
    void placeMark(Question &question, const QString &mark, const QString &label, const QRect &geometry,
        int trailing) const;

    Random &m_random;
};

} // namespace tallowin::drill
