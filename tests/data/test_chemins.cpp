// Paths that Windows-1252 cannot spell, and names that Windows keeps for its devices,
// through the real file functions. Paths are UTF-8 inside on every system.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/fichiers.h"
#include "data/historique.h"
#include "data/liste_mots.h"
#include "data/parametres.h"
#include "rules/cp1252.h"
#include "rules/partie.h"
#include "tests/data/dossier_temporaire.h"
#include "tests/data/fichiers_en_panne.h"

namespace {

#ifdef _WIN32
// Chooses the expectations for each system: where it is true, settings lines are checked against
// their Windows-1252 form and the Windows-only tests run; where it is false, those tests skip and
// a settings line must equal the path unchanged.
constexpr bool WINDOWS = true;
#else
constexpr bool WINDOWS = false;
#endif

// ---- A path as a settings line ------------------------------------------------------

TEST(CheminEnLigneTest, EveryPathIsReadBackExactlyAndWindowsKeepsWindows1252)
{
    // Each case pairs a UTF-8 path with the bytes its settings line must hold on Windows. A path
    // Windows-1252 can spell becomes its one-byte-per-letter form with no mark. A path with a
    // letter that code page lacks, such as Ł or Japanese, stays UTF-8 behind the UTF-8 byte-order
    // mark.
    const struct {
        const char* nom;
        std::string chemin;
        std::string ligne_windows;
    } cas[] = {
        {"ascii", "C:\\Jeux\\Trivelle\\\\dictionnaires", "C:\\Jeux\\Trivelle\\\\dictionnaires"},
        {"accents", "C:\\Jeux d'été\\Trivelle\\\\dictionnaires", "C:\\Jeux d'\xE9t\xE9\\Trivelle\\\\dictionnaires"},
        {"oe et euro",
         "C:\\Sœur €\\",
         "C:\\S\x9C"
         "ur \x80\\"},
        {"polonais",
         "C:\\Users\\Łukasz\\",
         "\xEF\xBB\xBF"
         "C:\\Users\\Łukasz\\"},
        {"japonais",
         "D:\\日本語\\liste.txt",
         "\xEF\xBB\xBF"
         "D:\\日本語\\liste.txt"},
        {"vide", "", ""},
    };
    // Both directions are checked for every case: first the line that is written, then
    // CheminDepuisLigne on that line, which must give the original path back whether or not the
    // line carries the mark. The empty path stays empty both ways.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string ligne = CheminVersLigne(c.chemin);
        EXPECT_EQ(ligne, WINDOWS ? c.ligne_windows : c.chemin);
        EXPECT_EQ(CheminDepuisLigne(ligne), c.chemin);
    }
}

TEST(CheminEnLigneTest, TheTextShownIsWindows1252WithAQuestionMarkForTheRest)
{
    EXPECT_EQ(CheminEnTexte("C:\\Jeux d'été\\liste.txt"), "C:\\Jeux d'\xE9t\xE9\\liste.txt");
    EXPECT_EQ(CheminEnTexte("D:\\日本\\a.txt"), "D:\\??\\a.txt");
}

// ---- The data functions in folders with such names -------------------------------------

class CheminsTest : public ::testing::TestWithParam<const char*> {
protected:
    // gtest builds a new fixture object for each parameter, so each name gets its own temporary
    // folder. en_panne serves only the failing write at the end; every other call uses the real
    // file system.
    FichiersEnPanne en_panne;
    DossierTemporaire d;
};

TEST_P(CheminsTest, SettingsHistoryAndListLiveInTheFolder)
{
    const std::string dossier = d.Chemin(GetParam());
    ASSERT_TRUE(SystemeFichiers::Systeme().CreerDossier(dossier + SEPARATEUR + "Trivelle"));
    EXPECT_TRUE(SystemeFichiers::Systeme().DossierInscriptible(dossier));

    // The program's own files, named from its path as the window does.
    const CheminsProgramme p = CheminsDuProgramme(dossier + SEPARATEUR + "Trivelle" + SEPARATEUR + "trivelle.exe");
    // The parameter goes into the file name too, so the list's own name carries the same letters
    // as its folder.
    const std::string liste = "liste " + std::string(GetParam()) + ".txt";
    // Two entries: a word with a definition after ';' and a bare word. Only the words come back
    // after loading.
    SystemeFichiers::Systeme().EcrireAtomique(dossier + SEPARATEUR + liste, "chat;animal\r\nchien\r\n");
    EXPECT_TRUE(SystemeFichiers::Systeme().Existe(dossier + SEPARATEUR + liste));

    SauverParametres(p.fichier_parametres, DossierListeParDefaut(p), liste, 1, 2, 255, SystemeFichiers::Systeme());
    EXPECT_EQ(CheminDepuisLigne(LireParametre(p.fichier_parametres, 1, SystemeFichiers::Systeme())),
              DossierListeParDefaut(p));
    EXPECT_EQ(CheminDepuisLigne(LireParametre(p.fichier_parametres, 2, SystemeFichiers::Systeme())), liste);
    EXPECT_EQ(LireParametre(p.fichier_parametres, 3, SystemeFichiers::Systeme()), "1");

    EcrireHistorique(p.fichier_historique, "<chat>=4\r\n", SystemeFichiers::Systeme());
    EcrireHistorique(p.fichier_historique, "<chat>=4\r\n<chien>=5\r\n", SystemeFichiers::Systeme());   // replaces
    EXPECT_EQ(LireHistorique(p.fichier_historique, SystemeFichiers::Systeme()), "<chat>=4\r\n<chien>=5\r\n");

    ListeMots mots;
    EtatPartie etat;
    // ComposerCheminListe joins the folder and the non-ASCII file name, and loading must find the
    // file that EcrireAtomique wrote above.
    ASSERT_TRUE(ChargerListe(mots, etat, ComposerCheminListe(dossier, liste), 1, SystemeFichiers::Systeme()));
    EXPECT_EQ(mots.mots, (std::vector<std::string>{"chat", "chien"}));

    // The per-user folder starts from the program folder's files.
    const std::string joueur = dossier + SEPARATEUR + "Hélène";
    ASSERT_TRUE(SystemeFichiers::Systeme().CreerDossier(joueur));
    // CheminsDansDossier keeps the program's file names but places them in the player's folder.
    // ReprendreFichier then copies the program folder's history there.
    const CheminsProgramme j = CheminsDansDossier(p, joueur);
    ReprendreFichier(p.fichier_historique, j.fichier_historique, SystemeFichiers::Systeme());
    EXPECT_EQ(LireHistorique(j.fichier_historique, SystemeFichiers::Systeme()), "<chat>=4\r\n<chien>=5\r\n");

    // A failed write keeps the old one whole.
    en_panne.EchouerEcriture(3);
    // The write goes through en_panne, which has been set to fail, and it must throw ErreurFichier
    // rather than return quietly.
    EXPECT_THROW(EcrireHistorique(p.fichier_historique, "<perdu>=1\r\n", en_panne), ErreurFichier);
    // This read goes through the real file system, not en_panne, so the check sees what is on
    // disk: the earlier two-game history, unchanged.
    EXPECT_EQ(LireHistorique(p.fichier_historique, SystemeFichiers::Systeme()), "<chat>=4\r\n<chien>=5\r\n");
}

// gtest allows only letters, digits and underscores in test names, so the cases are named Nom0 to
// Nom4 from their index instead of from the non-ASCII parameter.
INSTANTIATE_TEST_SUITE_P(Noms, CheminsTest, ::testing::Values("été", "Jeux d'été", "Łódź 日本", "日本語", "Ελληνικά"),
                         [](const auto& info) { return "Nom" + std::to_string(info.index); });

// ---- Paths that mix both separators -------------------------------------------------------

// Windows takes "/" and "\\" alike, and players' settings hold both (a folder typed by hand,
// a path from another program): the program's files and the list are found all the same,
// and the folder line comes back as it was written.
TEST(SeparateursMelangesTest, TheProgramsFilesAndTheListAreFoundWhateverTheSeparators)
{
    if (!WINDOWS) GTEST_SKIP() << "only Windows reads \\ as a separator; elsewhere it is a letter of a name";
    DossierTemporaire d;
    SystemeFichiers& f = SystemeFichiers::Systeme();
    // The folders are made with backslashes only. The paths below spell the same place with
    // slashes or with a mix of both.
    ASSERT_TRUE(f.CreerDossier(d.Chemin("Jeux") + "\\Trivelle\\dictionnaires"));
    d.Ecrire("Jeux\\Trivelle\\dictionnaires\\liste.txt", "chat;animal\r\nchien\r\n");
    std::string avec_barres = d.Dossier();   // the same folder spelt with "/" only
    for (char& c : avec_barres)
        if (c == '\\') c = '/';

    // The program path mixes both separators, and the results below show they are kept as given,
    // not rewritten.
    const CheminsProgramme p = CheminsDuProgramme(avec_barres + "/Jeux\\Trivelle/trivelle.exe");
    EXPECT_EQ(p.dossier_programme, avec_barres + "/Jeux\\Trivelle/");
    EXPECT_EQ(p.fichier_parametres, avec_barres + "/Jeux\\Trivelle/trivelle.ini");
    // The history name is joined with its own backslash even after the folder's trailing '/', so
    // the path holds "/\". The write at the end shows it still lands in mem_1.txt.
    EXPECT_EQ(p.fichier_historique, avec_barres + "/Jeux\\Trivelle/\\mem_1.txt");

    const struct {
        const char* nom;
        std::string dossier_liste;
    } cas[] = {
        {"slashes", avec_barres + "/Jeux/Trivelle//dictionnaires"},
        {"mixed", avec_barres + "/Jeux\\Trivelle/\\dictionnaires"},
        {"backslashes then a slash", d.Dossier() + "\\Jeux\\Trivelle\\/dictionnaires"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        SauverParametres(p.fichier_parametres, c.dossier_liste, "liste.txt", 0, 3, 255, f);
        // The file is found under the all-backslash spelling, so the mixed spelling named that
        // same file.
        ASSERT_TRUE(f.Existe(d.Chemin("Jeux") + "\\Trivelle\\trivelle.ini"));
        const std::string lu = CheminDepuisLigne(LireParametre(p.fichier_parametres, 1, f));
        // The folder line comes back exactly as it was saved, doubled separators included.
        EXPECT_EQ(lu, c.dossier_liste);
        ListeMots mots;
        EtatPartie etat;
        ASSERT_TRUE(ChargerListe(
            mots, etat, ComposerCheminListe(lu, CheminDepuisLigne(LireParametre(p.fichier_parametres, 2, f))), 1, f));
        EXPECT_EQ(mots.mots, (std::vector<std::string>{"chat", "chien"}));
    }
    EcrireHistorique(p.fichier_historique, "<chat>=4\r\n", f);
    EXPECT_EQ(d.Lire("Jeux\\Trivelle\\mem_1.txt"), "<chat>=4\r\n");
}

// ---- Windows' reserved names ------------------------------------------------------------

TEST(NomsReservesTest, ADeviceNameIsNoFileAndGivesTheUsualErrors)
{
    if (!WINDOWS) GTEST_SKIP() << "device names are reserved on Windows only";
    DossierTemporaire d;
    // Device names with and without an extension, in lower and upper case.
    for (const char* nom : {"nul.txt", "con.txt", "aux", "com1", "NUL", "lpt1.txt", "prn.ini"}) {
        SCOPED_TRACE(nom);
        const std::string chemin = d.Chemin(nom);
        EXPECT_FALSE(SystemeFichiers::Systeme().Existe(chemin));
        EXPECT_THROW(SystemeFichiers::Systeme().Lire(chemin), ErreurFichier);
        EXPECT_THROW(EcrireHistorique(chemin, "<chat>=4\r\n", SystemeFichiers::Systeme()), ErreurFichier);
        ListeMots mots;
        EtatPartie etat;
        // Loading reports failure by returning false rather than throwing, and the word list stays
        // empty.
        EXPECT_FALSE(ChargerListe(mots, etat, chemin, 1, SystemeFichiers::Systeme()));
        EXPECT_TRUE(mots.mots.empty());
    }
    // None of the attempts above left a file in the folder.
    EXPECT_TRUE(d.Noms().empty());
}

}   // namespace
