// Files as a player could meet them: a program chosen as the word list, lists of
// hundreds of megabytes or of one endless line, folders where files should be, settings
// and history files full of junk, and a disk that fills during a write. Each must end in
// the documented outcome, never in a crash, a hang or a lost file.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/mount.h>
#endif

#include "data/fichiers.h"
#include "data/historique.h"
#include "data/liste_mots.h"
#include "data/parametres.h"
#include "rules/cp1252.h"
#include "rules/texte.h"
#include "tests/data/dossier_temporaire.h"
#include "tests/data/fichiers_en_panne.h"
#include "tests/fichiers_hostiles.h"

namespace fs = std::filesystem;

namespace {

using Lignes = std::vector<std::string>;

// What every load must leave, whatever the file held.
void VerifierInvariants(const ListeMots& liste, const EtatPartie& etat, int longueur_min)
{
    EXPECT_EQ(liste.mots.size(), liste.definitions.size());
    // Counted rather than checked word by word: a fault would otherwise report millions.
    const auto trop_courts =
        std::count_if(liste.mots.begin(), liste.mots.end(), [longueur_min](const std::string& mot) {
            return mot.empty() || static_cast<int>(mot.size()) < longueur_min;
        });
    EXPECT_EQ(trop_courts, 0) << "words empty or shorter than " << longueur_min;
    EXPECT_EQ(etat.mot.empty(), liste.mots.empty());
    // No raw line is held: a ListeMots has no place for one (see test_liste_mots.cpp).
    static_assert(sizeof(ListeMots) == sizeof(liste.mots) + sizeof(liste.definitions));
}

class FichiersHostiles : public ::testing::Test {
protected:
    FichiersEnPanne en_panne;

    // A large file written in pieces, so the test never holds it twice.
    std::string EcrireGrand(const std::string& nom, const std::string& motif, std::size_t taille) const
    {
        const std::string chemin = d.Chemin(nom);
        std::ofstream f(chemin, std::ios::binary);
        for (std::size_t ecrit = 0; ecrit < taille; ecrit += motif.size())
            f.write(motif.data(), static_cast<std::streamsize>(std::min(motif.size(), taille - ecrit)));
        EXPECT_TRUE(f.good()) << chemin;
        return chemin;
    }

    DossierTemporaire d;
    ListeMots liste;
    EtatPartie etat;
};

// ---- A binary file chosen as the word list --------------------------------------------

// A program or a picture: the bytes before the first NUL are read as lines, like any text.
TEST_F(FichiersHostiles, ABinaryFileGivesTheWordsBeforeItsFirstNul)
{
    using namespace std::string_literals;
    const struct {
        std::string nom, octets;
        int longueur_min;
        Lignes mots;
    } cas[] = {
        // The head of a PNG picture: "\x89PNG", CR LF, Ctrl-Z, LF, then NUL.
        {"image.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0"s, 1, {"\x89PNG"}},
        {"image.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0"s, 5, {}},
        // The head of an ELF program: the control bytes before the NUL end the line.
        {"programme",
         "\x7f"
         "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"s,
         1,
         {"\x7f"
          "ELF"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (!ChargerListe(liste, etat, d.Ecrire(c.nom, c.octets), c.longueur_min, SystemeFichiers::Systeme())) {
            ADD_FAILURE() << "not loaded";
            continue;
        }
        EXPECT_EQ(liste.mots, c.mots) << c.nom;
        VerifierInvariants(liste, etat, c.longueur_min);
        EXPECT_FALSE(etat.liste_minuscule);   // no ASCII lowercase letter in either
    }
}

// Whatever lines come out of a file of any bytes, the lists stay parallel and every word
// is long enough.
void VerifierListeSaine(ListeMots& liste, EtatPartie& etat, const std::string& chemin)
{
    for (int longueur_min : {1, 9}) {
        if (!ChargerListe(liste, etat, chemin, longueur_min, SystemeFichiers::Systeme())) {
            ADD_FAILURE() << "not loaded under " << longueur_min;
            continue;
        }
        VerifierInvariants(liste, etat, longueur_min);
    }
}

// Megabytes of random bytes without a NUL.
TEST_F(FichiersHostiles, RandomBytesKeepTheListsSound)
{
    const struct {
        std::string nom, octets;
    } cas[] = {
        {"aleatoire", OctetsAleatoires(8u << 20, 1, std::string_view("\0", 1))},
        {"hauts", OctetsAleatoires(4u << 20, 2, std::string_view("\0\r\n", 3))},   // one line of junk
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        VerifierListeSaine(liste, etat, d.Ecrire(c.nom, c.octets));
    }
}

// The test program itself, NULs and all.
TEST_F(FichiersHostiles, ARealProgramKeepsTheListsSound)
{
    if (!SystemeFichiers::Systeme().Existe("/proc/self/exe"))
        GTEST_SKIP() << "no /proc/self/exe to read the program from";
    const std::string programme = SystemeFichiers::Systeme().Lire("/proc/self/exe");
    ASSERT_FALSE(programme.empty());
    VerifierListeSaine(liste, etat, d.Ecrire("programme", programme));
}

// ---- Huge lists ---------------------------------------------------------------------------

// 200 MB of entries with definitions: every line becomes an entry and nothing is cut
// (the time is printed for the record; its speed is the benchmarks' business).
TEST_F(FichiersHostiles, AListOf200MegabytesLoadsWhole)
{
    const std::string ligne = "abricotier;un arbre fruitier des vergers, à fleurs roses, cultivé au soleil\r\n"_w;
    constexpr std::size_t TAILLE = 200u << 20;
    const std::string chemin = EcrireGrand("grande liste.txt", ligne, TAILLE);
    const std::size_t entieres = TAILLE / ligne.size();
    const bool derniere_coupee = TAILLE % ligne.size() != 0;

    const auto debut = Horloge::now();
    ASSERT_TRUE(ChargerListe(liste, etat, chemin, 9, SystemeFichiers::Systeme()));
    const double duree = Secondes(debut);
    std::printf("[ mesure  ] 200 MB list loaded in %.2f s\n", duree);

    VerifierInvariants(liste, etat, 9);
    // The cut last line still has its word when at least the word fits.
    const std::size_t reste = TAILLE % ligne.size();
    const std::size_t attendu = entieres + (derniere_coupee && reste >= 9 ? 1 : 0);
    ASSERT_EQ(liste.mots.size(), attendu);
    EXPECT_EQ(liste.mots.front(), "abricotier");
    EXPECT_EQ(liste.definitions[entieres - 1], "un arbre fruitier des vergers"_w);
    EXPECT_TRUE(etat.liste_minuscule);
    fs::remove(chemin);
}

// One line of 50 MB: a single entry, whole. A word without separator, a definition with
// accents to repair far into the line, and a line of junk high bytes.
TEST_F(FichiersHostiles, AListOfOne50MegabyteLineGivesOneWholeEntry)
{
    constexpr std::size_t TAILLE = (50u << 20) / ECHELLE_SANITIZERS;
    struct Cas {
        std::string nom, debut, motif;
        std::size_t mot, definition;
    };
    const Cas cas[] = {
        {"mot seul", "", "abcdefghij", TAILLE, 0},
        {"definition utf-8", "chat;", "caf\xC3\xA9 ", 4, TAILLE - 5},
        {"octets hauts", "", "\xC3\xA9\xE2\x80\x99\xC3\x83\xC2\xA9\x80\xFF", 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            std::string contenu = c.debut;
            contenu.reserve(TAILLE);
            while (contenu.size() < TAILLE) contenu += c.motif;
            contenu.resize(TAILLE);
            d.Ecrire("ligne.txt", contenu);
        }
        const auto debut = Horloge::now();
        if (!ChargerListe(liste, etat, d.Chemin("ligne.txt"), 1, SystemeFichiers::Systeme())) {
            ADD_FAILURE() << "not loaded";
            continue;
        }
        const double duree = Secondes(debut);
        std::printf("[ mesure  ] one %zu MB line (%s) loaded in %.2f s\n", TAILLE >> 20, c.nom.c_str(), duree);
        VerifierInvariants(liste, etat, 1);
        if (liste.mots.size() != 1u) {
            ADD_FAILURE() << liste.mots.size() << " entries instead of 1";
            continue;
        }
        if (c.mot) {
            EXPECT_EQ(liste.mots[0].size(), c.mot) << c.nom;
        }
        if (c.definition) {
            // Each "é" pair became one byte: the definition is shorter, never cut.
            const std::string& def = liste.definitions[0];
            EXPECT_EQ(def.size(), c.definition / 6 * 5 + c.definition % 6) << c.nom;
            EXPECT_EQ(def.substr(0, 5), "café "_w) << c.nom;
            EXPECT_EQ(def.substr(def.size() - 8), "café caf"_w) << c.nom;
        }
    }
}

// ---- Folders where files should be ------------------------------------------------------

TEST_F(FichiersHostiles, AFolderAtTheListPathIsNoFile)
{
    ASSERT_TRUE(ChargerListe(liste, etat, d.Ecrire("l.txt", "chat\n"), 1, SystemeFichiers::Systeme()));
    fs::create_directory(d.Chemin("liste.txt"));
    EXPECT_FALSE(ChargerListe(liste, etat, d.Chemin("liste.txt"), 1, SystemeFichiers::Systeme()));
    EXPECT_EQ(liste.mots, Lignes{"chat"});   // the previous list stays
    EXPECT_EQ(etat.mot, "chat");
}

TEST_F(FichiersHostiles, AFolderAtTheSettingsPathReadsEmptyAndStaysAFolder)
{
    const std::string ini = d.Chemin("trivelle.ini");
    fs::create_directory(ini);
    d.Ecrire("trivelle.ini/dedans.txt", "x");

    for (int numero = 1; numero <= 5; ++numero) EXPECT_EQ(LireParametre(ini, numero, SystemeFichiers::Systeme()), "");
    SauverParametres(ini, "/jeux", "liste.txt", 1, 2, 255, SystemeFichiers::Systeme());   // says nothing

    EXPECT_TRUE(fs::is_directory(ini));
    EXPECT_EQ(d.Lire("trivelle.ini/dedans.txt"), "x");
    EXPECT_EQ(d.Noms(), Lignes{"trivelle.ini"});   // no temporary file left beside it
}

TEST_F(FichiersHostiles, AFolderAtTheHistoryPathIsNoFileAndCannotBeWritten)
{
    const std::string mem = d.Chemin("mem_1.txt");
    fs::create_directory(mem);
    EXPECT_EQ(LireHistorique(mem, SystemeFichiers::Systeme()), std::nullopt);
    try {
        EcrireHistorique(mem, "<chat>=4\r\n", SystemeFichiers::Systeme());
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(std::string(e.what()), "Impossible de créer le fichier "_w + mem);
    }
    EXPECT_TRUE(fs::is_directory(mem));
    EXPECT_EQ(d.Noms(), Lignes{"mem_1.txt"});
}

// ---- Settings files full of junk ----------------------------------------------------------

// Whatever the file holds, a write keeps exactly ten lines, the nine it does not set read
// back as they were read before, and nothing after the tenth line survives.
TEST_F(FichiersHostiles, JunkSettingsKeepTenLinesThroughAWrite)
{
    using namespace std::string_literals;
    std::string cent_mille;
    for (int i = 1; i <= 100000; ++i) cent_mille += "ligne " + std::to_string(i) + "\r\n";
    const struct {
        std::string nom, octets;
    } cas[] = {
        {"aleatoire", OctetsAleatoires(64u << 10, 3, "\x1a")},
        {"aleatoire avec ctrl-z", OctetsAleatoires(64u << 10, 4)},
        {"100 000 lignes", cent_mille},
        {"nul", "/jeux\0cache\r\nliste.txt\r\n1\0\r\n3\r\n\0\r\n"s},
        {"une seule ligne de 1 Mo", std::string(1u << 20, 'x')},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string ini = d.Ecrire("trivelle.ini", c.octets);
        Lignes avant;
        for (int numero = 1; numero <= max_parametre; ++numero)
            avant.push_back(LireParametre(ini, numero, SystemeFichiers::Systeme()));

        EcrireParametre("7", ini, 3, SystemeFichiers::Systeme());

        std::string attendu;
        for (int numero = 1; numero <= max_parametre; ++numero)
            attendu += (numero == 3 ? std::string("7") : avant[numero - 1]) + "\r\n";
        EXPECT_EQ(d.Lire("trivelle.ini"), attendu) << c.nom;
        EXPECT_EQ(StrToIntDefaut(LireParametre(ini, 3, SystemeFichiers::Systeme()), 0), 7) << c.nom;
        EXPECT_EQ(LireParametre(ini, max_parametre + 1, SystemeFichiers::Systeme()), "") << c.nom;
    }
}

// A NUL is an ordinary byte of the settings: it stays in the line, so a number that holds
// one is no number (the window reports it) and a folder that holds one is kept as read.
TEST_F(FichiersHostiles, ANulInTheSettingsIsPartOfItsLine)
{
    using namespace std::string_literals;
    const std::string ini = d.Ecrire("trivelle.ini", "/jeux\0cache\r\nliste.txt\r\n1\0\r\n3\r\n"s);
    EXPECT_EQ(LireParametre(ini, 1, SystemeFichiers::Systeme()), "/jeux\0cache"s);
    EXPECT_EQ(LireParametre(ini, 3, SystemeFichiers::Systeme()), "1\0"s);
    EXPECT_THROW(StrToIntDefaut(LireParametre(ini, 3, SystemeFichiers::Systeme()), 0), ErreurConversion);
    EXPECT_EQ(StrToIntDefaut(LireParametre(ini, 4, SystemeFichiers::Systeme()), 0), 3);
}

// ---- History files ---------------------------------------------------------------------------

TEST_F(FichiersHostiles, A20MegabyteHistoryReadsAndWritesBackWhole)
{
    const std::string ligne = "<anticonstitutionnellement>=12\tgagné\t12 ok\t3 faux\n"_w;   // lone LF
    const std::string mem = EcrireGrand("mem_1.txt", ligne, 20u << 20);
    const std::size_t lignes = (20u << 20) / ligne.size() + 1;

    const auto texte = LireHistorique(mem, SystemeFichiers::Systeme());
    ASSERT_TRUE(texte.has_value());
    EXPECT_EQ(texte->size(), (20u << 20) + lignes - 1);   // each LF became CR LF
    EcrireHistorique(mem, *texte, SystemeFichiers::Systeme());
    EXPECT_EQ(SystemeFichiers::Systeme().Lire(mem), *texte);
}

// High bytes, broken UTF-8 and control bytes are kept byte for byte; the line breaks
// become CR LF and the text ends at the first NUL.
TEST_F(FichiersHostiles, AHistoryOfInvalidBytesKeepsThemAll)
{
    using namespace std::string_literals;
    const std::string brut = OctetsAleatoires(1u << 20, 5, std::string_view("\0\r\n", 3));
    const struct {
        std::string nom, octets, texte;
    } cas[] = {
        {"hauts",
         "\x80\x81\xFF\xC3(\xE2\x82\r\xF0\x9F\n\x1a\x7f"s,
         "\x80\x81\xFF\xC3(\xE2\x82\r\n\xF0\x9F\r\n\x1a\x7f"s},
        {"nul", "avant\r\n\0apres\xFF"s, "avant\r\n"},
        {"aleatoire", brut, brut},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string mem = d.Ecrire("mem_1.txt", c.octets);
        const auto texte = LireHistorique(mem, SystemeFichiers::Systeme());
        if (!texte) {
            ADD_FAILURE() << "not read";
            continue;
        }
        EXPECT_EQ(*texte, c.texte) << c.nom;
        EcrireHistorique(mem, *texte, SystemeFichiers::Systeme());
        EXPECT_EQ(d.Lire("mem_1.txt"), c.texte) << c.nom;
    }
}

// ---- Writes that cannot be done ---------------------------------------------------------

// A disk that fills during the write, at every point of the new content: the previous
// file stays whole and no temporary file is left behind.
TEST_F(FichiersHostiles, ADiskFullDuringAWriteKeepsThePreviousFile)
{
    const std::string ancien_ini = "/jeux\r\nliste.txt\r\n1\r\n2\r\n255\r\n\r\ngarde\r\n\r\n\r\n\r\n";
    const std::string ini = d.Ecrire("trivelle.ini", ancien_ini);
    const std::string mem = d.Ecrire("mem_1.txt", "<chat>=4\r\n");
    for (std::size_t octets : {std::size_t{0}, std::size_t{1}, std::size_t{20}, std::size_t{1000}}) {
        en_panne.EchouerEcriture(octets);
        EcrireParametre("/ailleurs", ini, 1, en_panne);
        EXPECT_EQ(d.Lire("trivelle.ini"), ancien_ini) << octets;

        en_panne.EchouerEcriture(octets);
        EXPECT_THROW(EcrireHistorique(mem, std::string(4096, 'h'), en_panne), ErreurFichier) << octets;
        EXPECT_EQ(d.Lire("mem_1.txt"), "<chat>=4\r\n") << octets;
        EXPECT_EQ(d.Noms(), (Lignes{"mem_1.txt", "trivelle.ini"})) << octets;
    }
}

// A real disk that fills: a small memory file system, filled up but for a few bytes.
// The writes fail for want of room; the files already there stay whole and no temporary
// file is left. Needs the right to mount (root, outside most containers): skipped
// elsewhere, the simulated failure above covers the same path.
TEST_F(FichiersHostiles, ARealDiskThatFillsKeepsThePreviousFiles)
{
#ifndef __linux__
    GTEST_SKIP() << "a small file system is mounted with Linux's mount(2)";
#else
    const std::string disque = d.Chemin("disque");
    fs::create_directory(disque);
    if (::mount("tmpfs", disque.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no right to mount a small file system here";
    struct Demonter {
        std::string chemin;
        ~Demonter() { ::umount(chemin.c_str()); }
    } demonter{disque};

    const std::string ini = disque + SEPARATEUR + "trivelle.ini";
    const std::string mem = disque + SEPARATEUR + "mem_1.txt";
    SauverParametres(ini, "/jeux", "liste.txt", 1, 2, 255, SystemeFichiers::Systeme());
    EcrireHistorique(mem, "<chat>=4\r\n", SystemeFichiers::Systeme());
    const std::string ini_avant = SystemeFichiers::Systeme().Lire(ini);
    {
        // Whatever room is left goes to one big file.
        std::ofstream plein(disque + SEPARATEUR + "plein", std::ios::binary);
        const std::string bloc(4096, 'x');
        while (plein.write(bloc.data(), static_cast<std::streamsize>(bloc.size()))) {}
    }

    EcrireParametre(std::string(8192, 'd'), ini, 1, SystemeFichiers::Systeme());
    EXPECT_THROW(EcrireHistorique(mem, std::string(8192, 'h'), SystemeFichiers::Systeme()), ErreurFichier);

    EXPECT_EQ(SystemeFichiers::Systeme().Lire(ini), ini_avant);
    EXPECT_EQ(SystemeFichiers::Systeme().Lire(mem), "<chat>=4\r\n");
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(disque)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (Lignes{"mem_1.txt", "plein", "trivelle.ini"}));
#endif
}

}   // namespace
