// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's commands as one action each: Aide lists every key with its command and says
// what each command does, a command does the same from the menu, its key and its control,
// and no key of the window belongs to two commands.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShortcut>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <map>
#include <vector>

#include "rules/cp1252.h"
#include "tests/ui/controles_fenetre.h"
#include "tests/ui/fenetre_fixture.h"
#include "ui/aide/a_propos.h"
#include "ui/aide/aide.h"
#include "ui/atelier/atelier.h"
#include "ui/jeu/actions_jeu.h"
#include "ui/commun/texte_qt.h"
#include "ui/resultats/resultats.h"

namespace {

// Aide's keyboard table as a reader sees it, one row each: the keys, what they do.
std::vector<std::pair<QString, QString>> TableDesTouches(QTextDocument& document)
{
    std::vector<std::pair<QString, QString>> lignes;
    for (QTextFrame* cadre : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(cadre);
        if (!table || table->columns() != 2) continue;
        const auto cellule = [table](int ligne, int colonne) {
            const QTextTableCell c = table->cellAt(ligne, colonne);
            QTextCursor curseur = c.firstCursorPosition();
            curseur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return curseur.selectedText();
        };
        for (int i = 0; i < table->rows(); ++i) lignes.emplace_back(cellule(i, 0), cellule(i, 1));
    }
    return lignes;
}

QString Touches(const QKeySequence& raccourci) { return raccourci.toString(QKeySequence::NativeText); }

TEST(TexteAide, LesCommandesPrennentPlaceEntreLesTouchesDuJeu)
{
    InfosAide infos{"p", "h", "l", "d"};
    infos.commandes = {
        {"Ctrl+X", "Couper <b>", "Fait & défait."_w},
        {"", "Sans touche", "Seulement dans le menu."},
        {"F9", "Sans explication", ""},
    };
    QTextDocument document;
    document.setHtml(TexteAide(infos));
    const auto table = TableDesTouches(document);
    std::vector<QString> touches, commandes;
    for (const auto& [t, c] : table) {
        touches.push_back(t);
        commandes.push_back(c);
    }
    // The keys of no command stay around the commands', in the order given.
    EXPECT_EQ(touches,
              (std::vector<QString>{QString::fromUtf8("A à Z"),
                                    QString::fromUtf8("Flèches, puis Espace ou Entrée"),
                                    QStringLiteral("Tab"),
                                    QStringLiteral("Ctrl+X"),
                                    QStringLiteral("F9"),
                                    QString::fromUtf8("Échap")}));
    EXPECT_EQ(commandes[3], QStringLiteral("Couper <b>")) << "escaped, read as written";

    // Each explained command is named with its key, when it has one; a command with
    // nothing to explain gets no paragraph.
    const QString texte = document.toPlainText();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Couper <b> (Ctrl+X)\nFait & défait.")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Sans touche\nSeulement dans le menu.")));
    EXPECT_EQ(texte.count(QStringLiteral("Sans explication")), 1) << "in the table only";
}

class Actions : public FenetreFixture {
protected:
    FenetreJeu& DemarrerActive()
    {
        EcrireListeDefaut({"chat;petit félin"_w});
        FenetreJeu& w = Demarrer();
        Activer(w);
        return w;
    }
    static void Activer(FenetreJeu& w)
    {
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Every action of the window: the menu's entries and the menu's own.
    static std::vector<const QAction*> ToutesLesActions(const FenetreJeu& w)
    {
        std::vector<const QAction*> r(w.Actions().Commandes().begin(), w.Actions().Commandes().end());
        r.push_back(w.Actions().OuvrirMenu());
        return r;
    }
    // What the window did since the last call, as far as the player can see: the
    // platform's boxes and dialogs, the panel's flash, the windows it opened (closed
    // again, to start the next run from the same place).
    std::string Trace(FenetreJeu& w)
    {
        std::string t;
        for (const auto& a : plateforme.appels) t += a.genre + ":" + DepuisQString(a.texte) + ";";
        for (int pause : plateforme.pauses) t += "pause:" + std::to_string(pause) + ";";
        for (QWidget* fenetre : std::initializer_list<QWidget*>{w.Resultats(), w.Atelier(), w.Aide(), w.APropos()})
            if (fenetre && fenetre->isVisible()) {
                t += "fenetre:" + DepuisQString(fenetre->objectName()) + ";";
                fenetre->hide();
            }
        plateforme.appels.clear();
        plateforme.pauses.clear();
        return t;
    }
};

TEST_F(Actions, LAideListeChaqueRaccourciAvecSaCommandeEtDitCeQueFaitChaqueCommande)
{
    FenetreJeu& w = DemarrerActive();
    w.AfficherAide(&w);
    ASSERT_NE(w.Aide(), nullptr);
    QTextDocument& document = *w.Aide()->Texte->document();
    const auto lignes = TableDesTouches(document);
    const std::map<QString, QString> table(lignes.begin(), lignes.end());
    ASSERT_EQ(table.size(), lignes.size()) << "a key listed twice";
    const QString texte = document.toPlainText();

    int avec_touches = 0;
    for (const QAction* a : ToutesLesActions(w)) {
        const QString nom = VersQString(ActionsJeu::Nom(*a));
        SCOPED_TRACE(DepuisQString(nom));
        ASSERT_FALSE(nom.isEmpty());
        EXPECT_FALSE(a->whatsThis().isEmpty()) << "every command says what it does";
        EXPECT_TRUE(texte.contains(a->whatsThis()));
        if (a->shortcut().isEmpty()) continue;
        ++avec_touches;
        const auto ligne = table.find(Touches(a->shortcut()));
        ASSERT_NE(ligne, table.end()) << "no row for its key";
        EXPECT_EQ(ligne->second, nom);
        EXPECT_TRUE(texte.contains(nom + QStringLiteral(" (") + Touches(a->shortcut()) + QLatin1Char(')')));
    }
    // Ctrl+N, I, E, R, O, L, Q, F1 and F10.
    EXPECT_EQ(avec_touches, 9);
    EXPECT_EQ(table.at(QStringLiteral("F10")), QStringLiteral("Menu"));
    for (const char* autre : {"A à Z", "Échap"})
        EXPECT_EQ(table.count(QString::fromUtf8(autre)), 1u) << "the keys of no command stay: " << autre;
}

// A command runs the same way from its menu entry, its key and its control: the same
// boxes, the same flash, the same window.
TEST_F(Actions, MenuToucheEtControleMenentAuMemeGestionnaire)
{
    FenetreJeu& w = DemarrerActive();
    const struct {
        const char* entree;     // the start of its menu entry (UTF-8)
        QKeySequence touches;   // none: empty
        const char* controle;   // the object name of its control; none: nullptr
    } cas[] = {
        {"Changer de mot", QKeySequence(Qt::CTRL | Qt::Key_N), "bouton_changer_mot"},
        {"Indice", QKeySequence(Qt::CTRL | Qt::Key_I), "bouton_indice"},   // refused: "à la fin"
        {"Réviser", QKeySequence(Qt::CTRL | Qt::Key_E), nullptr},          // nothing due
        {"Mes résultats", QKeySequence(Qt::CTRL | Qt::Key_R), nullptr},
        {"Sélectionner une liste", QKeySequence(Qt::CTRL | Qt::Key_O), "bouton_liste"},
        {"Afficher les mots", {}, "bouton_afficher_liste"},
        {"Atelier", QKeySequence(Qt::CTRL | Qt::Key_L), nullptr},
        {"Effacer", {}, "bouton_effacer"},
        {"Aide", QKeySequence(Qt::Key_F1), nullptr},
        {"Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), "bouton_quitter"},   // answered "Non"
    };
    const auto entree = [&w](const std::string& debut) -> QAction* {
        for (QAction* a : w.Menu()->actions())
            if (DepuisQString(a->text()).rfind(debut, 0) == 0) return a;
        return nullptr;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree);
        QAction* action = entree(DepuisQString(QString::fromUtf8(c.entree)));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), c.touches) << "the entry's action holds the key";
        Trace(w);

        action->trigger();
        const std::string par_le_menu = Trace(w);
        EXPECT_NE(par_le_menu, "") << "the entry did something";

        if (!c.touches.isEmpty()) {
            Activer(w);
            const QKeyCombination touche = c.touches[0];
            QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, touche.key(), touche.keyboardModifiers());
            EXPECT_EQ(Trace(w), par_le_menu) << "by its key";
        }
        if (c.controle) {
            Activer(w);
            auto* controle = w.findChild<QWidget*>(QString::fromLatin1(c.controle));
            ASSERT_NE(controle, nullptr);
            // A button hidden in this game (the hint's) still runs its command when pressed.
            if (auto* bouton = qobject_cast<QAbstractButton*>(controle)) bouton->click();
            else QTest::mouseClick(controle, Qt::LeftButton);
            EXPECT_EQ(Trace(w), par_le_menu) << "by its control";
        }
    }
}

// Qt finds a key ambiguous, and runs nothing, when two actions or shortcuts of a window
// hold it: every key of the game window belongs to one only.
TEST_F(Actions, AucuneToucheNAppartientADeuxCommandes)
{
    FenetreJeu& w = DemarrerActive();
    std::map<QString, int> touches;
    for (const QAction* a : w.findChildren<QAction*>()) {
        if (a->shortcut().isEmpty()) continue;
        bool sur_la_fenetre = false;
        for (const QObject* o : a->associatedObjects())
            if (auto* widget = qobject_cast<const QWidget*>(o); widget && widget->window() == &w) sur_la_fenetre = true;
        if (sur_la_fenetre) ++touches[Touches(a->shortcut())];
    }
    for (const QShortcut* r : w.findChildren<QShortcut*>())
        if (auto* parent = qobject_cast<const QWidget*>(r->parent()); parent && parent->window() == &w)
            ++touches[Touches(r->key())];
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->window() == &w && !b->shortcut().isEmpty()) ++touches[Touches(b->shortcut())];

    for (const auto& [touche, fois] : touches) EXPECT_EQ(fois, 1) << qPrintable(touche);
    for (const QAction* a : ToutesLesActions(w))
        if (!a->shortcut().isEmpty()) EXPECT_EQ(touches.count(Touches(a->shortcut())), 1u) << "not on the window";
}

}   // namespace
