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

// The folder of the help in the first language the desktop asks for that has its help
// file in a folder of that name inside folder: "de-AT" finds de, "pt-BR" and "pt" find
// pt_BR, as the programs choose their texts' language. folder itself, with the English
// help, when English comes first or nothing asked for is there.
QString helpFolder(const Platform &platform, const QString &folder);

// The help files in an install folder, in the order they are tried: the compiled help
// file, then the first of the pages it is made from, for a desktop with no viewer for
// the compiled one.
QStringList helpCandidates(const QString &folder);

// Opens the help in folder, in the desktop's language where there is one (helpFolder),
// with the desktop, owned by owner: the first candidate that exists and that the desktop
// opens. Tells the player when the compiled help file is
// missing or nothing on the desktop can open any of them.
void openHelp(Platform &platform, QWidget *owner, const QString &folder);

} // namespace tallowin
