// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted window, offscreen, with the default list, beside a
// minimal Qt program that shows one empty window of the same size.
//
// In the process (Qt already running): the game window built, Demarrer, shown and
// painted, against a bare QWidget of the client size shown and painted. As whole
// processes (dynamic loading, Qt's platform and fonts included): this program started
// again in each role, timed until it exits right after every visible label of its window
// has painted (a parent paints before its children, so the window's own first paint
// comes before any glyph is drawn). The roles: the game; the reference, one window of the
// game's size with 26 letter labels in the game's font and one 50-point line, which is
// what the game's start-up is held to (rapport_reference, at most 1.2); and, for the
// record, the empty window and the empty window with one label.
// Each benchmark keeps every start's time; the ratios use the medians.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "data/parametres.h"
#include "ui/jeu/disposition.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/plateforme/plateforme_qt.h"
#include "bench/mesure.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

// ---- The first paint ------------------------------------------------------------------

// Watches the window and each of its labels until each has painted once.
class GuetteurPeinture : public QObject {
public:
    explicit GuetteurPeinture(QWidget& fenetre) : fenetre_(fenetre) { fenetre.installEventFilter(this); }
    // Once the window is shown: every visible label is awaited too.
    void GuetterLabels()
    {
        for (QLabel* label : fenetre_.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&fenetre_) || label->size().isEmpty() || label->text().isEmpty()) continue;
            attendus_.push_back(label);
            label->installEventFilter(this);
        }
    }
    bool ToutPeint() const { return fenetre_peinte_ && peints_ == attendus_.size(); }
protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint) {
            if (objet == &fenetre_) fenetre_peinte_ = true;
            else if (std::find(attendus_.begin(), attendus_.end(), objet) != attendus_.end()) {
                objet->removeEventFilter(this);
                ++peints_;
            }
        }
        return QObject::eventFilter(objet, evenement);
    }
private:
    QWidget& fenetre_;
    std::vector<QObject*> attendus_;
    std::size_t peints_ = 0;
    bool fenetre_peinte_ = false;
};

// Shows the window and runs the event loop until it and every visible label in it have
// been painted. False when that did not happen within ten seconds.
bool MontrerJusquAPeinture(QWidget& fenetre)
{
    GuetteurPeinture guetteur(fenetre);
    fenetre.show();
    guetteur.GuetterLabels();
    QElapsedTimer limite;
    limite.start();
    while (!guetteur.ToutPeint() && limite.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    fenetre.removeEventFilter(&guetteur);
    return guetteur.ToutPeint();
}

// The reference window: the game's size, its 26 letters as labels in the game's font and
// size, placed as the game places them, and one line of 50 points.
QWidget* FenetreReference()
{
    auto* fenetre = new QWidget;
    fenetre->resize(LARGEUR_CLIENT, HAUTEUR_CLIENT);
    QFont police(FamillePolice(Police::Arial));
    police.setPointSize(POINTS_LETTRE);
    police.setBold(true);
    for (int i = 0; i < 26; ++i) {
        auto* lettre = new QLabel(QString(QChar(u'A' + i)), fenetre);
        lettre->setFont(police);
        lettre->setAlignment(Qt::AlignCenter);
        lettre->setGeometry(GeometrieLettre(i).translated(GEOMETRIE_PANEL_ALPHABET_DEMARRAGE.topLeft()));
    }
    auto* ligne = new QLabel(QStringLiteral("- - - - - - - -"), fenetre);
    QFont grande(FamillePolice(Police::Arial));
    grande.setPointSize(50);
    ligne->setFont(grande);
    ligne->setGeometry(0, 250, LARGEUR_CLIENT, 100);
    return fenetre;
}

// ---- The program folder ------------------------------------------------------------------

// A program folder as installed: the default list in dictionnaires/; the settings and
// the history are those of an earlier run, written by one start-up before the timing.
const std::string& DossierProgramme()
{
    static const std::string dossier = [] {
        // A child started by the benchmark works in its parent's folder.
        if (const char* parent = std::getenv("TRIVELLE_BENCH_DOSSIER")) return std::string(parent);
        const fs::path d =
            fs::temp_directory_path() / ("trivelle_bench_demarrage_" + std::to_string(std::random_device{}()));
        fs::create_directories(d / "dictionnaires");
        fs::copy_file(TRIVELLE_SOURCE_DIR "/dictionnaires/mini liste 1461 mots.txt",
                      d / "dictionnaires" / NOM_LISTE_PAR_DEFAUT);
        std::ofstream(d / "mem_1.txt", std::ios::binary) << "<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n";
        return d.string();
    }();
    return dossier;
}

std::string CheminProgramme() { return DossierProgramme() + SEPARATEUR + "trivelle"; }

// One start of the game window, as the program's main does it; true once painted.
bool DemarrerFenetre(PlateformeQt& plateforme)
{
    FenetreJeu fenetre(plateforme, SessionFichiers(CheminProgramme(), SystemeFichiers::Systeme()));
    fenetre.Proteger([&fenetre] { fenetre.Demarrer(&fenetre); });
    return MontrerJusquAPeinture(fenetre) && !fenetre.Liste().mots.empty();
}

bool DemarrerFenetreVide()
{
    QWidget fenetre;
    fenetre.resize(LARGEUR_CLIENT, HAUTEUR_CLIENT);
    return MontrerJusquAPeinture(fenetre);
}

// ---- Timing and the side-by-side ratios ----------------------------------------------------

// Every start's time in milliseconds, by benchmark, for the ratios.
std::vector<double> temps_fenetre, temps_vide, temps_processus_fenetre, temps_processus_vide, temps_processus_texte,
    temps_processus_reference;

template <class F>
void Chronometrer(benchmark::State& state, std::vector<double>& temps, F&& demarrer)
{
    temps.clear();
    for (auto _ : state) {
        const auto debut = Horloge::now();
        const bool ok = demarrer();
        const double secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
        if (!ok) {
            state.SkipWithError("no paint, or no list loaded");
            return;
        }
        state.SetIterationTime(secondes);
        temps.push_back(secondes * 1000);
    }
    state.counters["mediane_ms"] = Mediane(temps);
    state.counters["pire_ms"] = *std::max_element(temps.begin(), temps.end());
}

void BM_FenetreDuJeu(benchmark::State& state)
{
    PlateformeQt plateforme;
    Chronometrer(state, temps_fenetre, [&plateforme] { return DemarrerFenetre(plateforme); });
}

void BM_FenetreVide(benchmark::State& state)
{
    Chronometrer(state, temps_vide, [] { return DemarrerFenetreVide(); });
}

// This program in the given role; true when it ran to its first paint.
bool LancerProcessus(const char* role)
{
    static const std::string moi = fs::read_symlink("/proc/self/exe").string();
    const std::string argument = std::string("--role=") + role;
    char* arguments[] = {const_cast<char*>(moi.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, moi.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    int statut = 0;
    if (waitpid(pid, &statut, 0) != pid) return false;
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

void BM_ProcessusDuJeu(benchmark::State& state)
{
    Chronometrer(state, temps_processus_fenetre, [] { return LancerProcessus("jeu"); });
}

void BM_ProcessusVide(benchmark::State& state)
{
    Chronometrer(state, temps_processus_vide, [] { return LancerProcessus("vide"); });
}

void BM_ProcessusReference(benchmark::State& state)
{
    Chronometrer(state, temps_processus_reference, [] { return LancerProcessus("reference"); });
}

// For the record: the empty window with one line of text, which is what loading the
// platform's fonts costs any window that shows a word.
void BM_ProcessusVideAvecTexte(benchmark::State& state)
{
    Chronometrer(state, temps_processus_texte, [] { return LancerProcessus("texte"); });
}

// Runs last: the medians of the runs above, side by side.
void BM_Rapports(benchmark::State& state)
{
    for (auto _ : state) {}
    if (temps_fenetre.empty() || temps_vide.empty()) {
        state.SkipWithError("run the window benchmarks in the same run");
        return;
    }
    state.counters["fenetre_jeu_ms"] = Mediane(temps_fenetre);
    state.counters["fenetre_vide_ms"] = Mediane(temps_vide);
    state.counters["rapport_fenetre"] = Mediane(temps_fenetre) / Mediane(temps_vide);
    if (!temps_processus_fenetre.empty() && !temps_processus_vide.empty()) {
        state.counters["processus_jeu_ms"] = Mediane(temps_processus_fenetre);
        state.counters["processus_vide_ms"] = Mediane(temps_processus_vide);
        state.counters["rapport_processus"] = Mediane(temps_processus_fenetre) / Mediane(temps_processus_vide);
    }
    if (!temps_processus_fenetre.empty() && !temps_processus_reference.empty()) {
        state.counters["processus_reference_ms"] = Mediane(temps_processus_reference);
        state.counters["rapport_reference"] = Mediane(temps_processus_fenetre) / Mediane(temps_processus_reference);
        std::printf("Start-up to every label painted: the game %.1f ms, the reference window %.1f ms, "
                    "ratio %.2f (at most 1.2)\n",
                    Mediane(temps_processus_fenetre),
                    Mediane(temps_processus_reference),
                    Mediane(temps_processus_fenetre) / Mediane(temps_processus_reference));
    }
    if (!temps_processus_fenetre.empty() && !temps_processus_texte.empty()) {
        state.counters["processus_texte_ms"] = Mediane(temps_processus_texte);
        state.counters["rapport_processus_texte"] = Mediane(temps_processus_fenetre) / Mediane(temps_processus_texte);
    }
}

// Fixed counts: a start is tens of milliseconds in the process and a few hundred as a
// whole process.
BENCHMARK(BM_FenetreDuJeu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_FenetreVide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ProcessusDuJeu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ProcessusReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ProcessusVide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ProcessusVideAvecTexte)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Rapports)->Iterations(1);

// The child's side: one start to the first paint, then out at once (the exit itself is
// not what is measured, so nothing is torn down).
int Role(const std::string& role, int argc, char** argv)
{
    QApplication application(argc, argv);
    bool ok = false;
    if (role == "jeu") {
        PlateformeQt plateforme;
        auto* fenetre = new FenetreJeu(plateforme, SessionFichiers(CheminProgramme(), SystemeFichiers::Systeme()));
        fenetre->Proteger([fenetre] { fenetre->Demarrer(fenetre); });
        ok = MontrerJusquAPeinture(*fenetre);
    } else if (role == "reference") {
        ok = MontrerJusquAPeinture(*FenetreReference());
    } else {
        auto* fenetre = new QWidget;
        fenetre->resize(LARGEUR_CLIENT, HAUTEUR_CLIENT);
        if (role == "texte") new QLabel(QStringLiteral("mot \u00e0 deviner"), fenetre);
        ok = MontrerJusquAPeinture(*fenetre);
    }
    std::fflush(nullptr);
    _exit(ok ? 0 : 1);
}

}   // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--role=", 7) == 0) return Role(argv[i] + 7, argc, argv);

    setenv("TRIVELLE_BENCH_DOSSIER", DossierProgramme().c_str(), 1);
    QApplication application(argc, argv);
    {
        // The first run of the folder writes its settings; the benchmarks start from there.
        PlateformeQt plateforme;
        if (!DemarrerFenetre(plateforme)) {
            std::fprintf(stderr, "the game window did not start\n");
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(DossierProgramme(), ec);
    return 0;
}
