// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "data/fichiers.h"
#include "rules/cp1252.h"
#include "tests/data/dossier_temporaire.h"
#include "tests/data/fichiers_en_panne.h"

namespace fs = std::filesystem;

namespace {

// Gtest builds a fresh fixture for every test, so each test gets its own DossierTemporaire and its
// own FichiersEnPanne.
class FichiersTest : public ::testing::Test {
protected:
    DossierTemporaire d;
    FichiersEnPanne en_panne;
};

// False where links cannot be made (Windows, without the privilege for them).
bool CreerLien(const std::string& cible, const std::string& lien)
{
    // The error_code overload reports failure instead of throwing, so a platform without the right
    // to make links just skips the link cases.
    std::error_code ec;
    fs::create_symlink(cible, lien, ec);
    return !ec;
}

// The 256 byte values in order, NUL, CR and LF included, so a read or write that stops at a NUL or
// rewrites line breaks changes the result.
std::string TousLesOctets()
{
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s;
}

// Existe is true only for regular files, empty ones included. A folder, a missing file, the empty
// path and a dangling link give false, and a doubled separator makes no difference.
TEST_F(FichiersTest, OnlyARegularFileExists)
{
    d.Ecrire("liste.txt", "chat");
    d.Ecrire("vide.txt", "");
    fs::create_directory(d.Chemin("dossier.txt"));

    struct Cas {
        std::string chemin;
        bool existe;
    };
    std::vector<Cas> cas = {
        {d.Chemin("liste.txt"), true},
        {d.Chemin("vide.txt"), true},
        {d.Chemin("dossier.txt"), false},
        {d.Chemin("absent.txt"), false},
        {d.Dossier() + SEPARATEUR + SEPARATEUR + "liste.txt", true},   // doubled separator
        {"", false},
    };
    // Both links must be made before either row is added, so the pair is tested together or not at
    // all.
    if (CreerLien(d.Chemin("liste.txt"), d.Chemin("lien.txt")) &&
        CreerLien(d.Chemin("absent.txt"), d.Chemin("lien_mort.txt"))) {
        cas.push_back({d.Chemin("lien.txt"), true});
        cas.push_back({d.Chemin("lien_mort.txt"), false});
    }
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        EXPECT_EQ(SystemeFichiers::Systeme().Existe(c.chemin), c.existe) << c.chemin;
    }
}

TEST_F(FichiersTest, ReadsEveryByteOfSmallAndLargeFiles)
{
    const std::string petit = TousLesOctets();
    std::string grand;
    // 1000 copies of 256 bytes make 256 000 bytes.
    for (int i = 0; i < 1000; ++i) grand += petit;   // beyond any single read buffer
    const struct {
        std::string nom, contenu;
    } cas[] = {{"vide", ""}, {"petit", petit}, {"grand", grand}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(SystemeFichiers::Systeme().Lire(d.Ecrire(c.nom, c.contenu)), c.contenu) << c.nom;
    }
}

// A folder and a missing path both throw ErreurFichier with the opening message, followed by the
// path as it was given.
TEST_F(FichiersTest, ReadingAFolderOrAMissingFileReportsTheOpening)
{
    fs::create_directory(d.Chemin("dossier"));
    for (const std::string& chemin : {d.Chemin("dossier"), d.Chemin("absent")}) {
        SCOPED_TRACE(chemin);
        try {
            SystemeFichiers::Systeme().Lire(chemin);
            ADD_FAILURE() << "no error for " << chemin;
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(std::string(e.what()), "Impossible d'ouvrir le fichier " + chemin);
        }
    }
}

#ifndef _WIN32
// Not built on Windows. Elsewhere the path bytes are UTF-8, and each message must equal the _w
// form of its text.
TEST(ErreurFichierTest, MessagesShowTheUtf8PathInWindows1252)
{
    const std::string chemin = "/tmp/été/liste ’.txt";   // a Linux path is UTF-8 bytes
    EXPECT_EQ(std::string(ErreurFichier::Ouverture(chemin).what()),
              "Impossible d'ouvrir le fichier /tmp/été/liste ’.txt"_w);
    EXPECT_EQ(std::string(ErreurFichier::Creation(chemin).what()),
              "Impossible de créer le fichier /tmp/été/liste ’.txt"_w);
    EXPECT_EQ(std::string(ErreurFichier::Suppression(chemin).what()), "Impossible de supprimer /tmp/été/liste ’.txt"_w);
}
#endif

// Three writes in a row, each shorter than the last, down to empty: each must leave exactly its
// own bytes, and f.txt must stay the only name in the folder.
TEST_F(FichiersTest, AtomicWriteCreatesAndReplacesWholly)
{
    SystemeFichiers::Systeme().EcrireAtomique(d.Chemin("f.txt"), TousLesOctets());
    EXPECT_EQ(d.Lire("f.txt"), TousLesOctets());
    SystemeFichiers::Systeme().EcrireAtomique(d.Chemin("f.txt"), "ab");   // shorter: nothing of the old tail stays
    EXPECT_EQ(d.Lire("f.txt"), "ab");
    SystemeFichiers::Systeme().EcrireAtomique(d.Chemin("f.txt"), "");
    EXPECT_EQ(d.Lire("f.txt"), "");
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"f.txt"});
}

TEST_F(FichiersTest, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const std::string ancien = "ancien contenu\r\n";
    const std::string chemin = d.Ecrire("f.txt", ancien);
    // The failure strikes after 0, 3 and 1000 bytes; 1000 is more than the 32 bytes of the new
    // content, and the write must still throw.
    for (std::size_t octets : {std::size_t{0}, std::size_t{3}, std::size_t{1000}}) {
        SCOPED_TRACE(testing::Message() << octets << " bytes written");
        en_panne.EchouerEcriture(octets);
        try {
            en_panne.EcrireAtomique(chemin, "nouveau contenu bien plus long\r\n");
            ADD_FAILURE() << "no error after " << octets << " bytes";
        } catch (const ErreurFichier& e) {
            // The failure is reported as a creation, with the target path.
            EXPECT_EQ(std::string(e.what()), "Impossible de créer le fichier "_w + chemin);
        }
        // After every failure the old content, CR LF included, is still whole and no other file
        // has appeared.
        EXPECT_EQ(d.Lire("f.txt"), ancien);
        EXPECT_EQ(d.Noms(), std::vector<std::string>{"f.txt"});
    }
    en_panne.EcrireAtomique(chemin, "suite");   // the failure was for one write only
    EXPECT_EQ(d.Lire("f.txt"), "suite");
}

// A missing parent folder and a folder standing at the target both throw; the listing afterwards
// shows that nothing was created and the folder's content is untouched.
TEST_F(FichiersTest, WriteThatCannotBeDoneThrowsAndChangesNothing)
{
    fs::create_directory(d.Chemin("dossier"));
    d.Ecrire("dossier/dedans.txt", "x");
    const struct {
        std::string chemin;
    } cas[] = {
        {d.Chemin("absent") + SEPARATEUR + "f.txt"},   // no such folder
        {d.Chemin("dossier")},                         // a folder is in the way
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_THROW(SystemeFichiers::Systeme().EcrireAtomique(c.chemin, "abc"), ErreurFichier) << c.chemin;
    }
    EXPECT_EQ(d.Lire("dossier/dedans.txt"), "x");
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"dossier"});
}

// True for an existing folder, with or without a doubled trailing separator, and false for a
// missing one and for the empty path; the final listing shows that the trial leaves no file
// behind.
TEST_F(FichiersTest, AWritableFolderIsTriedAndLeftAsItWas)
{
    d.Ecrire("f.txt", "x");
    EXPECT_TRUE(SystemeFichiers::Systeme().DossierInscriptible(d.Dossier()));
    EXPECT_TRUE(SystemeFichiers::Systeme().DossierInscriptible(d.Dossier() + SEPARATEUR + SEPARATEUR));
    EXPECT_FALSE(SystemeFichiers::Systeme().DossierInscriptible(d.Chemin("absent")));
    EXPECT_FALSE(SystemeFichiers::Systeme().DossierInscriptible(""));
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"f.txt"});
}

TEST_F(FichiersTest, RemovingTakesAFileOrAnEmptyFolderOnly)
{
    SystemeFichiers& f = SystemeFichiers::Systeme();
    const std::string fichier = d.Ecrire("f.txt", "x");
    fs::create_directories(d.Chemin("vide"));
    fs::create_directories(d.Chemin("plein"));
    d.Ecrire("plein/g.txt", "y");

    // True when the path is gone afterwards, even if it was never there, and false for a folder
    // that still holds a file.
    EXPECT_TRUE(f.Supprimer(fichier));
    EXPECT_TRUE(f.Supprimer(d.Chemin("vide")));
    EXPECT_TRUE(f.Supprimer(d.Chemin("absent"))) << "nothing there: nothing to remove";
    EXPECT_FALSE(f.Supprimer(d.Chemin("plein"))) << "a folder that holds a file stays";
    EXPECT_EQ(d.Lire("plein/g.txt"), "y");
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"plein"});

    // With its folder protected by FichiersEnPanne, removing the file inside returns false and the
    // file stays.
    en_panne.ProtegerDossier(d.Chemin("plein"));
    EXPECT_FALSE(en_panne.Supprimer(d.Chemin("plein") + SEPARATEUR + "g.txt"));
    EXPECT_EQ(d.Lire("plein/g.txt"), "y");
}

// Writing through a symbolic link changes the target, keeps the link a link and keeps the target's
// permissions.
TEST_F(FichiersTest, WriteKeepsALinkAndThePermissions)
{
    const std::string cible = d.Ecrire("cible.ini", "ancien");
    // Narrowed to owner read and write before the write, so a replacement file with default
    // permissions would show up.
    fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write);
    if (!CreerLien(cible, d.Chemin("lien.ini"))) GTEST_SKIP() << "symbolic links cannot be made here (Windows)";

    SystemeFichiers::Systeme().EcrireAtomique(d.Chemin("lien.ini"), "nouveau");

    EXPECT_TRUE(fs::is_symlink(d.Chemin("lien.ini")));
    EXPECT_EQ(d.Lire("cible.ini"), "nouveau");
    EXPECT_EQ(fs::status(cible).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Still only two names: the write left no temporary file next to the target.
    EXPECT_EQ(d.Noms(), (std::vector<std::string>{"cible.ini", "lien.ini"}));
}

// One parameter row; nom becomes the test's name through the lambda at the end of the
// instantiation.
struct CasNomConserve {
    const char* nom;
    std::string donne;
    std::string attendu;
};

class NomDeListeConserveeTest : public ::testing::TestWithParam<CasNomConserve> {};

TEST_P(NomDeListeConserveeTest, KeepsOnlyTheLastPartWithoutControlCharacters)
{
    EXPECT_EQ(NomDeListeConservee(GetParam().donne), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Noms, NomDeListeConserveeTest,
    ::testing::Values(CasNomConserve{"Plain", "liste de la classe.txt", "liste de la classe.txt"},
                      CasNomConserve{"Accented", "\xC3\xA9l\xC3\xA8ves.txt", "\xC3\xA9l\xC3\xA8ves.txt"},
                      CasNomConserve{"PosixFolders", "/etc/../passwd", "passwd"},
                      CasNomConserve{"WindowsFolders", "C:\\Users\\prof\\mots.txt", "mots.txt"},
                      CasNomConserve{"ControlCharacters", "mo\nts\t.txt\x7F", "mots.txt"},
                      CasNomConserve{"Empty", "", "liste.txt"},
                      CasNomConserve{"EndsWithASeparator", "dossier/", "liste.txt"},
                      CasNomConserve{"Dot", ".", "liste.txt"}, CasNomConserve{"DotDot", "a/..", "liste.txt"},
                      CasNomConserve{"OnlyControls", "\r\n", "liste.txt"}),
    [](const ::testing::TestParamInfo<CasNomConserve>& cas) { return std::string(cas.param.nom); });

}   // namespace
