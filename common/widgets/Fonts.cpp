// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

namespace tallowin {

QFont timesFont(int pixelSize, bool bold, bool italic)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont timesFontFullHinting(int pixelSize, bool bold, bool italic)
{
    QFont font = timesFont(pixelSize, bold, italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace tallowin
