// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: a first run, a run that restores the last one, a stored list that is gone,
// settings that do not convert, and a history that cannot be read.

#include <QTest>
#include <filesystem>

#include "data/fichiers.h"
#include "data/parametres.h"
#include "rules/cp1252.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/commun/texte_qt.h"

namespace {

const std::string MASQUE_DESIGN = "--------mot à deviner------------"_w;

class Demarrage : public FenetreFixture {};

TEST_F(Demarrage, PremierLancementEcritLesParametresEtLanceUnePartie)
{
    std::filesystem::create_directories(Dossier() + SEPARATEUR + "dictionnaires");
    std::filesystem::copy_file(TRIVELLE_SOURCE_DIR "/dictionnaires/mini liste 1461 mots.txt", CheminListeDefaut());

    FenetreJeu& w = Demarrer();

    EXPECT_EQ(Lire(FichierParametres()),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "3", "11597567"}));
    EXPECT_EQ(w.CheminListe(), CheminListeDefaut());
    EXPECT_EQ(ListeCourante(w)->Texte(), "Liste courante");
    EXPECT_EQ(NombreMots(w)->Texte(), "1 461 mots ou expressions");
    EXPECT_EQ(GroupeLongueur(w)->ItemIndex(), 0);
    EXPECT_EQ(GroupeEssais(w)->ItemIndex(), 3);
    EXPECT_EQ(w.CouleurFond(), COULEUR_FOND_DEFAUT);
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");

    // A game is on screen, with nothing asked of the player.
    EXPECT_TRUE(plateforme.appels.empty());
    ASSERT_FALSE(w.Etat().mot.empty());
    EXPECT_EQ(Masque(w)->Texte(), w.Etat().masque);
    EXPECT_EQ(MotSecret(w)->Texte(), w.Etat().mot);
    EXPECT_EQ(MotSansAccents(w)->Texte(), w.Etat().mot_sans_accents);
    EXPECT_EQ(Titre(w)->Texte(), w.Etat().liste_minuscule ? "trivelle" : "TRIVELLE");
    for (Panneau* p : Lettres(w)) EXPECT_TRUE(p->isEnabled());

    // One load, under the hourglass and the wait panel, then the arrow for good.
    EXPECT_EQ(plateforme.curseurs, (std::vector<std::string>{"sablier", "fleche"}));
    EXPECT_TRUE(PanneauAttente(w)->isHidden());
    EXPECT_EQ(PanneauAttente(w)->geometry(), QRect(230, 64, 1130, 600));
}

TEST_F(Demarrage, PremierLancementSansListeParDefaut)
{
    FenetreJeu& w = Demarrer();

    EXPECT_EQ(Lire(FichierParametres()),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "3", "11597567"}));
    EXPECT_TRUE(plateforme.appels.empty());
    EXPECT_TRUE(w.Liste().mots.empty());
    EXPECT_EQ(ListeCourante(w)->Texte(), "Liste courante");
    EXPECT_EQ(Masque(w)->Texte(), MASQUE_DESIGN);
    EXPECT_EQ(Titre(w)->Texte(), "TRIVELLE");
}

TEST_F(Demarrage, RepartDeLaListeEtDeLHistoriqueEnregistres)
{
    const std::string liste = EcrireListe("ma liste.txt", {"chat;petit félin"_w});
    EcrireParametres({Dossier() + SEPARATEUR, "ma liste.txt", "0", "3", "11597567"});
    Ecrire(FichierHistorique(), "<un>=2\n<deux>=4\r<trois>");

    FenetreJeu& w = Demarrer();

    EXPECT_TRUE(plateforme.appels.empty());
    EXPECT_EQ(w.CheminListe(), Dossier() + SEPARATEUR + SEPARATEUR + "ma liste.txt");
    EXPECT_EQ(ListeCourante(w)->Texte(), "ma liste.txt");
    EXPECT_EQ(w.Etat().mot, "chat");
    EXPECT_EQ(Titre(w)->Texte(), "trivelle");
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "<un>=2\r\n<deux>=4\r\n<trois>");
}

// Lines 3 to 5 of the settings file and what the window makes of them.
struct OptionsEnregistrees {
    std::vector<std::string> lignes_3_a_5;   // fewer lines: the file is that short
    int longueur, essais;
    int32_t couleur;
    std::size_t nb_mots;          // of the list below, under that length option
    std::size_t nb_chargements;   // an option other than the design's runs its handler
};
void PrintTo(const OptionsEnregistrees& o, std::ostream* os)
{
    *os << o.lignes_3_a_5.size() << " lignes:";
    for (const auto& l : o.lignes_3_a_5) *os << " \"" << l << '"';
}

class DemarrageOptions : public FenetreFixture, public ::testing::WithParamInterface<OptionsEnregistrees> {};

TEST_P(DemarrageOptions, AppliqueLesOptionsEtLaCouleur)
{
    const OptionsEnregistrees& o = GetParam();
    EcrireListe("liste.txt", {"chat", "elephant", "hippopotame"});
    std::vector<std::string> lignes{Dossier() + SEPARATEUR, "liste.txt"};
    lignes.insert(lignes.end(), o.lignes_3_a_5.begin(), o.lignes_3_a_5.end());
    EcrireParametres(lignes);

    FenetreJeu& w = Demarrer();

    EXPECT_TRUE(plateforme.appels.empty());
    EXPECT_EQ(GroupeLongueur(w)->ItemIndex(), o.longueur);
    EXPECT_EQ(GroupeEssais(w)->ItemIndex(), o.essais);
    EXPECT_EQ(w.CouleurFond(), o.couleur);
    EXPECT_EQ(w.Liste().mots.size(), o.nb_mots);
    EXPECT_EQ(plateforme.curseurs.size(), 2 * o.nb_chargements);
    EXPECT_FALSE(w.Etat().mot.empty());
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");
}

INSTANTIATE_TEST_SUITE_P(Lignes, DemarrageOptions,
                         ::testing::Values(OptionsEnregistrees{{"0", "3", "11597567"}, 0, 3, 11597567, 3, 1},
                                           OptionsEnregistrees{{"7", "-5", "255"}, 3, -1, 255, 1, 2},
                                           OptionsEnregistrees{{"", "", ""}, 0, 0, 11597567, 3, 1},
                                           OptionsEnregistrees{{"-1", "4", "$FF00"}, -1, 4, 0xFF00, 3, 2},
                                           OptionsEnregistrees{{"2"}, 2, 0, 11597567, 2, 2},
                                           OptionsEnregistrees{{}, 0, 0, 11597567, 3, 1}));

TEST_F(Demarrage, ListeEnregistreeAbsenteOuvreLeDialogueEtAbandonne)
{
    EcrireParametres({Dossier() + SEPARATEUR, "absente.txt", "0", "3", "11597567"});

    FenetreJeu& w = Demarrer();

    // The player is told which list has gone before the dialog opens.
    ASSERT_GE(plateforme.appels.size(), 2u);
    EXPECT_EQ(plateforme.appels[0].genre, "information");
    EXPECT_EQ(plateforme.appels[0].texte,
              QStringLiteral("La liste « absente.txt » est introuvable : choisissez une autre liste."));
    EXPECT_EQ(plateforme.appels[1].genre, "ouverture");
    ASSERT_EQ(plateforme.demandes_ouverture.size(), 1u);
    const DemandeOuverture& d = plateforme.demandes_ouverture[0];
    EXPECT_EQ(d.titre, "fichier source des mots");
    EXPECT_EQ(d.dossier_initial, CheminVersQString(Dossier() + SEPARATEUR));
    EXPECT_EQ(d.filtres, (QStringList{"Listes de mots (*liste*.*)", " tous (*.*)"}));
    EXPECT_EQ(d.filtre, 0);
    EXPECT_TRUE(d.fichier_initial.isEmpty());

    // Cancelled: the missing name stays current, and there is no game.
    EXPECT_EQ(ListeCourante(w)->Texte(), "absente.txt");
    EXPECT_TRUE(w.Liste().mots.empty());
    EXPECT_EQ(Masque(w)->Texte(), MASQUE_DESIGN);
    EXPECT_EQ(Titre(w)->Texte(), "TRIVELLE");
    EXPECT_EQ(Lire(FichierParametres()), Dossier() + SEPARATEUR + "\r\nabsente.txt\r\n0\r\n3\r\n11597567\r\n");
}

TEST_F(Demarrage, ListeEnregistreeAbsenteRemplaceeParLeChoixDuJoueur)
{
    const std::string choisie = EcrireListe("nouvelle liste.txt", {"zebre;animal rayé"_w});
    EcrireParametres({Dossier() + SEPARATEUR, "absente.txt", "1", "4", "255"});
    plateforme.fichiers.push_back(ChoixFichier{CheminVersQString(choisie), 0});

    FenetreJeu& w = Demarrer();

    EXPECT_EQ(plateforme.demandes_ouverture.size(), 1u);
    EXPECT_EQ(ListeCourante(w)->Texte(), "nouvelle liste.txt");
    EXPECT_EQ(w.Etat().mot, "zebre");
    EXPECT_EQ(GroupeLongueur(w)->ItemIndex(), 1);
    EXPECT_EQ(GroupeEssais(w)->ItemIndex(), 4);
    // Lines 1 and 2 are stored at once; the rest stays until the window closes.
    EXPECT_EQ(Lire(FichierParametres()), DixLignes({Dossier() + SEPARATEUR, "nouvelle liste.txt", "1", "4", "255"}));
}

TEST_F(Demarrage, ListeEnregistreeAbsenteNommeeDansLeMessage)
{
    // The name as the file system holds it, whatever Windows-1252 can show; no name at all
    // (an empty line 2) gets a message of its own.
    const struct {
        std::string nom;
        QString message;
    } cas[] = {
        {"liste été.txt", QStringLiteral("La liste « liste été.txt » est introuvable : choisissez une autre liste.")},
        {"", QStringLiteral("Aucune liste n'est choisie : choisissez une liste.")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        plateforme.appels.clear();
        EcrireParametres({CheminVersLigne(Dossier() + SEPARATEUR), CheminVersLigne(c.nom), "0", "3", "11597567"});
        Demarrer();
        EXPECT_EQ(plateforme.textes("information"), std::vector<QString>{c.message}) << c.nom;
        EXPECT_EQ(plateforme.textes("ouverture").size(), 1u);
    }
}

// A line that holds no integer stops the start-up at its step.
struct LigneInvalide {
    std::vector<std::string> lignes_3_a_5;
    std::string message;
    QRect panel1;
    bool couleurs_personnalisees;
};
void PrintTo(const LigneInvalide& l, std::ostream* os)
{
    for (const auto& t : l.lignes_3_a_5) *os << '"' << t << "\" ";
}

class DemarrageInterrompu : public FenetreFixture, public ::testing::WithParamInterface<LigneInvalide> {};

TEST_P(DemarrageInterrompu, MontreLErreurEtArreteLeDemarrage)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    const LigneInvalide& l = GetParam();
    EcrireListe("liste.txt", {"chat"});
    std::vector<std::string> lignes{Dossier() + SEPARATEUR, "liste.txt"};
    lignes.insert(lignes.end(), l.lignes_3_a_5.begin(), l.lignes_3_a_5.end());
    EcrireParametres(lignes);

    FenetreJeu& w = Demarrer();

    EXPECT_EQ(Textes("exception"), std::vector<std::string>{l.message});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(PanneauAttente(w)->geometry(), l.panel1);
    EXPECT_EQ(w.CouleursPersonnalisees().empty(), !l.couleurs_personnalisees);
    EXPECT_EQ(w.CouleurFond(), COULEUR_FOND_DEFAUT);
    // Neither the list load nor the first game happened.
    EXPECT_TRUE(plateforme.curseurs.empty());
    EXPECT_TRUE(w.Liste().mots.empty());
    EXPECT_EQ(Titre(w)->Texte(), "Trivelle");
    EXPECT_EQ(Masque(w)->Texte(), MASQUE_DESIGN);

    // Closing writes valid values on every line.
    w.close();
    EXPECT_EQ(Lire(FichierParametres()), DixLignes({Dossier() + SEPARATEUR, "liste.txt", "0", "3", "11597567"}));
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, DemarrageInterrompu,
    ::testing::Values(
        LigneInvalide{{"x", "3", ""}, "'x' n'est pas une valeur entière correcte."_w, {232, 64, 65, 49}, false},
        LigneInvalide{{"0", "3 ", ""}, "'3 ' n'est pas une valeur entière correcte."_w, {232, 64, 65, 49}, false},
        LigneInvalide{
            {"0", "3", "vert"}, "'vert' n'est pas une valeur entière correcte."_w, {230, 64, 1130, 600}, true}));

// A history file that cannot be read is reported, start-up goes on with an empty pane,
// and the file keeps its lines through the close.
TEST_F(Demarrage, HistoriqueIlisibleSignaleEtJamaisEcrase)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    EcrireListeDefaut({"chat"});
    Ecrire(FichierHistorique(), "<ancien>=6\tgagné\r\n"_w);
    fichiers.EchouerLecture();

    FenetreJeu& w = Demarrer();

    EXPECT_EQ(Textes("exception"),
              std::vector<std::string>{"Impossible d'ouvrir le fichier " + FichierHistorique() + "."});
    EXPECT_TRUE(w.HistoriqueIllisible());
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");
    EXPECT_EQ(w.Etat().mot, "chat");

    JouerMot("chat");
    ChoisirOption(GroupeEssais(w), 4);
    w.close();

    EXPECT_EQ(Lire(FichierHistorique()), "<ancien>=6\tgagné\r\n"_w);
    EXPECT_EQ(Lire(FichierParametres()),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "4", "11597567"}));
}

}   // namespace
