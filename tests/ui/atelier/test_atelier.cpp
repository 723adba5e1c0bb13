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
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <algorithm>

#include "data/atelier_liste.h"
#include "rules/cp1252.h"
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

}   // namespace
