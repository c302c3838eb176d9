#pragma once
// The program ends through its event loop when the system asks it to end
// (SIGTERM at a logout, a shutdown or from `kill`, SIGHUP when its terminal
// goes, SIGINT from Ctrl+C): the main window closes as on File > 終了, so its
// close reactions run and the working folder goes as after any other ending.
// A signal that comes during a command is taken once the command is back in
// the event loop: a save under way finishes, and a question still open is
// answered as if cancelled, so that nothing is written after the signal.

// Installs the handlers; call once, after the application object is made.
void EndCleanlyOnTerminationSignals();
