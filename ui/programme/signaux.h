// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that ask a program to end (SIGTERM from a shutdown or `kill`, SIGHUP when
// the terminal goes, SIGINT for Ctrl+C) brought into the event loop. The handler only
// writes the signal's number into a socket pair; the other end wakes a notifier in the
// user-interface thread, where the callback runs like any event, also inside the event
// loop of a modal box. Other signals keep their default action.
// On Windows the same callback receives SIGINT for Ctrl+C or Ctrl+Break and SIGTERM for
// the closing of the console that the program was started from.

#include <functional>

// Installs the handlers once; `arret` receives the signal's number. From its first call
// on, the three signals have their default action again, so that a second Ctrl+C ends a
// program whose saving hangs. False when the handlers could not be installed.
bool InstallerArretParSignaux(std::function<void(int)> arret);

// Ends the program by the signal's default action, so that whoever started it sees it
// end by that signal (after the callback has saved what had to be).
[[noreturn]] void TerminerParSignal(int signal);
