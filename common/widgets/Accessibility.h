// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tallowin {

// Makes every plain frame present itself to a screen reader as a named grouping of the
// controls inside it, and a frame drawn as a line as a separator. Qt's own choice, a
// border, reaches the desktop as a window of its own, and a screen reader then takes
// the controls inside for parts of a window that is not active and speaks none of
// them. A main window made from a plain widget presents itself as a window. Safe to
// call more than once.
void installAccessibleRoles();

} // namespace tallowin
