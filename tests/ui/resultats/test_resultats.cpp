// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Mes résultats" through the real main window: Ctrl+R and the history pane's context
// menu open it, its texts after scripted games, its live update after the next game, an
// edit and "effacer les résultats", "Copier", the web lookup of a word through the
// platform, the charts as a screen reader finds them, the keyboard and the scale.

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "rules/cp1252.h"
#include "rules/partie.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "tests/ui/impression_qt.h"
#include "ui/jeu/disposition.h"
#include "ui/resultats/resultats.h"
#include "ui/commun/texte_qt.h"

namespace {

// A game line as the game writes it.
std::string Ligne(const std::string& mot, bool gagnee, int faux)
{
    // The word, the outcome and the wrong-letter count come from the arguments, while the
    // found-letter count is 3 in every line; LigneHistorique then turns this state into the text
    // of one history line.
    EtatPartie etat;
    etat.mot = mot;
    etat.resultat_partie = gagnee ? RESULTAT_GAGNE : RESULTAT_PERDU;
    etat.nb_reussis = 3;
    etat.nb_rates = faux;
    return LigneHistorique(etat);
}

// Every cell of a table, row by row, as Windows-1252.
std::vector<std::vector<std::string>> Cellules(const QTableView* t)
{
    // Cells are read through the model with data()'s default display role, so they hold the texts
    // the view shows, turned back into Windows-1252 to compare with the "_w" literals.
    std::vector<std::vector<std::string>> r;
    const QAbstractItemModel* m = t->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        r.emplace_back();
        for (int j = 0; j < m->columnCount(); ++j) r.back().push_back(DepuisQString(m->index(i, j).data().toString()));
    }
    return r;
}

std::string Texte(const QLabel* l) { return DepuisQString(l->text()); }

QAccessibleInterface* Interface(QObject* objet)
{
    // This is the interface a screen reader would query for the widget; the expectation marks the
    // test failed when the widget has none.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objet);
    EXPECT_NE(i, nullptr);
    return i;
}

// Each test starts the main window through the fixture and then reaches the results window from
// it; the helpers below open it the way a player does and read the summary by its labels.
class Resultats : public FenetreFixture {
protected:
    // The one-word list makes every game's word known.
    FenetreJeu& DemarrerAvecChat()
    {
        // The list is written before Demarrer, so the start-up already finds "chat" with its
        // definition.
        EcrireListeDefaut({"chat;petit félin"_w});
        return Demarrer();
    }
    // The main window active, as the player has it, so that its shortcuts work.
    void Activer(QWidget& w)
    {
        // Asking for activation is not enough: the assertion waits until the window system reports
        // the window active, since shortcuts only reach an active window.
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    FenetreResultats& OuvrirParCtrlR(FenetreJeu& w)
    {
        Activer(w);
        // The key goes to the widget that has the keyboard, or to the window itself when none has
        // it, so the shortcut is tried from where the player types.
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_R, Qt::ControlModifier);
        // Resultats() stays null until a first request creates the window, as
        // RienNestCreeAvantLaPremiereDemande checks.
        EXPECT_NE(w.Resultats(), nullptr);
        // The window system hands it the activation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.Resultats(); }));
        // The same object is returned on every opening, so callers can keep the reference across
        // close and reopen.
        return *w.Resultats();
    }
    // A double click as the player makes it: press, release, then the double click.
    static void DoubleClic(QTableView* t, const QModelIndex& index)
    {
        // The press lands at the centre of the cell; the single click comes before the double
        // click so the view gets the same sequence as from a real mouse.
        const QPoint point = t->visualRect(index).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, point);
    }
    // Lets the window count what the pane just received.
    static void Attendre() { QCoreApplication::processEvents(); }
    static std::string Bilan(const FenetreResultats& r, const std::string& mesure)
    {
        // The first summary row whose label in column 0 matches gives its value in column 1;
        // "(absent)" marks a row the summary does not show at all, as the ignored-lines row after
        // a clear.
        for (const auto& ligne : Cellules(r.Bilan))
            if (ligne[0] == mesure) return ligne[1];
        return "(absent)";
    }
};

TEST_F(Resultats, RienNestCreeAvantLaPremiereDemande)
{
    // A whole game played with no request must leave both the accessor and the child search empty.
    FenetreJeu& w = DemarrerAvecChat();
    JouerMot("chat");
    EXPECT_EQ(w.Resultats(), nullptr) << "the game's end pays nothing for a window never opened";
    EXPECT_EQ(w.findChild<FenetreResultats*>(), nullptr);
}

TEST_F(Resultats, CtrlROuvreUneSeuleFenetreAuDessusDeLaPrincipale)
{
    FenetreJeu& w = DemarrerAvecChat();
    FenetreResultats& r = OuvrirParCtrlR(w);
    EXPECT_TRUE(r.isVisible());
    EXPECT_TRUE(r.isWindow());
    EXPECT_EQ(r.parentWidget(), &w) << "a child window: it stays over the main window";
    EXPECT_FALSE(r.isModal());
    EXPECT_EQ(DepuisQString(r.windowTitle()), "Mes résultats"_w);
    EXPECT_EQ(QApplication::focusWidget(), r.Bilan) << "the keyboard starts at the summary";
    const QRect principale = w.frameGeometry();
    // The results window counts as over the main one when its frame centre lies strictly inside
    // the main frame, or when the two frames at least overlap.
    EXPECT_TRUE(principale.contains(r.frameGeometry().center(), true) || principale.intersects(r.frameGeometry()));

    // Asked again from the main window: the same window, brought forward.
    r.close();
    // Closing hides the window without destroying it, which is why the next Ctrl+R returns the
    // same object and only one child of this type exists.
    EXPECT_FALSE(r.isVisible());
    FenetreResultats& encore = OuvrirParCtrlR(w);
    EXPECT_EQ(&encore, &r);
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(w.findChildren<FenetreResultats*>().size(), 1);

    // Ctrl+R from the history pane as well, where editing keeps every other key.
    r.close();
    Activer(w);
    // The pane gets the keyboard by mouse reason, as a click would give it, and the shortcut is
    // then sent to the pane itself.
    HistoriqueDesParties(w)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(HistoriqueDesParties(w), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(r.isVisible());
    // The pane was empty before, so an empty text shows that the "r" of Ctrl+R went nowhere.
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "") << "the shortcut wrote nothing in the pane";
}

TEST_F(Resultats, LInfobulleDuVoletMontreLeRaccourci)
{
    FenetreJeu& w = DemarrerAvecChat();
    // The tooltip shown is the pane's own text, which ends in two spaces, plus a second line
    // naming the shortcut; toolTip() keeps only the first part, while the accessible description
    // carries both lines.
    const QString montree = QStringLiteral("un double click => recherche Web du mot  \nCtrl+R : Mes résultats");
    const QPoint centre = HistoriqueDesParties(w)->rect().center();
    // A ToolTip help event with local and global positions is what hovering sends, so the pane
    // builds its tooltip as it would under the mouse.
    QHelpEvent aide(QEvent::ToolTip, centre, HistoriqueDesParties(w)->mapToGlobal(centre));
    QApplication::sendEvent(HistoriqueDesParties(w), &aide);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), montree);
    EXPECT_EQ(HistoriqueDesParties(w)->toolTip(), QStringLiteral("un double click => recherche Web du mot  "))
        << "the design's own tooltip";
    EXPECT_EQ(Interface(HistoriqueDesParties(w))->text(QAccessible::Description), montree);
    QToolTip::hideText();
}

TEST_F(Resultats, LeMenuContextuelDuVoletGardeSesEntreesEtOuvreLaFenetre)
{
    FenetreJeu& w = DemarrerAvecChat();
    // The menu is handed to the caller, and the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(HistoriqueDesParties(w)->MenuContextuel(QPoint(5, 5)));
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 3);
    QStringList noms;
    for (QAction* a : actions) noms << a->objectName();
    // The standard entries are found by object name, not by text, so the check does not depend on
    // the language of the labels.
    for (const char* standard : {"edit-undo", "edit-cut", "edit-copy", "edit-paste", "select-all"})
        EXPECT_TRUE(noms.contains(QLatin1String(standard))) << standard << " " << qPrintable(noms.join(','));
    // The added entry is last, after a separator that follows the standard entries.
    EXPECT_TRUE(actions.at(actions.size() - 2)->isSeparator());
    EXPECT_EQ(DepuisQString(actions.back()->text()), "Statistiques…"_w);

    actions.back()->trigger();
    ASSERT_NE(w.Resultats(), nullptr);
    EXPECT_TRUE(w.Resultats()->isVisible());

    // The menu as a right click or the menu key shows it.
    w.Resultats()->close();
    // A mouse-reason context menu event on the viewport makes the pane show its menu as a popup,
    // which activePopupWidget then returns.
    QContextMenuEvent clic(
        QContextMenuEvent::Mouse, QPoint(5, 5), HistoriqueDesParties(w)->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(HistoriqueDesParties(w)->viewport(), &clic);
    auto* ouvert = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(ouvert, nullptr);
    EXPECT_EQ(DepuisQString(ouvert->actions().back()->text()), "Statistiques…"_w);
    ouvert->actions().back()->trigger();
    // The popup is closed by hand after triggering, so no open menu is left behind for later
    // tests.
    ouvert->close();
    EXPECT_TRUE(w.Resultats()->isVisible());
}

TEST_F(Resultats, SesTextesApresUnePartiePerdue)
{
    FenetreJeu& w = DemarrerAvecChat();
    PerdrePartie();
    FenetreResultats& r = OuvrirParCtrlR(w);

    // The percent sign is preceded by a no-break space, here and in every figure below.
    EXPECT_EQ(Texte(r.Titre), "0\u00A0% de réussite sur 1 partie"_w);
    // One lost game with 6 wrong letters: a 6,0 average with a decimal comma for lost games, and
    // "—" for won games since there are none.
    const std::vector<std::vector<std::string>> bilan = {
        {"Parties jouées"_w, "1"},
        {"Parties gagnées"_w, "0"},
        {"Parties perdues", "1"},
        {"Réussite"_w, "0\u00A0%"_w},
        {"Série en cours"_w, "1 partie perdue"},
        {"Meilleure série gagnante"_w, "aucune"},
        {"Lettres fausses par partie gagnée, en moyenne"_w, "—"_w},
        {"Lettres fausses par partie perdue, en moyenne", "6,0"},
    };
    EXPECT_EQ(Cellules(r.Bilan), bilan);
    // "chat" has 4 letters, so its game lands in the first group: 1 played, 0 won, 0 %; a group
    // with no games shows "—" instead of a rate.
    const std::vector<std::vector<std::string>> longueurs = {
        {"jusqu'à 4 lettres"_w, "1", "0", "0\u00A0%"_w},
        {"5 ou 6 lettres", "0", "0", "—"_w},
        {"7 ou 8 lettres", "0", "0", "—"_w},
        {"9 à 11 lettres"_w, "0", "0", "—"_w},
        {"12 lettres et plus", "0", "0", "—"_w},
    };
    EXPECT_EQ(Cellules(r.TableauLongueur), longueurs);
    // The columns are the word, its definition from the list, its review box and when it is due.
    EXPECT_EQ(Cellules(r.TableauMots),
              (std::vector<std::vector<std::string>>{{"chat", "petit félin"_w, "à revoir"_w, "dans 2 parties"}}));
    EXPECT_EQ(Texte(r.PhraseMots),
              "1 mot à revoir, du plus récent au plus ancien.\nEntrée ou double clic : recherche Web du mot."_w);
    EXPECT_TRUE(r.BoutonCopier->isEnabled());

    // Below 20 games, a sentence instead of the curve.
    EXPECT_TRUE(r.GraphiqueProgres->isHidden());
    EXPECT_TRUE(r.TableauProgres->isHidden());
    // With 1 game played, 20 − 1 = 19 remain before the curve appears.
    EXPECT_EQ(Texte(r.PhraseProgres), "La courbe du progrès paraît à 20 parties :\nencore 19 à jouer."_w);
}

TEST_F(Resultats, MiseAJourApresLaPartieSuivanteUneModificationEtLEffacement)
{
    FenetreJeu& w = DemarrerAvecChat();
    PerdrePartie();
    FenetreResultats& r = OuvrirParCtrlR(w);

    // The next game, won: counted as soon as the event loop comes back.
    JouerMot("chat");
    Attendre();
    // One lost and one won game give 1 of 2, so 50 %; the win with no wrong letter makes the won
    // average 0,0.
    EXPECT_EQ(Texte(r.Titre), "50\u00A0% de réussite sur 2 parties"_w);
    EXPECT_EQ(Bilan(r, "Série en cours"_w), "1 partie gagnée"_w);
    EXPECT_EQ(Bilan(r, "Lettres fausses par partie gagnée, en moyenne"_w), "0,0");
    EXPECT_EQ(r.Mots().size(), 1u);

    // A line the player types is counted, and the count of ignored lines appears.
    HistoriqueDesParties(w)->AjouterLigne("une note");
    HistoriqueDesParties(w)->AjouterLigne(Ligne("chien", false, 7));
    Attendre();
    EXPECT_EQ(Bilan(r, "Parties jouées"_w), "3");
    EXPECT_EQ(Bilan(r, "Lignes ignorées (pas des parties)"_w), "1");
    // "chat", won after its loss, is now "en progrès"; its 8-game wait seen in the review test is
    // down to 7 because "chien" was played after it.
    EXPECT_EQ(Cellules(r.TableauMots),
              (std::vector<std::vector<std::string>>{
                  {"chien", "(pas dans la liste courante)", "à revoir"_w, "dans 2 parties"},
                  {"chat", "petit félin"_w, "en progrès"_w, "dans 7 parties"}}))
        << "newest first; a word the list does not hold is marked so";

    // "effacer les résultats", confirmed.
    plateforme.confirmations = {ReponseConfirmation::Oui};
    // The queued Oui answers the confirmation that the clear asks for.
    QTest::mouseClick(BoutonEffacer(w), Qt::LeftButton);
    Attendre();
    EXPECT_EQ(Texte(r.Titre), "Aucune partie dans l'historique pour l'instant.");
    EXPECT_EQ(Bilan(r, "Parties jouées"_w), "0");
    EXPECT_EQ(Bilan(r, "Réussite"_w), "—"_w);
    EXPECT_EQ(Bilan(r, "Série en cours"_w), "—"_w);
    EXPECT_EQ(Bilan(r, "Lignes ignorées (pas des parties)"_w), "(absent)");
    EXPECT_EQ(r.TableauMots->model()->rowCount(), 0);
    EXPECT_EQ(Texte(r.PhraseMots), "Aucun mot à revoir."_w);
    EXPECT_FALSE(r.BoutonCopier->isEnabled());

    // Closed, it counts nothing; shown again, it counts the pane as it then is.
    r.close();
    JouerMot("chat");
    Attendre();
    // While closed, the window does not recount, so Chiffres() still holds the zero from the
    // clear.
    EXPECT_EQ(r.Chiffres().parties, 0) << "not counted while closed";
    OuvrirParCtrlR(w);
    // Reopening recounts the pane as it now is: only the game just won, hence 100 % on 1 game.
    EXPECT_EQ(Texte(r.Titre), "100\u00A0% de réussite sur 1 partie"_w);
}

// The word of the "done when": lost, "à revoir" and due two games later; reviewed from the
// button, won, back 8 games later, then 25, then learnt.
TEST_F(Resultats, LaFileDeRevisionEtLeBoutonReviserCesMots)
{
    const std::string inq = "inquiétude"_w;
    EcrireListeDefaut({inq + ";souci", "chat"});
    // The history starts with one lost game of the word, so it is due for review from the first
    // opening; "chat" has no definition in the list.
    Ecrire(FichierHistorique(), Ligne(inq, false, 6) + "\r\n");
    FenetreJeu& w = Demarrer();
    FenetreResultats& r = OuvrirParCtrlR(w);
    EXPECT_EQ(Cellules(r.TableauMots),
              (std::vector<std::vector<std::string>>{{inq, "souci", "à revoir"_w, "dans 2 parties"}}));
    // Each call appends n won "chat" games to the pane text and lets the window recount, which
    // moves the review schedule on by n games.
    const auto autres = [&](int n) {
        std::string t = HistoriqueDesParties(w)->Texte();
        for (int i = 0; i < n; ++i) t += Ligne("chat", true, 0) + "\r\n";
        HistoriqueDesParties(w)->DefinirTexte(t);
        Attendre();
    };
    autres(2);
    // Two more games use up the "dans 2 parties" wait, so the word is due now.
    EXPECT_EQ(Cellules(r.TableauMots).at(0).at(3), "maintenant");

    const char* boites[] = {"en progrès", "presque su"};
    const int attentes[] = {8, 25};
    // Round 0 moves the word to "en progrès" due in 8, round 1 to "presque su" due in 25, and
    // round 2 makes it learnt, so nothing is checked in the table after it.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(r.BoutonReviser, Qt::LeftButton);
        // The button starts a game on the due word, so the word played must be the reviewed one.
        ASSERT_TRUE(w.RevisionEnCours()) << i;
        ASSERT_EQ(w.Etat().mot, inq);
        // The letters are typed in the case the list uses, as liste_minuscule tells.
        JouerMot(w.Etat().liste_minuscule ? "inqutde" : "INQUTDE");
        Attendre();
        if (i == 2) break;
        EXPECT_EQ(Cellules(r.TableauMots).at(0).at(2), DepuisQString(QString::fromUtf8(boites[i])));
        EXPECT_EQ(Cellules(r.TableauMots).at(0).at(3), "dans " + std::to_string(attentes[i]) + " parties");
        autres(attentes[i]);
    }
    // The learnt word leaves the table and is counted in the sentence instead.
    EXPECT_EQ(r.TableauMots->model()->rowCount(), 0);
    EXPECT_EQ(Texte(r.PhraseMots), "Aucun mot à revoir. 1 mot appris."_w);
}

TEST_F(Resultats, CopierMetLesMotsDansLePressePapiers)
{
    EcrireListeDefaut({"chat;petit félin"_w, "pomme de terre;tubercule", "loup"});
    Ecrire(FichierHistorique(),
           Ligne("loup", false, 6) + "\r\n" + Ligne("pomme de terre", false, 5) + "\r\n" + Ligne("zèbre"_w, false, 6) +
               "\r\n" + Ligne("chat", true, 0) + "\r\n" + Ligne("loup", false, 6) + "\r\n");
    FenetreJeu& w = Demarrer();
    FenetreResultats& r = OuvrirParCtrlR(w);
    // The clipboard is emptied first, so any text found afterwards can only come from the button.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(r.BoutonCopier, Qt::LeftButton);

    EXPECT_EQ(DepuisQString(QGuiApplication::clipboard()->text()), "loup\nzèbre\npomme de terre ; tubercule\n"_w);
    EXPECT_EQ(Texte(r.EtatCopie), "3 mots copiés."_w);

    // Alt+C from anywhere in the window does the same.
    QGuiApplication::clipboard()->clear();
    r.EtatCopie->clear();
    QTest::keyClick(r.TableauMots, Qt::Key_C, Qt::AltModifier);
    // The shortcut's effect is awaited until the clipboard holds text.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(DepuisQString(QGuiApplication::clipboard()->text()), "loup\nzèbre\npomme de terre ; tubercule\n"_w);
}

TEST_F(Resultats, DoubleClicSurUnMotLeChercheSurLeWebApresLaQuestion)
{
    EcrireListeDefaut({"chat;petit félin"_w});
    // Newest first, row 0 is "aujourd'hui" and row 1 "pomme de terre"; the second index is in the
    // definition column, so a double click anywhere on a row looks up that row's word.
    Ecrire(FichierHistorique(), Ligne("pomme de terre", false, 6) + "\r\n" + Ligne("aujourd'hui", false, 6));
    FenetreJeu& w = Demarrer();
    FenetreResultats& r = OuvrirParCtrlR(w);
    ASSERT_EQ(r.TableauMots->model()->rowCount(), 2);
    const QModelIndex premier = r.TableauMots->model()->index(0, 0);
    const QModelIndex second = r.TableauMots->model()->index(1, 1);

    // "&Non": the question, and nothing opens.
    plateforme.confirmations = {ReponseConfirmation::Non};
    DoubleClic(r.TableauMots, premier);
    // With Non, the question is still asked with the word in angle brackets, but no address is
    // opened.
    EXPECT_EQ(Textes("confirmation"), std::vector<std::string>{"  recherche web : définition de <aujourd'hui>"_w});
    EXPECT_TRUE(plateforme.adresses.empty());

    // "&Oui": the same address as the pane's double click gives.
    plateforme.confirmations = {ReponseConfirmation::Oui};
    DoubleClic(r.TableauMots, second);
    ASSERT_EQ(plateforme.adresses.size(), 1u);
    EXPECT_EQ(Textes("confirmation").back(), "  recherche web : définition de <pomme de terre>"_w);
    EXPECT_EQ(w.Etat().mot_web, "pomme de terre");
    // With the cursor at the start, the pane's lookup takes the first line, "pomme de terre", so
    // both addresses must match.
    HistoriqueDesParties(w)->moveCursor(QTextCursor::Start);
    plateforme.confirmations = {ReponseConfirmation::Oui};
    w.RechercherMotDeLaLigne(HistoriqueDesParties(w));   // the pane's own double click on the same word
    ASSERT_EQ(plateforme.adresses.size(), 2u);
    EXPECT_EQ(plateforme.adresses[0], plateforme.adresses[1]);

    // Enter on the word that has the keyboard does the same.
    plateforme.confirmations = {ReponseConfirmation::Oui};
    r.TableauMots->setFocus();
    r.TableauMots->setCurrentIndex(premier);
    // Enter on the current row, row 0, looks up "aujourd'hui", matching the pane's lookup from its
    // last line.
    QTest::keyClick(r.TableauMots, Qt::Key_Return);
    ASSERT_EQ(plateforme.adresses.size(), 3u);
    EXPECT_EQ(Textes("confirmation").back(), "  recherche web : définition de <aujourd'hui>"_w);
    EXPECT_EQ(w.Etat().mot_web, "aujourd'hui");
    HistoriqueDesParties(w)->moveCursor(QTextCursor::End);
    plateforme.confirmations = {ReponseConfirmation::Oui};
    w.RechercherMotDeLaLigne(HistoriqueDesParties(w));
    ASSERT_EQ(plateforme.adresses.size(), 4u);
    EXPECT_EQ(plateforme.adresses[2], plateforme.adresses[3]);
    EXPECT_TRUE(r.isVisible());
}

TEST_F(Resultats, LesGraphiquesDisentLeursChiffres)
{
    // 21 games: 12 won of the first 20, then one lost; words of every length group.
    std::string historique;
    const std::string mots[] = {"rat", "chat", "livre", "maison", "voiture", "aiguille", "parapluie", "bibliothèque"_w};
    for (int i = 0; i < 21; ++i) {
        // Games 0 to 19 are won unless i % 5 is 1 or 3, which gives 3 wins in every 5, so 12 of
        // 20; game 21 (i = 20) is lost.
        const bool gagnee = i < 20 && i % 5 != 1 && i % 5 != 3;   // 12 of the first 20
        historique += Ligne(mots[i % 8], gagnee, gagnee ? 1 : 6) + "\r\n";
    }
    EcrireListeDefaut({"chat;petit félin"_w});
    Ecrire(FichierHistorique(), historique);
    FenetreJeu& w = Demarrer();
    FenetreResultats& r = OuvrirParCtrlR(w);

    QAccessibleInterface* fenetre = Interface(&r);
    EXPECT_EQ(fenetre->role(), QAccessible::Dialog);
    EXPECT_EQ(DepuisQString(fenetre->text(QAccessible::Name)), "Mes résultats"_w);
    QAccessibleInterface* tableau = Interface(r.TableauLongueur);
    EXPECT_EQ(tableau->role(), QAccessible::Table);
    EXPECT_EQ(DepuisQString(tableau->text(QAccessible::Name)), "Par longueur de mot");

    QAccessibleInterface* barres = Interface(r.GraphiqueLongueur);
    EXPECT_EQ(barres->role(), QAccessible::Chart);
    EXPECT_EQ(DepuisQString(barres->text(QAccessible::Name)), "Réussite par longueur de mot"_w);
    // For example, the 7- or 8-letter group holds i % 8 in {4, 5}, so i = 4, 5, 12, 13 and 20: 4,
    // 5 and 12 are won while 13 and 20 are lost, giving 3 of 5, which is 60 %.
    EXPECT_EQ(
        DepuisQString(barres->text(QAccessible::Description)),
        "jusqu'à 4 lettres : 6 parties, 50\u00A0% de réussite ; 5 ou 6 lettres : 6 parties, 50\u00A0% de réussite ; "
        "7 ou 8 lettres : 5 parties, 60\u00A0% de réussite ; 9 à 11 lettres : 2 parties, 50\u00A0% de réussite ; "
        "12 lettres et plus : 2 parties, 100\u00A0% de réussite."_w);
    // The same numbers, cell by cell.
    EXPECT_EQ(Cellules(r.TableauLongueur)[2], (std::vector<std::string>{"7 ou 8 lettres", "5", "3", "60\u00A0%"_w}));

    QAccessibleInterface* courbe = Interface(r.GraphiqueProgres);
    EXPECT_FALSE(r.GraphiqueProgres->isHidden());
    EXPECT_EQ(courbe->role(), QAccessible::Chart);
    EXPECT_EQ(DepuisQString(courbe->text(QAccessible::Name)),
              "Progrès : réussite sur les 20 dernières parties, partie après partie"_w);
    // The first 20 games give 12/20 = 60 %; games 2 to 21 drop a won game and add a lost one,
    // giving 11/20 = 55 %; all 21 games give 12/21 ≈ 57 %.
    EXPECT_EQ(
        DepuisQString(courbe->text(QAccessible::Description)),
        "De la partie 20 à la partie 21 : 60\u00A0% au début, 55\u00A0% à la fin, au plus bas 55\u00A0% (partie 21), "
        "au plus haut 60\u00A0% (partie 20). Réussite sur toutes les parties : 57\u00A0%."_w);
    EXPECT_EQ(Texte(r.PhraseProgres),
              "Sur les 20 dernières parties : 55\u00A0% de réussite.\nSur toutes : 57\u00A0% ; "
              "sur les 20 premières : 60\u00A0%."_w);
    EXPECT_EQ(Cellules(r.TableauProgres),
              (std::vector<std::vector<std::string>>{{"1 à 20"_w, "60\u00A0%"_w}, {"2 à 21"_w, "55\u00A0%"_w}}));

    // Both charts are keyboard stops, and a screen reader is told when their numbers change.
    EXPECT_TRUE(barres->state().focusable);
    EXPECT_TRUE(courbe->state().focusable);
    HistoriqueDesParties(w)->AjouterLigne(Ligne("chat", true, 0));
    Attendre();
    EXPECT_TRUE(DepuisQString(courbe->text(QAccessible::Description)).find("partie 22") != std::string::npos);
}

TEST_F(Resultats, AVingtPartiesTout)
{
    std::string historique;
    // Games with i % 4 = 0 are lost, so 15 of 20 are won, 75 %; at exactly 20 games there is a
    // single window, "1 à 20", and the sentence names no first or last twenty.
    for (int i = 0; i < 20; ++i) historique += Ligne("chat", i % 4 != 0, 2) + "\r\n";
    EcrireListeDefaut({"chat;petit félin"_w});
    Ecrire(FichierHistorique(), historique);
    FenetreJeu& w = Demarrer();
    FenetreResultats& r = OuvrirParCtrlR(w);
    EXPECT_FALSE(r.GraphiqueProgres->isHidden());
    EXPECT_EQ(Texte(r.PhraseProgres), "Sur vos 20 parties : 75\u00A0% de réussite."_w);
    EXPECT_EQ(Cellules(r.TableauProgres), (std::vector<std::vector<std::string>>{{"1 à 20"_w, "75\u00A0%"_w}}));
}

TEST_F(Resultats, AuClavier)
{
    std::string historique;
    // Twenty-five games are enough for the curve and its table to be shown, so they join the Tab
    // order.
    for (int i = 0; i < 25; ++i) historique += Ligne("chat", i % 3 == 0, 2) + "\r\n";
    EcrireListeDefaut({"chat;petit félin"_w});
    Ecrire(FichierHistorique(), historique);
    FenetreJeu& w = Demarrer();
    FenetreResultats& r = OuvrirParCtrlR(w);

    // Tab goes from part to part, each table entered and left with one Tab.
    const std::vector<QWidget*> ordre = {r.Bilan,
                                         r.GraphiqueLongueur,
                                         r.TableauLongueur,
                                         r.GraphiqueProgres,
                                         r.TableauProgres,
                                         r.TableauMots,
                                         r.BoutonCopier,
                                         r.BoutonReviser,
                                         r.BoutonFermer};
    // Each Tab is sent to whatever has the keyboard at that moment, so a part that kept the
    // keyboard would show up at the next expected stop.
    for (QWidget* attendu : ordre) {
        SCOPED_TRACE(qPrintable(attendu->objectName()));
        EXPECT_EQ(QApplication::focusWidget(), attendu)
            << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), r.Bilan) << "round to the start";

    // Typed letters stay in this window: they play nothing in the game behind it.
    const int jouees = w.Etat().nb_reussis + w.Etat().nb_rates;
    // Letters typed here must not change the letter counts of the game behind the window.
    QTest::keyClicks(QApplication::focusWidget(), "zyx");
    EXPECT_EQ(w.Etat().nb_reussis + w.Etat().nb_rates, jouees);

    // Esc closes it, from any part.
    r.TableauMots->setFocus();
    QTest::keyClick(r.TableauMots, Qt::Key_Escape);
    EXPECT_FALSE(r.isVisible());
    OuvrirParCtrlR(w);
    QTest::keyClick(r.GraphiqueProgres, Qt::Key_Escape);
    EXPECT_FALSE(r.isVisible());
}

// Every part whole and apart from the others, with a long history, at the design scale
// and at the smallest.
TEST_F(Resultats, SesPartiesNeSeChevauchentPas)
{
    std::string historique;
    // A 4-letter word alternates with a 25-letter one, and the wrong letters run from 0 to 6, so
    // the length rows, the curve and the words table all have content.
    for (int i = 0; i < 68; ++i)
        historique += Ligne(i % 2 ? "chat" : "anticonstitutionnellement", i % 3 != 0, i % 7) + "\r\n";
    EcrireListeDefaut({"chat;petit félin"_w});
    Ecrire(FichierHistorique(), historique);
    FenetreJeu& w = Demarrer();
    for (double facteur : {1.0, 0.84, 0.5}) {
        SCOPED_TRACE(testing::Message() << "factor " << facteur);
        // The main window is resized to the client size for each factor before opening, so the
        // results window opens at that scale.
        w.resize(TailleClientPour(facteur));
        FenetreResultats& r = OuvrirParCtrlR(w);
        QCoreApplication::processEvents();
        const std::vector<QWidget*> parties = {r.Titre,
                                               r.Bilan,
                                               r.GraphiqueLongueur,
                                               r.TableauLongueur,
                                               r.GraphiqueProgres,
                                               r.PhraseProgres,
                                               r.TableauProgres,
                                               r.PhraseMots,
                                               r.TableauMots,
                                               r.BoutonCopier,
                                               r.BoutonFermer};
        // Each part's origin is mapped into the window's coordinates, so parts in nested layouts
        // can be compared in one frame.
        const auto dans_la_fenetre = [&r](const QWidget* p) { return QRect(p->mapTo(&r, QPoint(0, 0)), p->size()); };
        for (std::size_t i = 0; i < parties.size(); ++i) {
            const QRect a = dans_la_fenetre(parties[i]);
            EXPECT_TRUE(r.rect().contains(a)) << facteur << " " << qPrintable(parties[i]->objectName());
            // Starting j after i checks each pair of parts once.
            for (std::size_t j = i + 1; j < parties.size(); ++j)
                EXPECT_FALSE(a.intersects(dans_la_fenetre(parties[j])))
                    << facteur << " " << qPrintable(parties[i]->objectName()) << " " << testing::PrintToString(a)
                    << " and " << qPrintable(parties[j]->objectName()) << " "
                    << testing::PrintToString(dans_la_fenetre(parties[j]));
        }
        // Closing before the next factor makes the next opening go through Ctrl+R again at the new
        // size.
        r.close();
    }
}

TEST_F(Resultats, SesPolicesSuiventLEchelleDeLaFenetrePrincipale)
{
    FenetreJeu& w = DemarrerAvecChat();
    FenetreResultats& r = OuvrirParCtrlR(w);
    ASSERT_DOUBLE_EQ(w.EchelleCourante().Facteur(), 1.0);
    // At factor 1.0 the body text is 13 px and the title 20 px.
    EXPECT_EQ(r.font().pixelSize(), 13);
    EXPECT_EQ(r.Titre->font().pixelSize(), 20);
    EXPECT_EQ(r.TableauMots->font().pixelSize(), 13);

    // The main window at 60 %: the open window's fonts follow at once.
    w.resize(TailleClientPour(0.6));
    ASSERT_NEAR(w.EchelleCourante().Facteur(), 0.6, 0.001);
    // At 60 %, 13 × 0.6 = 7.8 rounds to 8 px and 20 × 0.6 = 12 px, applied to the open window at
    // once.
    EXPECT_EQ(r.font().pixelSize(), 8);
    EXPECT_EQ(r.Titre->font().pixelSize(), 12);
    EXPECT_EQ(r.GraphiqueLongueur->font().pixelSize(), 8);

    // Closed meanwhile, it takes the scale when shown again.
    r.close();
    w.resize(TailleClientPour(1.0));
    OuvrirParCtrlR(w);
    // A window closed during the resize takes the current scale, back to 13 px, when shown again.
    EXPECT_EQ(r.font().pixelSize(), 13);
}

}   // namespace
