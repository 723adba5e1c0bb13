// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Atelier de listes": importing, checking and saving a list of 50,000 entries, each
// within 200 ms. The counter "sous_200_ms" is 1 when the median run keeps it. The entries
// look like a teacher's spreadsheet: accents, apostrophes, commas in the definitions, a
// duplicate and a digit now and then, so that the checker has something to say.

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/atelier_liste.h"
#include "rules/cp1252.h"
#include "bench/mesure.h"

namespace {

using Horloge = std::chrono::steady_clock;
constexpr std::size_t ENTREES = 50000;

std::vector<EntreeListe> Entrees(std::size_t nombre)
{
    const std::string syllabes[] = {"ma", "ri", "son", "tel", "que", "bra", "ve", "lo", "pin", "cu", "é"_w, "è"_w};
    const std::string mots_definition[] = {
        "petit", "animal", "qui", "vit", "dans", "la", "forêt"_w, "objet", "usuel,", "employé"_w, "pour", "écrire"_w};
    std::mt19937 alea(26);
    std::vector<EntreeListe> entrees;
    entrees.reserve(nombre);
    for (std::size_t i = 0; i < nombre; ++i) {
        EntreeListe e;
        const int n = 2 + static_cast<int>(alea() % 6);
        for (int k = 0; k < n; ++k) e.mot += syllabes[alea() % 12];
        if (i % 13 == 0) e.mot = "l'" + e.mot;
        if (i % 997 == 0) e.mot += "2";
        const int m = 3 + static_cast<int>(alea() % 10);
        for (int k = 0; k < m; ++k) e.definition += (k ? " " : "") + mots_definition[alea() % 12];
        entrees.push_back(std::move(e));
    }
    return entrees;
}

template <class F>
void Mesurer(benchmark::State& state, F&& f)
{
    std::vector<double> temps;
    for (auto _ : state) {
        const auto debut = Horloge::now();
        f();
        const double t = std::chrono::duration<double>(Horloge::now() - debut).count();
        state.SetIterationTime(t);
        temps.push_back(t);
    }
    const double mediane_ms = Mediane(temps) * 1e3;
    state.counters["mediane_ms"] = mediane_ms;
    state.counters["sous_200_ms"] = mediane_ms < 200 ? 1 : 0;
}

// A CSV as French Excel writes it: ";", Windows-1252, quotes around definitions with commas.
void BM_ImporterTableau(benchmark::State& state)
{
    std::string csv = "Mot;Définition\r\n"_w;
    for (const EntreeListe& e : Entrees(ENTREES))
        csv += e.mot + ";" + (e.definition.find(',') == std::string::npos ? e.definition : '"' + e.definition + '"') +
               "\r\n";
    std::size_t lues = 0;
    Mesurer(state, [&] { lues = LireTableau(csv).size(); });
    state.counters["entrees"] = static_cast<double>(lues);
}
BENCHMARK(BM_ImporterTableau)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_VerifierListe(benchmark::State& state)
{
    const std::vector<EntreeListe> entrees = Entrees(ENTREES);
    std::size_t problemes = 0;
    Mesurer(state, [&] { problemes = VerifierListe(entrees).size(); });
    state.counters["problemes"] = static_cast<double>(problemes);
}
BENCHMARK(BM_VerifierListe)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Both encodings: UTF-8 converts every line and reads it back as UTF-8.
void BM_EcrireListe(benchmark::State& state)
{
    std::vector<EntreeListe> entrees = Entrees(ENTREES);
    const bool utf8 = state.range(0) != 0;
    std::size_t octets = 0;
    Mesurer(state, [&] { octets = EcrireListe(entrees, utf8).size(); });
    state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_EcrireListe)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("utf8")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}   // namespace

BENCHMARK_MAIN();
