// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tallowin {

namespace {

// A window manager's title bar and borders, as the common desktops draw them, for a
// window that has not been shown yet and so has no frame that Qt knows of.
constexpr int titleBarAllowance = 32;
constexpr int borderAllowance = 4;

int fitAlong(int wanted, int length, int start, int available)
{
    if (length >= available)
        return start;
    return std::clamp(wanted, start, start + available - length);
}

} // namespace

QPoint fitInside(const QPoint &wanted, const QSize &frameSize, const QRect &available)
{
    return {fitAlong(wanted.x(), frameSize.width(), available.left(), available.width()),
        fitAlong(wanted.y(), frameSize.height(), available.top(), available.height())};
}

void moveInsideScreen(QWidget *window, const QPoint &wanted)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->move(wanted);
        return;
    }
    QSize frame = window->frameGeometry().size();
    if (frame == window->size())
        frame += QSize(2 * borderAllowance, titleBarAllowance + borderAllowance);
    window->move(fitInside(wanted, frame, screen->availableGeometry()));
}

} // namespace tallowin
