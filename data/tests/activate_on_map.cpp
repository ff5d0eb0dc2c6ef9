// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for a window manager in the Orca play, whose X server has none: gives each
// top-level window the keyboard the moment it is mapped, before the program has drawn
// it or any key is pressed, as a desktop activates a window that opens. Runs until killed.

#include <X11/Xlib.h>

#include <cstdio>

namespace {

// A window may be gone again before it gets the focus; that is no failure.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("activate_on_map: cannot open the display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            XSetInputFocus(display, event.xmap.window, RevertToPointerRoot, CurrentTime);
            XFlush(display);
        }
    }
}
