#pragma once
// The program around its one window, shared by main() and by the tests that run the
// program in a process of its own.

#include <string>

#include "data/session_fichiers.h"

class TForm1;

// The program's files: the settings and the history beside the program when it can write
// there and it is no system folder of programs, else in dossier_joueur, the player's own
// (made when missing). The one place where that folder is chosen.
void ChoisirDossierDonnees(SessionFichiers& session, const std::string& dossier_joueur);
// The platform's data folder for this application, for this player.
std::string DossierJoueurDuSysteme();

// Makes sure that no other program plays on the window's data folder: when one
// does, it is asked to come forward (or, unreachable, the player is told so in a box) and
// this returns 0 at once, having written nothing. Otherwise it installs the ending
// signals (they run the window's close steps as the end of the desktop session does, then
// end the program by that signal), runs the window's start-up, shows it and runs the
// event loop until the window has closed, answering later starts on the same folder by
// bringing the window forward. Returns the event loop's code.
int ExecuterFenetre(TForm1& fenetre);
