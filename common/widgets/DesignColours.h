// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The colours the windows are designed in, each written once under the name the form
// designer's palette gives it. A window names what it paints with one ("the score
// panel", "the headers") where it uses it.
namespace tallowin::colours {

// The drill's face, the settings window's top numbers, the table's striped columns.
inline constexpr QColor moneyGreen(192, 220, 192);
// The settings window's left numbers, the drill's score panel.
inline constexpr QColor skyBlue(166, 202, 240);
// The table's striped rows.
inline constexpr QColor paleYellow(255, 255, 221);
// The table's header numbers, the drill's red mark and its countdown.
inline constexpr QColor red(255, 0, 0);
// The table's corner sign.
inline constexpr QColor olive(128, 128, 0);
// The table's hidden cells' "?".
inline constexpr QColor blue(0, 0, 255);
// The table game's captions.
inline constexpr QColor maroon(128, 0, 0);
// The table window's target.
inline constexpr QColor navy(0, 0, 128);

} // namespace tallowin::colours
