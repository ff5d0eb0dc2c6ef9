// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tallowin {

// False only when the file's type is known and no program installed for this user
// (the menu entries under $XDG_DATA_HOME and $XDG_DATA_DIRS, and the associations in
// mimeapps.list) says that it opens files of that type. Entries are matched by
// desktop-file ID, the user's first, so a user's hidden copy hides the system's entry.
bool desktopHasProgramFor(const QString &path);

} // namespace tallowin
