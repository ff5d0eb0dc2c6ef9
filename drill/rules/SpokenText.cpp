// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"

#include "Question.h"
#include "QuestionLayout.h"

#include <QCoreApplication>
#include <QStringList>

namespace tallowin::drill {

namespace {

const QString hiddenMark = QStringLiteral("?");

QString kindName(Operation kind)
{
    switch (kind) {
    case Operation::Addition:
        return SpokenText::tr("addition");
    case Operation::Subtraction:
        return SpokenText::tr("subtraction");
    case Operation::Multiplication:
        return SpokenText::tr("multiplication");
    case Operation::Division:
        return SpokenText::tr("division");
    }
    return {};
}

} // namespace

QString SpokenText::roleOf(const QString &labelName)
{
    return QuestionLayout::numberName(labelName);
}

QString SpokenText::number(const QString &role, const QString &shown)
{
    QStringList parts;
    for (const QChar c : shown.trimmed())
        parts << (c == hiddenMark.front() ? tr("hidden digit") : QString(c));
    //: Spoken: %1 names a number or a score ("sum", "Right"), %2 is its value ("5, 7", "3")
    return tr("%1: %2").arg(role, parts.join(QStringLiteral(", ")));
}

QString SpokenText::sign(const QString &sign)
{
    //: The sign + read aloud
    if (sign == QLatin1String("+"))
        return tr("plus");
    //: The sign - read aloud
    if (sign == QLatin1String("-"))
        return tr("minus");
    //: The sign x read aloud, as in "3 times 4"
    if (sign == QLatin1String("x"))
        return tr("times");
    return sign;
}

QString SpokenText::line()
{
    //: Spoken name of a line drawn under numbers in a written-out sum
    return tr("line");
}

QString SpokenText::bracket()
{
    //: Spoken name of the stroke between divisor and dividend in a long division
    return tr("bracket");
}

QString SpokenText::mark(const QString &markText)
{
    //: Spoken name of the red mark; %n is how many digits it covers (1 or 2)
    return tr("red mark over %n hidden digit(s)", nullptr, static_cast<int>(markText.size()));
}

QString SpokenText::question(const Question &question)
{
    QStringList parts {kindName(question.kind)};
    for (const QString &label : QuestionLayout::readingOrder(question.kind)) {
        if (question.texts.contains(label))
            parts << number(roleOf(label), question.texts.value(label));
    }
    return parts.join(QStringLiteral("; "));
}

QString SpokenText::choices(const QString &markText)
{
    //: Spoken name of the answer choices; %n is how many digits they fill in (1 or 2).
    //: With one digit the count may be left out: "Choices for the hidden digit"
    return tr("Choices for the %n hidden digit(s)", nullptr, static_cast<int>(markText.size()));
}

QString SpokenText::typedAnswer(const QString &typed)
{
    //: The digits typed as the answer, spoken; %1 is the digits, or the word for none
    return tr("your answer: %1").arg(typed.isEmpty() ? tr("none") : typed);
}

QString SpokenText::count(const QString &caption, int value)
{
    //: Spoken: %1 names a number or a score ("sum", "Right"), %2 is its value ("5, 7", "3")
    return tr("%1: %2").arg(caption, QString::number(value));
}

QString SpokenText::timeLeft(int seconds)
{
    //: Spoken countdown; %n is the seconds left
    return tr("Time left: %n second(s)", nullptr, seconds);
}

} // namespace tallowin::drill
