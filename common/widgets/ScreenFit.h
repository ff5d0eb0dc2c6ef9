// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tallowin {

// The top left for a window of frameSize whose design puts it at wanted, so that it
// starts wholly inside available (a screen's area without its panels): the design's
// place where the window fits there, else moved in just far enough; along a side
// where the window is larger than available, at available's start, so that its title
// bar and top left stay in reach.
QPoint fitInside(const QPoint &wanted, const QSize &frameSize, const QRect &available);

// Moves window to wanted, fitted inside the available area of the screen it is on.
// Where windows cannot place themselves (Wayland), the compositor chooses and this
// changes nothing there.
void moveInsideScreen(QWidget *window, const QPoint &wanted);

} // namespace tallowin
