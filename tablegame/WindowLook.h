#pragma once

#include <QColor>
#include <QSize>

class QMenu;
class QMenuBar;
class QWidget;

namespace tallowin::game {

const QColor maroon(128, 0, 0);
const QColor navy(0, 0, 128);

// Gives control's text this colour, whichever palette role its kind draws with.
void setTextColor(QWidget *control, const QColor &color);

// Paints a window's background in the button-face colour.
void useButtonFace(QWidget *window);

// Sizes a window whose menu bar sits above a client area of clientSize: the window
// becomes that much taller, and client is placed below the bar.
void placeClientArea(QWidget *window, QMenuBar *menuBar, QWidget *client, const QSize &clientSize);

// Lets F10 open a window's menu, which the captions (without shortcut letters) give no
// other way to reach from the keyboard.
void openMenuWithF10(QWidget *window, QMenuBar *menuBar, QMenu *menu);

// Places window at the centre of the desktop it is on.
void centreOnDesktop(QWidget *window);
// Places window at the centre of over, also when over is hidden.
void centreOver(QWidget *window, const QWidget *over);

} // namespace tallowin::game
