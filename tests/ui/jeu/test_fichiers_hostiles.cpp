// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile files met by the real window: what the player is told and what is left on
// disk when a program is chosen as the list, a list is huge, folders stand where the
// files should be, the settings and history are junk, or nothing can be written.

#ifdef __linux__

#include <QTest>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "data/fichiers.h"
#include "data/parametres.h"
#include "rules/cp1252.h"
#include "rules/texte.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "tests/fichiers_hostiles.h"
#include "ui/programme/programme.h"
#include "ui/commun/texte_qt.h"

namespace fs = std::filesystem;

namespace {

using Textes_ = std::vector<std::string>;

const std::string MASQUE_DESIGN = "--------mot à deviner------------"_w;

// The conversion error box of a stored number that is none.
std::string MessageConversion(const std::string& ligne)
{
    return "'" + ligne + "' n'est pas une valeur entière correcte."_w;
}

// A folder marked immutable: nothing can be created, renamed or removed in it, even by
// root. False where the file system or the sandbox does not allow the mark.
bool MarquerImmuable(const std::string& dossier, bool immuable)
{
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int attributs = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
    if (ok) {
        attributs = immuable ? (attributs | FS_IMMUTABLE_FL) : (attributs & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
    }
    ::close(fd);
    return ok;
}

class FichiersHostilesFenetre : public FenetreFixture {
protected:
    void TearDown() override
    {
        if (immuable_) MarquerImmuable(Dossier(), false);
        FenetreFixture::TearDown();
    }
    // A run before this one: a list of one word, stored settings, a history line.
    void PartiePrecedente()
    {
        EcrireListeDefaut({"chat;petit félin"_w});
        EcrireParametres({DossierListesDefaut(), NOM_LISTE_PAR_DEFAUT, "0", "3", "255", "", "garde"});
        Ecrire(FichierHistorique(), "<ancien>=8\r\n");
    }
    std::string ParametresPrecedents() const
    {
        return DixLignes({DossierListesDefaut(), NOM_LISTE_PAR_DEFAUT, "0", "3", "255", "", "garde"});
    }
    bool immuable_ = false;
};

// ---- Word lists -----------------------------------------------------------------------

// The player picks the program itself as the list: its bytes before the first NUL give
// one uppercase word, which is played like any other; nothing is reported.
TEST_F(FichiersHostilesFenetre, LeProgrammeChoisiCommeListeDonneUnMotEnMajuscules)
{
    PartiePrecedente();
    fs::copy_file("/proc/self/exe", CheminProgramme());
    FenetreJeu& w = Demarrer();
    plateforme.fichiers = {ChoixFichier{CheminVersQString(CheminProgramme()), 1}};

    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);

    EXPECT_TRUE(Textes("exception").empty());
    EXPECT_EQ(w.Liste().mots,
              Textes_{"\x7f"
                      "ELF"});
    EXPECT_EQ(NombreMots(w)->Texte(), " 1 mots ou expressions");
    EXPECT_EQ(ListeCourante(w)->Texte(), "trivelle");
    EXPECT_EQ(Titre(w)->Texte(), "TRIVELLE");
    EXPECT_EQ(w.Etat().mot,
              "\x7f"
              "ELF");
    EXPECT_EQ(LireParametre(FichierParametres(), 2, SystemeFichiers::Systeme()), "trivelle");

    // Under ">= 5 lettres" the program gives no word: the player is told, and no game
    // is left to play.
    ChoisirOption(GroupeLongueur(w), 1);
    EXPECT_TRUE(w.Liste().mots.empty());
    EXPECT_EQ(NombreMots(w)->Texte(), " 0 mots ou expressions");
    EXPECT_EQ(Textes("information"), Textes_{"La liste « trivelle » ne contient aucun mot de 5 lettres ou plus."_w});
    EXPECT_EQ(Masque(w)->Texte(), "");
    EXPECT_FALSE(Alphabet(w)->isEnabled());
    EXPECT_TRUE(Textes("exception").empty());
}

// A list of 200 MB as the default list: the start-up loads it whole under the wait panel
// and starts a game. The time is printed for the record.
TEST_F(FichiersHostilesFenetre, UneListeDe200MoSeChargeAuDemarrage)
{
    const std::string ligne = "abricotier;un arbre fruitier des vergers\r\n";
    constexpr std::size_t NOMBRE = (200u << 20) / 41;   // 41 bytes a line
    fs::create_directories(Dossier() + SEPARATEUR + "dictionnaires");
    {
        std::ofstream f(CheminListeDefaut(), std::ios::binary);
        for (std::size_t i = 0; i < NOMBRE; ++i) f << ligne;
    }

    const auto debut = Horloge::now();
    FenetreJeu& w = Demarrer();
    const double duree = Secondes(debut);
    std::printf("[ mesure  ] start-up with a 200 MB list: %.2f s\n", duree);

    EXPECT_TRUE(plateforme.appels.empty());
    EXPECT_EQ(w.Liste().mots.size(), NOMBRE);
    EXPECT_EQ(NombreMots(w)->Texte(), TexteNbMots(static_cast<int>(NOMBRE)));
    EXPECT_EQ(w.Etat().mot, "abricotier");
    EXPECT_EQ(Masque(w)->Texte(), w.Etat().masque);
    EXPECT_EQ(plateforme.curseurs, (Textes_{"sablier", "fleche"}));
    EXPECT_TRUE(PanneauAttente(w)->isHidden());
    fs::remove(CheminListeDefaut());
}

// A list of one line of 50 MB: its one word is the secret word, and the game is playable.
// Labels once measured the whole text at every font size they tried, which froze the
// window for over a minute at start-up and at every letter: the mask shows only the start
// of such a word, whatever the machine's speed. (The times are printed for the record.)
TEST_F(FichiersHostilesFenetre, UneListeDUneLigneDe50MoDonneUnMotJouable)
{
    constexpr std::size_t TAILLE = (50u << 20) / ECHELLE_SANITIZERS;
    fs::create_directories(Dossier() + SEPARATEUR + "dictionnaires");
    {
        std::string mot;
        mot.reserve(TAILLE);
        while (mot.size() < TAILLE) mot += "abcdefghij";
        Ecrire(CheminListeDefaut(), mot);
    }

    auto debut = Horloge::now();
    FenetreJeu& w = Demarrer();
    const double demarrage = Secondes(debut);
    std::printf("[ mesure  ] start-up with one %zu MB word: %.2f s\n", TAILLE >> 20, demarrage);

    EXPECT_TRUE(plateforme.appels.empty());
    ASSERT_EQ(w.Liste().mots.size(), 1u);
    EXPECT_EQ(w.Etat().mot.size(), TAILLE);
    EXPECT_EQ(Masque(w)->Texte(), w.Etat().masque);
    EXPECT_LE(Masque(w)->text().size(), 4096);

    debut = Horloge::now();
    Cliquer('a');
    const double lettre = Secondes(debut);
    std::printf("[ mesure  ] one letter of the %zu MB word: %.2f s\n", TAILLE >> 20, lettre);
    EXPECT_EQ(w.Etat().nb_reussis, 1);
    EXPECT_EQ(Masque(w)->Texte(), w.Etat().masque);
    EXPECT_LE(Masque(w)->text().size(), 4096);
}

// ---- Folders where files should be ---------------------------------------------------

// The stored list is a folder: it counts as missing, so the start-up asks for a list;
// cancelled, the window opens without a game and says nothing more.
TEST_F(FichiersHostilesFenetre, UnDossierALaPlaceDeLaListeFaitDemanderUneListe)
{
    fs::create_directories(Dossier() + SEPARATEUR + "listes" + SEPARATEUR + "mots.txt");
    EcrireParametres({Dossier() + SEPARATEUR + "listes", "mots.txt", "0", "3", "255"});

    FenetreJeu& w = Demarrer();

    EXPECT_EQ(Textes("information"), Textes_{"La liste « mots.txt » est introuvable : choisissez une autre liste."_w});
    EXPECT_EQ(Textes("ouverture"), Textes_{"fichier source des mots"});
    EXPECT_EQ(plateforme.appels.size(), 2u);
    EXPECT_TRUE(w.Liste().mots.empty());
    EXPECT_EQ(ListeCourante(w)->Texte(), "mots.txt");
    EXPECT_EQ(Masque(w)->Texte(), MASQUE_DESIGN);

    // Chosen in the dialog later, the folder changes nothing of the list in play.
    EcrireListe("autre liste.txt", {"chien"});
    plateforme.fichiers = {
        ChoixFichier{CheminVersQString(Dossier() + SEPARATEUR + "autre liste.txt"), 1},
        ChoixFichier{CheminVersQString(Dossier() + SEPARATEUR + "listes" + SEPARATEUR + "mots.txt"), 1}};
    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);
    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);
    EXPECT_EQ(w.Liste().mots, Textes_{"chien"});
    EXPECT_EQ(w.Etat().mot, "chien");
    EXPECT_TRUE(Textes("exception").empty());
    EXPECT_TRUE(fs::is_directory(Dossier() + SEPARATEUR + "listes" + SEPARATEUR + "mots.txt"));
}

// A folder named like the settings file: every start is a first run, the settings are
// never saved, and nothing is said; the game itself goes on normally.
TEST_F(FichiersHostilesFenetre, UnDossierALaPlaceDesParametres)
{
    EcrireListeDefaut({"chat;petit félin"_w});
    fs::create_directory(FichierParametres());

    FenetreJeu& w = Demarrer();
    EXPECT_TRUE(plateforme.appels.empty());
    EXPECT_EQ(w.Etat().mot, "chat");
    EXPECT_EQ(w.CouleurFond(), COULEUR_FOND_DEFAUT);
    JouerMot("chat");

    EXPECT_TRUE(w.close());
    EXPECT_EQ(Textes("exception"), Textes_{});
    EXPECT_TRUE(fs::is_directory(FichierParametres()));
    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueDesParties(w)->Texte());   // the history is saved all the same
}

// A folder named like the history file: the pane starts empty; at close the player is
// told the history cannot be saved and asked; the folder stays as it was.
TEST_F(FichiersHostilesFenetre, UnDossierALaPlaceDeLHistorique)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    PartiePrecedente();
    fs::remove(FichierHistorique());
    fs::create_directory(FichierHistorique());
    Ecrire(FichierHistorique() + SEPARATEUR + "dedans.txt", "x");

    FenetreJeu& w = Demarrer();
    EXPECT_TRUE(plateforme.appels.empty());
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");
    JouerMot("chat");
    plateforme.confirmations = {ReponseConfirmation::Non, ReponseConfirmation::Oui};

    EXPECT_FALSE(w.close());   // the player stays
    EXPECT_TRUE(w.close());    // then leaves without the history

    // Said as the game ended, then at each close.
    const std::string erreur = "Impossible de créer le fichier "_w + FichierHistorique() + ".";
    EXPECT_EQ(Textes("exception"), Textes_(3, erreur));
    EXPECT_EQ(Textes("confirmation"),
              (Textes_{"Quitter sans enregistrer l'historique ?", "Quitter sans enregistrer l'historique ?"}));
    EXPECT_EQ(Lire(FichierHistorique() + SEPARATEUR + "dedans.txt"), "x");
    EXPECT_EQ(Lire(FichierParametres()), ParametresPrecedents());   // saved: same values
}

// ---- Settings full of junk ------------------------------------------------------------

// Lines of random bytes: the stored list is missing (the dialog asks), line 3 is no
// number, so the conversion error is shown and the start-up stops there. Closing then
// writes valid numbers and keeps the junk of lines 1, 2 and 6 to 10 as it was read.
TEST_F(FichiersHostilesFenetre, DesParametresAleatoiresSontSignalesPuisReecrits)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    EcrireListeDefaut({"chat"});
    std::mt19937 alea(7);
    Textes_ lignes;
    std::string octets;
    for (int numero = 1; numero <= 14; ++numero) {
        // Any byte but the two that end a line or the text; line 3 starts with a letter
        // and holds no NUL, so that its whole text is in the message.
        const std::string_view sauf("\r\x1a\0", numero == 3 ? 3 : 2);
        std::string ligne = OctetsAleatoires(1 + alea() % 300, alea(), sauf);
        if (numero == 3) ligne.insert(0, "x");
        if (numero <= max_parametre) lignes.push_back(ligne);
        octets += ligne + "\r\n";
    }
    Ecrire(FichierParametres(), octets);

    FenetreJeu& w = Demarrer();

    EXPECT_EQ(Textes("ouverture").size(), 1u);
    EXPECT_EQ(Textes("exception"), Textes_{MessageConversion(lignes[2])});
    EXPECT_TRUE(w.Liste().mots.empty());
    EXPECT_EQ(Masque(w)->Texte(), MASQUE_DESIGN);

    EXPECT_TRUE(w.close());
    lignes[2] = "0";   // the options as the stopped start-up left them
    lignes[3] = "3";
    lignes[4] = TexteDecimal(COULEUR_FOND_DEFAUT);
    EXPECT_EQ(Lire(FichierParametres()), DixLignes(lignes));
}

// A NUL makes line 3 no number: the error is shown (its whole text, NUL included) and the
// start-up stops; 100 000 lines behave as their first ten and are cut to ten at close.
TEST_F(FichiersHostilesFenetre, UnNulOu100000LignesDansLesParametres)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    using namespace std::string_literals;
    EcrireListeDefaut({"chatons"});
    const struct {
        std::string nom, octets, erreur, apres;
    } cas[] = {
        {"nul",
         DossierListesDefaut() + "\r\n" + NOM_LISTE_PAR_DEFAUT + "\r\n1\0\r\n3\r\n255\r\n"s,
         "'1\0"s + "' n'est pas une valeur entière correcte."_w,
         DixLignes({DossierListesDefaut(), NOM_LISTE_PAR_DEFAUT, "0", "3", "11597567"})},
        {"100 000 lignes",
         [this] {
             std::string s = DossierListesDefaut() + "\r\n" + NOM_LISTE_PAR_DEFAUT + "\r\n1\r\n2\r\n255\r\n";
             for (int i = 6; i <= 100000; ++i) s += "ligne " + std::to_string(i) + "\r\n";
             return s;
         }(),
         "",
         DixLignes({DossierListesDefaut(),
                    NOM_LISTE_PAR_DEFAUT,
                    "1",
                    "2",
                    "255",
                    "ligne 6",
                    "ligne 7",
                    "ligne 8",
                    "ligne 9",
                    "ligne 10"})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        plateforme.appels.clear();
        Ecrire(FichierParametres(), c.octets);
        FenetreJeu& w = Demarrer();
        const Textes_ erreurs = Textes("exception");
        if (c.erreur.empty()) {
            EXPECT_TRUE(erreurs.empty()) << c.nom;
        } else {
            EXPECT_EQ(erreurs.size(), 1u) << c.nom;
            if (erreurs.size() != 1u) continue;
            EXPECT_EQ(erreurs[0].substr(0, c.erreur.size()), c.erreur) << c.nom;
        }
        EXPECT_EQ(w.Liste().mots.empty(), !c.erreur.empty()) << c.nom;
        EXPECT_TRUE(w.close()) << c.nom;
        EXPECT_EQ(Lire(FichierParametres()), c.apres) << c.nom;
    }
}

// ---- History files -------------------------------------------------------------------

// 20 MB of history: shown in the pane at start-up and written back whole at close, with
// the line of the game just played at its end.
TEST_F(FichiersHostilesFenetre, UnHistoriqueDe20MoEstGardeEntier)
{
    PartiePrecedente();
    const std::string ligne = "<anticonstitutionnellement>=12\tgagné\t12 ok\t3 faux\r\n"_w;
    std::string historique;
    while (historique.size() < (20u << 20)) historique += ligne;
    Ecrire(FichierHistorique(), historique);

    auto debut = Horloge::now();
    FenetreJeu& w = Demarrer();
    std::printf("[ mesure  ] start-up with a 20 MB history: %.2f s\n", Secondes(debut));
    EXPECT_TRUE(plateforme.appels.empty());
    JouerMot("chat");

    debut = Horloge::now();
    EXPECT_TRUE(w.close());
    std::printf("[ mesure  ] close with a 20 MB history: %.2f s\n", Secondes(debut));
    const std::string apres = Lire(FichierHistorique());
    ASSERT_EQ(apres.substr(0, historique.size()), historique);
    EXPECT_EQ(apres.substr(historique.size()).substr(0, 7), "<chat>=");
}

// Bytes that are no text (high bytes, broken UTF-8, control bytes) go through the pane
// and back to the file unchanged, except the line breaks, which become CR LF.
TEST_F(FichiersHostilesFenetre, UnHistoriqueDOctetsInvalidesRevientTelQuel)
{
    using namespace std::string_literals;
    PartiePrecedente();
    std::string octets;
    for (int c = 1; c < 256; ++c)
        if (c != '\r' && c != '\n') octets += static_cast<char>(c);
    const struct {
        std::string nom, fichier, attendu;
    } cas[] = {
        {"chaque octet", octets + "\r\n" + octets, octets + "\r\n" + octets},
        {"utf-8 casse",
         "\xC3(\xE2\x82\r\xF0\x9F\n\xED\xA0\x80\xFF\xFE"s,
         "\xC3(\xE2\x82\r\n\xF0\x9F\r\n\xED\xA0\x80\xFF\xFE"s},
        {"nul", "avant\r\n\0apres"s, "avant\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrire(FichierHistorique(), c.fichier);
        FenetreJeu& w = Demarrer();
        EXPECT_TRUE(plateforme.appels.empty()) << c.nom;
        EXPECT_EQ(HistoriqueDesParties(w)->Texte(), c.attendu) << c.nom;
        EXPECT_TRUE(w.close()) << c.nom;
        EXPECT_EQ(Lire(FichierHistorique()), c.attendu) << c.nom;
    }
}

// ---- Nothing can be written ---------------------------------------------------------

// The program folder refuses every new file (immutable, which stops root too), and so
// does the player's own folder, which cannot be made inside it: the settings are not
// saved and nothing is said of them; the history is reported when the game ends and at
// the close, where the player is asked; every file that was there stays as it was.
TEST_F(FichiersHostilesFenetre, UnDossierDuProgrammeOuRienNeSEcrit)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    PartiePrecedente();
    const std::string parametres = Lire(FichierParametres());
    if (!MarquerImmuable(Dossier(), true)) GTEST_SKIP() << "this file system cannot mark a folder immutable";
    immuable_ = true;

    FenetreJeu& w = Demarrer();
    EXPECT_TRUE(plateforme.appels.empty());
    JouerMot("chat");
    ChoisirOption(GroupeEssais(w), 4);
    // The player edits the pane: the close must write the file whole, which needs a new
    // file in the folder.
    HistoriqueDesParties(w)->DefinirTexte("note\r\n" + HistoriqueDesParties(w)->Texte());
    plateforme.confirmations = {ReponseConfirmation::Oui};

    EXPECT_TRUE(w.close());

    // The game's line needed no new file: it was added to the history that was there.
    EXPECT_EQ(Textes("exception"), Textes_(1, "Impossible de créer le fichier "_w + FichierHistorique() + "."));
    EXPECT_EQ(Textes("confirmation"), Textes_{"Quitter sans enregistrer l'historique ?"});
    EXPECT_EQ(Lire(FichierHistorique()), "<ancien>=8\r\n<chat>=4        \tgagné\t4 ok\t0 faux\r\n"_w);
    EXPECT_EQ(Lire(FichierParametres()), parametres);
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(Dossier())) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (Textes_{"dictionnaires", "mem_1.txt", "trivelle.ini"}));   // no temporary file
}

// The same on any machine: a program folder under /proc, where no file can be created
// even by root. First run: the settings fail silently, there is no list and no game, and
// the close reports the history.
TEST(FichiersHostilesProc, UnProgrammeDansUnDossierSansEcriture)
{
    if (!fs::is_directory("/proc/self")) GTEST_SKIP() << "no /proc";
    PlateformeScriptee plateforme;
    plateforme.confirmations = {ReponseConfirmation::Oui};
    SessionFichiers session("/proc/trivelle", SystemeFichiers::Systeme());
    ChoisirDossierDonnees(session, "/proc/joueur");   // nor anywhere else
    FenetreJeu w(plateforme, std::move(session));
    w.Proteger([&w] { w.Demarrer(&w); });
    w.show();

    EXPECT_TRUE(plateforme.appels.empty());
    EXPECT_TRUE(w.Liste().mots.empty());
    EXPECT_FALSE(SystemeFichiers::Systeme().Existe("/proc/trivelle.ini"));

    EXPECT_TRUE(w.close());
    Textes_ exceptions;
    for (const QString& t : plateforme.textes("exception")) exceptions.push_back(DepuisQString(t));
    EXPECT_EQ(exceptions, Textes_{"Impossible de créer le fichier /proc//mem_1.txt"_w + "."});
    plateforme.erreurs_attendues = true;   // the one error shown is checked just above
    SignalerSurprises(plateforme);
}

// ---- A disk that fills -----------------------------------------------------------------

// The disk fills while a list choice stores the list: the settings file keeps its
// previous content whole, and the close saves everything once there is room again.
TEST_F(FichiersHostilesFenetre, UnDisquePleinPendantUneEcritureGardeLAncienFichier)
{
    PartiePrecedente();
    FenetreJeu& w = Demarrer();
    const std::string autre = EcrireListe("autre liste.txt", {"chien"});
    plateforme.fichiers = {ChoixFichier{CheminVersQString(autre), 1}};

    fichiers.EchouerEcriture(10);
    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);

    EXPECT_TRUE(plateforme.appels.size() == 1 && plateforme.appels[0].genre == "ouverture");
    EXPECT_EQ(w.Etat().mot, "chien");
    EXPECT_EQ(LireParametre(FichierParametres(), 1, SystemeFichiers::Systeme()),
              DossierListesDefaut());   // the failed write
    EXPECT_EQ(LireParametre(FichierParametres(), 2, SystemeFichiers::Systeme()), "mini liste 1461 mots.txt");
    EXPECT_EQ(LireParametre(FichierParametres(), 7, SystemeFichiers::Systeme()), "garde");

    EXPECT_TRUE(w.close());
    EXPECT_EQ(LireParametre(FichierParametres(), 1, SystemeFichiers::Systeme()), Dossier() + SEPARATEUR);
    EXPECT_EQ(LireParametre(FichierParametres(), 2, SystemeFichiers::Systeme()), "autre liste.txt");
    EXPECT_EQ(Lire(FichierHistorique()), "<ancien>=8\r\n");
}

}   // namespace

#else

#include <gtest/gtest.h>

TEST(FichiersHostilesFenetre, ReserveALinux)
{
    GTEST_SKIP() << "these tests use the /proc folder, immutable folders and ELF programs of Linux";
}

#endif
