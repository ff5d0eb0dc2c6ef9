// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace tallowin::drill {

// The drill's settings as the drill window holds them: what the Options dialog edits
// and what is kept between runs, with their first-run values, plus the install folder.
struct DrillSettings
{
    static constexpr int KindCount = 4; // addition, subtraction, multiplication, division

    quint8 OpCount = 4; // how many of the entries of Ops are in use
    std::array<quint8, KindCount> Ops {0, 1, 2, 3}; // kinds in use first; later entries unused
    bool ShowAnswer = true;
    bool TimeLimited = true;
    bool MultipleChoice = false;
    qint32 TimeLimit = 30; // seconds per question; kept while the time limit is off

    QString AppDir; // the install folder, where the help file lies
    // The stored names of the settings the administrator locked: shown, never changed.
    QStringList Locked = {};

    // Puts the six settings back to their first-run values; AppDir is left alone.
    void setDefaults();

    // Brings values that only a hand-edited settings file can hold back into what the
    // drill can ask and count down with: 1 to 4 kinds in use, each of them a known
    // kind, and a time limit the Options dialog would accept.
    void makeUsable();

    bool operator==(const DrillSettings &) const = default;

    static constexpr qint32 ShortestTimeLimit = 5;
    static constexpr qint32 LongestTimeLimit = 999; // what the three-digit seconds box holds
};

} // namespace tallowin::drill
