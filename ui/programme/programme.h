// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program around its one window, shared by main() and by the tests that run the
// program in a process of its own.

#include <memory>
#include <string>

#include "data/session_fichiers.h"

class PlateformeQt;
class FenetreJeu;

// What differs from a desktop to a web page (programme_bureau.cpp, programme_web.cpp):
// The program file's path: on a desktop the real one; in a page, a name at the root of
// the page's packed files, where the default lists lie.
std::string CheminDuProgramme();
// What the platform needs before any file is read: nothing on a desktop; in a page, the
// bundled fonts, and the player's folder mounted on the browser's storage and filled from
// it.
void PreparerPlateforme(const std::string& dossier_joueur);
// The boxes, dialogs and outside programs of this platform, for the game whose files
// `session` has chosen.
std::unique_ptr<PlateformeQt> PlateformeDuProgramme(const SessionFichiers& session);

// The program's files: the settings and the history beside the program when it can write
// there and it is no system folder of programs, else in dossier_joueur, the player's own
// (made when missing). The one place where that folder is chosen.
void ChoisirDossierDonnees(SessionFichiers& session, const std::string& dossier_joueur);
// The platform's data folder for this application, for this player.
std::string DossierJoueurDuSysteme();

// On a desktop, makes sure that no other program plays on the window's data folder: when
// one does, it is asked to come forward (or, unreachable, the player is told so in a box)
// and this returns 0 at once, having written nothing. Otherwise it installs the ending
// signals (they run the window's close steps as the end of the desktop session does, then
// end the program by that signal), runs the window's start-up, shows it and runs the
// event loop until the window has closed, answering later starts on the same folder by
// bringing the window forward. Returns the event loop's code. In a page (one page, one
// game; no signals), the window's start-up, then the window over the whole page.
int ExecuterFenetre(FenetreJeu& fenetre);
