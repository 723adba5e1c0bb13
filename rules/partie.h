// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine of one game: set-up from a drawn word, the play of a letter, the mask, the
// end of the game and every text the window shows. Platform-free: a whole game can be
// played by calling these functions. Texts are Windows-1252 std::string.

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/options.h"

enum class ResultatCoup { ErreurCasse, EnCours, Gagnee, Perdue };

struct EtatPartie {   // a fresh state: texts empty, integers 0, liste_minuscule false
    std::string mot, mot_web, mot_sans_accents, lettres_trouvees, masque, lettres_incorrectes, resultat_partie,
        definition;
    int32_t nb_essais_max = 0, essais_restants = 0, lettres_restantes = 0, nb_reussis = 0, nb_rates = 0;
    bool liste_minuscule = false;
    // The definition's rule for this game (rules/options.h), whether the player sees it
    // now, and whether a hint paid for it.
    int indice_definition = INDICE_DEFINITION_FIN;
    bool definition_montree = false, indice_utilise = false;
};

constexpr int32_t ESSAIS_SANS_LIMITE = 9999;

// resultat_partie of an ended game, as the banner and the history line write it
// (Windows-1252: "gagné" ends with the byte E9).
inline constexpr std::string_view RESULTAT_GAGNE = "gagn\xE9";
inline constexpr std::string_view RESULTAT_PERDU = "perdu";
constexpr int NB_PANNEAUX_LETTRES = 26;

// indice_essais is the tries option's index (rules/options.h); any other index keeps the
// tries of the previous game.

// Sets up a game for the drawn entry; leaves resultat_partie and liste_minuscule alone.
// indice_definition is the game's definition rule: under INDICE_DEFINITION_DEBUT the
// definition is shown from now on; any index other than the three options plays as
// INDICE_DEFINITION_FIN.
void NouvellePartie(EtatPartie& etat, const std::string& mot_tire, const std::string& definition_tiree,
                    int indice_essais, int indice_definition = INDICE_DEFINITION_FIN);

// Plays the caption of a clicked letter panel. Counts the panel even on ErreurCasse,
// which changes nothing else. Gagnee as soon as every letter of the folded word has been
// found while tries remain (the last panel included); Perdue when the tries or the
// panels run out first; EnCours otherwise. Does not look at whether the game has ended.
ResultatCoup JouerLettre(EtatPartie& etat, char lettre, int indice_essais);

// A hint: the definition shown during a game played under INDICE_DEFINITION_INDICE, for
// one try (nothing under the unlimited tries option, as for a miss). Refused, with
// nothing changed, in this order of precedence: the entry has no definition, it is
// already shown (as from the start under INDICE_DEFINITION_DEBUT), the game's rule
// offers no hint, only one try is left (the hint would end the game). Only Accorde
// changes the state.
// Whether an entry's definition says anything (not empty, not only blanks): the one rule
// of the hint, of the games that show it from the start and of their draws.
bool DefinitionPresente(const std::string& definition);
enum class ResultatIndice { Accorde, NonPropose, SansDefinition, DejaMontree, DernierEssai };
ResultatIndice DemanderIndice(EtatPartie& etat, int indice_essais);
// The plain sentence that tells the player why a hint was refused; empty for Accorde.
std::string MessageRefusIndice(ResultatIndice refus);

// The texts; none changes the state. The banner of a game in which a hint was taken ends
// with " (avec indice)"; the history line is the same with or without one.
std::string ConstruireMasque(const EtatPartie& etat);
std::string TexteEssaisRestants(const EtatPartie& etat);
std::string TexteLettresIncorrectes(const EtatPartie& etat);
std::string TexteNbLettres(const EtatPartie& etat);
std::string TexteBandeau(const EtatPartie& etat);
std::string LigneHistorique(const EtatPartie& etat);
std::string MessageFinPartie(const EtatPartie& etat);
std::string MessageErreurCasse(const EtatPartie& etat, const std::string& nom_liste);
