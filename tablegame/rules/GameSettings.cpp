// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSettings.h"

namespace tallowin::game {

void GameSettings::makeUsable()
{
    // A limit below the shortest is kept: the box shows it and "Start game" refuses it,
    // as it would have refused the player typing it. One the box cannot show at all is
    // not the player's, so the box keeps its own.
    if (TimeLimit < 0 || TimeLimit > LongestTimeLimit)
        TimeLimit = GameSettings().TimeLimit;
}

} // namespace tallowin::game
