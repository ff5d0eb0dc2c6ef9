// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionMaker.h"

#include "QuestionLayout.h"
#include "common/core/Random.h"

#include <QCoreApplication>

#include <bitset>

namespace tallowin::drill {

namespace {

// Over the answer choices: "?" stands for the hidden digits. The spaces centre the
// caption over the choices.
//: Over the four answer choices: the hidden digit is ... Keep the "?", the two spaces
//: before it (they put it where the "??" of the two-digit caption stands) and the space
//: at the end. The space before the colon is English only: write what your language
//: puts before a colon (nothing; a no-break space in French).
const char *const oneHiddenCaption = QT_TRANSLATE_NOOP("QuestionMaker", "  ? is : ");
//: Over the four answer choices: the two hidden digits are ... Keep the "??", the space
//: before it (it puts the "??" where the "?" of the one-digit caption stands) and the
//: space at the end. The space before the colon is English only: write what your
//: language puts before a colon (nothing; a no-break space in French).
const char *const twoHiddenCaption = QT_TRANSLATE_NOOP("QuestionMaker", " ?? is : ");

QString caption(const char *text)
{
    return QCoreApplication::translate("QuestionMaker", text);
}

// Two-digit choices run from 00 to 98; 99 is never drawn.
constexpr quint32 twoDigitChoiceRange = 99;
constexpr quint32 oneDigitChoiceRange = 10;
constexpr int choiceCount = 4;

// The line under the partial products spans the product.
constexpr int sixDigitProductLineLeft = 36;
constexpr int sixDigitProductLineWidth = 74;
constexpr int shortProductLineLeft = 46;
constexpr int shortProductLineWidth = 62;

// Under a four-digit dividend the right-aligned rows end at 117, under three digits at 105.
constexpr int underFourDigitsLeft = 60;
constexpr int underThreeDigitsLeft = 48;
constexpr int fourDigitLineWidth = 44;
constexpr int threeDigitLineWidth = 34;
// The line under the second partial product ends this far right of the dividend.
constexpr int lineOverhang = 2;

int digitCount(int value)
{
    return int(QString::number(value).size());
}

const QRect &designGeometry(const QString &label)
{
    return QuestionLayout::label(label).geometry;
}

QList<int> numbersOf(Operation kind, const QList<int> &drawn)
{
    switch (kind) {
    case Operation::Addition:
        return {drawn[0], drawn[1], drawn[0] + drawn[1]};
    case Operation::Subtraction:
        return {drawn[0], drawn[1], drawn[0] - drawn[1]};
    case Operation::Multiplication: {
        const int a = drawn[0];
        const int b = drawn[1];
        return {a, b, a * (b % 10), a * (b / 10), a * b};
    }
    case Operation::Division: {
        const int divisor = drawn[0];
        const int quotient = drawn[1];
        const int remainder = drawn[2];
        const int secondPartial = divisor * (quotient % 10);
        return {divisor, quotient, divisor * quotient + remainder, divisor * (quotient / 10),
            remainder + secondPartial, secondPartial, remainder};
    }
    }
    Q_UNREACHABLE();
}

} // namespace

QuestionMaker::QuestionMaker(Random &random) : m_random(random) { }

void QuestionMaker::HideDigits(QString &text)
{
    const qsizetype length = text.size();
    if (length == 1) {
        hideDigitsAt(text, 1, 1);
        return;
    }
    const int coin = m_random.below(2);
    const int position = 1 + m_random.below(quint32(length - 1));
    hideDigitsAt(text, position, coin + 1);
}

void QuestionMaker::hideDigitsAt(QString &text, int position, int count)
{
    Q_ASSERT(!text.isEmpty());
    Q_ASSERT(count == 1 || count == 2);
    if (text.size() == 1) {
        Q_ASSERT(position == 1 && count == 1);
        Answer = text;
        text = QStringLiteral("?");
        Caption = caption(oneHiddenCaption);
        MarkSpan = 0;
        MarkPos = 0;
        Mark = QStringLiteral("?");
        return;
    }
    Q_ASSERT(position >= 1 && position + count - 1 <= text.size());
    MarkPos = quint8(position);
    MarkSpan = quint8(text.size() - position + 1);
    Answer = text.mid(position - 1, count);
    Mark = QString(count, QLatin1Char('?'));
    text.replace(position - 1, count, Mark);
    Caption = caption(count == 1 ? oneHiddenCaption : twoHiddenCaption);
}

QStringList QuestionMaker::FillChoices()
{
    const qsizetype length = Answer.size();
    Q_ASSERT(length == 1 || length == 2);
    const quint32 range = length == 1 ? oneDigitChoiceRange : twoDigitChoiceRange;
    std::bitset<100> used;
    QStringList items;
    while (items.size() < choiceCount) {
        const int value = m_random.below(range);
        if (used[value])
            continue;
        used[value] = true;
        items << (length == 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))
                              : QString::number(value));
    }
    // Drawn whether or not the answer needs it, so that the sequence of draws never
    // depends on what was drawn before.
    const int place = m_random.below(choiceCount);
    if (!used[Answer.toInt()])
        items[place] = Answer;
    return items;
}

Question QuestionMaker::AskAddition()
{
    const int a = 100 + m_random.below(9899);
    const int b = 10 + m_random.below(quint32(a - 10));
    const int hidden = m_random.below(3);
    return compose(Operation::Addition, {a, b}, hidden, [this](QString &text) { HideDigits(text); });
}

Question QuestionMaker::AskSubtraction()
{
    const int a = 101 + m_random.below(9898);
    const int b = 10 + m_random.below(quint32(a - 10));
    const int hidden = m_random.below(3);
    return compose(Operation::Subtraction, {a, b}, hidden, [this](QString &text) { HideDigits(text); });
}

Question QuestionMaker::AskMultiplication()
{
    const int a = 101 + m_random.below(9898);
    const int b = 10 + m_random.below(89);
    const int hidden = m_random.below(5);
    return compose(Operation::Multiplication, {a, b}, hidden, [this](QString &text) { HideDigits(text); });
}

Question QuestionMaker::AskDivision()
{
    const int divisor = 10 + m_random.below(89);
    const int quotient = 10 + m_random.below(89);
    const int remainder = m_random.below(quint32(divisor));
    const int hidden = m_random.below(7);
    return compose(Operation::Division, {divisor, quotient, remainder}, hidden,
        [this](QString &text) { HideDigits(text); });
}

Question QuestionMaker::layOut(Operation kind, const QList<int> &drawn, int hidden, int position, int count)
{
    return compose(
        kind, drawn, hidden, [this, position, count](QString &text) { hideDigitsAt(text, position, count); });
}

Question QuestionMaker::compose(Operation kind, const QList<int> &drawn, int hidden, const Hide &hide)
{
    Question question;
    question.kind = kind;
    question.hidden = hidden;
    question.numbers = numbersOf(kind, drawn);
    Q_ASSERT(hidden >= 0 && hidden < question.numbers.size());

    QStringList texts;
    for (const int number : std::as_const(question.numbers))
        texts << QString::number(number);
    hide(texts[hidden]);

    switch (kind) {
    case Operation::Addition:
        question.panel3Visible = false;
        layOutColumn(question, texts, QuestionLayout::numberLabels(kind), QStringLiteral("Label39"));
        break;
    case Operation::Subtraction:
        question.panel3Visible = true;
        question.panel4Visible = false;
        layOutColumn(question, texts, QuestionLayout::numberLabels(kind), QStringLiteral("Label40"));
        break;
    case Operation::Multiplication:
        question.panel3Visible = true;
        question.panel4Visible = true;
        question.panel5Visible = false;
        layOutMultiplication(question, texts);
        break;
    case Operation::Division:
        question.panel3Visible = true;
        question.panel4Visible = true;
        question.panel5Visible = true;
        layOutDivision(question, texts);
        break;
    }
    return question;
}

void QuestionMaker::layOutColumn(
    Question &question, const QStringList &texts, const QStringList &labels, const QString &mark) const
{
    // A three-digit first number moves the whole column one space left, even when the
    // result has four digits, so that short sums do not hug the edge.
    const bool threeDigitFirst = question.numbers[0] < 1000;
    const QString trailing = threeDigitFirst ? QStringLiteral(" ") : QString();
    for (qsizetype i = 0; i < labels.size(); ++i)
        question.texts.insert(labels[i], texts[i] + trailing);
    const QString &label = labels[question.hidden];
    placeMark(question, mark, label, designGeometry(label), threeDigitFirst ? QuestionLayout::SpaceCell : 0);
}

void QuestionMaker::layOutMultiplication(Question &question, const QStringList &texts) const
{
    const QStringList labels = QuestionLayout::numberLabels(Operation::Multiplication);
    for (qsizetype i = 0; i < labels.size(); ++i)
        question.texts.insert(labels[i], texts[i]);

    const QString lineLabel = QStringLiteral("Label26");
    QRect line = designGeometry(lineLabel);
    const bool sixDigitProduct = digitCount(question.numbers[4]) == 6;
    line.moveLeft(sixDigitProduct ? sixDigitProductLineLeft : shortProductLineLeft);
    line.setWidth(sixDigitProduct ? sixDigitProductLineWidth : shortProductLineWidth);
    question.geometry.insert(lineLabel, line);

    const QString &label = labels[question.hidden];
    placeMark(question, QStringLiteral("Label41"), label, designGeometry(label), 0);
}

void QuestionMaker::layOutDivision(Question &question, const QStringList &texts) const
{
    const QStringList labels = QuestionLayout::numberLabels(Operation::Division);
    const int dividend = question.numbers[2];
    const int firstPartial = question.numbers[3];
    const int firstDifference = question.numbers[4];
    const int dividendDigits = digitCount(dividend);
    const int dividendLeft = designGeometry(QStringLiteral("Label30")).x();

    // The rows worked out under the dividend end under its last digit.
    const bool fourDigits = dividend >= 1000;
    for (const QString &row :
        {QStringLiteral("Label36"), QStringLiteral("Label37"), QStringLiteral("Label32")}) {
        QRect geometry = designGeometry(row);
        geometry.moveLeft(fourDigits ? underFourDigitsLeft : underThreeDigitsLeft);
        question.geometry.insert(row, geometry);
    }
    QRect underFirstPartial = designGeometry(QStringLiteral("Label34"));
    underFirstPartial.setWidth(fourDigits ? fourDigitLineWidth : threeDigitLineWidth);
    question.geometry.insert(QStringLiteral("Label34"), underFirstPartial);

    QRect underSecondPartial = designGeometry(QStringLiteral("Label35"));
    const int lineWidth = QuestionLayout::DigitCell * digitCount(firstDifference) + lineOverhang;
    const int lineEnd = dividendLeft + QuestionLayout::DigitCell * dividendDigits + lineOverhang;
    underSecondPartial.setRect(
        lineEnd - lineWidth, underSecondPartial.y(), lineWidth, underSecondPartial.height());
    question.geometry.insert(QStringLiteral("Label35"), underSecondPartial);

    // The first partial product ends under the dividend's last digit but one: it starts
    // under the first digit when the dividend's leading digits hold it, else one further right.
    QRect firstPartialPlace = designGeometry(QStringLiteral("Label33"));
    const int leading = QString::number(dividend).left(digitCount(firstPartial)).toInt();
    firstPartialPlace.moveLeft(dividendLeft + (leading < firstPartial ? QuestionLayout::DigitCell : 0));
    question.geometry.insert(QStringLiteral("Label33"), firstPartialPlace);

    for (qsizetype i = 0; i < labels.size(); ++i)
        question.texts.insert(labels[i], texts[i]);

    const QString &label = labels[question.hidden];
    placeMark(
        question, QStringLiteral("Label42"), label, question.geometry.value(label, designGeometry(label)), 0);
}

void QuestionMaker::placeMark(
    Question &question, const QString &mark, const QString &label, const QRect &geometry, int trailing) const
{
    question.markLabel = mark;
    question.markText = Mark;
    question.markTop = geometry.y();
    if (QuestionLayout::label(label).alignment & Qt::AlignLeft) {
        // Left-aligned numbers have two digits or more, so MarkPos is at least 1.
        Q_ASSERT(MarkPos >= 1);
        question.markLeft = geometry.x() + QuestionLayout::DigitCell * (MarkPos - 1);
        return;
    }
    // Counted back from one pixel right of where the text ends; a one-digit number
    // hidden whole covers its one cell.
    const int edge = geometry.x() + geometry.width() + 1 - trailing;
    const int cells = MarkSpan > 0 ? MarkSpan : 1;
    question.markLeft = edge - QuestionLayout::DigitCell * cells;
}

} // namespace tallowin::drill
