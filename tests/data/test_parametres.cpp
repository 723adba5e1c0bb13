// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/parametres.h"
#include "rules/cp1252.h"
#include "rules/texte.h"
#include "tests/data/dossier_temporaire.h"
#include "tests/data/fichiers_en_panne.h"

namespace {

// A path written with '/' in the table, with the platform's separator.
std::string S(std::string chemin)
{
    std::replace(chemin.begin(), chemin.end(), '/', SEPARATEUR);
    return chemin;
}

// A path as the settings file holds it: Windows-1252 on Windows, its own bytes elsewhere.
#ifdef _WIN32
const std::string NOM_ELEVE_DANS_LE_FICHIER = "\xE9l\xE8ve.txt";
#else
const std::string NOM_ELEVE_DANS_LE_FICHIER = "élève.txt";
#endif

// Resizes to max_parametre lines, padding with empty strings or cutting extra ones, and ends every
// line, the last included, with CRLF. For example, {"a", "b"} with ten slots gives "a\r\nb\r\n"
// followed by eight bare "\r\n".
std::string DixLignes(std::vector<std::string> premieres)
{
    premieres.resize(max_parametre);
    std::string s;
    for (const auto& l : premieres) s += l + "\r\n";
    return s;
}

// ---- Paths -------------------------------------------------------------------------

TEST(CheminsDuProgrammeTest, FolderSettingsAndHistoryFromTheProgramPath)
{
    // The history path keeps a doubled separator because the folder already ends with one and
    // another is added before "mem_1.txt". The extension is replaced from the last dot of the file
    // name only, so "jeu.v2.bin" becomes "jeu.v2.ini" and the dot in "a.b" is left alone. A bare
    // name with no folder gets "./" as its folder but a settings path with no prefix.
    const struct {
        std::string programme, dossier, parametres, historique;
    } cas[] = {
        {"/opt/mon jeu/trivelle", "/opt/mon jeu/", "/opt/mon jeu/trivelle.ini", "/opt/mon jeu//mem_1.txt"},
        {"/opt/mon jeu/Trivelle.exe", "/opt/mon jeu/", "/opt/mon jeu/Trivelle.ini", "/opt/mon jeu//mem_1.txt"},
        {"/home/a.b/trivelle", "/home/a.b/", "/home/a.b/trivelle.ini", "/home/a.b//mem_1.txt"},
        {"/x/jeu.v2.bin", "/x/", "/x/jeu.v2.ini", "/x//mem_1.txt"},
        {"/trivelle", "/", "/trivelle.ini", "//mem_1.txt"},
        {"trivelle", "./", "trivelle.ini", ".//mem_1.txt"},
    };
    for (const auto& c : cas) {
        // The element's distance from the start of the table plus one gives a 1-based row number
        // for failure messages.
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        const CheminsProgramme p = CheminsDuProgramme(S(c.programme));
        EXPECT_EQ(p.dossier_programme, S(c.dossier)) << c.programme;
        EXPECT_EQ(p.fichier_parametres, S(c.parametres)) << c.programme;
        EXPECT_EQ(p.fichier_historique, S(c.historique)) << c.programme;
    }
}

TEST(CheminsDuProgrammeTest, DefaultListLocationHoldsTheDoubledSeparators)
{
    const CheminsProgramme p = CheminsDuProgramme(S("/opt/mon jeu/trivelle"));
    const std::string dossier = DossierListeParDefaut(p);
    // The default list folder repeats the doubled separator of the program folder rather than
    // collapsing it.
    EXPECT_EQ(dossier, S("/opt/mon jeu//dictionnaires"));
    EXPECT_EQ(ComposerCheminListe(dossier, NOM_LISTE_PAR_DEFAUT),
              S("/opt/mon jeu//dictionnaires/mini liste 1461 mots.txt"));
    // A folder that already ends in a separator, as a root picked in a dialog does, still gets one
    // more before the file name.
    EXPECT_EQ(ComposerCheminListe(S("/media/"), "liste.txt"),
              S("/media//liste.txt"));   // a root folder from the dialog
}

TEST(TitreApplicationTest, NameUpToTheFirstDotLowercasedAfterItsFirstCharacter)
{
    // Only the name after the last separator counts, so the dot in "/x.y/" is ignored. The name is
    // cut at its first dot, its first character is kept as written and the rest is lowercased.
    // ".cache" gives an empty title because the dot comes first.
    const struct {
        std::string programme, titre;
    } cas[] = {
        {"/x/TRIVELLE.EXE", "Trivelle"},
        {"/x/trivelle", "trivelle"},
        {"/x/TriVelle.tar.gz", "Trivelle"},
        {"/x.y/JEU", "Jeu"},
        {"/x/a", "a"},
        {"/x/.cache", ""},
        {"JEU.exe", "Jeu"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(TitreApplication(S(c.programme)), c.titre) << c.programme;
    }
}

// ---- Reading -----------------------------------------------------------------------

class ParametresTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each TEST_F, so every test starts with its own temporary
    // folder and its own failing file system.
    DossierTemporaire d;
    FichiersEnPanne en_panne;
};

TEST_F(ParametresTest, LinesEndAtCrOrCrLfAndCtrlZEndsTheText)
{
    using namespace std::string_literals;
    // A CR or a CRLF ends a line, while a lone LF stays inside it. Ctrl-Z ends the text even in
    // the middle of a line. A final line needs no break. Lines past the tenth can still be read.
    const struct {
        std::string contenu;
        std::vector<std::string> lignes;
    } cas[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},                 // no final break
        {"a\r\nb\r\n7\r\n", {"a", "b", "7"}},   // three lines: 4 and 5 read empty
        {"a\rb\r", {"a", "b"}},
        {"\r\n\r\nc", {"", "", "c"}},
        {"a\nb\nc\n", {"a\nb\nc\n"}},   // a lone LF is part of the line
        {"a\n\r\nb", {"a\n", "b"}},
        {"a\x1a"
         "b\r\nc\r\n",
         {"a"}},
        {"a\r\n\x1a\r\nc\r\n", {"a"}},
        {"\x1a"
         "abc",
         {}},
        {"a\0b\r\nc"s, {"a\0b"s, "c"}},   // NUL is an ordinary byte here
        {DixLignes({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) + "11\r\n12\r\n",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.contenu));
        const std::string f = d.Ecrire("t.ini", c.contenu);
        // Numbers from -1 to 13 also cover zero, negative numbers and lines past the end, all of
        // which must read as an empty string.
        for (int numero = -1; numero <= 13; ++numero) {
            const bool present = numero >= 1 && numero <= static_cast<int>(c.lignes.size());
            EXPECT_EQ(LireParametre(f, numero, SystemeFichiers::Systeme()), present ? c.lignes[numero - 1] : "")
                << "line " << numero << " of \"" << c.contenu << '"';
        }
    }
}

TEST_F(ParametresTest, AMissingOrUnreadableFileReadsEmpty)
{
    // A folder named like a settings file cannot be read as one, so it reads as empty instead of
    // failing.
    std::filesystem::create_directory(d.Chemin("dossier.ini"));
    const std::string present = d.Ecrire("t.ini", DixLignes({"a", "b"}));
    EXPECT_EQ(LireParametre(d.Chemin("absent.ini"), 1, SystemeFichiers::Systeme()), "");
    EXPECT_EQ(LireParametre(d.Chemin("dossier.ini"), 1, SystemeFichiers::Systeme()), "");
    en_panne.EchouerLecture();
    // This single read fails under the armed failure and gives "", and the next call reads the
    // line normally.
    EXPECT_EQ(LireParametre(present, 1, en_panne), "");
    EXPECT_EQ(LireParametre(present, 1, en_panne), "a");
}

TEST_F(ParametresTest, StoredNumbersReadThroughStrToIntDefaut)
{
    const std::string f = d.Ecrire("t.ini", DixLignes({"d", "n", "7", "", "-16777201"}));
    EXPECT_EQ(StrToIntDefaut(LireParametre(f, 3, SystemeFichiers::Systeme()), 0), 7);
    EXPECT_EQ(StrToIntDefaut(LireParametre(f, 4, SystemeFichiers::Systeme()), 0), 0);
    EXPECT_EQ(StrToIntDefaut(LireParametre(f, 5, SystemeFichiers::Systeme()), COULEUR_FOND_DEFAUT), -16777201);
    EXPECT_EQ(StrToIntDefaut(LireParametre(f, 6, SystemeFichiers::Systeme()), COULEUR_FOND_DEFAUT),
              COULEUR_FOND_DEFAUT);

    // A trailing space or a lone space is not trimmed, and either one makes the conversion throw
    // instead of returning the default.
    const std::string mauvais = d.Ecrire("m.ini", DixLignes({"d", "n", "1 ", " ", "$B0F6FF"}));
    EXPECT_THROW(StrToIntDefaut(LireParametre(mauvais, 3, SystemeFichiers::Systeme()), 0), ErreurConversion);
    try {
        StrToIntDefaut(LireParametre(mauvais, 4, SystemeFichiers::Systeme()), 0);
        ADD_FAILURE() << "a line of one space converted";
    } catch (const ErreurConversion& e) {
        // The message quotes the rejected text between apostrophes.
        EXPECT_EQ(std::string(e.what()), "' ' n'est pas une valeur entière correcte"_w);
    }
    // With a default of 0, this text converts to the same value as COULEUR_FOND_DEFAUT, so the
    // result does not come from the default.
    EXPECT_EQ(StrToIntDefaut(LireParametre(mauvais, 5, SystemeFichiers::Systeme()), 0), COULEUR_FOND_DEFAUT);
}

// ---- Writing -----------------------------------------------------------------------

TEST_F(ParametresTest, AFirstSaveWritesExactlyTenCrLfLines)
{
    const std::string f = d.Chemin("trivelle.ini");
    const CheminsProgramme p = CheminsDuProgramme(d.Chemin("trivelle"));
    // The file does not exist yet, so this save must create it with all ten slots.
    SauverParametres(
        f, DossierListeParDefaut(p), NOM_LISTE_PAR_DEFAUT, 0, 3, COULEUR_FOND_DEFAUT, SystemeFichiers::Systeme());
    EXPECT_EQ(d.Lire("trivelle.ini"),
              DixLignes({DossierListeParDefaut(p), "mini liste 1461 mots.txt", "0", "3", "11597567"}));
    // The saved list folder keeps the doubled separator that DossierListeParDefaut produces.
    EXPECT_EQ(LireParametre(f, 1, SystemeFichiers::Systeme()), d.Dossier() + SEPARATEUR + SEPARATEUR + "dictionnaires");

    SauverParametres(f, "C:\\listes\\", "élève.txt", -1, 4, -2147483643, SystemeFichiers::Systeme());
    // The list name is stored in the file's encoding (see NOM_ELEVE_DANS_LE_FICHIER), and negative
    // numbers are written with their sign.
    EXPECT_EQ(d.Lire("trivelle.ini"), DixLignes({"C:\\listes\\", NOM_ELEVE_DANS_LE_FICHIER, "-1", "4", "-2147483643"}));
    // Only the settings file remains, so the save leaves no other file in the folder.
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"trivelle.ini"});
}

TEST_F(ParametresTest, OneLineIsSetAndTheOthersKept)
{
    const struct {
        std::string avant;
        int numero;
        std::string apres;
    } cas[] = {
        {"", 5, DixLignes({"", "", "", "", "x"})},
        {"a\r\nb", 1, DixLignes({"x", "b"})},
        {"a\rb\r", 2, DixLignes({"a", "x"})},
        {"a\nb\r\n", 3, DixLignes({"a\nb", "", "x"})},
        {"a\r\n\x1a"
         "b\r\nc\r\n",
         2,
         DixLignes({"a", "x"})},
        {DixLignes({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) + "11\r\n12\r\n",
         10,
         DixLignes({"1", "2", "3", "4", "5", "6", "7", "8", "9", "x"})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        const std::string f = d.Ecrire("t.ini", c.avant);
        EcrireParametre("x", f, c.numero, SystemeFichiers::Systeme());
        EXPECT_EQ(d.Lire("t.ini"), c.apres) << '"' << c.avant << "\" line " << c.numero;
    }
}

TEST_F(ParametresTest, LinesSixToTenSurviveEverySaveAndTheTwelfthGoes)
{
    const std::vector<std::string> douze{"d", "n", "1", "2", "3", "six", "sept", "", "neuf", "dix", "onze", "douze"};
    std::string contenu;
    for (const auto& l : douze) contenu += l + "\r\n";
    const std::string f = d.Ecrire("t.ini", contenu);
    SauverParametres(f, "dossier", "nom", 2, 1, 255, SystemeFichiers::Systeme());
    SauverParametres(f, "dossier2", "nom2", 3, 0, 65280, SystemeFichiers::Systeme());
    EXPECT_EQ(d.Lire("t.ini"), DixLignes({"dossier2", "nom2", "3", "0", "65280", "six", "sept", "", "neuf", "dix"}));
}

TEST(IndiceDefinitionDepuisLigneTest, OnlyTheThreeDigitsCountAndAnythingElseIsTheEnd)
{
    // Only the exact texts "0", "1" and "2" count. A sign, a space, a leading zero, "3" or any
    // other text gives 0.
    const struct {
        std::string ligne;
        int attendu;
    } cas[] = {
        {"", 0},
        {"0", 0},
        {"1", 1},
        {"2", 2},
        {"3", 0},
        {"-1", 0},
        {" 1", 0},
        {"1 ", 0},
        {"01", 0},
        {"0x1", 0},
        {"garde", 0},
    };
    for (const auto& c : cas) EXPECT_EQ(IndiceDefinitionDepuisLigne(c.ligne), c.attendu) << '"' << c.ligne << '"';
}

// Line 7 is written with the other settings; what already reads as the option stays, so an
// earlier version's file keeps its line while the option is "à la fin".
TEST_F(ParametresTest, LineSevenIsWrittenWithTheOthersAndKeptWhenItMeansTheSame)
{
    const struct {
        const char* nom;
        std::vector<std::string> avant;
        int option;
        std::string septieme;
    } cas[] = {
        {"a file of an earlier version", {"d", "n", "1", "2", "3"}, 0, ""},
        {"foreign text meaning the end", {"d", "n", "1", "2", "3", "six", "garde"}, 0, "garde"},
        {"no line 7, a hint", {"d", "n", "1", "2", "3"}, 1, "1"},
        {"foreign text, from the start", {"d", "n", "1", "2", "3", "", "garde"}, 2, "2"},
        {"back to the end", {"d", "n", "1", "2", "3", "", "2"}, 0, "0"},
        {"the same", {"d", "n", "1", "2", "3", "", "1"}, 1, "1"},
    };
    for (const auto& c : cas) {
        const std::string f = d.Ecrire("t.ini", DixLignes(c.avant));
        // The settings are parsed from the same text that was written to the file, so the kept
        // lines come from that text.
        Parametres p = ParametresDepuisTexte(DixLignes(c.avant));
        p.PlacerListe("dossier", "nom");
        p.PlacerOptions({2, 1, 255, c.option});
        EcrireParametres(f, p, SystemeFichiers::Systeme());
        std::vector<std::string> apres = {
            "dossier", "nom", "2", "1", "255", c.avant.size() > 5 ? c.avant[5] : "", c.septieme};
        EXPECT_EQ(d.Lire("t.ini"), DixLignes(apres)) << c.nom;
        EXPECT_EQ(IndiceDefinitionDepuisLigne(LireParametre(f, LIGNE_DEFINITION, SystemeFichiers::Systeme())), c.option)
            << c.nom;
    }
    // The form without the option leaves line 7 alone.
    const std::string f = d.Ecrire("t.ini", DixLignes({"d", "n", "1", "2", "3", "", "2"}));
    SauverParametres(f, "dossier", "nom", 2, 1, 255, SystemeFichiers::Systeme());
    EXPECT_EQ(LireParametre(f, LIGNE_DEFINITION, SystemeFichiers::Systeme()), "2");
}

// "dictée" on line 8: only "1" is on, so that every file of an earlier version, and any
// foreign text there, reads as off; the program writes "1" or "0".
TEST(DicteeDepuisLigneTest, OnlyOneIsOn)
{
    // Only the exact text "1" is on. A space, a leading zero, another digit or a word reads as
    // off.
    const struct {
        std::string ligne;
        bool attendu;
    } cas[] = {
        {"", false},
        {"0", false},
        {"1", true},
        {" 1", false},
        {"1 ", false},
        {"01", false},
        {"2", false},
        {"oui", false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(DicteeDepuisLigne(c.ligne), c.attendu) << '"' << c.ligne << '"';
        // Whatever a line reads as, writing that value with LigneDictee and reading it back gives
        // the same value.
        EXPECT_EQ(DicteeDepuisLigne(LigneDictee(c.attendu)), c.attendu) << "written as read";
    }
    EXPECT_EQ(LigneDictee(true), "1");
    EXPECT_EQ(LigneDictee(false), "0");
}

TEST_F(ParametresTest, LineEightIsTheDictationAndAFileWithoutItReadsOff)
{
    const struct {
        const char* nom;
        std::string contenu;
        bool dictee;
    } cas[] = {
        {"an earlier version's five lines", "d\r\nn\r\n1\r\n2\r\n3\r\n", false},
        {"seven lines", "d\r\nn\r\n1\r\n2\r\n3\r\n1\r\n2\r\n", false},
        {"on", DixLignes({"d", "n", "1", "2", "3", "", "", "1"}), true},
        {"off", DixLignes({"d", "n", "1", "2", "3", "", "", "0"}), false},
        {"on, without its line end", "d\r\nn\r\n1\r\n2\r\n3\r\n\r\n\r\n1", true},
        {"on in line 9 only", DixLignes({"d", "n", "1", "2", "3", "", "", "", "1"}), false},
    };
    for (const auto& c : cas) EXPECT_EQ(ParametresDepuisTexte(c.contenu).Dictee(), c.dictee) << c.nom;
    // The other settings' writes keep it as it is.
    const std::string f = d.Ecrire("t.ini", DixLignes({"d", "n", "1", "2", "3", "", "", "1"}));
    SauverParametres(f, "dossier", "nom", 2, 1, 255, SystemeFichiers::Systeme());
    EXPECT_EQ(LireParametre(f, LIGNE_DICTEE, SystemeFichiers::Systeme()), "1");
}

TEST_F(ParametresTest, NumberAboveTenShowsTheMessageAndStoresNothing)
{
    const std::string avant = DixLignes({"a", "b"});
    const std::string f = d.Ecrire("t.ini", avant);
    std::vector<std::string> messages;
    const std::pair<std::string, int> ecritures[] = {{f, 11}, {f, 0}, {d.Chemin("autre.ini"), 12}};
    // Line numbers 11 and 12 each return the message. Zero returns nothing. None of the three
    // calls writes anything.
    for (const auto& [fichier, numero] : ecritures)
        if (auto m = EcrireParametre("x", fichier, numero, SystemeFichiers::Systeme())) messages.push_back(*m);
    // Below 1: no slot, nothing stored, nothing said.
    EXPECT_EQ(messages, (std::vector<std::string>(2, " max_parametre = 10\n augmenter ce nombre dans le source...")));
    EXPECT_EQ(d.Lire("t.ini"), avant);
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"t.ini"});
}

TEST_F(ParametresTest, AWriteThatFailsKeepsTheFileWholeAndSaysNothing)
{
    const std::string avant = DixLignes({"a", "b", "1", "2", "3", "six"});
    const std::string f = d.Ecrire("t.ini", avant);

    // The write fails after 7 bytes. The call must swallow the failure, and the old file must come
    // through byte for byte.
    en_panne.EchouerEcriture(7);   // a full disk in the middle of the file
    EXPECT_NO_THROW(EcrireParametre("x", f, 1, en_panne));
    EXPECT_EQ(d.Lire("t.ini"), avant);

    en_panne.EchouerLecture();   // held by another program: its lines would be lost
    // When the old lines cannot be read, nothing is written, because a rewrite would replace them
    // with empty ones.
    EXPECT_NO_THROW(EcrireParametre("x", f, 1, en_panne));
    EXPECT_EQ(d.Lire("t.ini"), avant);
    // Neither failed write leaves a partial or extra file next to the settings file.
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"t.ini"});

    const std::string dans_absent = d.Chemin("absent") + SEPARATEUR + "t.ini";
    // A settings file inside a folder that does not exist is neither created nor reported by an
    // exception.
    EXPECT_NO_THROW(SauverParametres(dans_absent, "d", "n", 0, 0, 0, SystemeFichiers::Systeme()));
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"t.ini"});
}

// The five settings go in one replacement of the file: a failure anywhere in it, even
// after the first lines, leaves the old file whole, never a mix of old and new lines.
TEST_F(ParametresTest, SavingReplacesTheFileOnceOrNotAtAll)
{
    const std::string avant = DixLignes({"ancien", "a.txt", "1", "2", "3", "six"});
    const std::string apres = DixLignes({"nouveau", "n.txt", "0", "4", "255", "six"});
    const std::string f = d.Ecrire("t.ini", avant);
    // Each count arms a new write failure at a different point, from the very first byte to one
    // byte short of the full new text.
    for (std::size_t octets : {std::size_t{0}, std::size_t{9}, std::size_t{20}, apres.size() - 1}) {
        en_panne.EchouerEcriture(octets);
        SauverParametres(f, "nouveau", "n.txt", 0, 4, 255, en_panne);
        EXPECT_EQ(d.Lire("t.ini"), avant) << "failure after " << octets << " bytes";
        EXPECT_EQ(d.Noms(), std::vector<std::string>{"t.ini"});
    }
    SauverParametres(f, "nouveau", "n.txt", 0, 4, 255, SystemeFichiers::Systeme());
    EXPECT_EQ(d.Lire("t.ini"), apres);
}

// ---- A program folder that the player cannot write --------------------------------

TEST(CheminsDansDossierTest, SameNamesInThePlayersFolderAndTheListStaysInTheProgramFolder)
{
    // The settings and history take the program's names but live in the given folder. That folder
    // has no trailing separator, so no separator is doubled here. The program folder and the
    // default list folder stay the program's own.
    const struct {
        std::string programme, dossier, parametres, historique;
    } cas[] = {
        {"/usr/lib/trivelle/trivelle",
         "/home/eve/.local/share/Trivelle",
         "/home/eve/.local/share/Trivelle/trivelle.ini",
         "/home/eve/.local/share/Trivelle/mem_1.txt"},
        {"/opt/jeu.v2/Jeu.bin", "/h/d", "/h/d/Jeu.ini", "/h/d/mem_1.txt"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        const CheminsProgramme programme = CheminsDuProgramme(S(c.programme));
        const CheminsProgramme p = CheminsDansDossier(programme, S(c.dossier));
        EXPECT_EQ(p.fichier_parametres, S(c.parametres)) << c.programme;
        EXPECT_EQ(p.fichier_historique, S(c.historique)) << c.programme;
        EXPECT_EQ(p.dossier_programme, programme.dossier_programme) << c.programme;
        EXPECT_EQ(DossierListeParDefaut(p), DossierListeParDefaut(programme)) << c.programme;
    }
}

TEST_F(ParametresTest, TheOldFileIsCopiedOnlyWhenThePlayersOneIsMissing)
{
    using namespace std::string_literals;
    std::filesystem::create_directory(d.Chemin("prog"));
    std::filesystem::create_directory(d.Chemin("moi"));
    // The content includes a NUL and a high byte, to check that the copy is byte for byte and not
    // text-based.
    const std::string ancien = d.Ecrire("prog/mem_1.txt", "<chat>=4\r\n\0\xE9"s);
    const std::string nouveau = d.Chemin("moi") + SEPARATEUR + "mem_1.txt";

    // The protected program folder is still readable, so the copy succeeds.
    en_panne.ProtegerDossier(d.Chemin("prog"));
    ReprendreFichier(ancien, nouveau, en_panne);
    EXPECT_EQ(d.Lire("moi/mem_1.txt"), "<chat>=4\r\n\0\xE9"s);

    d.Ecrire("moi/mem_1.txt", "<mien>=2\r\n");   // a later start: the player's file wins
    // The player's file already exists, so it is kept and the old file is left as it was.
    ReprendreFichier(ancien, nouveau, SystemeFichiers::Systeme());
    EXPECT_EQ(d.Lire("moi/mem_1.txt"), "<mien>=2\r\n");
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "<chat>=4\r\n\0\xE9"s);

    ReprendreFichier(
        d.Chemin("prog/absent.ini"), d.Chemin("moi/t.ini"), SystemeFichiers::Systeme());   // nothing to start from
    EXPECT_FALSE(std::filesystem::exists(d.Chemin("moi/t.ini")));

    std::filesystem::remove(nouveau);
    en_panne.EchouerLecture();
    // A failed read of an existing source throws ErreurFichier, unlike the settings functions, and
    // leaves no target behind.
    EXPECT_THROW(ReprendreFichier(ancien, nouveau, en_panne), ErreurFichier);
    EXPECT_FALSE(std::filesystem::exists(nouveau));
}

}   // namespace
