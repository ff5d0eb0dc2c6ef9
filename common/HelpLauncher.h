// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tallowin {

class Platform;

// The compiled help file's path in an install folder.
QString helpFilePath(const QString &folder);

// The help files in an install folder, in the order they are tried: the compiled help
// file, then the first of the pages it is made from, for a desktop with no viewer for
// the compiled one.
QStringList helpCandidates(const QString &folder);

// Opens the help in folder with the desktop, owned by owner: the first candidate that
// exists and that the desktop opens. Tells the player when the compiled help file is
// missing or nothing on the desktop can open any of them.
void openHelp(Platform &platform, QWidget *owner, const QString &folder);

} // namespace tallowin
