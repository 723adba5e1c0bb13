// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Closing: the history pane and the settings saved byte for byte, a history that cannot
// be written, and the end of the desktop session.

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include "data/fichiers.h"
#include "rules/cp1252.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/commun/texte_qt.h"

namespace {

class Fermeture : public FenetreFixture {
protected:
    FenetreJeu& DemarrerEtJouer()
    {
        EcrireListeDefaut({"chat;petit félin"_w});
        EcrireParametres({DossierListesDefaut(),
                          "mini liste 1461 mots.txt",
                          "0",
                          "3",
                          "11597567",
                          "",
                          "garde",
                          "",
                          "",
                          "",
                          "au-dela"});
        Ecrire(FichierHistorique(), "<ancien>=8\r\n");
        FenetreJeu& w = Demarrer();
        JouerMot("chat");
        EcrireListeDefaut({"chat;petit félin"_w, "souris"});   // a word for the longer option
        ChoisirOption(GroupeLongueur(w), 1);
        ChoisirOption(GroupeEssais(w), 4);
        w.DefinirCouleurFond(255);
        // The player's own typing, an unfinished last line included.
        HistoriqueDesParties(w)->DefinirTexte(HistoriqueDesParties(w)->Texte() + "note à moi"_w);
        return w;
    }
    // What closing must leave: the pane as it stands and all five settings.
    std::string ParametresAttendus() const
    {
        return DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "1", "4", "255", "", "garde"});
    }
    static std::string HistoriqueAttendu()
    {
        return "<ancien>=8\r\n<chat>=4        \tgagné\t4 ok\t0 faux\r\nnote à moi"_w;
    }
    // Saved as the game ended: the player's later typing is not in it yet.
    static std::string HistoriqueApresLaPartie() { return "<ancien>=8\r\n<chat>=4        \tgagné\t4 ok\t0 faux\r\n"_w; }
};

TEST_F(Fermeture, EnregistreLHistoriqueEtLesParametresOctetParOctet)
{
    FenetreJeu& w = DemarrerEtJouer();
    ASSERT_EQ(HistoriqueDesParties(w)->Texte(), HistoriqueAttendu());

    EXPECT_TRUE(w.close());

    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(plateforme.appels.size() == 1 && plateforme.appels[0].genre == "fin");   // nothing asked at close
    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueAttendu());
    EXPECT_EQ(Lire(FichierParametres()), ParametresAttendus());
}

TEST_F(Fermeture, HistoriqueEffaceDonneUnFichierVide)
{
    FenetreJeu& w = DemarrerEtJouer();
    plateforme.confirmations = {ReponseConfirmation::Oui};
    QTest::mouseClick(BoutonEffacer(w), Qt::LeftButton);

    w.close();

    // Written empty, not deleted: the reader gives "" for a missing file as well.
    const QFileInfo historique(CheminVersQString(FichierHistorique()));
    EXPECT_TRUE(historique.isFile());
    EXPECT_EQ(historique.size(), 0);
}

TEST_F(Fermeture, BoutonQuitterDemandeConfirmation)
{
    FenetreJeu& w = DemarrerEtJouer();
    plateforme.confirmations = {ReponseConfirmation::Non, ReponseConfirmation::Oui};

    QTest::mouseClick(BoutonQuitter(w), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueApresLaPartie());

    QTest::mouseClick(BoutonQuitter(w), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Textes("confirmation"), (std::vector<std::string>{"  Quitter ?\n", "  Quitter ?\n"}));
    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueAttendu());
    EXPECT_EQ(Lire(FichierParametres()), ParametresAttendus());
}

// A history that cannot be written: reported, then the player chooses to lose it or to
// stay with the pane still whole.
struct EcritureImpossible {
    std::string nom;
    ReponseConfirmation reponse;
    bool fermee;
};
void PrintTo(const EcritureImpossible& e, std::ostream* os) { *os << e.nom; }

class HistoriqueNonEcrit : public Fermeture, public ::testing::WithParamInterface<EcritureImpossible> {};

TEST_P(HistoriqueNonEcrit, SignaleEtDemandeAvantDePerdreLHistorique)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    const EcritureImpossible& e = GetParam();
    FenetreJeu& w = DemarrerEtJouer();
    const std::string parametres_avant = Lire(FichierParametres());
    plateforme.appels.clear();
    plateforme.confirmations = {e.reponse};
    fichiers.EchouerEcriture(0);

    EXPECT_EQ(w.close(), e.fermee);

    EXPECT_EQ(Textes("exception"),
              std::vector<std::string>{"Impossible de créer le fichier "_w + FichierHistorique() + "."});
    EXPECT_EQ(Textes("confirmation"), std::vector<std::string>{"Quitter sans enregistrer l'historique ?"});
    EXPECT_EQ(w.isVisible(), !e.fermee);
    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueApresLaPartie());
    EXPECT_EQ(Lire(FichierParametres()), e.fermee ? ParametresAttendus() : parametres_avant);
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), HistoriqueAttendu());

    if (!e.fermee) {
        // Once the file can be written again, the close saves everything.
        EXPECT_TRUE(w.close());
        EXPECT_EQ(Lire(FichierHistorique()), HistoriqueAttendu());
        EXPECT_EQ(Lire(FichierParametres()), ParametresAttendus());
    }
}

INSTANTIATE_TEST_SUITE_P(Reponses, HistoriqueNonEcrit,
                         ::testing::Values(EcritureImpossible{"Oui", ReponseConfirmation::Oui, true},
                                           EcritureImpossible{"Non", ReponseConfirmation::Non, false},
                                           EcritureImpossible{"Fermee", ReponseConfirmation::Fermee, false}),
                         [](const auto& info) { return info.param.nom; });

// The desktop session ends, or the program is told to quit, with the window open.
TEST_F(Fermeture, FinDeSessionEnregistreCommeUneFermeture)
{
    FenetreJeu& w = DemarrerEtJouer();

    w.FinDeSession();

    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueAttendu());
    EXPECT_EQ(Lire(FichierParametres()), ParametresAttendus());
    EXPECT_TRUE(plateforme.textes("confirmation").empty());

    // The close steps run once: a later close writes nothing again.
    HistoriqueDesParties(w)->DefinirTexte("");
    w.close();
    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueAttendu());
}

TEST_F(Fermeture, FinDuProgrammeSansFermetureEnregistre)
{
    DemarrerEtJouer();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();

    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueAttendu());
    EXPECT_EQ(Lire(FichierParametres()), ParametresAttendus());
}

}   // namespace
