#pragma once
// The whole life of the program: start-up, event loop and shutdown.
//
// For tests and scripted runs, the environment variable VERDANE_QUIT_AFTER_MS
// (a positive whole number) ends the event loop that many milliseconds after
// it started, as if the user had quit; the shutdown then runs as usual.
// VERDANE_QUIT_AFTER_MESSAGE=1 ends it the same way once the first message
// from a second start has been handled, so that a test of the hand-over
// waits for the hand-over itself rather than for a guessed time.
struct SEditionInfo;

namespace Startup {

// Runs the edition and returns the process's exit code: the event loop's
// result after a normal run; 0 after "-InitializeAndExit" and after handing
// the command line to a running instance; 1 when that hand-over failed.
int Run(const SEditionInfo &edition, int &argc, char **argv);

} // namespace Startup
