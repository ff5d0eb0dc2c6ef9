// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

namespace tallowin {

// Hands a short message to the player's screen reader, which speaks it in the player's
// own voice and language; without a screen reader nothing shows or sounds.
//
// Qt from 6.8 has announcements for this. Older Qt has none, so the message becomes the
// accessible description of what has the keyboard focus, which screen readers speak
// when it changes; the control gets its own description back when it loses the focus.
// A control whose focus rests on a part without a widget of its own, as a table's
// cell, gets the message as the property announcementProperty for that part to answer.
void announce(QWidget *source, const QString &text);

// The same, but only once target or a control inside it has the keyboard focus in the
// active window: a message for a window that is still opening waits for it, so that it
// follows what the screen reader says of the window instead of being cut off by it. A
// later message for the same target replaces one still waiting.
void announceWhenFocused(QWidget *target, const QString &text);

// Is told of every message as it is handed over, for a test to hear what a screen
// reader would; nullptr stops telling.
using AnnouncementObserver = void (*)(QWidget *source, const QString &text);
void setAnnouncementObserver(AnnouncementObserver observer);

// Where a widget keeps a message for the part of it that has the focus.
inline constexpr char announcementProperty[] = "tallowinAnnouncement";

// The message for a part of widget that has no widget of its own; empty when none.
QString announcementFor(const QWidget *widget);

} // namespace tallowin
