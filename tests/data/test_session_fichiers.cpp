// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/classe.h"
#include "data/fichiers.h"
#include "data/parametres.h"
#include "data/session_fichiers.h"
#include "rules/cp1252.h"
#include "rules/options.h"
#include "rules/texte.h"
#include "tests/data/dossier_temporaire.h"
#include "tests/data/fichiers_en_panne.h"

namespace {

std::string DixLignes(std::vector<std::string> premieres)
{
    premieres.resize(max_parametre);
    std::string s;
    for (const auto& l : premieres) s += l + "\r\n";
    return s;
}

// A program "<tmp>/prog/trivelle" whose folder holds its files, and a player's folder
// "<tmp>/joueur" that does not exist yet.
class SessionFichiersTest : public ::testing::Test {
protected:
    SessionFichiersTest() { std::filesystem::create_directory(d.Chemin("prog")); }

    std::string Programme() const { return d.Chemin("prog") + SEPARATEUR + "trivelle"; }
    std::string Prog(const std::string& nom) const { return d.Chemin("prog") + SEPARATEUR + nom; }
    std::string HistoriqueProg() const { return d.Chemin("prog") + SEPARATEUR + SEPARATEUR + "mem_1.txt"; }
    std::string Joueur() const { return d.Chemin("joueur"); }
    std::string DuJoueur(const std::string& nom) const { return Joueur() + SEPARATEUR + nom; }
    bool Existe(const std::string& chemin) const { return std::filesystem::exists(chemin); }

    // A session whose start-up has run to its end in the program folder.
    void DemarrerDansLeDossierDuProgramme(SessionFichiers& s)
    {
        s.ChoisirDossierDonnees(Joueur(), false);
        const auto demarrage = s.CommencerDemarrage();
    }

    DossierTemporaire d;
    FichiersEnPanne fichiers;
};

// ---- Where the files live ------------------------------------------------------------------

TEST_F(SessionFichiersTest, TheFilesGoBesideTheProgramOnlyWhereThePlayerMayWriteThem)
{
    const struct {
        const char* nom;
        bool protege;              // the program folder cannot be written
        bool dossier_programmes;   // it is a system folder of programs
        std::string joueur;        // the player's folder offered
        bool chez_le_joueur;
    } cas[] = {
        {"writable program folder", false, false, Joueur(), false},
        {"system folder of programs, even writable", false, true, Joueur(), true},
        {"protected program folder", true, false, Joueur(), true},
        {"protected, and no player's folder", true, false, "", false},
        {"protected, and a file where the player's folder should be", true, false, Prog("trivelle.ini"), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove_all(Joueur());
        FichiersEnPanne f;
        if (c.protege) f.ProtegerDossier(d.Chemin("prog"));
        d.Ecrire("prog/trivelle.ini", "");
        SessionFichiers s(Programme(), f);
        EXPECT_FALSE(s.DossierChoisi());

        s.ChoisirDossierDonnees(c.joueur, c.dossier_programmes);

        EXPECT_TRUE(s.DossierChoisi());
        if (c.chez_le_joueur) {
            EXPECT_EQ(s.DossierDonnees(), Joueur());
            EXPECT_EQ(s.Chemins().fichier_parametres, DuJoueur("trivelle.ini"));
            EXPECT_EQ(s.Chemins().fichier_historique, DuJoueur("mem_1.txt"));
            EXPECT_TRUE(std::filesystem::is_directory(Joueur()));
        } else {
            EXPECT_EQ(s.DossierDonnees(), d.Chemin("prog") + SEPARATEUR);
            EXPECT_EQ(s.Chemins().fichier_parametres, Prog("trivelle.ini"));
            EXPECT_EQ(s.Chemins().fichier_historique, HistoriqueProg());
            EXPECT_FALSE(Existe(Joueur()));
        }
        // The default list stays the program folder's, wherever the files go; the settings
        // reach the chosen folder, and nothing reaches a protected one.
        s.ListeParDefaut({});
        EXPECT_EQ(s.DossierListe(), d.Chemin("prog") + SEPARATEUR + SEPARATEUR + "dictionnaires");
        EXPECT_EQ(d.Lire("prog/trivelle.ini").empty(), c.protege || c.chez_le_joueur);
        if (c.chez_le_joueur) {
            EXPECT_EQ(d.Lire("joueur/trivelle.ini"),
                      DixLignes({CheminVersLigne(s.DossierListe()), "mini liste 1461 mots.txt", "0", "0", "11597567"}));
        }
    }
}

// The player's folder starts from the program folder's files, which are only read.
TEST_F(SessionFichiersTest, ThePlayersFolderStartsFromTheProgramFoldersFiles)
{
    const std::string parametres = DixLignes({"d", "n.txt", "1", "2", "255", "garde"});
    d.Ecrire("prog/trivelle.ini", parametres);
    d.Ecrire("prog/mem_1.txt", "<ancien>=8\r\n");
    fichiers.ProtegerDossier(d.Chemin("prog"));
    SessionFichiers s(Programme(), fichiers);
    s.ChoisirDossierDonnees(Joueur(), false);

    EXPECT_EQ(s.ReprendreFichiersDuProgramme(), std::nullopt);
    EXPECT_EQ(s.LireHistorique().texte, "<ancien>=8\r\n");
    EXPECT_TRUE(s.ParametresExistent());
    s.ReprendreListeDesParametres();
    EXPECT_EQ(s.CheminListe(), "d" + std::string(1, SEPARATEUR) + "n.txt");
    EXPECT_EQ(s.IndiceEssaisEnregistre(), 2);
    EXPECT_EQ(d.Lire("joueur/trivelle.ini"), parametres);
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), parametres);
}

// ---- The history ------------------------------------------------------------------------------

// Its lines are not in the pane: writing the file would lose them. Nothing is written all
// run long, neither as games end nor at the close, and nothing more is said.
TEST_F(SessionFichiersTest, AnUnreadableHistoryIsNeverWrittenOver)
{
    d.Ecrire("prog/mem_1.txt", "<ancien>=8\r\n");
    SessionFichiers s(Programme(), fichiers);
    s.ChoisirDossierDonnees(Joueur(), false);
    {
        const auto demarrage = s.CommencerDemarrage();
        fichiers.EchouerLecture();
        const SessionFichiers::LectureHistorique lue = s.LireHistorique();
        EXPECT_EQ(lue.texte, std::nullopt);
        EXPECT_EQ(lue.erreur, "Impossible d'ouvrir le fichier " + HistoriqueProg());
    }
    EXPECT_TRUE(s.HistoriqueIllisible());
    EXPECT_EQ(s.EnregistrerHistorique("<chat>=4\r\n"), std::nullopt);
    ASSERT_TRUE(s.AEnregistrerALaFermeture());
    EXPECT_EQ(s.EnregistrerHistoriqueALaFermeture("<chat>=4\r\n"), std::nullopt);
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "<ancien>=8\r\n");
}

// The same for the program folder's old history when the player's folder starts from it:
// no file of the player's starts without those lines.
TEST_F(SessionFichiersTest, AnUnreadableOldHistoryStartsNoFileOfThePlayers)
{
    d.Ecrire("prog/mem_1.txt", "<ancien>=8\r\n");
    fichiers.ProtegerDossier(d.Chemin("prog"));
    SessionFichiers s(Programme(), fichiers);
    s.ChoisirDossierDonnees(Joueur(), false);
    fichiers.EchouerLecture();

    EXPECT_EQ(s.ReprendreFichiersDuProgramme(), "Impossible d'ouvrir le fichier " + HistoriqueProg());
    EXPECT_TRUE(s.HistoriqueIllisible());
    EXPECT_EQ(s.EnregistrerHistorique("<chat>=4\r\n"), std::nullopt);
    EXPECT_EQ(s.EnregistrerHistoriqueALaFermeture("<chat>=4\r\n"), std::nullopt);
    EXPECT_FALSE(Existe(DuJoueur("mem_1.txt")));
}

// A failed save as a game ends is said once, not after every game, until a save works
// again; the close says it every time, since the player is then asked about it.
TEST_F(SessionFichiersTest, AFailedSaveIsReportedOnceUntilASaveWorks)
{
    SessionFichiers s(Programme(), fichiers);
    DemarrerDansLeDossierDuProgramme(s);
    const std::string message = "Impossible de créer le fichier "_w + HistoriqueProg();

    fichiers.ProtegerDossier(d.Chemin("prog"));
    EXPECT_EQ(s.EnregistrerHistorique("1\r\n"), message);
    EXPECT_EQ(s.EnregistrerHistorique("1\r\n2\r\n"), std::nullopt);
    EXPECT_FALSE(Existe(HistoriqueProg()));

    fichiers.Reparer();
    EXPECT_EQ(s.EnregistrerHistorique("1\r\n2\r\n3\r\n"), std::nullopt);
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "1\r\n2\r\n3\r\n");

    fichiers.ProtegerDossier(d.Chemin("prog"));
    EXPECT_EQ(s.EnregistrerHistorique("4\r\n"), message);   // a new failure, said again
    EXPECT_EQ(s.EnregistrerHistoriqueALaFermeture("4\r\n"), message);
    EXPECT_EQ(s.EnregistrerHistoriqueALaFermeture("4\r\n"), message);
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "1\r\n2\r\n3\r\n");
}

// ---- The settings --------------------------------------------------------------------------------

// Before the start-up, and while it applies the stored options, the window's options are
// not the player's: saving them would replace the stored ones.
TEST_F(SessionFichiersTest, NothingIsSavedBeforeOrDuringTheStartUp)
{
    const std::string stockes = DixLignes({"d", "n.txt", "2", "4", "255", "garde"});
    d.Ecrire("prog/trivelle.ini", stockes);
    SessionFichiers s(Programme(), fichiers);
    s.ChoisirDossierDonnees(Joueur(), false);
    const OptionsEnregistrees defaut;

    s.EnregistrerParametresModifies(defaut);
    EXPECT_FALSE(s.AEnregistrerALaFermeture()) << "the start-up never ran";
    {
        const auto demarrage = s.CommencerDemarrage();
        EXPECT_TRUE(s.DemarrageEnCours());
        s.EnregistrerParametresModifies(defaut);
        EXPECT_FALSE(s.AEnregistrerALaFermeture()) << "stopped inside the start-up";
        EXPECT_EQ(d.Lire("prog/trivelle.ini"), stockes);

        // A list chosen in the start-up's open dialog: only its two lines are stored.
        s.DefinirListe("autre", "l.txt");
        s.ListeChoisie(true, defaut);
        EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({"autre", "l.txt", "2", "4", "255", "garde"}));
    }
    EXPECT_FALSE(s.DemarrageEnCours());
    EXPECT_TRUE(s.AEnregistrerALaFermeture());

    s.EnregistrerParametresModifies({1, 3, 42});
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({"autre", "l.txt", "1", "3", "42", "garde"}));
    s.ListeChoisie(false, {0, 0, 7});   // the same list again: nothing to store
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({"autre", "l.txt", "1", "3", "42", "garde"}));
    s.ListeChoisie(true, {0, 0, 7});
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({"autre", "l.txt", "0", "0", "7", "garde"}));
}

TEST_F(SessionFichiersTest, TheStartUpReadsTheStoredOptionsOrTheDefaults)
{
    const struct {
        const char* nom;
        std::optional<std::string> fichier;
        int longueur, essais;
        int32_t couleur;
    } cas[] = {
        {"no file", std::nullopt, 0, 0, COULEUR_FOND_DEFAUT},
        {"stored", DixLignes({"d", "n.txt", "3", "4", "255"}), 3, 4, 255},
        {"empty lines", DixLignes({"d", "n.txt", "", "", ""}), 0, 0, COULEUR_FOND_DEFAUT},
        {"short file", std::string("d\r\n"), 0, 0, COULEUR_FOND_DEFAUT},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove(Prog("trivelle.ini"));
        if (c.fichier) d.Ecrire("prog/trivelle.ini", *c.fichier);
        SessionFichiers s(Programme(), fichiers);
        s.ChoisirDossierDonnees(Joueur(), false);
        EXPECT_EQ(s.ParametresExistent(), c.fichier.has_value());
        EXPECT_EQ(s.IndiceLongueurEnregistre(), c.longueur);
        EXPECT_EQ(s.IndiceEssaisEnregistre(), c.essais);
        EXPECT_EQ(s.CouleurEnregistree(), c.couleur);
    }
    // What is no number is an error, which stops the start-up at that step.
    d.Ecrire("prog/trivelle.ini", DixLignes({"d", "n.txt", "x"}));
    SessionFichiers s(Programme(), fichiers);
    s.ChoisirDossierDonnees(Joueur(), false);
    EXPECT_THROW(s.IndiceLongueurEnregistre(), ErreurConversion);
}

// What reaches the disk, counted by kind.
class FichiersComptes : public FichiersEnPanne {
public:
    int lectures = 0, remplacements = 0, ajouts = 0;
    std::string Lire(const std::string& chemin) override
    {
        ++lectures;
        return FichiersEnPanne::Lire(chemin);
    }
    void EcrireAtomique(const std::string& chemin, const std::string& contenu) override
    {
        ++remplacements;
        FichiersEnPanne::EcrireAtomique(chemin, contenu);
    }
    void Ajouter(const std::string& chemin, const std::string& contenu) override
    {
        ++ajouts;
        FichiersEnPanne::Ajouter(chemin, contenu);
    }
};

// The start-up reads each file once; each change writes once, a game's line by adding it
// to the history, an edited pane by replacing the file.
TEST_F(SessionFichiersTest, EachFileIsReadOnceAndWrittenOncePerChange)
{
    d.Ecrire("prog/trivelle.ini", DixLignes({"d", "n.txt", "2", "4", "255", "garde"}));
    d.Ecrire("prog/mem_1.txt", "1\r\n");
    FichiersComptes f;
    SessionFichiers s(Programme(), f);
    s.ChoisirDossierDonnees(Joueur(), false);
    {
        const auto demarrage = s.CommencerDemarrage();
        EXPECT_EQ(s.LireHistorique().texte, "1\r\n");
        ASSERT_TRUE(s.ParametresExistent());
        s.ReprendreListeDesParametres();
        EXPECT_EQ(s.IndiceLongueurEnregistre(), 2);
        EXPECT_EQ(s.IndiceEssaisEnregistre(), 4);
        EXPECT_EQ(s.CouleurEnregistree(), 255);
        EXPECT_EQ(f.lectures, 2) << "the history and the settings, once each";
    }

    s.EnregistrerParametresModifies({1, 3, 42});
    s.DefinirListe("autre", "l.txt");
    s.ListeChoisie(true, {1, 3, 42});
    EXPECT_EQ(f.remplacements, 2) << "an option, then a list: one write each";
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({"autre", "l.txt", "1", "3", "42", "garde"}));

    const struct {
        const char* nom;
        std::string pane;
        int remplacements, ajouts;   // after this save, counted from the settings' writes
    } sauvegardes[] = {
        {"a game's line is added", "1\r\n<chat>=4", 2, 1},
        {"another one", "1\r\n<chat>=4\r\n<loup>=3", 2, 2},
        {"an edited pane replaces the file", "1\r\n<loup>=3", 3, 2},
        {"then adding again", "1\r\n<loup>=3\r\n<ours>=2", 3, 3},
        {"a cleared pane", "", 4, 3},
    };
    for (const auto& c : sauvegardes) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(s.EnregistrerHistorique(c.pane), std::nullopt);
        EXPECT_EQ(d.Lire("prog/mem_1.txt"), c.pane);
        EXPECT_EQ(f.remplacements, c.remplacements);
        EXPECT_EQ(f.ajouts, c.ajouts);
    }
    // The close finds the file as the pane: nothing to write.
    EXPECT_EQ(s.EnregistrerHistoriqueALaFermeture(""), std::nullopt);
    EXPECT_EQ(f.remplacements + f.ajouts, 7);
    EXPECT_EQ(f.lectures, 2);
}

// A file whose reading changed its line breaks is written whole at the first save; an
// addition that fails leaves the file as it was, and the next save writes it whole.
TEST_F(SessionFichiersTest, AHistoryIsAddedToOnlyWhenTheFileIsThePane)
{
    d.Ecrire("prog/mem_1.txt", "1\n");
    FichiersComptes f;
    SessionFichiers s(Programme(), f);
    DemarrerDansLeDossierDuProgramme(s);
    EXPECT_EQ(s.LireHistorique().texte, "1\r\n");
    EXPECT_EQ(s.EnregistrerHistorique("1\r\n2"), std::nullopt);
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "1\r\n2");
    EXPECT_EQ(f.remplacements, 1);

    f.EchouerEcriture(1);
    EXPECT_TRUE(s.EnregistrerHistorique("1\r\n2\r\n3").has_value());
    EXPECT_EQ(f.ajouts, 1);
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "1\r\n2") << "nothing of the failed addition stays";
    EXPECT_EQ(s.EnregistrerHistorique("1\r\n2\r\n3\r\n4"), std::nullopt);
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "1\r\n2\r\n3\r\n4");
    EXPECT_EQ(f.remplacements, 2);
}

// "Mêler les révisions au jeu" on line 6: "1" is on, anything else off; stored alone, and
// kept by the saves of the other settings.
TEST_F(SessionFichiersTest, TheMixingOptionLivesOnLineSix)
{
    const struct {
        const char* nom;
        std::optional<std::string> fichier;
        bool meler;
    } cas[] = {
        {"no file", std::nullopt, false},
        {"a file of five lines", std::string("d\r\nn.txt\r\n0\r\n3\r\n255\r\n"), false},
        {"empty line", DixLignes({"d", "n.txt", "0", "3", "255", ""}), false},
        {"on", DixLignes({"d", "n.txt", "0", "3", "255", "1"}), true},
        {"something else", DixLignes({"d", "n.txt", "0", "3", "255", "oui"}), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove(Prog("trivelle.ini"));
        if (c.fichier) d.Ecrire("prog/trivelle.ini", *c.fichier);
        SessionFichiers s(Programme(), fichiers);
        s.ChoisirDossierDonnees(Joueur(), false);
        EXPECT_EQ(s.MelerRevisionsEnregistre(), c.meler);
    }
    d.Ecrire("prog/trivelle.ini", DixLignes({"d", "n.txt", "0", "3", "255"}));
    SessionFichiers s(Programme(), fichiers);
    DemarrerDansLeDossierDuProgramme(s);
    s.EnregistrerMelerRevisions(true);
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({"d", "n.txt", "0", "3", "255", "1"}));
    s.SauverParametres({1, 2, 7});
    EXPECT_TRUE(s.MelerRevisionsEnregistre());
    s.EnregistrerMelerRevisions(false);
    EXPECT_FALSE(s.MelerRevisionsEnregistre());
    EXPECT_EQ(LireParametre(Prog("trivelle.ini"), 6, fichiers), "");
}

TEST_F(SessionFichiersTest, TheDefinitionOptionIsReadFromLineSevenAndSavedWithTheOthers)
{
    const struct {
        const char* nom;
        std::optional<std::string> fichier;
        int attendu;
    } cas[] = {
        {"no file", std::nullopt, 0},
        {"a file of five lines", DixLignes({"d", "n.txt", "3", "4", "255"}), 0},
        {"a hint", DixLignes({"d", "n.txt", "3", "4", "255", "", "1"}), 1},
        {"from the start", DixLignes({"d", "n.txt", "3", "4", "255", "", "2"}), 2},
        {"anything else", DixLignes({"d", "n.txt", "3", "4", "255", "", "9"}), 0},
    };
    for (const auto& c : cas) {
        std::filesystem::remove(Prog("trivelle.ini"));
        if (c.fichier) d.Ecrire("prog/trivelle.ini", *c.fichier);
        SessionFichiers s(Programme(), fichiers);
        s.ChoisirDossierDonnees(Joueur(), false);
        EXPECT_EQ(s.IndiceDefinitionEnregistre(), c.attendu) << c.nom;
    }
    SessionFichiers s(Programme(), fichiers);
    DemarrerDansLeDossierDuProgramme(s);
    s.DefinirListe("d", "n.txt");
    s.EnregistrerParametresModifies({1, 2, 255, INDICE_DEFINITION_DEBUT});
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({"d", "n.txt", "1", "2", "255", "", "2"}));
    EXPECT_EQ(s.IndiceDefinitionEnregistre(), INDICE_DEFINITION_DEBUT);
}

// "dictée" on line 8: read as the others, a file without it off; stored alone, as "1" or
// "0", lines 1 to 7 kept byte for byte, and kept by the saves of the other settings.
TEST_F(SessionFichiersTest, TheDictationLivesOnLineEight)
{
    const struct {
        const char* nom;
        std::optional<std::string> fichier;
        bool dictee;
    } cas[] = {
        {"no file", std::nullopt, false},
        {"a file of seven lines", std::string("d\r\nn.txt\r\n0\r\n3\r\n255\r\n1\r\n2\r\n"), false},
        {"on", DixLignes({"d", "n.txt", "0", "3", "255", "", "", "1"}), true},
        {"off", DixLignes({"d", "n.txt", "0", "3", "255", "", "", "0"}), false},
        {"something else", DixLignes({"d", "n.txt", "0", "3", "255", "", "", "oui"}), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove(Prog("trivelle.ini"));
        if (c.fichier) d.Ecrire("prog/trivelle.ini", *c.fichier);
        SessionFichiers s(Programme(), fichiers);
        s.ChoisirDossierDonnees(Joueur(), false);
        EXPECT_EQ(s.DicteeEnregistree(), c.dictee);
    }
    // Lines an earlier version would write in its own way stay as they are.
    d.Ecrire("prog/trivelle.ini", "d\r\nn.txt\r\n 0\r\n3\r\n$FF\r\n1\r\ngarde\r\n");
    SessionFichiers s(Programme(), fichiers);
    DemarrerDansLeDossierDuProgramme(s);
    s.EnregistrerDictee(true);
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({"d", "n.txt", " 0", "3", "$FF", "1", "garde", "1"}));
    EXPECT_TRUE(s.DicteeEnregistree());
    s.DefinirListe("d", "n.txt");
    s.SauverParametres({1, 2, 7});
    EXPECT_EQ(LireParametre(Prog("trivelle.ini"), LIGNE_DICTEE, fichiers), "1");
    s.EnregistrerDictee(false);
    EXPECT_FALSE(s.DicteeEnregistree());
    EXPECT_EQ(LireParametre(Prog("trivelle.ini"), LIGNE_DICTEE, fichiers), "0");
}

// A first run: the default list beside the program, stored at once with the options.
TEST_F(SessionFichiersTest, AFirstRunStoresTheDefaultListAtOnce)
{
    SessionFichiers s(Programme(), fichiers);
    s.ChoisirDossierDonnees(Joueur(), false);
    const auto demarrage = s.CommencerDemarrage();
    ASSERT_FALSE(s.ParametresExistent());

    s.ListeParDefaut({0, 3, COULEUR_FOND_DEFAUT});

    const std::string dossier = d.Chemin("prog") + SEPARATEUR + SEPARATEUR + "dictionnaires";
    EXPECT_EQ(s.NomListe(), "mini liste 1461 mots.txt");
    EXPECT_EQ(s.CheminListe(), dossier + SEPARATEUR + "mini liste 1461 mots.txt");
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({dossier, "mini liste 1461 mots.txt", "0", "3", "11597567"}));
}

// ---- The players of a class ---------------------------------------------------------------------

// Léa has today's files, Zoé a folder of her own: each reads and writes only hers.
TEST_F(SessionFichiersTest, ASwitchOfPlayerReadsAndWritesThatPlayersFilesOnly)
{
    d.Ecrire("prog/trivelle.ini", DixLignes({"d", "lea.txt", "1"}));
    d.Ecrire("prog/mem_1.txt", "1\r\n");
    SessionFichiers s(Programme(), fichiers);
    DemarrerDansLeDossierDuProgramme(s);
    EXPECT_EQ(s.LireHistorique().texte, "1\r\n");
    EXPECT_EQ(s.ParametresLus().NomListe(), "lea.txt");

    const CheminsProgramme racine = s.CheminsDonnees();
    EXPECT_EQ(racine.fichier_historique, HistoriqueProg());
    Classe classe = CommencerClasse("Léa");
    const ::Joueur zoe = AjouterJoueurs(racine, classe, {"Zoé"}, fichiers)[0];
    const CheminsProgramme chez_zoe = CheminsDuJoueur(racine, classe, zoe);
    fichiers.EcrireAtomique(chez_zoe.fichier_parametres, DixLignes({"d", "zoe.txt", "2"}));

    s.ChangerDeJoueur(chez_zoe);
    EXPECT_EQ(s.LireHistorique().texte, "");
    EXPECT_EQ(s.ParametresLus().NomListe(), "zoe.txt");
    EXPECT_EQ(s.IndiceLongueurEnregistre(), 2);
    EXPECT_EQ(s.EnregistrerHistorique("2\r\n"), std::nullopt);
    EXPECT_EQ(s.EnregistrerHistorique("2\r\n3\r\n"), std::nullopt);
    s.EnregistrerMelerRevisions(true);
    EXPECT_EQ(fichiers.Lire(chez_zoe.fichier_historique), "2\r\n3\r\n");
    EXPECT_EQ(LireParametres(chez_zoe.fichier_parametres, fichiers)->Ligne(LIGNE_MELER_REVISIONS), "1");
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "1\r\n");
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), DixLignes({"d", "lea.txt", "1"}));

    // Back to Léa: her file is added to as before, from what it holds.
    s.ChangerDeJoueur(s.CheminsDonnees());
    EXPECT_EQ(s.LireHistorique().texte, "1\r\n");
    EXPECT_FALSE(s.MelerRevisionsEnregistre());
    EXPECT_EQ(s.EnregistrerHistorique("1\r\n4\r\n"), std::nullopt);
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "1\r\n4\r\n");
    EXPECT_EQ(fichiers.Lire(chez_zoe.fichier_historique), "2\r\n3\r\n");
}

// An unreadable history is one player's: the next player's is written again.
TEST_F(SessionFichiersTest, AnUnreadableHistoryStaysWithItsPlayer)
{
    d.Ecrire("prog/mem_1.txt", "1\r\n");
    SessionFichiers s(Programme(), fichiers);
    DemarrerDansLeDossierDuProgramme(s);
    Classe classe = CommencerClasse("Léa");
    const ::Joueur zoe = AjouterJoueurs(s.CheminsDonnees(), classe, {"Zoé"}, fichiers)[0];
    fichiers.EchouerLecture();
    EXPECT_TRUE(s.LireHistorique().erreur.has_value());
    EXPECT_TRUE(s.HistoriqueIllisible());

    s.ChangerDeJoueur(CheminsDuJoueur(s.CheminsDonnees(), classe, zoe));
    EXPECT_FALSE(s.HistoriqueIllisible());
    EXPECT_EQ(s.EnregistrerHistorique("2\r\n"), std::nullopt);
    EXPECT_EQ(fichiers.Lire(CheminsDuJoueur(s.CheminsDonnees(), classe, zoe).fichier_historique), "2\r\n");
}

// A player's folder never starts from the program folder's files, even without a history.
TEST_F(SessionFichiersTest, APlayersFolderTakesNothingFromTheProgramFolder)
{
    d.Ecrire("prog/mem_1.txt", "<ancien>=8\r\n");
    SessionFichiers s(Programme(), fichiers);
    s.ChoisirDossierDonnees(Joueur(), true);   // the files live in the player's own folder
    ASSERT_EQ(s.CheminsDonnees().fichier_historique, DuJoueur("mem_1.txt"));
    Classe classe = CommencerClasse("Léa");
    const ::Joueur zoe = AjouterJoueurs(s.CheminsDonnees(), classe, {"Zoé"}, fichiers)[0];
    const CheminsProgramme chez_zoe = CheminsDuJoueur(s.CheminsDonnees(), classe, zoe);
    std::filesystem::remove(chez_zoe.fichier_historique);

    s.ChangerDeJoueur(chez_zoe);
    EXPECT_EQ(s.ReprendreFichiersDuProgramme(), std::nullopt);
    EXPECT_FALSE(Existe(chez_zoe.fichier_historique));
    EXPECT_EQ(s.LireHistorique().texte, std::nullopt);
}

// The guest plays on the class's settings and leaves no trace.
TEST_F(SessionFichiersTest, TheGuestWritesNothing)
{
    const std::string parametres = DixLignes({"d", "classe.txt", "1", "2", "255"});
    d.Ecrire("prog/trivelle.ini", parametres);
    d.Ecrire("prog/mem_1.txt", "1\r\n");
    SessionFichiers s(Programme(), fichiers);
    DemarrerDansLeDossierDuProgramme(s);

    s.JouerEnInvite(s.CheminsDonnees());
    EXPECT_TRUE(s.Invite());
    EXPECT_EQ(s.LireHistorique().texte, std::nullopt) << "a game of their own, from nothing";
    EXPECT_EQ(s.ParametresLus().NomListe(), "classe.txt");
    EXPECT_EQ(s.IndiceEssaisEnregistre(), 2);
    s.EnregistrerMelerRevisions(true);
    EXPECT_TRUE(s.MelerRevisionsEnregistre()) << "their choice holds for their game";
    s.DefinirListe("d", "autre.txt");
    s.SauverParametres({3, 3, 0, 1});
    EXPECT_EQ(s.EnregistrerHistorique("<chat>=4\r\n"), std::nullopt);
    EXPECT_FALSE(s.AEnregistrerALaFermeture());
    EXPECT_EQ(s.EnregistrerHistoriqueALaFermeture("<chat>=4\r\n"), std::nullopt);
    EXPECT_EQ(d.Lire("prog/trivelle.ini"), parametres);
    EXPECT_EQ(d.Lire("prog/mem_1.txt"), "1\r\n");

    // A player again: their own files, as they were.
    s.ChangerDeJoueur(s.CheminsDonnees());
    EXPECT_FALSE(s.Invite());
    EXPECT_EQ(s.LireHistorique().texte, "1\r\n");
    EXPECT_FALSE(s.MelerRevisionsEnregistre());
}

}   // namespace
