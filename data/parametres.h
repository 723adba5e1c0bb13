#pragma once
// The program's paths and the ten-line settings file beside the program.

#include <cstdint>
#include <functional>
#include <string>

#include "data/fichiers.h"

constexpr int max_parametre = 10;
constexpr int32_t COULEUR_FOND_DEFAUT = 11597567;   // RGB(255,246,176)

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

// Line `numero` of the settings file, "" when it has fewer lines, numero < 1, or the
// file is missing or unreadable. Never reports an error.
std::string LireParametre(const std::string& fichier, int numero,
                          SystemeFichiers& fichiers = SystemeFichiers::Systeme());

// Sets line `numero` (1 to 10) and keeps the other nine; the file always gets exactly
// 10 lines ended by CR LF, replaced atomically. A write that cannot be done changes
// nothing and says nothing; so does a file that is there but cannot be read (its other
// lines would be lost), and a numero below 1.
// numero above 10 stores nothing and hands the message " max_parametre = 10\n augmenter
// ce nombre dans le source..." to the handler installed below (the window shows it).
void EcrireParametre(const std::string& valeur, const std::string& fichier, int numero,
                     SystemeFichiers& fichiers = SystemeFichiers::Systeme());
void DefinirAvertissementParametre(std::function<void(const std::string&)> afficher);

// Lines 1 to 5 set and lines 6 to 10 kept, in one atomic replacement of the file (as
// EcrireParametre: silent, and nothing changes when it cannot be done). The folder and
// the name are paths, stored through CheminVersLigne; read them with CheminDepuisLigne.
void SauverParametres(const std::string& fichier, const std::string& dossier_liste, const std::string& nom_liste,
                      int indice_longueur, int indice_essais, int32_t couleur,
                      SystemeFichiers& fichiers = SystemeFichiers::Systeme());

// Line 7 holds the definition option (rules/options.h): "0", "1" or "2"; an empty line,
// a missing one or anything else reads as 0, as in the files of earlier versions.
inline constexpr int LIGNE_DEFINITION = 7;
int IndiceDefinitionDepuisLigne(const std::string& ligne);
// SauverParametres, and line 7 := indice_definition in the same write. A line 7 that
// already reads as that option is left as it is, so that a file of an earlier version
// keeps its lines 6 to 10 as long as the option stays "à la fin".
void SauverParametres(const std::string& fichier, const std::string& dossier_liste, const std::string& nom_liste,
                      int indice_longueur, int indice_essais, int32_t couleur, int indice_definition,
                      SystemeFichiers& fichiers = SystemeFichiers::Systeme());

// ---- A program folder that the player cannot write --------------------------------------
// The settings and the history then live in a folder of the player's own (the window
// chooses it), under the same file names; the program folder keeps the default list.
CheminsProgramme CheminsDansDossier(const CheminsProgramme& programme, const std::string& dossier);

// The first time a per-user file is needed: the program folder's old file, copied byte for
// byte, when the new one does not exist yet. The old file is only read. Throws
// ErreurFichier when the old file exists but cannot be read; a copy that cannot be
// written is left to the later writes of that file, which report it.
void ReprendreFichier(const std::string& ancien, const std::string& nouveau,
                      SystemeFichiers& fichiers = SystemeFichiers::Systeme());
