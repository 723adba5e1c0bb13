// Loading a word list against reading and splitting the same file, on a generated list
// and on a real dictionary when present, plus the slow case of the accent repair (a long
// line with a correct "â"). Counters: heap bytes at the peak of one load and held once
// loaded, both over the file's size; the last benchmark gives the time ratios.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/liste_mots.h"
#include "rules/cp1252.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// ---- Heap accounting: every operator new of the program goes through here, and is
// counted only while the memory counters are taken, so that timings pay nothing for it.

namespace {

// Accounting is off until CompteursMemoire turns it on and back off, so the timed passes pay only
// for this relaxed load in each allocation and release.
std::atomic<bool> compter{false};
// Counts only blocks allocated or freed while accounting is on, so CompteursMemoire reads it as a
// difference from its value at the start.
std::atomic<long long> octets_vivants{0};
// Highest value reached by the live count; CompteursMemoire resets it to the live count before
// each measured load.
std::atomic<long long> octets_pic{0};

// On glibc the block's usable size, which can exceed the request, so the figures show what the
// heap really hands out; elsewhere the requested size.
std::size_t TailleReelle(void* p, std::size_t demande)
{
#if defined(__GLIBC__)
    (void)demande;
    return malloc_usable_size(p);
#else
    (void)p;
    return demande;
#endif
}

void* Allouer(std::size_t n)
{
    // malloc(0) may legitimately return null; asking for at least one byte means a null result
    // always signals real exhaustion, which operator new must report with bad_alloc.
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    if (!compter.load(std::memory_order_relaxed)) return p;
    // The atomic += yields the new total, so this thread compares its own post-allocation figure
    // with the peak.
    const long long vivants = octets_vivants += static_cast<long long>(TailleReelle(p, n));
    long long pic = octets_pic.load();
    // compare_exchange_weak reloads pic on failure, so the loop ends once this total is stored or
    // another thread has stored a higher one; with pic 100 and vivants 150, 150 is stored.
    while (vivants > pic && !octets_pic.compare_exchange_weak(pic, vivants)) {}
    return p;
}

void Liberer(void* p)
{
    if (!p) return;
    // Passing 0 is harmless on glibc, where the usable size is read back from the block and
    // matches what Allouer added.
    if (compter.load(std::memory_order_relaxed)) octets_vivants -= static_cast<long long>(TailleReelle(p, 0));
    std::free(p);
}

}   // namespace

// Replacing the global forms routes every allocation of the program, the library's and the
// benchmark framework's included, through the counter; the sized deletes below ignore the size and
// go the same way.
void* operator new(std::size_t n) { return Allouer(n); }
void* operator new[](std::size_t n) { return Allouer(n); }
void operator delete(void* p) noexcept { Liberer(p); }
void operator delete[](void* p) noexcept { Liberer(p); }
void operator delete(void* p, std::size_t) noexcept { Liberer(p); }
void operator delete[](void* p, std::size_t) noexcept { Liberer(p); }

namespace {

namespace fs = std::filesystem;

// ---- Generated files ---------------------------------------------------------------

const fs::path& Dossier()
{
    // Built once on first use; the random suffix keeps simultaneous runs apart, and main removes
    // the folder at exit.
    static const fs::path dossier = [] {
        fs::path d = fs::temp_directory_path() / ("trivelle_bench_" + std::to_string(std::random_device{}()));
        fs::create_directories(d);
        return d;
    }();
    return dossier;
}

// A million entries: syllables, about a third with a Windows-1252 accent, a third with
// UTF-8 accents (some the repair table knows, some only the UTF-8 decoding does), half
// with a definition, CR LF breaks.
const std::string& ListeGeneree()
{
    // The file is written on the first call, which happens while the benchmark's argument is
    // evaluated, before any timed pass.
    static const std::string chemin = [] {
        const std::string syllabes[] = {"ma", "ri", "son", "tel", "que", "bra", "ve", "lo", "pin", "cu"};
        const std::string accents_cp1252[] = {"é"_w, "è"_w, "ê"_w, "à"_w, "ç"_w, "ô"_w};
        const std::string accents_utf8[] = {"é", "è", "â", "É", "ë", "’", "œ"};
        std::mt19937 alea(42);
        std::string contenu;
        // About 40 MiB is reserved up front so the million appends do not keep reallocating.
        contenu.reserve(40u << 20);
        for (int i = 0; i < 1000000; ++i) {
            std::string mot;
            const int n = 2 + static_cast<int>(alea() % 4);
            for (int k = 0; k < n; ++k) mot += syllabes[alea() % 10];
            // Each word has at least two syllables of two letters or more, so mot.size() is never
            // zero and the insertion point lies inside the word.
            switch (i % 3) {
            case 1: mot.insert(alea() % mot.size(), accents_cp1252[alea() % 6]); break;
            case 2: mot.insert(alea() % mot.size(), accents_utf8[alea() % 7]); break;
            default: break;
            }
            contenu += mot;
            if (alea() % 2) {
                contenu += ';';
                // The definition follows the encoding of the word's accent class, UTF-8 for the
                // third class and Windows-1252 otherwise.
                contenu += i % 3 == 2 ? std::string("un mot trouvé là") : "un mot trouvé là"_w;
                contenu += " de la liste";
            }
            contenu += "\r\n";
        }
        const fs::path p = Dossier() / "liste_generee.txt";
        // Binary mode keeps the CR LF breaks byte for byte on every platform.
        std::ofstream(p, std::ios::binary).write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
        return p.string();
    }();
    return chemin;
}

const std::string& LigneGeante()
{
    static const std::string chemin = [] {
        // One 1 MiB line: the word, a Windows-1252 accent right after the separator, then 'x'
        // padding up to 2^20 bytes.
        std::string ligne = "mot;" + "â"_w;
        ligne.resize(1u << 20, 'x');
        const fs::path p = Dossier() / "ligne_geante.txt";
        std::ofstream(p, std::ios::binary).write(ligne.data(), static_cast<std::streamsize>(ligne.size()));
        return p.string();
    }();
    return chemin;
}

// A computed estimate of the memory held, reported beside the measured one: the vector's slots
// plus each string's own buffer with its terminator, without any allocator overhead.
long long OctetsTenus(const std::vector<std::string>& v)
{
    long long total = static_cast<long long>(v.capacity() * sizeof(std::string));
    for (const auto& s : v) {
        if (s.capacity() > 15) total += static_cast<long long>(s.capacity() + 1);   // beyond the inline buffer
    }
    return total;
}

void CompteursMemoire(benchmark::State& state, const std::string& chemin, bool charger)
{
    // Throws if the file is missing; the dictionary benchmarks check for it before getting here.
    const double taille = static_cast<double>(fs::file_size(chemin));
    compter = true;
    const long long avant = octets_vivants.load();
    // Resetting the peak to the current live count makes pic minus avant this load's own high
    // point.
    octets_pic = avant;
    long long tenus = 0;
    {
        // The scope keeps the list alive while tenus is read; at its end the list is freed, and
        // the peak has already caught any transient buffers.
        if (charger) {
            ListeMots liste;
            EtatPartie etat;
            ChargerListe(liste, etat, chemin, 1, SystemeFichiers::Systeme());
            // Held bytes include both the list and the game state, everything still alive after
            // the load.
            tenus = octets_vivants.load() - avant;
            state.counters["mots"] = static_cast<double>(liste.mots.size());
            state.counters["tenus_calcul"] =
                static_cast<double>(OctetsTenus(liste.mots) + OctetsTenus(liste.definitions));
        } else {
            const auto lignes = DecouperLignes(SystemeFichiers::Systeme().Lire(chemin));
            tenus = octets_vivants.load() - avant;
        }
    }
    // Accounting stops before the counters are written, so the framework's own map entries are not
    // counted.
    compter = false;
    const double pic = static_cast<double>(octets_pic.load() - avant);
    state.counters["fichier"] = taille;
    state.counters["pic"] = pic;
    state.counters["tenus"] = static_cast<double>(tenus);
    // Example: a 10 MB file whose load peaks at 25 MB gives a pic_sur_fichier of 2.5.
    state.counters["pic_sur_fichier"] = pic / taille;
    state.counters["tenus_sur_fichier"] = static_cast<double>(tenus) / taille;
}

// ---- Benchmarks --------------------------------------------------------------------

// Mean time of one pass, in milliseconds, by benchmark, for the side-by-side ratios.
std::map<std::string, double> moyennes;

// Times each pass by hand for manual time and records the mean pass in moyennes under nom, where
// BM_Rapports finds it.
template <class F>
void Chronometrer(benchmark::State& state, const std::string& nom, F&& passe)
{
    double total = 0;
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        passe();
        const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        state.SetIterationTime(secondes);
        total += secondes;
    }
    // Guards the division for a run that did no iteration, leaving no entry for BM_Rapports.
    if (state.iterations() > 0) moyennes[nom] = total * 1000 / static_cast<double>(state.iterations());
}

void LireEtDecouper(benchmark::State& state, const std::string& chemin, const std::string& nom)
{
    Chronometrer(state, nom, [&] {
        auto lignes = DecouperLignes(SystemeFichiers::Systeme().Lire(chemin));
        benchmark::DoNotOptimize(lignes.data());
    });
    // Memory is measured once, after the timing loop, so the timed passes ran with accounting off.
    CompteursMemoire(state, chemin, false);
}

void Charger(benchmark::State& state, const std::string& chemin, const std::string& nom)
{
    Chronometrer(state, nom, [&] {
        ListeMots liste;
        EtatPartie etat;
        benchmark::DoNotOptimize(ChargerListe(liste, etat, chemin, 1, SystemeFichiers::Systeme()));
    });
    CompteursMemoire(state, chemin, true);
}

void BM_LireEtDecouper(benchmark::State& state) { LireEtDecouper(state, ListeGeneree(), "generee_lire"); }
BENCHMARK(BM_LireEtDecouper)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChargerListe(benchmark::State& state) { Charger(state, ListeGeneree(), "generee_charger"); }
BENCHMARK(BM_ChargerListe)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChargerListeLigneGeante(benchmark::State& state) { Charger(state, LigneGeante(), "ligne_geante"); }
BENCHMARK(BM_ChargerListeLigneGeante)->UseManualTime()->Unit(benchmark::kMillisecond);

// Debian's French dictionary (package wfrench), UTF-8, when it is installed.
const std::string DICTIONNAIRE = "/usr/share/dict/french";

// SkipWithError marks the benchmark as skipped with this message instead of failing the whole run.
bool DictionnairePresent(benchmark::State& state)
{
    if (SystemeFichiers::Systeme().Existe(DICTIONNAIRE)) return true;
    state.SkipWithError("/usr/share/dict/french is missing (package wfrench)");
    return false;
}

void BM_LireEtDecouperDictionnaireFrancais(benchmark::State& state)
{
    if (DictionnairePresent(state)) LireEtDecouper(state, DICTIONNAIRE, "dictionnaire_lire");
}
BENCHMARK(BM_LireEtDecouperDictionnaireFrancais)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChargerDictionnaireFrancais(benchmark::State& state)
{
    if (DictionnairePresent(state)) Charger(state, DICTIONNAIRE, "dictionnaire_charger");
}
BENCHMARK(BM_ChargerDictionnaireFrancais)->UseManualTime()->Unit(benchmark::kMillisecond);

// The two side by side in each iteration, so that both meet the same state of the
// machine and of the heap; the ratio of their medians.
void BM_CoteACoteDictionnaireFrancais(benchmark::State& state)
{
    if (!DictionnairePresent(state)) return;
    std::vector<double> lire, charger;
    // Each iteration reads then loads, and the timestamps between the two steps give both
    // durations from the same iteration.
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            auto lignes = DecouperLignes(SystemeFichiers::Systeme().Lire(DICTIONNAIRE));
            benchmark::DoNotOptimize(lignes.data());
        }
        const auto t1 = std::chrono::steady_clock::now();
        {
            ListeMots liste;
            EtatPartie etat;
            benchmark::DoNotOptimize(ChargerListe(liste, etat, DICTIONNAIRE, 1, SystemeFichiers::Systeme()));
        }
        const auto t2 = std::chrono::steady_clock::now();
        lire.push_back(std::chrono::duration<double>(t1 - t0).count() * 1000);
        charger.push_back(std::chrono::duration<double>(t2 - t1).count() * 1000);
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    // Takes its vector by value, so sorting leaves lire and charger untouched; with 41 values,
    // index 20 is the exact middle.
    auto mediane = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["lire_ms"] = mediane(lire);
    state.counters["charger_ms"] = mediane(charger);
    state.counters["rapport"] = mediane(charger) / mediane(lire);
}
// An odd, fixed count makes each median a single measured value.
BENCHMARK(BM_CoteACoteDictionnaireFrancais)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

// Runs last: the load over reading and splitting the same file, for both files.
void BM_Rapports(benchmark::State& state)
{
    // The framework requires the state loop to run; the work is done afterwards from what the
    // earlier benchmarks left.
    for (auto _ : state) {}
    const struct {
        const char *compteur, *charger, *lire;
    } rapports[] = {
        {"rapport_generee", "generee_charger", "generee_lire"},
        {"rapport_dictionnaire", "dictionnaire_charger", "dictionnaire_lire"},
    };
    for (const auto& r : rapports) {
        // A ratio appears only when both of its timings exist, for instance when a filter or a
        // missing dictionary dropped one of them.
        if (moyennes.count(r.charger) && moyennes.count(r.lire))
            state.counters[r.compteur] = moyennes[r.charger] / moyennes[r.lire];
    }
    if (state.counters.empty()) state.SkipWithError("run the load and the read of a file in the same run");
}
BENCHMARK(BM_Rapports)->Iterations(1);

}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing at exit.
    fs::remove_all(Dossier(), ec);
    return 0;
}
