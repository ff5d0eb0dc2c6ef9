// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"

#include "Question.h"

#include <QHash>
#include <QStringList>

namespace tallowin::drill {

namespace {

// Words what a question shows as plain English phrases. question() starts with the kind's name,
// walks that kind's labels in reading order, looks up what each one stands for and has number()
// spell it digit by digit. The other functions word signs, marks, the typed answer, counts and the
// time left, each from its arguments alone. Nothing changes between calls, so they can come in any
// order.
const QString hiddenMark = QStringLiteral("?");

const QHash<QString, QString> &roles()
{
    // One table serves all four kinds because no label name occurs in two layers. Roles may
    // repeat, as "first number" does for Label1 and Label16.
    static const QHash<QString, QString> byLabel {
        {QStringLiteral("Label1"), QStringLiteral("first number")},
        {QStringLiteral("Label2"), QStringLiteral("second number")},
        {QStringLiteral("Label3"), QStringLiteral("sum")},
        {QStringLiteral("Label16"), QStringLiteral("first number")},
        {QStringLiteral("Label14"), QStringLiteral("second number")},
        {QStringLiteral("Label17"), QStringLiteral("difference")},
        {QStringLiteral("Label21"), QStringLiteral("multiplicand")},
        {QStringLiteral("Label19"), QStringLiteral("multiplier")},
        {QStringLiteral("Label22"), QStringLiteral("first partial product")},
        {QStringLiteral("Label24"), QStringLiteral("second partial product")},
        {QStringLiteral("Label25"), QStringLiteral("product")},
        {QStringLiteral("Label27"), QStringLiteral("divisor")},
        {QStringLiteral("Label29"), QStringLiteral("quotient")},
        {QStringLiteral("Label30"), QStringLiteral("dividend")},
        {QStringLiteral("Label33"), QStringLiteral("first partial product")},
        {QStringLiteral("Label36"), QStringLiteral("first difference")},
        {QStringLiteral("Label37"), QStringLiteral("second partial product")},
        {QStringLiteral("Label32"), QStringLiteral("remainder")},
    };
    return byLabel;
}

// The number labels of each kind in the order a reader goes through the sum.
QStringList readingOrder(QuestionKind kind)
{
    // The order has to be spelled out: the question keeps its texts in a QMap, which sorts by name
    // and would put Label14, the second number, before Label16, the first.
    switch (kind) {
    case QuestionKind::Addition:
        return {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3")};
    case QuestionKind::Subtraction:
        return {QStringLiteral("Label16"), QStringLiteral("Label14"), QStringLiteral("Label17")};
    case QuestionKind::Multiplication:
        return {QStringLiteral("Label21"), QStringLiteral("Label19"), QStringLiteral("Label22"),
            QStringLiteral("Label24"), QStringLiteral("Label25")};
    case QuestionKind::Division:
        // A division is read dividend, divisor, quotient, then the working downwards.
        return {QStringLiteral("Label30"), QStringLiteral("Label27"), QStringLiteral("Label29"),
            QStringLiteral("Label33"), QStringLiteral("Label36"), QStringLiteral("Label37"),
            QStringLiteral("Label32")};
    }
    // Reached only by a value outside the four kinds; question() then adds no numbers.
    return {};
}

QString kindName(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::Addition:
        return QStringLiteral("addition");
    case QuestionKind::Subtraction:
        return QStringLiteral("subtraction");
    case QuestionKind::Multiplication:
        return QStringLiteral("multiplication");
    case QuestionKind::Division:
        return QStringLiteral("division");
    }
    return {};
}

} // namespace

QString SpokenText::roleOf(const QString &labelName)
{
    // A name without an entry, such as that of a sign or a line, gives an empty role.
    return roles().value(labelName);
}

QString SpokenText::number(const QString &role, const QString &shown)
{
    QStringList parts;
    // Trimming keeps spaces around the number from becoming parts of their own. The characters are
    // then split up so that 12 is read as two digits, not as twelve: role "sum" with "1?" gives
    // "sum: 1, hidden digit".
    for (const QChar c : shown.trimmed())
        parts << (c == hiddenMark.front() ? QStringLiteral("hidden digit") : QString(c));
    return role + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QString SpokenText::sign(const QString &sign)
{
    if (sign == QLatin1String("+"))
        return QStringLiteral("plus");
    if (sign == QLatin1String("-"))
        return QStringLiteral("minus");
    if (sign == QLatin1String("x"))
        return QStringLiteral("times");
    // Any other text is passed through unchanged, so a new sign is spoken as it is written until
    // it gets a word here.
    return sign;
}

QString SpokenText::mark(const QString &markText)
{
    // Only the length counts: two characters mean two hidden digits, and any other length, even 0,
    // is worded as one.
    return markText.size() == 2 ? QStringLiteral("red mark over 2 hidden digits")
                                : QStringLiteral("red mark over 1 hidden digit");
}

QString SpokenText::question(const Question &question)
{
    QStringList parts {kindName(question.kind)};
    for (const QString &label : readingOrder(question.kind)) {
        // A label the question has no text for is skipped, so no role is spoken without its
        // number.
        if (question.texts.contains(label))
            parts << number(roleOf(label), question.texts.value(label));
    }
    // Semicolons part the numbers while commas part the digits. An addition of 12 and 7 with the
    // last digit of the sum hidden reads "addition; first number: 1, 2; second number: 7; sum: 1,
    // hidden digit".
    return parts.join(QStringLiteral("; "));
}

QString SpokenText::choices(const QString &markText)
{
    return markText.size() == 2 ? QStringLiteral("Choices for the 2 hidden digits")
                                : QStringLiteral("Choices for the hidden digit");
}

QString SpokenText::typedAnswer(const QString &typed)
{
    // An empty entry is spoken as "none", so the phrase doesn't break off after the colon.
    return QStringLiteral("your answer: ") + (typed.isEmpty() ? QStringLiteral("none") : typed);
}

QString SpokenText::count(const QString &caption, int value)
{
    return caption + QStringLiteral(": ") + QString::number(value);
}

QString SpokenText::timeLeft(int seconds)
{
    // The first arg() fills %1 and the second %2, so their order matters. Only 1 takes the
    // singular; 0 gives "0 seconds".
    return QStringLiteral("Time left: %1 %2")
        .arg(seconds)
        .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
}

} // namespace tallowin::drill
