// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QSize>
#include <QString>

class QMenuBar;
class QWidget;

namespace tallowin::game {

// Gives control's text this colour, whichever palette role its kind draws with.
void setTextColour(QWidget *control, const QColor &colour);

// Paints a window's background in the button-face colour.
void useButtonFace(QWidget *window);

// Sizes a window whose menu bar sits above a client area of clientSize: the window
// becomes that much taller, and client is placed below the bar.
void placeClientArea(QWidget *window, QMenuBar *menuBar, QWidget *client, const QSize &clientSize);

// The frame of the game's two main windows: the title "Tallowin game 1.0", a fixed
// border with minimise and close buttons, and the button-face background.
void frameGameWindow(QWidget *window);

// Gives window its menu bar "MainMenu1" with the one menu "Game", named menuName, and
// returns the menu. F10 opens it: its captions have no shortcut letters, so nothing
// else reaches it from the keyboard.
QMenu *addGameMenu(QWidget *window, QMenuBar *&menuBar, const QString &menuName);

// Adds an item to a menu under its own object name; choosing it calls handler.
template<typename Window>
QAction *addMenuItem(
    QMenu *menu, const QString &text, const QString &name, Window *window, void (Window::*handler)())
{
    QAction *item = menu->addAction(text, window, handler);
    item->setObjectName(name);
    return item;
}

// Places window at the centre of the desktop it is on.
void centreOnDesktop(QWidget *window);
// Places window at the centre of over, also when over is hidden.
void centreOver(QWidget *window, const QWidget *over);

} // namespace tallowin::game
