// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window laid out again at a new scale, as at each step of a resize by the
// player: the game window shown offscreen with the default list, resized in turn to
// sizes that each give another scale (smaller, larger, narrow and tall, wide and short).
// Timed from the resize until the window has its new size and every control its new
// place and font; a second benchmark paints the window too, as the next frame would.

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/principal_qt.h"

#include "data/parametres.h"
#include "ui/jeu/disposition.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/plateforme/plateforme_qt.h"

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

const QSize TAILLES[] = {{1378, 726},
                         {1100, 600},
                         {1916, 1076},
                         {800, 1000},
                         {1800, 500},
                         {1500, 800},
                         {1024, 560},
                         {1280, 700},
                         {2000, 1040},
                         {900, 480}};

double Mediane(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

class Fenetre {
public:
    Fenetre()
    {
        dossier_ = fs::temp_directory_path() / ("trivelle_bench_echelle_" + std::to_string(std::random_device{}()));
        fs::create_directories(dossier_ / "dictionnaires");
        fs::copy_file(TRIVELLE_SOURCE_DIR "/dictionnaires/mini liste 1461 mots.txt",
                      dossier_ / "dictionnaires" / NOM_LISTE_PAR_DEFAUT);
        fenetre_ = std::make_unique<FenetreJeu>(
            plateforme_, SessionFichiers((dossier_ / "trivelle").string(), SystemeFichiers::Systeme()));
        fenetre_->Proteger([this] { fenetre_->Demarrer(fenetre_.get()); });
        fenetre_->show();
        QElapsedTimer limite;
        limite.start();
        while (!fenetre_->isVisible() && limite.elapsed() < 10000) QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ~Fenetre()
    {
        fenetre_.reset();
        std::error_code ec;
        fs::remove_all(dossier_, ec);
    }
    FenetreJeu& operator*() { return *fenetre_; }

private:
    fs::path dossier_;
    PlateformeQt plateforme_;
    std::unique_ptr<FenetreJeu> fenetre_;
};

// One resize, until the window has the size and its controls the scale of that size.
bool Redimensionner(FenetreJeu& fenetre, QSize taille, bool peindre)
{
    fenetre.resize(taille);
    QElapsedTimer limite;
    limite.start();
    const int pixels = Echelle::PourClient(taille).PixelsPolice(DescriptionDe("titre").pixels);
    while ((fenetre.size() != taille ||
            fenetre.findChild<Etiquette*>(QStringLiteral("titre"))->font().pixelSize() != pixels) &&
           limite.elapsed() < 5000)
        QCoreApplication::processEvents();
    if (peindre) fenetre.repaint();
    return fenetre.size() == taille &&
           fenetre.findChild<Etiquette*>(QStringLiteral("titre"))->font().pixelSize() == pixels;
}

void Mesurer(benchmark::State& state, bool peindre)
{
    Fenetre fenetre;
    std::vector<double> temps;
    std::size_t i = 0;
    for (auto _ : state) {
        const QSize taille = TAILLES[++i % std::size(TAILLES)];
        const auto debut = Horloge::now();
        const bool ok = Redimensionner(*fenetre, taille, peindre);
        const double secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
        if (!ok) {
            state.SkipWithError("the window did not take its new size");
            return;
        }
        state.SetIterationTime(secondes);
        temps.push_back(secondes * 1000);
    }
    state.counters["mediane_ms"] = Mediane(temps);
    state.counters["pire_ms"] = *std::max_element(temps.begin(), temps.end());
}

void BM_MiseAEchelle(benchmark::State& state) { Mesurer(state, false); }
void BM_MiseAEchelleEtPeinture(benchmark::State& state) { Mesurer(state, true); }

// Half a frame at 60 Hz is 8 ms: the medians are read against that.
BENCHMARK(BM_MiseAEchelle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_MiseAEchelleEtPeinture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}   // namespace

int main(int argc, char** argv) { return ExecuterBenchmarksFenetre(argc, argv); }
