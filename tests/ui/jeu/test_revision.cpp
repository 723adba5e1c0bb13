// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Réviser" through the real window: Ctrl+E and the menu, the review's draws and status,
// its end, another list, the mixing option kept in the settings, and the menu that holds
// every command (F10, read by a screen reader).

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "data/parametres.h"
#include "rules/cp1252.h"
#include "rules/partie.h"
#include "tests/data/ligne_partie.h"
#include "tests/ui/controles_fenetre.h"
#include "tests/ui/fenetre_fixture.h"
#include "ui/commun/texte_qt.h"

namespace {

std::string Ligne(const std::string& mot, bool gagnee) { return LigneDePartie(mot, gagnee); }

const std::string INQ = "inquiétude"_w;

class Revision : public FenetreFixture {
protected:
    // inquiétude and loup lost, then two other games: both due, inquiétude the longer.
    FenetreJeu& DemarrerAvecDesMotsDus(const std::vector<std::string>& parametres = {})
    {
        EcrireListeDefaut({"chat;petit félin"_w, INQ + ";souci", "loup;canidé"_w, "ours;plantigrade"});
        Ecrire(FichierHistorique(),
               Ligne(INQ, false) + "\r\n" + Ligne("loup", false) + "\r\n" + Ligne("ours", true) + "\r\n" +
                   Ligne("chat", true) + "\r\n");
        if (!parametres.empty()) EcrireParametres(parametres);
        return Demarrer();
    }
    QLabel* Etat(FenetreJeu& w) { return w.findChild<QLabel*>(QStringLiteral("etat_revision")); }
    std::string TexteEtat(FenetreJeu& w) { return Etat(w)->isVisible() ? DepuisQString(Etat(w)->text()) : ""; }
    QAction* Entree(FenetreJeu& w, const std::string& debut)
    {
        for (QAction* a : w.Menu()->actions())
            if (DepuisQString(a->text()).rfind(debut, 0) == 0) return a;
        ADD_FAILURE() << "no menu entry " << debut;
        return nullptr;
    }
    // A shortcut reaches the window that has the keyboard, as a player's key does.
    void CtrlE(FenetreJeu& w)
    {
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_E, Qt::ControlModifier);
    }
};

TEST_F(Revision, CtrlEReviseLesMotsDusLePlusEnRetardDAbordJusquALaFin)
{
    FenetreJeu& w = DemarrerAvecDesMotsDus();
    const int lignes = HistoriqueDesParties(w)->NbLignes();
    Cliquer('z');   // a game in progress, given up without a line

    CtrlE(w);
    EXPECT_TRUE(w.RevisionEnCours());
    EXPECT_EQ(w.Etat().mot, INQ);
    EXPECT_EQ(w.Etat().definition, "souci");
    EXPECT_EQ(TexteEtat(w), "Révision : 2 mots"_w);
    EXPECT_EQ(HistoriqueDesParties(w)->NbLignes(), lignes);
    EXPECT_TRUE(Textes("fin").empty());

    JouerMot("inqutde");   // won: an ordinary game, its line and its dialog
    EXPECT_EQ(HistoriqueDesParties(w)->NbLignes(), lignes + 1);
    EXPECT_EQ(Textes("fin").size(), 1u);
    EXPECT_EQ(w.Etat().mot, "loup");
    EXPECT_EQ(TexteEtat(w), "Révision : 1 mot"_w);

    // "changer de mot" skips loup, which stays due: nothing left, the draws random again.
    QTest::mouseClick(BoutonChangerMot(w), Qt::LeftButton);
    EXPECT_EQ(Textes("information"), std::vector<std::string>{"Révision terminée."_w});
    EXPECT_FALSE(w.RevisionEnCours());
    EXPECT_EQ(TexteEtat(w), "");
    EXPECT_EQ(w.Revision().Dus(), std::vector<std::string>{"loup"});
}

TEST_F(Revision, AucunMotAReviserNeChangeRien)
{
    EcrireListeDefaut({"chat", "ours"});
    Ecrire(FichierHistorique(), Ligne("loup", false) + "\r\n" + Ligne("chat", true) + "\r\n" + Ligne("ours", true));
    FenetreJeu& w = Demarrer();
    Cliquer('c');
    const EtatPartie avant = w.Etat();
    CtrlE(w);
    EXPECT_EQ(Textes("information"), std::vector<std::string>{"Aucun mot à réviser dans cette liste."_w});
    EXPECT_FALSE(w.RevisionEnCours());
    EXPECT_EQ(w.Etat().mot, avant.mot);
    EXPECT_EQ(w.Etat().nb_reussis + w.Etat().nb_rates, avant.nb_reussis + avant.nb_rates);
}

TEST_F(Revision, QuelleQueSoitLaLongueurEtUneAutreListeArrete)
{
    // ">= 9 lettres": loup is out of the game's list, not out of the review.
    FenetreJeu& w =
        DemarrerAvecDesMotsDus({CheminVersLigne(DossierListesDefaut()), NOM_LISTE_PAR_DEFAUT, "3", "3", "255"});
    Cliquer('e');
    CtrlE(w);
    JouerMot("inqutde");
    EXPECT_EQ(w.Etat().mot, "loup");
    EXPECT_EQ(w.Etat().definition, "canidé"_w);

    const std::string autre = EcrireListe("autre liste.txt", {"loup", "tigre"});
    plateforme.fichiers.push_back(ChoixFichier{CheminVersQString(autre), 0});
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(w.RevisionEnCours());
    EXPECT_EQ(TexteEtat(w), "");
}

TEST_F(Revision, LeMenuTientChaqueCommandeAvecSonRaccourci)
{
    FenetreJeu& w = DemarrerAvecDesMotsDus();
    ASSERT_NE(w.Menu(), nullptr);
    std::vector<std::string> textes;
    for (QAction* a : w.Menu()->actions()) textes.push_back(DepuisQString(a->text()));
    const std::vector<std::string> attendus = {
        "Changer de mot\tCtrl+N",
        "Indice\tCtrl+I",
        "Réviser\tCtrl+E"_w,
        "Mes résultats\tCtrl+R"_w,
        "Sélectionner une liste de mots…\tCtrl+O"_w,
        "Afficher les mots de la liste",
        "Atelier de listes\tCtrl+L",
        "Effacer les résultats"_w,
        "Couleur du fond…"_w,
        "Mêler les révisions au jeu"_w,
        "Définition : à la fin"_w,
        "Définition : indice"_w,
        "Définition : dès le début"_w,
        "Aide\tF1",
        "À propos de Trivelle"_w,
        "Quitter\tCtrl+Q",
    };
    EXPECT_EQ(textes, attendus);

    // Each entry runs its command.
    const struct {
        const char* entree;
        const char* appel;   // what the platform was asked
    } cas[] = {
        {"Indice", "information"},   // refused: this game shows its definition at the end
        {"Sélectionner", "ouverture"},
        {"Afficher les mots", "editeur"},
        {"Effacer", "confirmation"},
        {"Couleur", "couleur"},
        {"Quitter", "confirmation"},
    };
    // The list's editor is a program on Windows and the desktop's choice elsewhere.
    const auto demandes = [&](const std::string& appel) {
        if (appel == "editeur") return plateforme.textes("programme").size() + plateforme.textes("adresse").size();
        return plateforme.textes(appel).size();
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree);
        const std::size_t avant = demandes(c.appel);
        Entree(w, DepuisQString(QString::fromUtf8(c.entree)))->trigger();
        EXPECT_EQ(demandes(c.appel), avant + 1);
    }
    Entree(w, "Réviser"_w)->trigger();
    EXPECT_TRUE(w.RevisionEnCours());
    Entree(w, "Mes résultats"_w)->trigger();
    EXPECT_NE(w.Resultats(), nullptr);
    Entree(w, "Atelier")->trigger();
    EXPECT_NE(w.Atelier(), nullptr);
    Entree(w, "Aide")->trigger();
    EXPECT_NE(w.Aide(), nullptr);
    Entree(w, "À propos"_w)->trigger();
    EXPECT_NE(w.APropos(), nullptr);
    Entree(w, "Changer de mot")->trigger();
    EXPECT_EQ(plateforme.pauses.size(), 1u) << "the panel's flash, as a click on it";

    // The definition option's rows: one ticked, stored at once.
    const struct {
        std::string entree;
        int option;
    } definitions[] = {
        {"Définition : dès le début"_w, INDICE_DEFINITION_DEBUT},
        {"Définition : indice"_w, INDICE_DEFINITION_INDICE},
        {"Définition : à la fin"_w, INDICE_DEFINITION_FIN},
    };
    for (const auto& c : definitions) {
        SCOPED_TRACE(c.entree);
        Entree(w, c.entree)->trigger();
        EXPECT_EQ(w.ModeDefinition(), c.option);
        EXPECT_EQ(LireParametre(FichierParametres(), LIGNE_DEFINITION, SystemeFichiers::Systeme()),
                  std::to_string(c.option));
        emit w.Menu()->aboutToShow();
        for (const auto& autre : definitions)
            EXPECT_EQ(Entree(w, autre.entree)->isChecked(), autre.option == c.option) << autre.entree;
    }
}

TEST_F(Revision, MelerEstGardeDansLesParametresEtRelu)
{
    FenetreJeu& w = DemarrerAvecDesMotsDus();
    EXPECT_FALSE(w.MelerRevisions());
    EXPECT_EQ(LireParametre(FichierParametres(), LIGNE_MELER_REVISIONS, fichiers), "");
    Entree(w, "Mêler"_w)->trigger();
    EXPECT_TRUE(w.MelerRevisions());
    EXPECT_EQ(LireParametre(FichierParametres(), LIGNE_MELER_REVISIONS, fichiers), "1");
    w.close();

    FenetreJeu& relue = Demarrer();
    EXPECT_TRUE(relue.MelerRevisions());
    // One draw in four is the most overdue word of the list.
    std::vector<std::string> mots;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(BoutonChangerMot(relue), Qt::LeftButton);
        mots.push_back(relue.Etat().mot);
    }
    // The start-up's game was the first draw: the fourth is the third new word.
    EXPECT_EQ(mots[2], INQ);
}

TEST_F(Revision, F10OuvreLeMenuQuUnLecteurDEcranLit)
{
    FenetreJeu& w = DemarrerAvecDesMotsDus();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    bool ouvert = false;
    QTimer::singleShot(0, w.Menu(), [&] {
        ouvert = w.Menu()->isVisible();
        w.Menu()->close();
    });
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_TRUE(ouvert);

    auto* bouton = w.findChild<QPushButton*>(QStringLiteral("bouton_menu"));
    ASSERT_NE(bouton, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bouton);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Menu des commandes"));
    EXPECT_TRUE(a->text(QAccessible::Description).contains(QStringLiteral("F10")));
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(w.Menu());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->role(), QAccessible::PopupMenu);
    EXPECT_EQ(m->childCount(), static_cast<int>(w.Menu()->actions().size()));

    CtrlE(w);
    QAccessibleInterface* etat = QAccessible::queryAccessibleInterface(Etat(w));
    ASSERT_NE(etat, nullptr);
    EXPECT_EQ(etat->text(QAccessible::Name), QString::fromUtf8("Révision : 2 mots"));
}

}   // namespace
