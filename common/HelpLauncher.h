// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace tallowin {

class Platform;

// The help file's path in an install folder.
QString helpFilePath(const QString &folder);

// Opens the help file in folder with the desktop, owned by owner; tells the player
// when the file is missing or nothing on the desktop can open it.
void openHelp(Platform &platform, QWidget *owner, const QString &folder);

} // namespace tallowin
