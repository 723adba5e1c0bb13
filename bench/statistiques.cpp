// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Mes résultats": counting a long history pane, and finding the definitions of its lost
// words in a large list. The bound: 100,000 lines counted in under 50 ms; the counter
// "sous_50_ms" is 1 when the median run keeps it.

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/liste_mots.h"
#include "data/statistiques.h"
#include "rules/cp1252.h"
#include "rules/partie.h"
#include "bench/mesure.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Words of every length, with spaces, apostrophes and accents, as lists have them.
std::vector<std::string> Mots(std::size_t nombre)
{
    const std::string syllabes[] = {"ma", "ri", "son", "tel", "que", "bra", "ve", "lo", "pin", "cu", "é"_w, "è"_w};
    std::mt19937 alea(17);
    std::vector<std::string> mots;
    mots.reserve(nombre);
    for (std::size_t i = 0; i < nombre; ++i) {
        std::string mot;
        const int n = 1 + static_cast<int>(alea() % 7);
        for (int k = 0; k < n; ++k) mot += syllabes[alea() % 12];
        if (i % 11 == 0) mot += " de " + syllabes[alea() % 10] + syllabes[alea() % 10];
        if (i % 13 == 0) mot = "l'" + mot;
        mots.push_back(mot);
    }
    return mots;
}

// A pane of that many lines, as the game writes them (a win two games out of three), with
// one line in fifty edited or written by the player, and CR LF breaks.
std::string Historique(std::size_t lignes, const std::vector<std::string>& mots)
{
    return HistoriqueGenere(
        lignes,
        [&mots](std::mt19937& alea, std::size_t) { return mots[alea() % mots.size()]; },
        [](std::size_t i) { return std::string(i % 100 == 99 ? "notes du jour : penser aux accents" : ""); });
}

void BM_CompterResultats(benchmark::State& state)
{
    const auto lignes = static_cast<std::size_t>(state.range(0));
    const std::string texte = Historique(lignes, Mots(20000));
    std::vector<double> temps;
    Statistiques s;
    for (auto _ : state) {
        const auto debut = Horloge::now();
        s = CompterResultats(texte);
        const double t = std::chrono::duration<double>(Horloge::now() - debut).count();
        benchmark::DoNotOptimize(s.parties);
        state.SetIterationTime(t);
        temps.push_back(t);
    }
    const double mediane_ms = Mediane(temps) * 1e3;
    state.counters["mediane_ms"] = mediane_ms;
    state.counters["parties"] = s.parties;
    state.counters["ignorees"] = s.lignes_ignorees;
    state.counters["mots_perdus"] = static_cast<double>(s.mots_perdus.size());
    state.counters["octets"] = static_cast<double>(texte.size());
    if (lignes == 100000) state.counters["sous_50_ms"] = mediane_ms < 50 ? 1 : 0;
}
BENCHMARK(BM_CompterResultats)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("lignes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The lost words of a 100,000-line pane, with their definitions from a list of 300,000
// entries (about the size of a whole-language list).
void BM_MotsPerdusDefinis(benchmark::State& state)
{
    const std::vector<std::string> mots = Mots(300000);
    ListeMots liste;
    liste.mots = mots;
    liste.definitions.assign(mots.size(), "une définition assez longue pour ne pas tenir en place"_w);
    const Statistiques s =
        CompterResultats(Historique(100000, std::vector<std::string>(mots.begin(), mots.begin() + 50000)));
    std::size_t avec_definition = 0;
    for (auto _ : state) {
        const auto debut = Horloge::now();
        const std::vector<MotPerdu> revoir = MotsPerdusDefinis(s.mots_perdus, liste);
        state.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());
        avec_definition = static_cast<std::size_t>(
            std::count_if(revoir.begin(), revoir.end(), [](const MotPerdu& m) { return !m.definition.empty(); }));
    }
    state.counters["mots_perdus"] = static_cast<double>(s.mots_perdus.size());
    state.counters["avec_definition"] = static_cast<double>(avec_definition);
    state.counters["liste"] = static_cast<double>(liste.mots.size());
}
BENCHMARK(BM_MotsPerdusDefinis)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}   // namespace

BENCHMARK_MAIN();
