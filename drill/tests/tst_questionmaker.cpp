// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExpectedDraws.h"
#include "common/core/Random.h"
#include "drill/rules/QuestionLayout.h"
#include "drill/rules/QuestionMaker.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace tallowin;
using namespace tallowin::drill;

namespace {

// Both captions are compared to the letter, so their spaces count: a second space stands in for
// the missing "?" and keeps the two equally long.
const QString oneHidden = QStringLiteral("  ? is : ");
const QString twoHidden = QStringLiteral(" ?? is : ");

// Gives the generator's state after a number of draws. It relies on the state moving on alike
// whatever the limit asked for, so below(1) can stand in for any draw. Comparing the result with
// Random::seed() therefore shows how many draws the tested code made, not which values it got.
quint32 advanced(quint32 seed, int draws)
{
    ExpectedDraws d {seed};
    for (int i = 0; i < draws; ++i)
        d.below(1);
    return d.seed;
}

// The first seed from which the next draws do what the test needs.
quint32 seedWhere(const std::function<bool(ExpectedDraws &)> &wanted)
{
    // Has no upper end: a condition that no seed can meet would keep the search running. Each seed
    // gets a fresh generator, because the condition moves it on by drawing.
    for (quint32 seed = 1;; ++seed) {
        ExpectedDraws d {seed};
        if (wanted(d))
            return seed;
    }
}

// What FillChoices' draws are from a seed: the four different values in the order
// drawn, the place drawn after them, how many draws it took and whether one repeated.
struct ChoiceDraws
{
    QList<int> values;
    int place = 0;
    int draws = 0;
    bool repeated = false;
};

// Replays the drawing of choices independently of QuestionMaker, so that its result can be
// predicted from the seed alone. It must make the same draws with the same limits in the same
// order.
ChoiceDraws choiceDraws(quint32 seed, qsizetype answerLength)
{
    ExpectedDraws d {seed};
    ChoiceDraws result;
    while (result.values.size() < 4) {
        // A one-digit answer draws from 0 to 9, a two-digit one from 0 to 98. The number 99 is
        // therefore out of reach as a drawn value.
        const int v = d.below(answerLength == 1 ? 10 : 99);
        // Repeated values are thrown away but still count as draws, so the total varies with the
        // seed.
        ++result.draws;
        if (result.values.contains(v))
            result.repeated = true;
        else
            result.values << v;
    }
    // The place is drawn after the values even when the answer is already among them and the place
    // goes unused, so there are at least five draws.
    result.place = d.below(4);
    ++result.draws;
    return result;
}

// Two-digit choices are padded with a zero, 5 becoming "05", to look like digits cut from the
// middle of a number.
QString choiceText(int value, qsizetype length)
{
    return length == 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : QString::number(value);
}

// The shown text with the hidden digits put back, trailing space dropped.
QString unhidden(QString shown, const QString &answer)
{
    shown = shown.trimmed();
    const qsizetype at = shown.indexOf(QLatin1Char('?'));
    if (at >= 0)
        shown.replace(at, answer.size(), answer);
    return shown;
}

// A question lists places just for the labels it moves; for the others the layout's own geometry
// holds.
QRect placeOf(const Question &question, const QString &label)
{
    return question.geometry.value(label, QuestionLayout::label(label).geometry);
}

} // namespace

// Checks the rules in two ways. Tests that run over many seeds predict each draw with
// ExpectedDraws and compare the question and the generator's final state; the worked examples pass
// fixed numbers to layOut and so need no draws.
class TstQuestionMaker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hideDigits_data();
    void hideDigits();
    void hidingUsesEveryPositionButTheLast_data();
    void hidingUsesEveryPositionButTheLast();
    void fillChoices_data();
    void fillChoices();
    void choicesKeepTheirPromise_data();
    void choicesKeepTheirPromise();
    void judging_data();
    void judging();
    void additions();
    void subtractions();
    void multiplications();
    void divisions();
    void workedExamples_data();
    void workedExamples();
    void layersPerKind_data();
    void layersPerKind();

private:
    // Checks what every kind shares: the hidden number's label shows "?" where Answer
    // was, every other label shows its plain number, and the mark sits on that label's row.
    static void checkShown(
        const Question &question, const QuestionMaker &maker, const QStringList &labels, const QString &mark);
};

// The coin is the first draw: 0 hides one digit and 1 hides two. The position counts from 1, and
// markSpan is the number of cells from there to the end of the text.
void TstQuestionMaker::hideDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("coin"); // -1: no draw expected
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("markPos");
    QTest::addColumn<int>("markSpan");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("draws");

    // A single digit is hidden without any draw, and both position and span are then 0.
    QTest::newRow("one digit, hidden whole") << "7" << -1 << 0 << "?"
                                             << "7"
                                             << "?" << 0 << 0 << oneHidden << 0;
    QTest::newRow("47 as ?7") << "47" << 0 << 1 << "?7"
                              << "4"
                              << "?" << 1 << 2 << oneHidden << 2;
    QTest::newRow("47 as ??") << "47" << 1 << 1 << "??"
                              << "47"
                              << "??" << 1 << 2 << twoHidden << 2;
    // The hidden "00" must stay two characters, not turn into the number 0. The span is 4 - 2 + 1
    // = 3.
    QTest::newRow("1005 keeps its zeros") << "1005" << 1 << 2 << "1??5"
                                          << "00"
                                          << "??" << 2 << 3 << twoHidden << 2;
    QTest::newRow("2931 at 3") << "2931" << 0 << 3 << "29?1"
                               << "3"
                               << "?" << 3 << 2 << oneHidden << 2;
    // At position 3 of four digits the pair reaches the end of the text, so the span, 4 - 3 + 1,
    // equals the count.
    QTest::newRow("5177 last two") << "5177" << 1 << 3 << "51??"
                                   << "77"
                                   << "??" << 3 << 2 << twoHidden << 2;
}

void TstQuestionMaker::hideDigits()
{
    QFETCH(QString, text);
    QFETCH(int, coin);
    QFETCH(int, position);
    const quint32 length = quint32(text.size());
    // The draws are read in the order HideDigits must make them: first the coin, then the position
    // as 1 plus a draw below length - 1. For "47" that second draw has the limit 1, so its
    // position can only be 1. Without a coin any seed will do.
    const quint32 seed = coin < 0 ? 12345u : seedWhere([&](ExpectedDraws &d) {
        return d.below(2) == coin && 1 + d.below(length - 1) == position;
    });
    Random random(seed);
    QuestionMaker maker(random);
    // Leftovers of an earlier question must all be replaced.
    maker.Answer = QStringLiteral("98");
    maker.Mark = QStringLiteral("??");
    maker.MarkPos = 9;
    maker.MarkSpan = 9;
    maker.Caption = QStringLiteral("old");

    maker.HideDigits(text);

    QTEST(text, "shown");
    QTEST(maker.Answer, "answer");
    QTEST(maker.Mark, "mark");
    QTEST(int(maker.MarkPos), "markPos");
    QTEST(int(maker.MarkSpan), "markSpan");
    QTEST(maker.Caption, "caption");
    QFETCH(int, draws);
    // Proves that the number of draws is right as well: a draw too many or too few would change
    // every question that follows.
    QCOMPARE(random.seed(), advanced(seed, draws));
}

void TstQuestionMaker::hidingUsesEveryPositionButTheLast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("two digits") << "47" << QList<int> {1};
    QTest::newRow("five digits") << "12345" << QList<int> {1, 2, 3, 4};
}

void TstQuestionMaker::hidingUsesEveryPositionButTheLast()
{
    // The last digit alone is never hidden, and nothing past the text is touched.
    QFETCH(QString, text);
    QFETCH(QList<int>, positions);
    QSet<int> seenPositions;
    QSet<qsizetype> seenCounts;
    // Runs enough seeds to meet every position and both counts, which the sets check at the end.
    for (quint32 seed = 1; seed <= 400; ++seed) {
        Random random(seed);
        QuestionMaker maker(random);
        QString shown = text;
        maker.HideDigits(shown);
        QVERIFY2(positions.contains(maker.MarkPos), qPrintable(shown));
        QCOMPARE(shown.size(), text.size());
        // The span counts the cells from the mark to the end of the text, the mark's own included:
        // position 2 of "12345" gives 5 - 2 + 1 = 4.
        QCOMPARE(int(maker.MarkSpan), int(text.size()) - maker.MarkPos + 1);
        QCOMPARE(shown.mid(maker.MarkPos - 1, maker.Mark.size()), maker.Mark);
        QCOMPARE(shown.count(QLatin1Char('?')), maker.Answer.size());
        // Putting the answer back must give the original text, so no digit beside the hidden ones
        // has changed.
        QCOMPARE(unhidden(shown, maker.Answer), text);
        seenPositions.insert(maker.MarkPos);
        seenCounts.insert(maker.Answer.size());
    }
    // The sets must match exactly: a position missed is as wrong as one too many. Even "47" with
    // its single position must be seen with one and with two digits hidden.
    QCOMPARE(seenPositions, QSet<int>(positions.cbegin(), positions.cend()));
    QCOMPARE(seenCounts, (QSet<qsizetype> {1, 2}));
}

// The rows cover both ways an answer gets among the choices, drawn by chance or put in afterwards,
// with and without a repeated value on the way.
void TstQuestionMaker::fillChoices_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("answerDrawn");
    QTest::addColumn<bool>("repeat");

    QTest::newRow("05 not drawn goes to the drawn place") << "05" << false << false;
    QTest::newRow("05 drawn stays where it was drawn") << "05" << true << false;
    QTest::newRow("99 is never drawn") << "99" << false << false;
    QTest::newRow("00 drawn after a repeat") << "00" << true << true;
    QTest::newRow("0 not drawn, after a repeat") << "0" << false << true;
    QTest::newRow("7 drawn") << "7" << true << false;
}

void TstQuestionMaker::fillChoices()
{
    QFETCH(QString, answer);
    QFETCH(bool, answerDrawn);
    QFETCH(bool, repeat);
    const int value = answer.toInt();
    // The condition passes on the starting seed and draws nothing itself, because choiceDraws runs
    // a generator of its own.
    const quint32 seed = seedWhere([&](ExpectedDraws &d) {
        const ChoiceDraws draws = choiceDraws(d.seed, answer.size());
        const qsizetype at = draws.values.indexOf(value);
        // A drawn answer away from the drawn place shows that the place went unused.
        return draws.repeated == repeat && (answerDrawn ? at >= 0 && at != draws.place : at < 0);
    });
    const ChoiceDraws draws = choiceDraws(seed, answer.size());
    QStringList expected;
    for (const int v : draws.values)
        expected << choiceText(v, answer.size());
    // An answer that was not drawn replaces the value at the drawn place. With 17, 42, 63, 98 and
    // place 2, the answer "05" gives 17, 42, 05, 98; a drawn answer changes nothing.
    if (!answerDrawn)
        expected[draws.place] = answer;

    Random random(seed);
    QuestionMaker maker(random);
    maker.Answer = answer;
    QCOMPARE(maker.FillChoices(), expected);
    // The count includes the repeated values and the final draw of the place.
    QCOMPARE(random.seed(), advanced(seed, draws.draws));
}

void TstQuestionMaker::choicesKeepTheirPromise_data()
{
    QTest::addColumn<QString>("answer");
    // Takes the ends of both ranges, answers with leading zeros, and 99, which has to be put in
    // each time.
    for (const char *answer : {"0", "9", "00", "05", "47", "98", "99"})
        QTest::newRow(answer) << QString::fromLatin1(answer);
}

void TstQuestionMaker::choicesKeepTheirPromise()
{
    QFETCH(QString, answer);
    for (quint32 seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        QuestionMaker maker(random);
        maker.Answer = answer;
        const QStringList items = maker.FillChoices();
        QCOMPARE(items.size(), 4);
        // Turned into a set, the four choices must still be four, so none appears twice.
        QCOMPARE(QSet<QString>(items.cbegin(), items.cend()).size(), 4);
        QCOMPARE(items.count(answer), 1);
        for (const QString &item : items) {
            // A choice of another length would give itself away: "5" beside the answer "05" could
            // be ruled out at a glance.
            QCOMPARE(item.size(), answer.size());
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d+$")).match(item).hasMatch(), qPrintable(item));
            QVERIFY2(item != QLatin1String("99") || answer == QLatin1String("99"), "99 is never drawn");
        }
        // As 99 cannot be drawn, it must stand exactly at the place drawn last.
        if (answer == QLatin1String("99"))
            QCOMPARE(items.indexOf(answer), choiceDraws(seed, 2).place);
    }
}

void TstQuestionMaker::checkShown(
    const Question &question, const QuestionMaker &maker, const QStringList &labels, const QString &mark)
{
    // Sorted lists of names are compared, so a label left out fails just as an extra one does.
    QStringList shownLabels = question.texts.keys();
    QStringList layerLabels = labels;
    shownLabels.sort();
    layerLabels.sort();
    QCOMPARE(shownLabels, layerLabels);
    // The labels must be passed in the order of question.numbers, since one index serves both.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QString shown = question.texts.value(labels[i]);
        const QString plain = QString::number(question.numbers[i]);
        if (i == question.hidden) {
            QCOMPARE(shown.count(QLatin1Char('?')), maker.Mark.size());
            QCOMPARE(unhidden(shown, maker.Answer), plain);
        } else {
            QCOMPARE(shown.trimmed(), plain);
        }
    }
    QCOMPARE(question.markLabel, mark);
    QCOMPARE(question.markText, maker.Mark);
    // A row may have been moved by the question, so its top is taken from placeOf and not from the
    // layout alone.
    QCOMPARE(question.markTop, placeOf(question, labels[question.hidden]).y());
}

// Predicts each question from its seed. The expected numbers must be drawn in the order the maker
// draws them: first number, second number, then which of the three to hide.
void TstQuestionMaker::additions()
{
    const QStringList labels {"Label1", "Label2", "Label3"};
    for (quint32 seed = 1; seed <= 2000; ++seed) {
        ExpectedDraws d {seed};
        const int a = 100 + d.below(9899);
        const int b = 10 + d.below(quint32(a - 10));
        const int k = d.below(3);
        Random random(seed);
        QuestionMaker maker(random);
        const Question question = maker.AskAddition();

        QCOMPARE(question.kind, Operation::Addition);
        QCOMPARE(question.numbers, (QList<int> {a, b, a + b}));
        QCOMPARE(question.hidden, k);
        QVERIFY(a >= 100 && a <= 9998 && b >= 10 && b < a);
        // HideDigits draws last, twice: no number of an addition has one digit.
        QCOMPARE(random.seed(), advanced(d.seed, 2));
        checkShown(question, maker, labels, QStringLiteral("Label39"));
        // A QCOMPARE that fails inside checkShown leaves only that function, so the loop has to
        // stop itself or it would go on to the next seeds.
        if (QTest::currentTestFailed())
            return;
        // The first number decides for all three labels: 999 + 998 = 1997 has four digits, yet its
        // sum still ends in a space.
        for (const QString &label : labels)
            QCOMPARE(question.texts.value(label).endsWith(QLatin1Char(' ')), a < 1000);
        const int edge = a < 1000 ? 101 : 106;
        QCOMPARE(question.markLeft, edge - 11 * maker.MarkSpan);
    }
}

void TstQuestionMaker::subtractions()
{
    const QStringList labels {"Label16", "Label14", "Label17"};
    bool sawOneDigitHidden = false;
    // Hiding a one-digit difference is rare, so many seeds are tried and the flag makes sure that
    // the case did come up.
    for (quint32 seed = 1; seed <= 20000; ++seed) {
        ExpectedDraws d {seed};
        // The first number runs from 101 to 9998 and the second stops one short of it, so the
        // difference is never below 1.
        const int a = 101 + d.below(9898);
        const int b = 10 + d.below(quint32(a - 10));
        const int k = d.below(3);
        Random random(seed);
        QuestionMaker maker(random);
        const Question question = maker.AskSubtraction();

        QCOMPARE(question.numbers, (QList<int> {a, b, a - b}));
        QCOMPARE(question.hidden, k);
        QVERIFY(a >= 101 && a <= 9998 && b >= 10 && b < a && a - b >= 1);
        const bool oneDigit = question.numbers[k] < 10;
        // A one-digit number is hidden without a draw; longer ones take two, for the count and for
        // the position.
        QCOMPARE(random.seed(), advanced(d.seed, oneDigit ? 0 : 2));
        checkShown(question, maker, labels, QStringLiteral("Label40"));
        if (QTest::currentTestFailed())
            return;
        for (const QString &label : labels)
            QCOMPARE(question.texts.value(label).endsWith(QLatin1Char(' ')), a < 1000);
        const int edge = a < 1000 ? 101 : 106;
        // The first two numbers have at least two digits, so a span of 0 can only mean the
        // difference. The mark then covers one cell: 500 - 495 puts it at 101 - 11 = 90.
        if (maker.MarkSpan == 0) {
            QCOMPARE(k, 2);
            QCOMPARE(question.markLeft, edge - 11);
            sawOneDigitHidden = true;
        } else {
            QCOMPARE(question.markLeft, edge - 11 * maker.MarkSpan);
        }
    }
    QVERIFY(sawOneDigitHidden);
}

// The numbers run in the order of the written sum: both factors, the product with the units digit,
// the product with the tens digit, and the full product.
void TstQuestionMaker::multiplications()
{
    const QStringList labels {"Label21", "Label19", "Label22", "Label24", "Label25"};
    bool sawZeroHidden = false;
    for (quint32 seed = 1; seed <= 20000; ++seed) {
        ExpectedDraws d {seed};
        const int a = 101 + d.below(9898);
        // Gives 10 to 98, so the tens digit is never 0 and the second partial product has at least
        // three digits.
        const int b = 10 + d.below(89);
        const int k = d.below(5);
        Random random(seed);
        QuestionMaker maker(random);
        const Question question = maker.AskMultiplication();

        const QList<int> &n = question.numbers;
        QCOMPARE(n.mid(0, 2), (QList<int> {a, b}));
        QCOMPARE(question.hidden, k);
        QVERIFY(a >= 101 && a <= 9998 && b >= 10 && b <= 98);
        QCOMPARE(n[2], a * (b % 10));
        QCOMPARE(n[3], a * (b / 10));
        QCOMPARE(n[4], a * b);
        // The second partial product counts tens: for 1234 x 56 that is 7404 + 10 x 6170 = 69104.
        QCOMPARE(n[2] + 10 * n[3], n[4]);
        // The one number here that can have a single digit is the first partial product, and then
        // it is 0, because the first factor has at least three digits.
        QCOMPARE(random.seed(), advanced(d.seed, n[k] < 10 ? 0 : 2));
        checkShown(question, maker, labels, QStringLiteral("Label41"));
        if (QTest::currentTestFailed())
            return;
        const QRect line = question.geometry.value(QStringLiteral("Label26"));
        // A six-digit product needs a longer line, which starts ten pixels further left.
        QCOMPARE(line, n[4] >= 100000 ? QRect(36, 129, 74, 2) : QRect(46, 129, 62, 2));
        // A hidden 0 has span 0, so the edge itself is moved one cell, to 95, to make room for its
        // mark.
        const int edge = k == 2 && n[2] < 10 ? 95 : 106;
        // The second partial product is written one cell to the left. For 9998 x 98 with "?9982"
        // the span is 5 and the mark starts at 106 - 11 - 55 = 40.
        QCOMPARE(question.markLeft, k == 3 ? edge - 11 - 11 * maker.MarkSpan : edge - 11 * maker.MarkSpan);
        sawZeroHidden = sawZeroHidden || (k == 2 && n[2] == 0);
    }
    QVERIFY(sawZeroHidden);
}

void TstQuestionMaker::divisions()
{
    // Named in the order of question.numbers: divisor, quotient, dividend, first partial product,
    // first difference, second partial product, remainder.
    const QStringList labels {"Label27", "Label29", "Label30", "Label33", "Label36", "Label37", "Label32"};
    for (quint32 seed = 1; seed <= 20000; ++seed) {
        ExpectedDraws d {seed};
        const int x = 10 + d.below(89);
        const int y = 10 + d.below(89);
        // The remainder is drawn below the divisor, so dividing the dividend gives back exactly
        // the drawn quotient and remainder.
        const int r = d.below(quint32(x));
        const int k = d.below(7);
        Random random(seed);
        QuestionMaker maker(random);
        const Question question = maker.AskDivision();

        const QList<int> &n = question.numbers;
        QCOMPARE(n.mid(0, 2), (QList<int> {x, y}));
        QCOMPARE(n[6], r);
        QCOMPARE(question.hidden, k);
        QVERIFY(x >= 10 && x <= 98 && y >= 10 && y <= 98 && r >= 0 && r < x);
        const int dividend = n[2];
        QCOMPARE(dividend / x, y);
        QCOMPARE(dividend % x, r);
        // For 1096 / 23 = 47 remainder 15 the partial products are 23 x 4 = 92 and 23 x 7 = 161,
        // and the first difference is 161 + 15 = 176.
        QCOMPARE(n[3], x * (y / 10));
        QCOMPARE(n[5], x * (y % 10));
        QCOMPARE(n[4], r + n[5]);
        // Written out: the first difference is what is left of the leading digits, with
        // the last digit brought down.
        QCOMPARE((dividend / 10 - n[3]) * 10 + dividend % 10, n[4]);
        // What is left before the last digit comes down must be smaller than the divisor, or the
        // quotient's first digit would be too small. For 1096 / 23 it is 109 - 92 = 17.
        QVERIFY(dividend / 10 - n[3] < x);
        QCOMPARE(random.seed(), advanced(d.seed, n[k] < 10 ? 0 : 2));
        checkShown(question, maker, labels, QStringLiteral("Label42"));
        if (QTest::currentTestFailed())
            return;

        // The lower rows end under the dividend's last digit, so a fourth digit moves them to the
        // right.
        const bool fourDigits = dividend >= 1000;
        for (const char *row : {"Label36", "Label37", "Label32"})
            QCOMPARE(placeOf(question, QLatin1String(row)).x(), fourDigits ? 60 : 48);
        QCOMPARE(placeOf(question, QStringLiteral("Label34")).width(), fourDigits ? 44 : 34);
        const int firstDifferenceDigits = int(QString::number(n[4]).size());
        const QRect line = placeOf(question, QStringLiteral("Label35"));
        // The line is as wide as the first difference plus two pixels and ends with the dividend:
        // 176 under 1096 gives width 35 and left edge 74 + 44 - 35 = 83.
        QCOMPARE(line.width(), 11 * firstDifferenceDigits + 2);
        QCOMPARE(line.x(), 74 + 11 * int(QString::number(dividend).size()) - line.width());
        // Compares the first partial product with as many leading digits of the dividend. In 1096
        // the 10 is less than 92, so the product moves one cell right to 83; in 1151 the 115
        // covers 108, so it stays at 72.
        const int leading = QString::number(dividend).left(QString::number(n[3]).size()).toInt();
        QCOMPARE(placeOf(question, QStringLiteral("Label33")).x(), leading < n[3] ? 83 : 72);

        const QRect hidden = placeOf(question, labels[k]);
        // Quotient, dividend and first partial product are measured from the left edge of their
        // label. None of them can have one digit, so MarkPos is at least 1 here.
        if (k == 1 || k == 2 || k == 3) {
            QCOMPARE(question.markLeft, hidden.x() + 11 * (maker.MarkPos - 1));
        } else {
            const int cells = maker.MarkSpan == 0 ? 1 : maker.MarkSpan;
            QCOMPARE(question.markLeft, hidden.x() + hidden.width() + 1 - 11 * cells);
        }
    }
}

// Rows worked out by hand, with literal places, so that a mistake shared by the formulas of the
// tests above would still show. A row may list just some of its texts and places.
void TstQuestionMaker::workedExamples_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("texts"); // "Label=text", the text may end in a space
    QTest::addColumn<int>("markSpan");
    QTest::addColumn<int>("markLeft");
    QTest::addColumn<int>("markTop");
    QTest::addColumn<QStringList>("geometry"); // "Label=left,top,width,height"

    const int add = int(Operation::Addition);
    const int sub = int(Operation::Subtraction);
    const int mul = int(Operation::Multiplication);
    const int div = int(Operation::Division);

    QTest::newRow("4821 + 356, sum's second digit")
        << add << QList<int> {4821, 356} << 2 << 2 << 1 << QList<int> {4821, 356, 5177}
        << QStringList {"Label1=4821", "Label2=356", "Label3=5?77"} << 3 << 73 << 80 << QStringList {};
    QTest::newRow("523 + 88, first two digits of A")
        << add << QList<int> {523, 88} << 0 << 1 << 2 << QList<int> {523, 88, 611}
        << QStringList {"Label1=??3 ", "Label2=88 ", "Label3=611 "} << 3 << 68 << 24 << QStringList {};
    // The space follows from 999 having three digits, not from the sum having four, so the mark
    // starts at 101 - 44 = 57.
    QTest::newRow("999 + 998, four-digit sum still spaced")
        << add << QList<int> {999, 998} << 2 << 1 << 1 << QList<int> {999, 998, 1997}
        << QStringList {"Label1=999 ", "Label2=998 ", "Label3=?997 "} << 4 << 57 << 80 << QStringList {};
    QTest::newRow("500 - 495, one-digit difference")
        << sub << QList<int> {500, 495} << 2 << 1 << 1 << QList<int> {500, 495, 5}
        << QStringList {"Label16=500 ", "Label14=495 ", "Label17=? "} << 0 << 90 << 80 << QStringList {};
    // 123 x 0 gives a bare 0, whose mark of one cell starts at 106 - 11 = 95.
    QTest::newRow("123 x 40, first partial product 0")
        << mul << QList<int> {123, 40} << 2 << 1 << 1 << QList<int> {123, 40, 0, 492, 4920}
        << QStringList {"Label21=123", "Label19=40", "Label22=?", "Label24=492", "Label25=4920"} << 0 << 95
        << 80 << QStringList {"Label26=46,129,62,2"};
    // Position 3 of six digits has span 4, so the mark starts at 106 - 44 = 62, and the line is
    // the long one.
    QTest::newRow("9998 x 98, six-digit product")
        << mul << QList<int> {9998, 98} << 4 << 3 << 2 << QList<int> {9998, 98, 79984, 89982, 979804}
        << QStringList {"Label22=79984", "Label24=89982", "Label25=97??04"} << 4 << 62 << 136
        << QStringList {"Label26=36,129,74,2"};
    QTest::newRow("9998 x 98, second partial product")
        << mul << QList<int> {9998, 98} << 3 << 1 << 1 << QList<int> {9998, 98, 79984, 89982, 979804}
        << QStringList {"Label24=?9982"} << 5 << 40 << 104 << QStringList {"Label26=36,129,74,2"};
    QTest::newRow("1234 x 56, five-digit product")
        << mul << QList<int> {1234, 56} << 1 << 1 << 2 << QList<int> {1234, 56, 7404, 6170, 69104}
        << QStringList {"Label19=??"} << 2 << 84 << 48 << QStringList {"Label26=46,129,62,2"};
    // The places belong to the numbers and not to what is hidden, so the three questions on 1096 /
    // 23 share one list.
    const QStringList longDivision {"Label36=60,104,57,25", "Label37=60,128,57,25", "Label32=60,160,57,25",
        "Label34=72,97,44,2", "Label33=83,72,57,25", "Label35=83,153,35,2"};
    QTest::newRow("1096 / 23, dividend")
        << div << QList<int> {23, 47, 15} << 2 << 2 << 2 << QList<int> {23, 47, 1096, 92, 176, 161, 15}
        << QStringList {"Label27=23", "Label29=47", "Label30=1??6", "Label33=92", "Label36=176",
               "Label37=161", "Label32=15"}
        << 3 << 83 << 48 << longDivision;
    QTest::newRow("1096 / 23, first partial product")
        << div << QList<int> {23, 47, 15} << 3 << 1 << 1 << QList<int> {23, 47, 1096, 92, 176, 161, 15}
        << QStringList {"Label33=?2"} << 2 << 83 << 72 << longDivision;
    QTest::newRow("1096 / 23, first difference")
        << div << QList<int> {23, 47, 15} << 4 << 2 << 2 << QList<int> {23, 47, 1096, 92, 176, 161, 15}
        << QStringList {"Label36=1??"} << 2 << 96 << 104 << longDivision;
    QTest::newRow("1151 / 12, quotient")
        << div << QList<int> {12, 95, 11} << 1 << 1 << 2 << QList<int> {12, 95, 1151, 108, 71, 60, 11}
        << QStringList {"Label29=??", "Label33=108"} << 2 << 72 << 16
        << QStringList {"Label33=72,72,57,25", "Label35=94,153,24,2"};
    const QStringList shortDivision {"Label36=48,104,57,25", "Label37=48,128,57,25", "Label32=48,160,57,25",
        "Label34=72,97,34,2", "Label33=72,72,57,25", "Label35=94,153,13,2"};
    QTest::newRow("853 / 17, one-digit first difference")
        << div << QList<int> {17, 50, 3} << 4 << 1 << 1 << QList<int> {17, 50, 853, 85, 3, 0, 3}
        << QStringList {"Label36=?", "Label37=0", "Label32=3"} << 0 << 95 << 104 << shortDivision;
    // The quotient 50 ends in 0, so the second partial product is a plain 0 and is hidden whole.
    QTest::newRow("853 / 17, second partial product 0")
        << div << QList<int> {17, 50, 3} << 5 << 1 << 1 << QList<int> {17, 50, 853, 85, 3, 0, 3}
        << QStringList {"Label37=?"} << 0 << 95 << 128 << shortDivision;
    QTest::newRow("853 / 17, one-digit remainder")
        << div << QList<int> {17, 50, 3} << 6 << 1 << 1 << QList<int> {17, 50, 853, 85, 3, 0, 3}
        << QStringList {"Label32=?"} << 0 << 95 << 160 << shortDivision;
    QTest::newRow("853 / 17, divisor")
        << div << QList<int> {17, 50, 3} << 0 << 1 << 1 << QList<int> {17, 50, 853, 85, 3, 0, 3}
        << QStringList {"Label27=?7"} << 2 << 36 << 48 << shortDivision;
}

void TstQuestionMaker::workedExamples()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, drawn);
    QFETCH(int, hidden);
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, geometry);

    Random random(777);
    QuestionMaker maker(random);
    const Question question = maker.layOut(Operation(kind), drawn, hidden, position, count);

    QCOMPARE(random.seed(), 777u); // laying out draws nothing
    QTEST(question.numbers, "numbers");
    QCOMPARE(question.hidden, hidden);
    for (const QString &entry : texts) {
        const QString label = entry.section(QLatin1Char('='), 0, 0);
        QCOMPARE(question.texts.value(label, QStringLiteral("<none>")), entry.section(QLatin1Char('='), 1));
    }
    QTEST(int(maker.MarkSpan), "markSpan");
    QCOMPARE(question.markText, QString(count, QLatin1Char('?')));
    QTEST(question.markLeft, "markLeft");
    QTEST(question.markTop, "markTop");
    for (const QString &entry : geometry) {
        const QString label = entry.section(QLatin1Char('='), 0, 0);
        const QStringList n = entry.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        // Asks the question's own list without falling back on the layout: a listed label must
        // have been placed by the question, or the empty rectangle fails the comparison.
        QCOMPARE(
            question.geometry.value(label), QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()));
    }
}

// The drill window asks the rules whether an answer is right; only the hidden digits
// exactly, as they stood in the number, are.
void TstQuestionMaker::judging_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("right");
    QTest::newRow("one digit") << "7" << 1 << 1 << "7" << true;
    QTest::newRow("one digit, a leading zero") << "7" << 1 << 1 << "07" << false;
    QTest::newRow("one digit, a space") << "7" << 1 << 1 << " 7" << false;
    QTest::newRow("nothing given") << "7" << 1 << 1 << "" << false;
    QTest::newRow("two digits") << "3476" << 2 << 2 << "47" << true;
    QTest::newRow("two digits, the first alone") << "3476" << 2 << 2 << "4" << false;
    QTest::newRow("two digits, turned round") << "3476" << 2 << 2 << "74" << false;
    QTest::newRow("a hidden 0") << "305" << 2 << 1 << "0" << true;
}

void TstQuestionMaker::judging()
{
    QFETCH(QString, number);
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(QString, given);
    QFETCH(bool, right);
    Random random(1);
    QuestionMaker maker(random);
    // Hides digits at a chosen position, so the maker holds a known answer: two digits from
    // position 2 of "3476" are "47".
    maker.hideDigitsAt(number, position, count);
    QCOMPARE(maker.isRight(given), right);
}

// Each kind uncovers the panels that come before its own: a subtraction shows Panel3 and hides
// Panel4, a multiplication shows both and hides Panel5, and a division shows all three. Panels
// left alone keep the state an earlier question gave them.
void TstQuestionMaker::layersPerKind_data()
{
    // -1: left as it was, 0: hidden, 1: shown.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<QList<int>>("panels"); // Panel3, Panel4, Panel5
    QTest::addColumn<QString>("mark");
    QTest::newRow("addition") << int(Operation::Addition) << QList<int> {200, 20} << QList<int> {0, -1, -1}
                              << "Label39";
    QTest::newRow("subtraction") << int(Operation::Subtraction) << QList<int> {200, 20}
                                 << QList<int> {1, 0, -1} << "Label40";
    QTest::newRow("multiplication") << int(Operation::Multiplication) << QList<int> {200, 20}
                                    << QList<int> {1, 1, 0} << "Label41";
    QTest::newRow("division") << int(Operation::Division) << QList<int> {20, 20, 1} << QList<int> {1, 1, 1}
                              << "Label42";
}

void TstQuestionMaker::layersPerKind()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, drawn);
    QFETCH(QList<int>, panels);
    Random random(1);
    QuestionMaker maker(random);
    const Question question = maker.layOut(Operation(kind), drawn, 0, 1, 1);
    // Turns the three states into numbers that can be compared in one list. An empty optional
    // becomes -1, which keeps "left alone" apart from "hidden".
    const auto state = [](const std::optional<bool> &visible) {
        return visible ? int(*visible) : -1;
    };
    QCOMPARE((QList<int> {state(question.panel3Visible), state(question.panel4Visible),
                 state(question.panel5Visible)}),
        panels);
    QTEST(question.markLabel, "mark");
}

// The rules use no widgets, so the tests run on a plain QCoreApplication and need no display.
QTEST_GUILESS_MAIN(TstQuestionMaker)
#include "tst_questionmaker.moc"
