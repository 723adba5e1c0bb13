// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A history line as a game of that word, won or lost, writes it: for the tests that build a
// history pane (the review's queue, the game's flow).

#include <string>

#include "rules/partie.h"

inline std::string LigneDePartie(const std::string& mot, bool gagnee)
{
    EtatPartie etat;
    etat.mot = mot;
    etat.resultat_partie = gagnee ? RESULTAT_GAGNE : RESULTAT_PERDU;
    etat.nb_reussis = 2;
    etat.nb_rates = gagnee ? 0 : 6;
    return LigneHistorique(etat);
}
