// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Aide" (F1): how to play, the shortcuts, what each command does, and where this game
// keeps its files on this system, in French, in a text that a screen reader reads from
// top to bottom. The main window hands it the commands and the paths it shows; the window
// reads nothing.

#include <string>
#include <vector>

#include "ui/aide/fenetre_secondaire.h"

class QTextBrowser;

extern const std::string TITRE_AIDE;   // "Aide" (Windows-1252)

// A command of the game as the main window's actions give it (Windows-1252).
struct CommandeAide {
    std::string touches;       // its shortcut as the menu shows it; empty: none
    std::string commande;      // its name
    std::string explication;   // what it does; empty: left out of the explanations
};

// The files of this run, as the main window knows them (paths in UTF-8), and its commands.
struct InfosAide {
    std::string fichier_parametres;   // trivelle.ini
    std::string fichier_historique;   // mem_1.txt
    std::string liste;                // the word list in play
    std::string dossier_programme;    // where the program and its dictionnaires are
    // In the order the table lists them: each with a shortcut gets its row among the
    // keys, each with an explanation its paragraph.
    std::vector<CommandeAide> commandes = {};
};

// The help's text, as the window shows it (HTML; paths and commands escaped).
QString TexteAide(const InfosAide& infos);

class FenetreAide : public FenetreSecondaire {
    Q_OBJECT
public:
    FenetreAide(QWidget* parent, const InfosAide& infos);
    // The files' paths again (the list or the data folder may have changed).
    void Definir(const InfosAide& infos);

    QTextBrowser* Texte;

protected:
    QWidget* PremierArret() override;
};
