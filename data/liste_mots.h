// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word list: loading a list file, the random draw and the list's case mode.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fichiers.h"
#include "rules/options.h"
#include "rules/partie.h"

// mots and definitions are parallel: entry i is mots[i] with definitions[i]. The loader
// reads a file's raw lines straight from its bytes and keeps none of them (a large list
// would cost about half as much again).
struct ListeMots {
    std::vector<std::string> mots, definitions;
};
struct MotTire {
    bool tire = false;
    std::string mot_tire, definition_tiree;
};

// Minimum word length for the word-length option (rules/options.h): 1, 5, 7, 9; 1 for
// any other index.
int LongueurMinimale(int indice_longueur);

// Loads the list at chemin when a regular file is there (true), else leaves the lists as
// they were (false); both end with DetecterCasse. Throws ErreurFichier when the file
// exists but cannot be read; nothing changes then. Every field is repaired by
// CorrigerAccents and then by DecoderUtf8Restant, so a list saved in UTF-8 reads whole;
// lengths are measured on the repaired word. Nothing of a line is cut. A line whose word
// is empty (blank, or beginning with ";" or ",") is skipped whatever longueur_min.
bool ChargerListe(ListeMots& liste, EtatPartie& etat, const std::string& chemin, int longueur_min,
                  SystemeFichiers& fichiers);

// The raw lines of a list file's bytes: CR LF, lone CR and lone LF each end a line, the
// first NUL ends the text, a final break adds no empty line.
std::vector<std::string> DecouperLignes(std::string_view contenu);

// The same lines, handed to f one by one as views into contenu, without a copy.
void ParcourirLignes(std::string_view contenu, const std::function<void(std::string_view)>& f);

// The entry of one raw line, the step ChargerListe takes for each line of the file:
// false when the line gives no word of at least longueur_min characters (longueur_min
// below 1 counts as 1); mot and definition are then unspecified.
bool AnalyserLigne(std::string_view ligne, int longueur_min, std::string& mot, std::string& definition);

// The repair of one field: CorrigerAccents, then DecoderUtf8Restant (the same result,
// taken in one pass when the field allows it).
void ReparerChamp(std::string& champ);

// One entry drawn uniformly, seeded afresh from the time of day in milliseconds.
MotTire TirerMotAuHasard(const ListeMots& liste);

// The draw behind it, for a given seed: the same seed and count give the same index,
// and neighbouring seeds spread uniformly over 0 .. nombre - 1 (nombre above 0).
std::size_t IndiceAuHasard(std::uint32_t graine, std::size_t nombre);
MotTire TirerMotAuHasard(const ListeMots& liste, std::uint32_t graine);

// ---- Games that show the definition from the start --------------------------------------
// Under INDICE_DEFINITION_DEBUT (rules/options.h) only the entries with a definition
// (DefinitionPresente) can be played; every draw for such a game, whatever it draws for,
// keeps to them. A list that holds none plays "à la fin" instead.

// Whether entry i may be drawn under that definition rule: always, except an entry
// without a definition under INDICE_DEFINITION_DEBUT. i must be an index of the list.
bool EntreeJouable(const ListeMots& liste, std::size_t i, int indice_definition);
bool ListeADesDefinitions(const ListeMots& liste);
// The rule the games from this list are played under: INDICE_DEFINITION_DEBUT falls back
// to INDICE_DEFINITION_FIN when the list has no definition; any other index is kept.
int RegleDefinitionEffective(const ListeMots& liste, int indice_definition);
// One entry drawn uniformly among those EntreeJouable keeps, seeded afresh from the clock
// as TirerMotAuHasard; the same seed and list give the same entry. None when none is kept.
MotTire TirerMotPourRegle(const ListeMots& liste, int indice_definition);
MotTire TirerMotPourRegle(const ListeMots& liste, int indice_definition, std::uint32_t graine);
// What the player is told, once, when "dès le début" meets a list without definitions
// (Windows-1252): "Cette liste n'a pas de définitions : elles s'afficheront à la fin."
std::string MessageSansDefinitions();

// The draws of the games from one list, under the definition option: the entry, the rule
// the game is played under, and the fall-back message the first time only. Reprendre when
// another list is loaded or the option is chosen again, so that the player is told anew.
class TirageParRegle {
public:
    struct Tirage {
        MotTire tire;
        int indice_definition = 0;
        std::string message;   // empty but for the first fall-back since Reprendre
    };
    Tirage Tirer(const ListeMots& liste, int indice_definition, std::uint32_t graine);
    Tirage Tirer(const ListeMots& liste, int indice_definition);
    void Reprendre() { signale_ = false; }

private:
    bool signale_ = false;
};

// The seed: ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds, UTC.
std::uint32_t MillisecondesDepuisMinuit();

// Draws one entry into etat.mot / etat.definition and decides etat.liste_minuscule.
void DetecterCasse(const ListeMots& liste, EtatPartie& etat);

// " 0 mots ou expressions", "1 461 mots ou expressions" (Windows-1252).
std::string TexteNbMots(int n);

// What the player is told when a list read gives no entry (Windows-1252; nom_liste is
// already in Windows-1252): "La liste « courts.txt » ne contient aucun mot de 5 lettres
// ou plus." under a minimum length above 1, "La liste « vide.txt » ne contient aucun
// mot." otherwise.
std::string MessageAucunMot(const std::string& nom_liste, int longueur_min);
