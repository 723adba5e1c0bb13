#pragma once
// The program around its one window, shared by main() and by the tests that run the
// program in a process of its own.

class TForm1;

// Installs the ending signals (they run the window's close steps as the end of the
// desktop session does, then end the program by that signal), runs the window's
// start-up, shows it and runs the event loop until the window has closed. Returns the
// event loop's code.
int ExecuterFenetre(TForm1& fenetre);
