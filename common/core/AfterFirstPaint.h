// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;

namespace tallowin {

// Runs work once the program has painted its first window, two turns of the event loop
// later: the window reaches the screen first, and whatever else its first paint asked
// for is done before the work starts. Nothing runs once context is gone, nor without an
// application object.
void afterFirstPaint(QObject *context, std::function<void()> work);

} // namespace tallowin
