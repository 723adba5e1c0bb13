// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Atelier de listes" through the real main window: Ctrl+L opens it on the list in play,
// cells copied from a spreadsheet pasted with Ctrl+V, undo and redo, a click on a problem
// of the checker selecting its row, Ctrl+S writing the list in play and the game playing
// it at once, a save that fails keeping the old file, and the question at a close.

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <algorithm>

#include "data/atelier_liste.h"
#include "rules/cp1252.h"
#include "tests/ui/controles_fenetre.h"
#include "tests/ui/fenetre_fixture.h"
#include "ui/atelier/atelier.h"

namespace {

class AtelierTest : public FenetreFixture {
protected:
    // The game on a list of two words, the workshop opened by its shortcut.
    FenetreAtelier& Ouvrir(const std::vector<std::string>& lignes = {"chat;petit félin"_w, "chien;ami fidèle"_w})
    {
        EcrireListeDefaut(lignes);
        FenetreJeu& w = Demarrer();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
        EXPECT_NE(w.Atelier(), nullptr);
        FenetreAtelier& atelier = *w.Atelier();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&atelier));
        QApplication::setActiveWindow(&atelier);
        atelier.Tableau().setFocus();
        return atelier;
    }

    static void Raccourci(QWidget& cible, int touche, Qt::KeyboardModifiers modificateurs = Qt::ControlModifier)
    {
        QTest::keyClick(&cible, static_cast<Qt::Key>(touche), modificateurs);
        QCoreApplication::processEvents();
    }

    static std::vector<std::string> Mots(const std::vector<EntreeListe>& entrees)
    {
        std::vector<std::string> mots;
        for (const EntreeListe& e : entrees) mots.push_back(Cp1252VersUtf8(e.mot));
        return mots;
    }
};

TEST_F(AtelierTest, CtrlLOpensOneWorkshopOnTheListInPlay)
{
    FenetreAtelier& atelier = Ouvrir();
    EXPECT_EQ(atelier.Chemin(), CheminListeDefaut());
    EXPECT_EQ(atelier.Entrees(), (std::vector<EntreeListe>{{"chat", "petit félin"_w}, {"chien", "ami fidèle"_w}}));
    EXPECT_FALSE(atelier.isModal());
    QApplication::setActiveWindow(&Fenetre());
    QTest::keyClick(&Fenetre(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&atelier));
    EXPECT_EQ(Fenetre().Atelier(), &atelier);   // the same window, brought forward
}

TEST_F(AtelierTest, PastedCellsAppendOrReplaceTheSelectedRowsAndUndoTakesThemBack)
{
    FenetreAtelier& atelier = Ouvrir();
    // As LibreOffice Calc and Excel put two columns on the clipboard.
    QApplication::clipboard()->setText(QString::fromUtf8("ours\tgros animal\nloup\tcanidé sauvage\n"));
    atelier.Tableau().clearSelection();
    Raccourci(atelier.Tableau(), Qt::Key_V);
    EXPECT_EQ(Mots(atelier.Entrees()), (std::vector<std::string>{"chat", "chien", "ours", "loup"}));
    EXPECT_EQ(atelier.Entrees()[3].definition, "canidé sauvage"_w);
    EXPECT_TRUE(atelier.Modifiee());

    // The first row selected whole: the pasted rows take its place.
    QAbstractItemModel* modele = atelier.Tableau().model();
    atelier.Tableau().selectionModel()->select(QItemSelection(modele->index(0, 0), modele->index(0, 1)),
                                               QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->setText(QStringLiteral("lion\tfauve\r\ntigre\trayé\r\n"));
    Raccourci(atelier.Tableau(), Qt::Key_V);
    EXPECT_EQ(Mots(atelier.Entrees()), (std::vector<std::string>{"lion", "tigre", "chien", "ours", "loup"}));

    Raccourci(atelier, Qt::Key_Z);
    EXPECT_EQ(Mots(atelier.Entrees()), (std::vector<std::string>{"chat", "chien", "ours", "loup"}));
    Raccourci(atelier, Qt::Key_Z);
    EXPECT_EQ(Mots(atelier.Entrees()), (std::vector<std::string>{"chat", "chien"}));
    EXPECT_FALSE(atelier.Modifiee());
    Raccourci(atelier, Qt::Key_Y);
    EXPECT_EQ(Mots(atelier.Entrees()), (std::vector<std::string>{"chat", "chien", "ours", "loup"}));

    // An edit in a cell is one step of the same stack.
    modele->setData(modele->index(0, 1), QStringLiteral("félin"), Qt::EditRole);
    EXPECT_EQ(atelier.Entrees()[0].definition, "félin"_w);
    atelier.Annulations().undo();
    EXPECT_EQ(atelier.Entrees()[0].definition, "petit félin"_w);
}

TEST_F(AtelierTest, AClickOnAProblemSelectsItsRow)
{
    FenetreAtelier& atelier = Ouvrir({"chat;petit félin"_w, "chien;ami"_w, "cheval;équidé"_w, "chat;encore"_w});
    atelier.Verifier();
    const auto& problemes = atelier.Problemes();
    const auto doublon = std::find_if(
        problemes.begin(), problemes.end(), [](const ProblemeListe& p) { return p.genre == GenreProbleme::Doublon; });
    ASSERT_NE(doublon, problemes.end());
    EXPECT_EQ(doublon->rang, 3);

    auto* vue = atelier.findChild<QListView*>(QStringLiteral("problemes"));
    ASSERT_NE(vue, nullptr);
    const QModelIndex index = vue->model()->index(static_cast<int>(doublon - problemes.begin()), 0);
    EXPECT_EQ(index.data().toString(), QString::fromUtf8("Ligne 4 : « chat » répète « chat » de la ligne 1."));
    vue->scrollTo(index);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(index).center());
    EXPECT_EQ(atelier.Tableau().currentIndex().row(), 3);
    EXPECT_TRUE(atelier.Tableau().selectionModel()->isRowSelected(3, {}));
}

TEST_F(AtelierTest, SavingTheListInPlayWritesItAndTheGamePlaysItAtOnce)
{
    FenetreAtelier& atelier = Ouvrir();
    atelier.Tableau().selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8("élève\tcelui qui apprend, à l'école\nécole\tlieu\n"));
    Raccourci(atelier.Tableau(), Qt::Key_V);
    Raccourci(atelier, Qt::Key_S);

    // Windows-1252, as the list was; "," where the definition has a comma.
    EXPECT_EQ(Lire(CheminListeDefaut()), "élève,celui qui apprend, à l'école\r\nécole;lieu\r\n"_w);
    EXPECT_FALSE(atelier.Modifiee());
    EXPECT_EQ(Fenetre().Liste().mots, (std::vector<std::string>{"élève"_w, "école"_w}));
    EXPECT_TRUE(Fenetre().Etat().mot == "élève"_w || Fenetre().Etat().mot == "école"_w);
    EXPECT_TRUE(Textes("erreur").empty());
}

TEST_F(AtelierTest, ASaveThatFailsKeepsTheOldFileAndSaysSo)
{
    FenetreAtelier& atelier = Ouvrir();
    const std::string avant = Lire(CheminListeDefaut());
    QApplication::clipboard()->setText(QStringLiteral("ours\tgros animal\n"));
    Raccourci(atelier.Tableau(), Qt::Key_V);

    fichiers.EchouerEcriture(4);   // the disk fills after four bytes
    Raccourci(atelier, Qt::Key_S);
    EXPECT_EQ(Lire(CheminListeDefaut()), avant);
    ASSERT_EQ(Textes("erreur").size(), 1u);
    EXPECT_NE(Cp1252VersUtf8(Textes("erreur")[0]).find("La liste n'a pas été enregistrée"), std::string::npos);
    EXPECT_TRUE(atelier.Modifiee());
    EXPECT_EQ(Fenetre().Liste().mots.size(), 2u);   // the game goes on with the old list

    // What no line can hold is refused with the checker's sentence, the file untouched.
    QApplication::clipboard()->setText(QStringLiteral("loup\tcanidé; sauvage\n"));
    Raccourci(atelier.Tableau(), Qt::Key_V);
    Raccourci(atelier, Qt::Key_S);
    EXPECT_EQ(Lire(CheminListeDefaut()), avant);
    ASSERT_EQ(Textes("erreur").size(), 2u);
    EXPECT_NE(Cp1252VersUtf8(Textes("erreur")[1]).find("Ligne 4 : La définition de « loup » contient « ; »"),
              std::string::npos)
        << Cp1252VersUtf8(Textes("erreur")[1]);
}

TEST_F(AtelierTest, AUtf8ListIsSavedInUtf8)
{
    FenetreAtelier& atelier = Ouvrir();
    const std::string chemin = CheminListeDefaut();
    Ecrire(chemin, "été;saison chaude\r\n");   // UTF-8 bytes from this source
    ASSERT_TRUE(atelier.Ouvrir(chemin));
    EXPECT_TRUE(atelier.Utf8());
    EXPECT_EQ(atelier.Entrees(), (std::vector<EntreeListe>{{"été"_w, "saison chaude"}}));
    QApplication::clipboard()->setText(QString::fromUtf8("hiver\tsaison froide"));
    atelier.Tableau().clearSelection();
    atelier.Tableau().setCurrentIndex({});
    atelier.Coller();
    ASSERT_TRUE(atelier.Enregistrer());
    EXPECT_EQ(Lire(chemin), "été;saison chaude\r\nhiver;saison froide\r\n");
}

TEST_F(AtelierTest, ClosingWithUnsavedChangesAsks)
{
    FenetreAtelier& atelier = Ouvrir();
    QApplication::clipboard()->setText(QStringLiteral("ours\tgros animal\n"));
    Raccourci(atelier.Tableau(), Qt::Key_V);

    plateforme.modifications = {ReponseModifications::Annuler};
    atelier.close();
    EXPECT_TRUE(atelier.isVisible());
    EXPECT_EQ(atelier.Entrees().size(), 3u);

    plateforme.modifications = {ReponseModifications::Abandonner};
    atelier.close();
    EXPECT_FALSE(atelier.isVisible());
    EXPECT_EQ(atelier.Entrees().size(), 2u);   // the file as it is, at the next opening
    EXPECT_EQ(Textes("modifications").size(), 2u);
}

// Closing the game with unsaved changes in the workshop asks about them first, whatever
// closes it; the answer decides what becomes of the list and whether the game closes.
struct FermetureDuJeu {
    std::string nom;
    ReponseModifications reponse;
    bool liste_ecrite;   // the workshop's table reached the file
    bool fermee;         // the game window closed
};
void PrintTo(const FermetureDuJeu& f, std::ostream* os) { *os << f.nom; }

class AtelierModifie : public AtelierTest {
protected:
    // One row pasted into the list in play, not saved.
    FenetreAtelier& OuvrirEtModifier()
    {
        FenetreAtelier& atelier = Ouvrir();
        QApplication::clipboard()->setText(QStringLiteral("ours\tgros animal\n"));
        Raccourci(atelier.Tableau(), Qt::Key_V);
        EXPECT_TRUE(atelier.Modifiee());
        return atelier;
    }
    static std::string ListeModifiee() { return "chat;petit félin\r\nchien;ami fidèle\r\nours;gros animal\r\n"_w; }
};

class FermetureAvecAtelier : public AtelierModifie, public ::testing::WithParamInterface<FermetureDuJeu> {};

TEST_P(FermetureAvecAtelier, LeJeuDemandeAvantDeFermer)
{
    const FermetureDuJeu& f = GetParam();
    FenetreAtelier& atelier = OuvrirEtModifier();
    const std::string avant = Lire(CheminListeDefaut());
    plateforme.modifications = {f.reponse};

    EXPECT_EQ(Fenetre().close(), f.fermee);

    EXPECT_EQ(
        Textes("modifications"),
        std::vector<std::string>{"La liste a des modifications qui ne sont pas enregistrées. Les enregistrer ?"_w});
    EXPECT_EQ(Fenetre().isVisible(), !f.fermee);
    EXPECT_EQ(Lire(CheminListeDefaut()), f.liste_ecrite ? ListeModifiee() : avant);
    EXPECT_EQ(atelier.Modifiee(), !f.liste_ecrite);
    EXPECT_EQ(atelier.Entrees().size(), 3u);   // nothing of the table lost while the game is open
    EXPECT_EQ(Textes("confirmation").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Reponses, FermetureAvecAtelier,
                         ::testing::Values(FermetureDuJeu{"Enregistrer", ReponseModifications::Enregistrer, true, true},
                                           FermetureDuJeu{
                                               "NePasEnregistrer", ReponseModifications::Abandonner, false, true},
                                           FermetureDuJeu{"Annuler", ReponseModifications::Annuler, false, false}),
                         [](const auto& info) { return info.param.nom; });

// "Quitter" and Ctrl+Q ask "Quitter ?" first, then about the list; a save that does not
// happen (its dialog cancelled for a list never saved) keeps the game open.
TEST_F(AtelierModifie, QuitterEtCtrlQDemandentAussiAvantDeFermerLeJeu)
{
    FenetreAtelier& atelier = OuvrirEtModifier();
    plateforme.confirmations = {ReponseConfirmation::Oui, ReponseConfirmation::Oui};
    plateforme.modifications = {ReponseModifications::Annuler, ReponseModifications::Enregistrer};

    QApplication::setActiveWindow(&Fenetre());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenetre()));
    QTest::keyClick(&Fenetre(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(Fenetre().isVisible());

    atelier.Nouvelle();   // answered by the second "Enregistrer": the list in play saved first
    EXPECT_EQ(Lire(CheminListeDefaut()), ListeModifiee());
    QApplication::clipboard()->setText(QStringLiteral("loup\tcanidé\n"));
    atelier.Coller();
    plateforme.modifications = {ReponseModifications::Enregistrer};   // its save dialog: cancelled
    QTest::mouseClick(BoutonQuitter(Fenetre()), Qt::LeftButton);
    EXPECT_TRUE(Fenetre().isVisible());
    EXPECT_TRUE(atelier.Modifiee());

    EXPECT_EQ(Textes("confirmation"), (std::vector<std::string>{"  Quitter ?\n", "  Quitter ?\n"}));
    EXPECT_EQ(Textes("modifications").size(), 3u);
    EXPECT_EQ(Textes("enregistrement").size(), 1u);
}

// The session's end and the ending signals ask nothing and write nothing of the workshop;
// the game's history is saved as always.
TEST_F(AtelierModifie, FinDeSessionNiDemandeNiEcritLaListe)
{
    FenetreAtelier& atelier = OuvrirEtModifier();
    const std::string avant = Lire(CheminListeDefaut());
    HistoriqueDesParties(Fenetre())->DefinirTexte("note");

    Fenetre().FinDeSession();   // as a logout, a shutdown or an ending signal run it
    Fenetre().close();

    EXPECT_TRUE(Textes("modifications").empty());
    EXPECT_EQ(Lire(CheminListeDefaut()), avant);
    EXPECT_EQ(Lire(FichierHistorique()), "note");
    EXPECT_TRUE(atelier.Modifiee());
}

}   // namespace
