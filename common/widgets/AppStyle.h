// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace tallowin {

// The style the program was started with (the desktop's, or the one the player asked
// for), less one icon, and with menu titles one line of the bar's font tall. A menu bar loads its overflow
// icon as it is made, decoding an image and loading every image format plug-in at start-up; our menu bars
// hold one menu and never overflow, so that icon would never be seen.
class AppStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit AppStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
        const QWidget *widget = nullptr) const override;
};

// Puts AppStyle over the application's current style. Call it after the application
// object exists and before the first window is made.
void useAppStyle();

// Qt's own light colours: black text on light grey faces, white fields.
QPalette lightPalette();

// The windows are drawn for black text on light faces: their fixed colours (the
// coloured panels, the white sheets, the black and red texts) stand next to the
// system's window, button and text colours. Under a dark desktop scheme this asks for
// the desktop's light colours and, where it has none to give, takes the style's light
// palette or else lightPalette(). A light scheme is left exactly as it is. Call it
// after the application object exists and before the first window is made.
void keepLightColours();

} // namespace tallowin
