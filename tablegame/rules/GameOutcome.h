// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace tallowin::game {

// What the player chose in the win dialog, read by the settings window once the table
// window has closed. The values are those of the byte the windows have always passed.
enum class GameOutcome : quint8 {
    NewSettings = 0, // "Play with new settings", and a table left before its win
    SameSettings = 1, // "Play with same settings"
    ExitGame = 2, // "Exit game": the program ends
    NoChoice = 3, // the win dialog is open, or was closed without a choice
};

} // namespace tallowin::game
