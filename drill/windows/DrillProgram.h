// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tallowin::drill {

// Starts the drill and runs it until its window closes; returns the exit code.
int runDrill(int &argc, char **argv);

} // namespace tallowin::drill
