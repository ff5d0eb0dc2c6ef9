// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionLayout.h"

#include <QHash>

namespace tallowin::drill {

namespace {

constexpr Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment centred = Qt::AlignCenter;

LabelDesign number(const char *name, int layer, QRect geometry, Qt::Alignment alignment)
{
    return {QLatin1String(name), layer, geometry, alignment, LabelRole::Number, QString()};
}

LabelDesign sign(const char *name, int layer, QRect geometry, const char *text)
{
    return {QLatin1String(name), layer, geometry, centred, LabelRole::Sign, QLatin1String(text)};
}

LabelDesign line(const char *name, int layer, QRect geometry)
{
    return {QLatin1String(name), layer, geometry, leftAligned, LabelRole::Line, QString()};
}

LabelDesign mark(const char *name, int layer)
{
    // Never seen: the first question places every mark before the window shows.
    return {QLatin1String(name), layer, QRect(32, 152, 10, 23), leftAligned, LabelRole::Mark,
        QStringLiteral("?")};
}

QList<LabelDesign> makeLabels()
{
    return {
        // Addition
        number("Label1", 0, {56, 24, 49, 25}, rightAligned),
        sign("Label11", 0, {41, 48, 20, 20}, "+"),
        number("Label2", 0, {56, 48, 49, 25}, rightAligned),
        line("Label8", 0, {47, 73, 61, 2}),
        number("Label3", 0, {40, 80, 65, 25}, rightAligned),
        mark("Label39", 0),
        // Subtraction
        number("Label16", 1, {56, 24, 49, 25}, rightAligned),
        sign("Label18", 1, {41, 48, 20, 20}, "-"),
        number("Label14", 1, {56, 48, 49, 25}, rightAligned),
        line("Label15", 1, {47, 73, 61, 2}),
        number("Label17", 1, {40, 80, 65, 25}, rightAligned),
        mark("Label40", 1),
        // Multiplication
        number("Label21", 2, {56, 24, 49, 25}, rightAligned),
        sign("Label23", 2, {41, 48, 20, 20}, "x"),
        number("Label19", 2, {56, 48, 49, 25}, rightAligned),
        line("Label20", 2, {47, 73, 61, 2}),
        number("Label22", 2, {40, 80, 65, 25}, rightAligned),
        number("Label24", 2, {29, 104, 65, 25}, rightAligned),
        line("Label26", 2, {32, 129, 78, 2}),
        number("Label25", 2, {24, 136, 81, 25}, rightAligned),
        mark("Label41", 2),
        // Division
        number("Label29", 3, {72, 16, 49, 25}, leftAligned),
        line("Label28", 3, {63, 41, 57, 2}),
        line("Label31", 3, {63, 41, 2, 30}),
        number("Label27", 3, {8, 48, 49, 25}, rightAligned),
        number("Label30", 3, {72, 48, 57, 25}, leftAligned),
        number("Label33", 3, {72, 72, 57, 25}, leftAligned),
        line("Label34", 3, {72, 97, 44, 2}),
        number("Label36", 3, {60, 104, 57, 25}, rightAligned),
        number("Label37", 3, {60, 128, 57, 25}, rightAligned),
        line("Label35", 3, {76, 153, 40, 2}),
        number("Label32", 3, {60, 160, 57, 25}, rightAligned),
        mark("Label42", 3),
    };
}

} // namespace

const QStringList &QuestionLayout::layerNames()
{
    static const QStringList names {QStringLiteral("Panel1"), QStringLiteral("Panel3"),
        QStringLiteral("Panel4"), QStringLiteral("Panel5")};
    return names;
}

const QList<LabelDesign> &QuestionLayout::labels()
{
    static const QList<LabelDesign> all = makeLabels();
    return all;
}

const LabelDesign &QuestionLayout::label(const QString &name)
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        for (qsizetype i = 0; i < labels().size(); ++i)
            byName.insert(labels()[i].name, i);
        return byName;
    }();
    Q_ASSERT(index.contains(name));
    return labels()[index.value(name)];
}

} // namespace tallowin::drill
