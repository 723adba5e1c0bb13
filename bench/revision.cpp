// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Réviser": the queue read from a long history pane, and its update after one game. The
// bound: 100,000 lines read in under 50 ms; the counter "sous_50_ms" is 1 when the median
// run keeps it. The one-game update must not grow with the pane.

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/revision.h"
#include "rules/cp1252.h"
#include "rules/partie.h"
#include "bench/mesure.h"

namespace {

using Horloge = std::chrono::steady_clock;

// A pane of that many lines drawn from a few thousand words (so that words come back, as
// they do in a learner's history), a win two games out of three, CR LF breaks, and one line
// in fifty written by the player.
std::string Historique(std::size_t lignes)
{
    return HistoriqueGenere(
        lignes,
        [](std::mt19937& alea, std::size_t i) {
            return "mot n°"_w + std::to_string(alea() % 5000) + (i % 7 ? "" : " d'été"_w);
        },
        [](std::size_t) { return std::string("notes du jour : penser aux accents"); });
}

void BM_LireRevision(benchmark::State& state)
{
    const auto lignes = static_cast<std::size_t>(state.range(0));
    const std::string texte = Historique(lignes);
    std::vector<double> temps;
    FileRevision f;
    for (auto _ : state) {
        const auto debut = Horloge::now();
        f = LireRevision(texte);
        const double t = std::chrono::duration<double>(Horloge::now() - debut).count();
        benchmark::DoNotOptimize(f.appris);
        state.SetIterationTime(t);
        temps.push_back(t);
    }
    const double mediane_ms = Mediane(temps) * 1e3;
    state.counters["mediane_ms"] = mediane_ms;
    state.counters["file"] = static_cast<double>(f.mots.size());
    state.counters["appris"] = f.appris;
    if (lignes == 100000) state.counters["sous_50_ms"] = mediane_ms < 50 ? 1 : 0;
}
BENCHMARK(BM_LireRevision)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("lignes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// After a pane of that many lines: one game more, then the words due for the next draw.
// The time stays flat from 1,000 to 100,000 lines.
void BM_UnePartieDePlus(benchmark::State& state)
{
    SuiviRevision suivi(Historique(static_cast<std::size_t>(state.range(0))));
    const std::string ligne = [] {
        EtatPartie etat;
        etat.mot = "mot n°17"_w;
        etat.resultat_partie = RESULTAT_PERDU;
        return LigneHistorique(etat);
    }();
    for (auto _ : state) {
        suivi.AjouterLigne(ligne);
        benchmark::DoNotOptimize(suivi.Parties());
    }
    state.counters["parties"] = static_cast<double>(suivi.Parties());
}
BENCHMARK(BM_UnePartieDePlus)->Arg(1000)->Arg(100000)->ArgName("lignes")->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
