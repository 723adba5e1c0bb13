// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// « Qui joue ? » and "La classe" with a class of 30 pupils who played 2,000 games each, on
// the machine's own files. The bounds: opening "La classe" (the class file, every
// history read and counted) under 150 ms; switching player (their settings and history
// read, their review queue built) under 50 ms; exporting the class (every file read, the
// export written) under 200 ms. The counter "sous_N_ms" is 1 when the median run keeps it.

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/classe.h"
#include "data/fichiers.h"
#include "data/parametres.h"
#include "data/revision.h"
#include "data/session_fichiers.h"
#include "rules/cp1252.h"
#include "bench/mesure.h"

namespace fs = std::filesystem;

namespace {

using Horloge = std::chrono::steady_clock;
constexpr int ELEVES = 30;
constexpr std::size_t PARTIES = 2000;

// A data folder of its own under the system's temporary folder, holding a class of 30
// whose histories are drawn from a few thousand words (each pupil their own), removed at
// the end.
class ClasseDeBanc {
public:
    ClasseDeBanc()
    {
        const auto horloge = Horloge::now().time_since_epoch().count();
        dossier_ = (fs::temp_directory_path() / ("trivelle_banc_classe_" + std::to_string(horloge))).string();
        fs::create_directories(dossier_ + "/prog");
        fs::create_directories(dossier_ + "/donnees");
        programme_ = CheminsDuProgramme(dossier_ + "/prog/trivelle");
        racine = CheminsDansDossier(programme_, dossier_ + "/donnees");
        Parametres p;
        p.PlacerListe(dossier_ + "/listes", "cm1.txt");
        EcrireParametres(racine.fichier_parametres, p, fichiers);

        classe = CommencerClasse("Élève 0");
        std::vector<std::string> prenoms;
        for (int i = 1; i < ELEVES; ++i) prenoms.push_back("Élève " + std::to_string(i));
        AjouterJoueurs(racine, classe, prenoms, fichiers);
        for (int i = 0; i < ELEVES; ++i) {
            const std::string texte = HistoriqueGenere(
                PARTIES,
                [i](std::mt19937& alea, std::size_t) {
                    return "mot n°"_w + std::to_string((alea() % 3000 + static_cast<unsigned>(i) * 97) % 5000);
                },
                [](std::size_t) { return std::string("notes du jour"); });
            fichiers.EcrireAtomique(
                CheminsDuJoueur(racine, classe, classe.joueurs[static_cast<std::size_t>(i)]).fichier_historique,
                texte + "\r\n");
        }
    }
    ~ClasseDeBanc()
    {
        std::error_code ec;
        fs::remove_all(dossier_, ec);
    }
    ClasseDeBanc(const ClasseDeBanc&) = delete;
    ClasseDeBanc& operator=(const ClasseDeBanc&) = delete;

    std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }

    SystemeFichiers& fichiers = SystemeFichiers::Systeme();
    CheminsProgramme racine;
    Classe classe;

private:
    std::string dossier_;
    CheminsProgramme programme_;
};

template <class F>
void Mesurer(benchmark::State& state, double borne_ms, F&& f)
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
    state.counters["sous_" + std::to_string(static_cast<int>(borne_ms)) + "_ms"] = mediane_ms < borne_ms ? 1 : 0;
}

// "La classe" opens: the class file, then every pupil's row and the class's hard words.
void BM_OuvrirLaClasse(benchmark::State& state)
{
    ClasseDeBanc banc;
    TableauClasse t;
    Mesurer(state, 150, [&] {
        const Classe classe = *ChargerClasse(banc.racine, banc.fichiers);
        t = LireTableauClasse(banc.racine, classe, banc.fichiers);
        benchmark::DoNotOptimize(t.lignes.data());
    });
    long long parties = 0;
    for (const LigneTableauClasse& l : t.lignes) parties += l.parties;
    state.counters["eleves"] = static_cast<double>(t.lignes.size());
    state.counters["parties"] = static_cast<double>(parties);
}
BENCHMARK(BM_OuvrirLaClasse)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A pupil taps their card: the session moves to their files, reads their settings, list
// and history, and their review queue is built.
void BM_ChangerDeJoueur(benchmark::State& state)
{
    ClasseDeBanc banc;
    SessionFichiers session(banc.Chemin("prog/trivelle"), banc.fichiers);
    std::size_t suivant = 0;
    std::size_t dus = 0;
    Mesurer(state, 50, [&] {
        const Joueur& j = banc.classe.joueurs[suivant++ % banc.classe.joueurs.size()];
        session.ChangerDeJoueur(CheminsDuJoueur(banc.racine, banc.classe, j));
        session.ReprendreListeDesParametres();
        const SessionFichiers::LectureHistorique h = session.LireHistorique();
        const SuiviRevision suivi(h.texte.value_or(""));
        dus = suivi.Dus().size();
        benchmark::DoNotOptimize(dus);
    });
    state.counters["dus"] = static_cast<double>(dus);
}
BENCHMARK(BM_ChangerDeJoueur)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// "Exporter la classe": every file read into one, which is written.
void BM_ExporterLaClasse(benchmark::State& state)
{
    ClasseDeBanc banc;
    std::size_t octets = 0;
    Mesurer(state, 200, [&] {
        const std::string export_classe = ExporterClasse(banc.racine, banc.classe, banc.fichiers);
        banc.fichiers.EcrireAtomique(banc.Chemin("classe.trivelle"), export_classe);
        octets = export_classe.size();
    });
    state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_ExporterLaClasse)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// "Importer une classe" into the same class: every history merged, nothing to write but
// the class file (no bound of its own; for comparison with the export).
void BM_ImporterLaClasse(benchmark::State& state)
{
    ClasseDeBanc banc;
    const std::string export_classe = ExporterClasse(banc.racine, banc.classe, banc.fichiers);
    int fusionnes = 0;
    Mesurer(state, 200, [&] {
        fusionnes = ImporterClasse(banc.racine, banc.classe, export_classe, banc.fichiers).fusionnes;
    });
    state.counters["fusionnes"] = fusionnes;
}
BENCHMARK(BM_ImporterLaClasse)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}   // namespace

BENCHMARK_MAIN();
