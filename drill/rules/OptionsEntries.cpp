// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OptionsEntries.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace tallowin::drill {

namespace {

const char *const noKindMessage
    = QT_TRANSLATE_NOOP("OptionsEntries", "Please select at least one question type.");
const char *const noTimeLimitMessage = QT_TRANSLATE_NOOP("OptionsEntries", "Please enter a valid time limit");
//: %n is the shortest time limit in seconds, 5
const char *const shortTimeLimitMessage
    = QT_TRANSLATE_N_NOOP("OptionsEntries", "Time limit can be at least %n secs.");

QString message(const char *text, int count = -1)
{
    return QCoreApplication::translate("OptionsEntries", text, nullptr, count);
}

// The number a text of plain decimal digits spells; nothing for any other text
// (the seconds box holds at most three digits, so it always fits).
std::optional<qint32> wholeNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    qint32 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

OptionsEntries OptionsEntries::fromSettings(const DrillSettings &settings)
{
    OptionsEntries entries;
    const int inUse = std::min<int>(settings.OpCount, DrillSettings::KindCount);
    for (int i = 0; i < inUse; ++i) {
        const int kind = settings.Ops[i];
        if (kind < DrillSettings::KindCount)
            entries.kinds[kind] = true;
    }
    entries.showAnswer = settings.ShowAnswer;
    entries.timeLimited = settings.TimeLimited;
    if (settings.TimeLimited)
        entries.timeLimitText = QString::number(settings.TimeLimit);
    entries.multipleChoice = settings.MultipleChoice;
    return entries;
}

QString OptionsEntries::applyTo(DrillSettings &settings) const
{
    int count = 0;
    for (int kind = 0; kind < DrillSettings::KindCount; ++kind) {
        if (kinds[kind])
            settings.Ops[count++] = quint8(kind);
    }
    if (count == 0)
        return message(noKindMessage);
    settings.OpCount = quint8(count);
    settings.ShowAnswer = showAnswer;
    settings.MultipleChoice = multipleChoice;

    if (!timeLimited) {
        // The seconds are kept for the next time the limit is switched on.
        settings.TimeLimited = false;
        return {};
    }
    // "0" is no time limit at all; "00" reads as a number, just too small. Text
    // that is not a whole number (only pasting can put it there) is no valid
    // time limit either.
    const std::optional<qint32> seconds = wholeNumber(timeLimitText);
    if (!seconds || timeLimitText == QLatin1String("0"))
        return message(noTimeLimitMessage);
    if (*seconds < DrillSettings::ShortestTimeLimit)
        return message(shortTimeLimitMessage, DrillSettings::ShortestTimeLimit);
    settings.TimeLimit = *seconds;
    settings.TimeLimited = true;
    return {};
}

} // namespace tallowin::drill
