// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's paths and the ten-line settings file beside the program.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/fichiers.h"

constexpr int max_parametre = 10;
constexpr int32_t COULEUR_FOND_DEFAUT = 11597567;   // RGB(255,246,176)
// The lines after the fifth that the program uses: the review mixing option, "1" or empty.
constexpr int LIGNE_MELER_REVISIONS = 6;
// Line 7 holds the definition option (rules/options.h): "0", "1" or "2"; an empty line,
// a missing one or anything else reads as 0, as in the files of earlier versions.
inline constexpr int LIGNE_DEFINITION = 7;
int IndiceDefinitionDepuisLigne(const std::string& ligne);
// Line 8 holds "dictée", the word said aloud: "1" on; "0", an empty line, a missing one or
// anything else off, so that the files of earlier versions read as off.
inline constexpr int LIGNE_DICTEE = 8;
bool DicteeDepuisLigne(const std::string& ligne);
std::string LigneDictee(bool dictee);   // "1" or "0"

struct CheminsProgramme {
    std::string dossier_programme, fichier_parametres, fichier_historique;
};

// From the executable's full path: its folder with a final separator, the path with
// its extension replaced by ".ini", and the folder followed by "<sep>mem_1.txt".
CheminsProgramme CheminsDuProgramme(const std::string& chemin_programme);

// The default word list: dossier_programme + "<sep>dictionnaires" and its file name.
std::string DossierListeParDefaut(const CheminsProgramme& chemins);
extern const char* const NOM_LISTE_PAR_DEFAUT;   // "mini liste 1461 mots.txt"

// dossier_liste, the separator, nom_liste: a plain concatenation.
std::string ComposerCheminListe(const std::string& dossier_liste, const std::string& nom_liste);

// The application's title: the program file's name up to its first '.', every character
// after the first in lower case ("TRIVELLE.EXE" -> "Trivelle").
std::string TitreApplication(const std::string& chemin_programme);

// ---- The settings file, read once into one value ------------------------------------------
// The options kept in lines 3 to 5 and 7, as the window holds them.
struct OptionsEnregistrees {
    int indice_longueur = 0;
    int indice_essais = 0;
    int32_t couleur = COULEUR_FOND_DEFAUT;
    int indice_definition = 0;   // line 7
};

// The file's ten lines: "" past its end. A line ends at CR or CR LF, a lone LF is part of
// the line, Ctrl-Z ends the text; lines after the tenth are not kept.
struct Parametres {
    std::array<std::string, max_parametre> lignes;

    // Line numero (1 to 10), "" outside.
    const std::string& Ligne(int numero) const;
    // Lines 1 and 2, paths stored through CheminVersLigne.
    std::string DossierListe() const;
    std::string NomListe() const;
    // Lines 3 to 5 through StrToIntDefaut: an empty line gives the default, a line that
    // holds no integer throws ErreurConversion, when asked, so that a start-up stops at
    // the step that applies it.
    int IndiceLongueur() const;
    int IndiceEssais() const;
    int32_t Couleur() const;
    // Line 7 through IndiceDefinitionDepuisLigne; never throws.
    int IndiceDefinition() const;
    // Line 8 through DicteeDepuisLigne; never throws.
    bool Dictee() const;

    // Lines 1 and 2 from the list's folder and name; the others kept.
    void PlacerListe(const std::string& dossier_liste, const std::string& nom_liste);
    // Lines 3 to 5 and 7 from the options; the others kept. A line 7 that already reads as
    // the option is left byte for byte, so that an earlier version's file keeps its line
    // while the option stays "à la fin".
    void PlacerOptions(const OptionsEnregistrees& options);
};

// The file's lines from its bytes.
Parametres ParametresDepuisTexte(std::string_view contenu);
// nullopt when there is no file; throws ErreurFichier when it is there but cannot be read.
std::optional<Parametres> LireParametres(const std::string& fichier, SystemeFichiers& fichiers);
// The ten lines, each ended by CR LF, in one atomic replacement. Throws ErreurFichier.
void EcrireParametres(const std::string& fichier, const Parametres& parametres, SystemeFichiers& fichiers);

// ---- One line at a time, for the program's old callers and the tools ---------------------
// Line `numero` of the settings file, "" when it has fewer lines, numero < 1, or the
// file is missing or unreadable. Never reports an error.
std::string LireParametre(const std::string& fichier, int numero, SystemeFichiers& fichiers);

// Sets line `numero` (1 to 10) and keeps the other nine; the file always gets exactly
// 10 lines ended by CR LF, replaced atomically. A write that cannot be done changes
// nothing and says nothing; so does a file that is there but cannot be read (its other
// lines would be lost), and a numero below 1.
// numero above 10 stores nothing and returns the message for the player, " max_parametre
// = 10\n augmenter ce nombre dans le source..."; nullopt otherwise.
std::optional<std::string> EcrireParametre(const std::string& valeur, const std::string& fichier, int numero,
                                           SystemeFichiers& fichiers);

// Lines 1 to 5 set and lines 6 to 10 kept (line 7 too), in one atomic replacement of the
// file (as EcrireParametre: silent, and nothing changes when it cannot be done).
void SauverParametres(const std::string& fichier, const std::string& dossier_liste, const std::string& nom_liste,
                      int indice_longueur, int indice_essais, int32_t couleur, SystemeFichiers& fichiers);

// ---- A program folder that the player cannot write --------------------------------------
// The settings and the history then live in a folder of the player's own (the window
// chooses it), under the same file names; the program folder keeps the default list.
CheminsProgramme CheminsDansDossier(const CheminsProgramme& programme, const std::string& dossier);

// The first time a per-user file is needed: the program folder's old file, copied byte for
// byte, when the new one does not exist yet. The old file is only read. Throws
// ErreurFichier when the old file exists but cannot be read; a copy that cannot be
// written is left to the later writes of that file, which report it.
void ReprendreFichier(const std::string& ancien, const std::string& nouveau, SystemeFichiers& fichiers);
