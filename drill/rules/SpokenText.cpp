// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"

#include "Question.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace tallowin::drill {

namespace {

const QString hiddenMark = QStringLiteral("?");

const QHash<QString, const char *> &roles()
{
    static const QHash<QString, const char *> byLabel {
        {QStringLiteral("Label1"), QT_TRANSLATE_NOOP("SpokenText", "first number")},
        {QStringLiteral("Label2"), QT_TRANSLATE_NOOP("SpokenText", "second number")},
        {QStringLiteral("Label3"), QT_TRANSLATE_NOOP("SpokenText", "sum")},
        {QStringLiteral("Label16"), QT_TRANSLATE_NOOP("SpokenText", "first number")},
        {QStringLiteral("Label14"), QT_TRANSLATE_NOOP("SpokenText", "second number")},
        {QStringLiteral("Label17"), QT_TRANSLATE_NOOP("SpokenText", "difference")},
        {QStringLiteral("Label21"), QT_TRANSLATE_NOOP("SpokenText", "multiplicand")},
        {QStringLiteral("Label19"), QT_TRANSLATE_NOOP("SpokenText", "multiplier")},
        {QStringLiteral("Label22"), QT_TRANSLATE_NOOP("SpokenText", "first partial product")},
        {QStringLiteral("Label24"), QT_TRANSLATE_NOOP("SpokenText", "second partial product")},
        {QStringLiteral("Label25"), QT_TRANSLATE_NOOP("SpokenText", "product")},
        {QStringLiteral("Label27"), QT_TRANSLATE_NOOP("SpokenText", "divisor")},
        {QStringLiteral("Label29"), QT_TRANSLATE_NOOP("SpokenText", "quotient")},
        {QStringLiteral("Label30"), QT_TRANSLATE_NOOP("SpokenText", "dividend")},
        {QStringLiteral("Label33"), QT_TRANSLATE_NOOP("SpokenText", "first partial product")},
        {QStringLiteral("Label36"), QT_TRANSLATE_NOOP("SpokenText", "first difference")},
        {QStringLiteral("Label37"), QT_TRANSLATE_NOOP("SpokenText", "second partial product")},
        {QStringLiteral("Label32"), QT_TRANSLATE_NOOP("SpokenText", "remainder")},
    };
    return byLabel;
}

// The number labels of each kind in the order a reader goes through the sum.
QStringList readingOrder(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::Addition:
        return {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3")};
    case QuestionKind::Subtraction:
        return {QStringLiteral("Label16"), QStringLiteral("Label14"), QStringLiteral("Label17")};
    case QuestionKind::Multiplication:
        return {QStringLiteral("Label21"), QStringLiteral("Label19"), QStringLiteral("Label22"),
            QStringLiteral("Label24"), QStringLiteral("Label25")};
    case QuestionKind::Division:
        return {QStringLiteral("Label30"), QStringLiteral("Label27"), QStringLiteral("Label29"),
            QStringLiteral("Label33"), QStringLiteral("Label36"), QStringLiteral("Label37"),
            QStringLiteral("Label32")};
    }
    return {};
}

QString kindName(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::Addition:
        return SpokenText::tr("addition");
    case QuestionKind::Subtraction:
        return SpokenText::tr("subtraction");
    case QuestionKind::Multiplication:
        return SpokenText::tr("multiplication");
    case QuestionKind::Division:
        return SpokenText::tr("division");
    }
    return {};
}

} // namespace

QString SpokenText::roleOf(const QString &labelName)
{
    const char *role = roles().value(labelName);
    return role ? tr(role) : QString();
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
    for (const QString &label : readingOrder(question.kind)) {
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
