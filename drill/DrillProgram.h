#pragma once

namespace tallowin::drill {

// Starts the drill and runs it until its window closes; returns the exit code.
int runDrill(int &argc, char **argv);

} // namespace tallowin::drill
