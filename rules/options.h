// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the indices of the options mean. The window lists the options' captions in
// this order and stores the indices in the settings file; the engine reads the tries
// index, the list loader the length index. Any other index (-1 when nothing is selected)
// is no option: each reader says what it does then.

// The word-length option: the words kept from a list.
inline constexpr int INDICE_LONGUEUR_TOUS = 0;   // "tous"
inline constexpr int INDICE_LONGUEUR_5 = 1;      // ">= 5 lettres"
inline constexpr int INDICE_LONGUEUR_7 = 2;      // ">= 7 lettres"
inline constexpr int INDICE_LONGUEUR_9 = 3;      // ">= 9 lettres"
inline constexpr int NB_OPTIONS_LONGUEUR = 4;

// The tries option: the tries a game allows.
inline constexpr int INDICE_ESSAIS_5 = 0;                   // "5 vies"
inline constexpr int INDICE_ESSAIS_7 = 1;                   // "7 vies"
inline constexpr int INDICE_ESSAIS_LONGUEUR = 2;            // "nombres de lettres"
inline constexpr int INDICE_ESSAIS_LONGUEUR_ET_DEMIE = 3;   // "nombres de lettres x 1,5"
inline constexpr int INDICE_ESSAIS_SANS_LIMITE = 4;         // "sans limite"
inline constexpr int NB_OPTIONS_ESSAIS = 5;

// The definition option: when the player sees the word's definition. The rule of a game
// is the one in force when it was set up.
inline constexpr int INDICE_DEFINITION_FIN = 0;      // "à la fin": once the game has ended
inline constexpr int INDICE_DEFINITION_INDICE = 1;   // "indice": on request, for one try
inline constexpr int INDICE_DEFINITION_DEBUT = 2;    // "dès le début": from the set-up on
inline constexpr int NB_OPTIONS_DEFINITION = 3;
