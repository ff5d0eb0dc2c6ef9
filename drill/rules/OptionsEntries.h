// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrillSettings.h"

#include <QString>

#include <array>

namespace tallowin::drill {

// What the Options dialog shows: its boxes and the text of its seconds box. The
// dialog fills its controls from these and hands them back when "OK" is pressed.
struct OptionsEntries
{
    std::array<bool, DrillSettings::KindCount> kinds {}; // addition, subtraction, multiplication, division
    bool showAnswer = false;
    bool timeLimited = false;
    QString timeLimitText;
    bool multipleChoice = false;

    // The entries that show settings: the kinds in use ticked, and the time limit
    // only while it is on.
    static OptionsEntries fromSettings(const DrillSettings &settings);

    // Writes the entries into settings in order: the kinds, whether the answer is
    // shown, the answer mode, then the time limit. Stops at the first entry that is
    // not valid and returns what to tell the player; what was written before stays.
    // Returns an empty text when everything was written.
    QString applyTo(DrillSettings &settings) const;
};

} // namespace tallowin::drill
