// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list load that leaves no entry (an empty list, or no word of the chosen length): the
// player is told at once, the alphabet plays nothing and no game of an empty word is
// ever won, lost or recorded, until a list or an option gives entries again.

#include <QApplication>
#include <QTest>

#include "rules/cp1252.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/commun/texte_qt.h"

namespace {

using Textes_ = std::vector<std::string>;

class AucunMot : public FenetreFixture {
protected:
    // No game: the alphabet disabled, an empty mask, nothing of the last game left.
    void VerifierAucunePartie(FenetreJeu& w)
    {
        EXPECT_FALSE(Alphabet(w)->isEnabled());
        for (Panneau* p : Lettres(w)) EXPECT_FALSE(p->isEnabled());
        EXPECT_EQ(Masque(w)->Texte(), "");
        EXPECT_EQ(w.Etat().mot, "");
        EXPECT_EQ(Bandeau(w)->Texte(), "");
        EXPECT_FALSE(TexteDefinition(w)->isVisible());
    }
    // Every letter, clicked and also handed to the handler directly (as a typed letter
    // would be): nothing is played, said or recorded.
    void VerifierLettresSansEffet(FenetreJeu& w)
    {
        const std::string historique = HistoriqueDesParties(w)->Texte();
        const std::string masque = Masque(w)->Texte();
        const std::size_t appels = plateforme.appels.size();
        for (Panneau* p : Lettres(w)) {
            QTest::mouseClick(p, Qt::LeftButton);
            w.Proteger([&] { w.JouerPanneau(p); });
        }
        EXPECT_EQ(plateforme.appels.size(), appels);   // no case error, no end of game
        EXPECT_EQ(HistoriqueDesParties(w)->Texte(), historique);
        EXPECT_EQ(w.Etat().nb_reussis + w.Etat().nb_rates, 0);
        EXPECT_EQ(Masque(w)->Texte(), masque);
    }
};

struct CasListe {
    std::string nom;
    std::vector<std::string> lignes;
    std::string masque_tous;   // the game that "tous" gives back
};
void PrintTo(const CasListe& c, std::ostream* os) { *os << c.nom; }

class LongueurSansMot : public AucunMot, public ::testing::WithParamInterface<CasListe> {};

// Both kinds of list: a lowercase one would otherwise give the case error on every letter,
// an uppercase one a won game of an empty word.
TEST_P(LongueurSansMot, AucunMotDeLaLongueurChoisie)
{
    const CasListe& c = GetParam();
    EcrireListeDefaut(c.lignes);
    Ecrire(FichierHistorique(), "<ancien>=8\r\n");
    FenetreJeu& w = Demarrer();
    QApplication::processEvents();
    Cliquer(Lettre(w, 0)->Texte().front());   // a game under way

    ChoisirOption(GroupeLongueur(w), 1);

    EXPECT_EQ(Textes("information"),
              Textes_{"La liste « mini liste 1461 mots.txt » ne contient aucun mot de 5 lettres ou plus."_w});
    EXPECT_EQ(GroupeLongueur(w)->ItemIndex(), 1);
    EXPECT_EQ(NombreMots(w)->Texte(), " 0 mots ou expressions");
    VerifierAucunePartie(w);
    VerifierLettresSansEffet(w);
    w.close();
    EXPECT_EQ(Lire(FichierHistorique()), "<ancien>=8\r\n");

    // "tous" gives the entries back, and a game with them.
    FenetreJeu& w2 = Demarrer();
    QApplication::processEvents();
    EXPECT_EQ(Textes("information").size(), 2u);   // said again at the start-up, once the window shows
    VerifierAucunePartie(w2);
    ChoisirOption(GroupeLongueur(w2), 0);
    EXPECT_TRUE(Alphabet(w2)->isEnabled());
    EXPECT_TRUE(Lettre(w2, 0)->isEnabled());
    EXPECT_EQ(Masque(w2)->Texte(), c.masque_tous);
    EXPECT_EQ(Textes("information").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Listes, LongueurSansMot,
                         ::testing::Values(CasListe{"Minuscules", {"chat", "chat"}, " _ _ _ _"},
                                           CasListe{"Majuscules", {"RAT;rongeur"}, " _ _ _"}),
                         [](const auto& info) { return info.param.nom; });

// A list without any entry, chosen during a game; then a list with entries.
TEST_F(AucunMot, UneListeVideChoisiePuisUneBonne)
{
    EcrireListeDefaut({"chat"});
    FenetreJeu& w = Demarrer();
    const std::string vide = EcrireListe("vide liste.txt", {"", "   ", ";sans mot", ",rien"});
    const std::string bonne = EcrireListe("bonne liste.txt", {"souris"});
    plateforme.fichiers = {ChoixFichier{CheminVersQString(vide), 0}, ChoixFichier{CheminVersQString(bonne), 0}};

    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);
    EXPECT_EQ(Textes("information"), Textes_{"La liste « vide liste.txt » ne contient aucun mot."_w});
    EXPECT_EQ(ListeCourante(w)->Texte(), "vide liste.txt");
    VerifierAucunePartie(w);
    VerifierLettresSansEffet(w);
    QTest::mouseClick(BoutonChangerMot(w), Qt::LeftButton);   // "changer de mot": nothing to draw
    VerifierAucunePartie(w);

    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);
    EXPECT_EQ(Masque(w)->Texte(), " _ _ _ _ _ _");
    JouerMot("souris");
    EXPECT_EQ(Textes("fin").size(), 1u);
    EXPECT_EQ(Textes("information").size(), 1u);
}

// The start-up with such a list: said once the window shows, never before, and once
// only, though the stored length option read the list a first time.
TEST_F(AucunMot, AuDemarrageLeMessageVientUneFoisLaFenetreMontree)
{
    EcrireListeDefaut({"chat", "rat"});
    EcrireParametres({DossierListesDefaut(), "mini liste 1461 mots.txt", "2", "3", "11597567"});
    FenetreJeu& w = Demarrer();
    EXPECT_TRUE(Textes("information").empty());

    QApplication::processEvents();
    EXPECT_EQ(Textes("information"),
              Textes_{"La liste « mini liste 1461 mots.txt » ne contient aucun mot de 7 lettres ou plus."_w});
    VerifierAucunePartie(w);
    VerifierLettresSansEffet(w);
    EXPECT_TRUE(Textes("erreur").empty());
}

// No list file at all (a first run without the default list): no letter plays, but
// nothing was read, so nothing is said about its content, and the design texts stay.
TEST_F(AucunMot, SansFichierDeListeRienNeSeJoue)
{
    FenetreJeu& w = Demarrer();
    QApplication::processEvents();
    EXPECT_TRUE(Textes("information").empty());
    EXPECT_FALSE(Alphabet(w)->isEnabled());
    EXPECT_EQ(Masque(w)->Texte(), "--------mot à deviner------------"_w);
    VerifierLettresSansEffet(w);
}

}   // namespace
