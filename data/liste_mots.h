#pragma once
// The word list: loading a list file, the random draw and the list's case mode.

#include <string>
#include <vector>

#include "data/fichiers.h"
#include "rules/partie.h"

struct ListeMots { std::vector<std::string> mots, definitions, lignes_fichier; };
struct MotTire   { bool tire = false; std::string mot_tire, definition_tiree; };

// Minimum word length for the word-length option: 1, 5, 7, 9; 1 for any other index.
int LongueurMinimale(int indice_longueur);

// Loads the list at chemin when a regular file is there (true), else leaves the lists as
// they were (false); both end with DetecterCasse. Throws ErreurFichier when the file
// exists but cannot be read; nothing changes then.
bool ChargerListe(ListeMots& liste, EtatPartie& etat, const std::string& chemin, int longueur_min);

// One entry drawn uniformly, seeded afresh from the time of day in milliseconds.
MotTire TirerMotAuHasard(const ListeMots& liste);

// Draws one entry into etat.mot / etat.definition and decides etat.liste_minuscule.
void DetecterCasse(const ListeMots& liste, EtatPartie& etat);

// " 0 mots ou expressions", "1 461 mots ou expressions" (Windows-1252).
std::string TexteNbMots(int n);
