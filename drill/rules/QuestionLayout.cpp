// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionLayout.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace tallowin::drill {

namespace {

// Holds the design of the question area as one table of labels and answers questions about it.
// makeLabels() builds the table through a small helper for each role, and labels() keeps it for
// the life of the program. The lookups all read that table: label() by name, numberLabels() and
// readingOrder() by layer and sort key, numberName() for the translated name. A label's layer
// number, layerOf() and layerNames() must agree, since they share the same 0 to 3.
constexpr Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignTop;
// Among the numbers, only the quotient, dividend and first partial product of a division use this;
// all three start at x 72, so their first digits line up.
constexpr Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment centred = Qt::AlignCenter;

// The names of the numbers are translated once, with the drill's other spoken words.
constexpr char numberNameContext[] = "SpokenText";

LabelDesign number(const char *name, int layer, QRect geometry, Qt::Alignment alignment, SumNumber number)
{
    // The text starts empty because the digits come with a question.
    return {QLatin1String(name), layer, geometry, alignment, LabelRole::Number, QString(), number};
}

LabelDesign sign(const char *name, int layer, QRect geometry, const char *text)
{
    // The empty braces leave SumNumber at its defaults; its null name is how numberName() tells
    // that a label shows no number.
    return {QLatin1String(name), layer, geometry, centred, LabelRole::Sign, QLatin1String(text), {}};
}

LabelDesign line(const char *name, int layer, QRect geometry)
{
    return {QLatin1String(name), layer, geometry, leftAligned, LabelRole::Line, QString(), {}};
}

LabelDesign mark(const char *name, int layer)
{
    // Never seen: the first question places every mark before the window shows.
    return {QLatin1String(name), layer, QRect(32, 152, 10, 23), leftAligned, LabelRole::Mark,
        QStringLiteral("?"), {}};
}

// A number label ends with its SumNumber: its index among the sum's numbers, its place
// when the sum is read aloud, and what it stands for.
QList<LabelDesign> makeLabels()
{
    // The pair before each name is index, then reading place. They differ only in division: the
    // dividend is {2, 0}, third among the numbers but read first. QT_TRANSLATE_NOOP only marks the
    // literal for translation and leaves it in English. In multiplication the second partial
    // product ends at 29 + 65 = 94 and the first at 40 + 65 = 105, so the second sits one 11-pixel
    // digit cell to the left.
    return {
        // Addition
        number("Label1", 0, {56, 24, 49, 25}, rightAligned,
            {0, 0, QT_TRANSLATE_NOOP("SpokenText", "first number")}),
        sign("Label11", 0, {41, 48, 20, 20}, "+"),
        number("Label2", 0, {56, 48, 49, 25}, rightAligned,
            {1, 1, QT_TRANSLATE_NOOP("SpokenText", "second number")}),
        line("Label8", 0, {47, 73, 61, 2}),
        number("Label3", 0, {40, 80, 65, 25}, rightAligned, {2, 2, QT_TRANSLATE_NOOP("SpokenText", "sum")}),
        mark("Label39", 0),
        // Subtraction
        number("Label16", 1, {56, 24, 49, 25}, rightAligned,
            {0, 0, QT_TRANSLATE_NOOP("SpokenText", "first number")}),
        sign("Label18", 1, {41, 48, 20, 20}, "-"),
        number("Label14", 1, {56, 48, 49, 25}, rightAligned,
            {1, 1, QT_TRANSLATE_NOOP("SpokenText", "second number")}),
        line("Label15", 1, {47, 73, 61, 2}),
        number("Label17", 1, {40, 80, 65, 25}, rightAligned,
            {2, 2, QT_TRANSLATE_NOOP("SpokenText", "difference")}),
        mark("Label40", 1),
        // Multiplication
        number("Label21", 2, {56, 24, 49, 25}, rightAligned,
            {0, 0, QT_TRANSLATE_NOOP("SpokenText", "multiplicand")}),
        sign("Label23", 2, {41, 48, 20, 20}, "x"),
        number("Label19", 2, {56, 48, 49, 25}, rightAligned,
            {1, 1, QT_TRANSLATE_NOOP("SpokenText", "multiplier")}),
        line("Label20", 2, {47, 73, 61, 2}),
        number("Label22", 2, {40, 80, 65, 25}, rightAligned,
            {2, 2, QT_TRANSLATE_NOOP("SpokenText", "first partial product")}),
        number("Label24", 2, {29, 104, 65, 25}, rightAligned,
            {3, 3, QT_TRANSLATE_NOOP("SpokenText", "second partial product")}),
        line("Label26", 2, {32, 129, 78, 2}),
        number("Label25", 2, {24, 136, 81, 25}, rightAligned,
            {4, 4, QT_TRANSLATE_NOOP("SpokenText", "product")}),
        mark("Label41", 2),
        // Division
        number(
            "Label29", 3, {72, 16, 49, 25}, leftAligned, {1, 2, QT_TRANSLATE_NOOP("SpokenText", "quotient")}),
        line("Label28", 3, {63, 41, 57, 2}),
        line("Label31", 3, {63, 41, 2, 30}),
        number(
            "Label27", 3, {8, 48, 49, 25}, rightAligned, {0, 1, QT_TRANSLATE_NOOP("SpokenText", "divisor")}),
        number(
            "Label30", 3, {72, 48, 57, 25}, leftAligned, {2, 0, QT_TRANSLATE_NOOP("SpokenText", "dividend")}),
        number("Label33", 3, {72, 72, 57, 25}, leftAligned,
            {3, 3, QT_TRANSLATE_NOOP("SpokenText", "first partial product")}),
        line("Label34", 3, {72, 97, 44, 2}),
        number("Label36", 3, {60, 104, 57, 25}, rightAligned,
            {4, 4, QT_TRANSLATE_NOOP("SpokenText", "first difference")}),
        number("Label37", 3, {60, 128, 57, 25}, rightAligned,
            {5, 5, QT_TRANSLATE_NOOP("SpokenText", "second partial product")}),
        line("Label35", 3, {76, 153, 40, 2}),
        number("Label32", 3, {60, 160, 57, 25}, rightAligned,
            {6, 6, QT_TRANSLATE_NOOP("SpokenText", "remainder")}),
        mark("Label42", 3),
    };
}

// The number labels of one operation's layer, ordered by the key.
QStringList numberLabelsBy(Operation operation, int SumNumber::*key)
{
    const int layer = QuestionLayout::layerOf(operation);
    // Pointers are enough here, as the table they point into is built once and not changed
    // afterwards.
    QList<const LabelDesign *> numbers;
    for (const LabelDesign &design : QuestionLayout::labels()) {
        if (design.layer == layer && design.role == LabelRole::Number)
            numbers << &design;
    }
    // No key repeats within a layer, so the order is fully determined. For division, index gives
    // Label27, Label29, Label30 first, while readingPlace gives Label30, Label27, Label29.
    std::sort(numbers.begin(), numbers.end(),
        [key](const LabelDesign *a, const LabelDesign *b) { return a->number.*key < b->number.*key; });
    QStringList names;
    for (const LabelDesign *design : std::as_const(numbers))
        names << design->name;
    return names;
}

} // namespace

const QStringList &QuestionLayout::layerNames()
{
    // The position in this list is the layer number used in the table and returned by layerOf(),
    // so reordering it means changing both.
    static const QStringList names {QStringLiteral("Panel1"), QStringLiteral("Panel3"),
        QStringLiteral("Panel4"), QStringLiteral("Panel5")};
    return names;
}

int QuestionLayout::layerOf(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return 0;
    case Operation::Subtraction:
        return 1;
    case Operation::Multiplication:
        return 2;
    case Operation::Division:
        return 3;
    }
    // Tells the compiler that no other value gets here. Passing one is undefined behaviour, so a
    // number read from outside must be checked before it is turned into an Operation.
    Q_UNREACHABLE();
}

const QList<LabelDesign> &QuestionLayout::labels()
{
    // Built on the first call and returned by reference, which keeps references and pointers to
    // its entries valid.
    static const QList<LabelDesign> all = makeLabels();
    return all;
}

const LabelDesign &QuestionLayout::label(const QString &name)
{
    // Maps each name to its position in labels(), once, so later lookups don't search the list.
    // Names must be unique, as a repeated one would replace the earlier position.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        for (qsizetype i = 0; i < labels().size(); ++i)
            byName.insert(labels()[i].name, i);
        return byName;
    }();
    // The check is normally compiled out of release builds, where an unknown name would give
    // position 0, the design of Label1. Callers must pass a name from the table.
    Q_ASSERT(index.contains(name));
    return labels()[index.value(name)];
}

QStringList QuestionLayout::numberLabels(Operation operation)
{
    return numberLabelsBy(operation, &SumNumber::index);
}

QStringList QuestionLayout::readingOrder(Operation operation)
{
    return numberLabelsBy(operation, &SumNumber::readingPlace);
}

QString QuestionLayout::numberName(const QString &labelName)
{
    // Searches the table directly instead of calling label(), because here an unknown name is
    // allowed and gives an empty text.
    const auto design = std::find_if(labels().cbegin(), labels().cend(),
        [&labelName](const LabelDesign &d) { return d.name == labelName; });
    // The end check must come first, as the end iterator can't be dereferenced. The second test
    // catches signs, lines and marks.
    if (design == labels().cend() || !design->number.name)
        return {};
    // Translated on every call, so the result follows the translator installed at that moment. The
    // context must match the one in the table's QT_TRANSLATE_NOOP entries, or the English name
    // comes back.
    return QCoreApplication::translate(numberNameContext, design->number.name);
}

QString QuestionLayout::numberName(Operation operation, int index)
{
    const QStringList labels = numberLabels(operation);
    // The range check also covers -1, the default of SumNumber::index. Index 2 of a division leads
    // to Label30 and "dividend"; index 3 of an addition is past its three numbers and gives an
    // empty text.
    return index >= 0 && index < labels.size() ? numberName(labels.at(index)) : QString();
}

} // namespace tallowin::drill
