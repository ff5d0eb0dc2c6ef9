// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace tallowin {

// Windows keep their designed sizes in every language; a caption that a translation
// makes wider than its control gets a smaller font instead of being cut off.

// Steps control's font down a pixel at a time, to no less than minimumPixels, until text
// is no wider than room. A caption that fits keeps the designed font untouched.
void shrinkFontToFit(QWidget *control, const QString &text, int room, int minimumPixels = 11);

// The same for a one-line label, within its own width.
void fitCaption(QLabel *label);

// The same for a push button, within the room its style leaves for the caption.
void fitCaption(QPushButton *button);

} // namespace tallowin
