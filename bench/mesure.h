// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What several benchmarks share: the median of their timed runs, and a long history pane
// made up the same way for the statistics and the review.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "rules/partie.h"

// The median of the runs' times; 0 when there was none.
inline double Mediane(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A pane of `lignes` lines with CR LF breaks: each a game's line on the word mot(alea, i),
// won two games out of three, except one line in fifty, note(i), which the player wrote.
// The same seed gives the same pane.
inline std::string HistoriqueGenere(std::size_t lignes,
                                    const std::function<std::string(std::mt19937&, std::size_t)>& mot,
                                    const std::function<std::string(std::size_t)>& note)
{
    std::mt19937 alea(4);
    std::string texte;
    texte.reserve(lignes * 40);
    EtatPartie etat;
    for (std::size_t i = 0; i < lignes; ++i) {
        if (i) texte += "\r\n";
        if (i % 50 == 49) {
            texte += note(i);
            continue;
        }
        etat.mot = mot(alea, i);
        etat.resultat_partie = alea() % 3 ? RESULTAT_GAGNE : RESULTAT_PERDU;
        etat.nb_reussis = static_cast<int32_t>(alea() % 12);
        etat.nb_rates = static_cast<int32_t>(alea() % 9);
        texte += LigneHistorique(etat);
    }
    return texte;
}
