// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tallowin {

namespace {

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
    window->move(fitInside(wanted, window->frameGeometry().size(), screen->availableGeometry()));
}

} // namespace tallowin
