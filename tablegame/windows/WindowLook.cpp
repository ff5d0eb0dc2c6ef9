// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowLook.h"

#include "common/core/Identity.h"
#include "common/widgets/ScreenFit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace tallowin::game {

// Gives windows their colours, frame, menu and position through free functions that keep no state
// of their own. Palette changes are made on a copy and set back on the widget. Both centring
// functions work out a top left corner from the frame size and leave the move to moveInsideScreen.
void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, colour);
    control->setPalette(palette);
}

void useButtonFace(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void placeClientArea(QWidget *window, QMenuBar *menuBar, QWidget *client, const QSize &clientSize)
{
    // The height comes from the bar's size hint, so its menus should be added first. For a client
    // area of 400 by 300 and a hint of 22, the window becomes 400 by 322 and client starts at y
    // 22.
    const int barHeight = menuBar->sizeHint().height();
    window->setFixedSize(clientSize.width(), clientSize.height() + barHeight);
    menuBar->setGeometry(0, 0, clientSize.width(), barHeight);
    client->setGeometry(0, barHeight, clientSize.width(), clientSize.height());
}

void frameGameWindow(QWidget *window)
{
    window->setWindowTitle(QStringLiteral("Tallowin game ") + QLatin1String(identity::version));
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    useButtonFace(window);
}

QMenu *addGameMenu(QWidget *window, QMenuBar *&menuBar, const QString &menuName)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    //: The menu bar's one menu, with Help, About and Exit
    QMenu *menu = menuBar->addMenu(QCoreApplication::translate("GameMenu", "Game"));
    menu->setObjectName(menuName);
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F10), window);
    shortcut->setObjectName(QStringLiteral("MenuKey"));
    // The capture copies the pointer that menuBar refers to, so the lambda does not depend on the
    // caller's variable. The bar as context object ends the connection when it is destroyed.
    QObject::connect(shortcut, &QShortcut::activated, menuBar, [menuBar, menu] {
        menuBar->setActiveAction(menu->menuAction());
        // The first item is chosen at once, so that Up, Down and Enter work from there.
        if (!menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
    });
    return menu;
}

void centreOnDesktop(QWidget *window)
{
    // Falls back to the primary screen; with no screen at all the window stays where it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    // A 300 by 200 frame on a desktop centred at (960, 540) gets its corner at (810, 440).
    moveInsideScreen(window, desktop.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void centreOver(QWidget *window, const QWidget *over)
{
    const QSize frame = window->frameGeometry().size();
    moveInsideScreen(window, over->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

} // namespace tallowin::game
