// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace tallowin {

// "Times New Roman" at a character height in pixels; fontconfig maps it to the
// metric-compatible Liberation Serif, whose widths the layouts count on.
QFont timesFont(int pixelSize, bool bold = false, bool italic = false);

// The same with full hinting, where every digit advances exactly 11 pixels at 21 px.
QFont timesFontFullHinting(int pixelSize, bool bold = false, bool italic = false);

} // namespace tallowin
