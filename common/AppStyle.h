// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace tallowin {

// The style the program was started with (the desktop's, or the one the player asked
// for), less one icon. A menu bar loads its overflow icon as it is made, decoding an
// image and loading every image format plug-in at start-up; our menu bars hold one menu
// and never overflow, so that icon would never be seen.
class AppStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit AppStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};

// Puts AppStyle over the application's current style. Call it after the application
// object exists and before the first window is made.
void useAppStyle();

} // namespace tallowin
