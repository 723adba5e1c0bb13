// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One letter click to the display refreshed: the engine, the texts and the centring of
// the labels with their font measurement, on the real window, offscreen. The game holds
// a long word whose mask shrinks as its letters are found; every click is timed alone,
// and the median and the worst click are reported.

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/principal_qt.h"

#include "data/parametres.h"
#include "bench/plateforme_muette.h"
#include "rules/partie.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/resultats/resultats.h"
#include "bench/mesure.h"

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

// 27 letters, 12 of them distinct: eleven clicks that find letters, then the winning one.
// Its mask is too wide for the window at 50 points, so every refresh shrinks it.
const std::string MOT_LONG = "intergouvernementalisations";

class Fenetre {
public:
    explicit Fenetre(const std::string& mot)
    {
        dossier_ = fs::temp_directory_path() / ("trivelle_bench_clic_" + std::to_string(std::random_device{}()));
        fs::create_directories(dossier_ / "dictionnaires");
        std::ofstream(dossier_ / "dictionnaires" / NOM_LISTE_PAR_DEFAUT, std::ios::binary)
            << mot << ";une definition\r\n";
        fenetre_ = std::make_unique<FenetreJeu>(
            plateforme_, SessionFichiers((dossier_ / "trivelle").string(), SystemeFichiers::Systeme()));
        fenetre_->Proteger([this] { fenetre_->Demarrer(fenetre_.get()); });
        fenetre_->show();
        QCoreApplication::processEvents();
    }
    ~Fenetre()
    {
        fenetre_.reset();
        std::error_code ec;
        fs::remove_all(dossier_, ec);
    }
    FenetreJeu& operator*() { return *fenetre_; }
    FenetreJeu* operator->() { return fenetre_.get(); }

    Panneau* Panneau_(char lettre)
    {
        for (Panneau* p : fenetre_->findChildren<Panneau*>())
            if (p->objectName().startsWith(QStringLiteral("lettre_")) && p->Texte() == std::string(1, lettre)) return p;
        return nullptr;
    }
    // "Mes résultats" open over the window, as Ctrl+R opens it.
    void OuvrirResultats()
    {
        fenetre_->AfficherResultats(fenetre_.get());
        QCoreApplication::processEvents();
    }
    // A new game of the same word, without the flash of the "changer de mot" panel.
    void NouvellePartie()
    {
        fenetre_->Proteger([this] { fenetre_->NouveauMot(fenetre_.get()); });
        QCoreApplication::processEvents();
    }

private:
    PlateformeMuette plateforme_;
    fs::path dossier_;
    std::unique_ptr<FenetreJeu> fenetre_;
};

// The distinct letters of the word, in the order they first appear.
std::string LettresDistinctes(const std::string& mot)
{
    std::string lettres;
    for (char c : mot)
        if (lettres.find(c) == std::string::npos) lettres += c;
    return lettres;
}

// Times one click; with `peinture`, until the window has also been repainted.
double Cliquer(Panneau* panneau, bool peinture)
{
    const auto debut = Horloge::now();
    QTest::mouseClick(panneau, Qt::LeftButton);
    if (peinture) QCoreApplication::processEvents();
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

void Rapporter(benchmark::State& state, const std::vector<double>& temps)
{
    if (temps.empty()) return;
    state.counters["mediane_us"] = Mediane(temps) * 1e6;
    state.counters["pire_us"] = *std::max_element(temps.begin(), temps.end()) * 1e6;
    state.counters["clics"] = static_cast<double>(temps.size());
}

// The clicks that find a letter of the long word: the mask shrinks at each, and the
// labels are measured and centred again. A new game (not timed) follows the tenth.
void BM_ClicLettreTrouvee(benchmark::State& state)
{
    const bool peinture = state.range(0) != 0;
    Fenetre w(MOT_LONG);
    const std::string lettres = LettresDistinctes(MOT_LONG);
    std::vector<double> temps;
    std::size_t suivante = 0;
    for (auto _ : state) {
        if (suivante == lettres.size() - 1) {
            state.PauseTiming();
            w.NouvellePartie();
            suivante = 0;
            state.ResumeTiming();
        }
        Panneau* p = w.Panneau_(lettres[suivante++]);
        if (!p) {
            state.SkipWithError("no letter panel");
            return;
        }
        const double t = Cliquer(p, peinture);
        state.SetIterationTime(t);
        temps.push_back(t);
    }
    if (w->Etat().masque.empty()) state.SkipWithError("no game");
    Rapporter(state, temps);
    // The mask's font size after the run: below its 50 points, the shrinking ran.
    state.counters["points_masque"] = w->findChild<Etiquette*>(QStringLiteral("masque"))->TaillePoints();
}
BENCHMARK(BM_ClicLettreTrouvee)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("peinture")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

// A letter absent from the word: the wrong-letters line grows and is centred again.
void BM_ClicLettreAbsente(benchmark::State& state)
{
    Fenetre w(MOT_LONG);
    const std::string absentes = "bdfghjkpqrvwxyz";
    std::vector<double> temps;
    std::size_t suivante = 0;
    for (auto _ : state) {
        // Five misses, then a new game, well before the tries run out.
        if (suivante == 5) {
            state.PauseTiming();
            w.NouvellePartie();
            suivante = 0;
            state.ResumeTiming();
        }
        const double t = Cliquer(w.Panneau_(absentes[suivante++]), false);
        state.SetIterationTime(t);
        temps.push_back(t);
    }
    Rapporter(state, temps);
}
BENCHMARK(BM_ClicLettreAbsente)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The click that wins: the banner, the history line, the end-of-game dialog (answered
// at once) and the next game, all inside the one click. With "resultats", the window
// "Mes résultats" is open meanwhile; with "evenements", the time runs on until the
// events that the click left are handled too (the window's count of the new line and
// the repaints), so that its live update is timed as well.
void BM_ClicGagnant(benchmark::State& state)
{
    const bool resultats = state.range(0) != 0, evenements = state.range(1) != 0;
    Fenetre w(MOT_LONG);
    if (resultats) w.OuvrirResultats();
    const std::string lettres = LettresDistinctes(MOT_LONG);
    std::vector<double> temps;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i + 1 < lettres.size(); ++i) QTest::mouseClick(w.Panneau_(lettres[i]), Qt::LeftButton);
        if (evenements) QCoreApplication::processEvents();
        state.ResumeTiming();
        const double t = Cliquer(w.Panneau_(lettres.back()), evenements);
        state.SetIterationTime(t);
        temps.push_back(t);
    }
    Rapporter(state, temps);
    if (resultats && (!w->Resultats() || !w->Resultats()->isVisible())) state.SkipWithError("the window is not open");
    if (resultats && evenements && w->Resultats()->Chiffres().parties != static_cast<int>(temps.size()))
        state.SkipWithError("the window did not count every game");
}
BENCHMARK(BM_ClicGagnant)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"resultats", "evenements"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

// The window's live update alone, for a pane of that many lines: the pane's text, the
// count, the definitions from the list and every table and chart filled again.
void BM_MiseAJourResultats(benchmark::State& state)
{
    Fenetre w(MOT_LONG);
    std::string texte;
    const std::string mots[] = {"chat", "pomme de terre", "aujourd'hui", "intergouvernementalisations", "loup"};
    for (int i = 0; i < state.range(0); ++i) {
        EtatPartie etat;
        etat.mot = mots[i % 5] + (i % 7 ? "" : std::to_string(i));
        etat.resultat_partie = i % 3 ? RESULTAT_GAGNE : RESULTAT_PERDU;
        etat.nb_rates = i % 9;
        texte += (i ? "\r\n" : "") + LigneHistorique(etat);
    }
    w->Historique().DefinirTexte(texte);
    w.OuvrirResultats();
    std::vector<double> temps;
    for (auto _ : state) {
        const auto debut = Horloge::now();
        w->Resultats()->MettreAJour();
        const double t = std::chrono::duration<double>(Horloge::now() - debut).count();
        state.SetIterationTime(t);
        temps.push_back(t);
    }
    state.counters["mediane_ms"] = Mediane(temps) * 1e3;
    state.counters["parties"] = w->Resultats()->Chiffres().parties;
}
BENCHMARK(BM_MiseAJourResultats)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("lignes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}   // namespace

int main(int argc, char** argv) { return ExecuterBenchmarksFenetre(argc, argv); }
