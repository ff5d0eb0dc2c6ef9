// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillSettings.h"

#include "common/core/Operation.h"

#include <algorithm>

namespace tallowin::drill {

void DrillSettings::setDefaults()
{
    const DrillSettings defaults;
    OpCount = defaults.OpCount;
    Ops = defaults.Ops;
    ShowAnswer = defaults.ShowAnswer;
    TimeLimited = defaults.TimeLimited;
    MultipleChoice = defaults.MultipleChoice;
    TimeLimit = defaults.TimeLimit;
}

void DrillSettings::makeUsable()
{
    // The drill draws every question's kind from the first OpCount entries, so
    // those must all be kinds it can ask. Unknown kinds are dropped and the rest
    // closed up; the entries after them are unused and stay as they were.
    const int inUse = std::min<int>(OpCount, KindCount);
    int kept = 0;
    for (int i = 0; i < inUse; ++i) {
        if (drillOperation(Ops[i]))
            Ops[kept++] = Ops[i];
    }
    if (kept == 0) {
        // Nothing left to ask: start over with every kind, as on a first run.
        const DrillSettings defaults;
        OpCount = defaults.OpCount;
        Ops = defaults.Ops;
    } else {
        OpCount = quint8(kept);
    }

    // The countdown ends only when it reaches exactly 0, so it must start above 0.
    // Nothing sensible can be read from a limit of 0 or less, so it starts over;
    // a short one becomes the shortest the program allows, and a long one the
    // longest the seconds box can show.
    if (TimeLimit < 1)
        TimeLimit = DrillSettings().TimeLimit;
    TimeLimit = std::clamp(TimeLimit, ShortestTimeLimit, LongestTimeLimit);
}

} // namespace tallowin::drill
