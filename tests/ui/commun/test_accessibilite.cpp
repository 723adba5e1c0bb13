// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive technology finds it, through Qt's accessibility interfaces:
// letters and "changer de mot" as buttons with a press action, the mask as something a
// person can listen to, the counters with their captions, and nothing of the secret word
// while it is hidden. A whole game is played through the press actions alone.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include "rules/cp1252.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/commun/accessibilite.h"
#include "ui/commun/texte_qt.h"

namespace {

// Returns Qt's accessible interface for the object. EXPECT_NE only records a failure naming the
// object and lets the test go on, so a null pointer still reaches the caller.
QAccessibleInterface* Interface(QObject* objet)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objet);
    EXPECT_NE(i, nullptr) << qPrintable(objet->objectName());
    return i;
}

// This is the Name text, the one a screen reader announces for the object.
QString Nom(QObject* objet) { return Interface(objet)->text(QAccessible::Name); }

class Accessibilite : public FenetreFixture {
protected:
    // A one-entry list means every game draws "chat" with the definition "petit félin", including
    // the game that starts after a win. The tests below rely on its four letters: a, c, h and t.
    FenetreJeu& DemarrerAvecChat()
    {
        EcrireListeDefaut({"chat;petit félin"_w});
        return Demarrer();
    }
    // Presses a panel the way a screen reader does, then lets the queued click run.
    static void Presser(QObject* panneau)
    {
        // An ASSERT in a void helper only returns from the helper. A failed check skips this press
        // but does not stop the calling test.
        QAccessibleActionInterface* actions = Interface(panneau)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
};

// One row of the table below: a mask as displayed, and the text it must be read as.
struct CasMasque {
    const char* masque;
    const char* lu;
};

TEST(MasqueAEcouter, LettresTrouveesEtBlancs)
{
    // The mask puts a space before each character. Each "_" reads as "blanc", a space between
    // words as "espace", "'" as "apostrophe" and "-" as "tiret", and a letter as itself. Strings
    // that break that pattern, such as the placeholder banner or " a_b", come back unchanged, and
    // an empty mask reads as empty.
    const CasMasque cas[] = {
        {" _ _ _ _", "blanc, blanc, blanc, blanc"},
        {" c _ a _", "c, blanc, a, blanc"},
        {" _ ' é t é", "blanc, apostrophe, é, t, é"},
        {" p _   d _ - _", "p, blanc, espace, d, blanc, tiret, blanc"},
        {" _", "blanc"},
        {"", ""},
        {"--------mot à deviner------------", "--------mot à deviner------------"},   // not a mask
        {" a_b", " a_b"},
    };
    for (const CasMasque& c : cas)
        EXPECT_EQ(MasqueAEcouter(QString::fromUtf8(c.masque)), QString::fromUtf8(c.lu)) << c.masque;
}

TEST_F(Accessibilite, LettresSontDesBoutonsNommesParLeurLettre)
{
    FenetreJeu& w = DemarrerAvecChat();
    // Each letter panel must be a Button, named by its own text and enabled at the start. In the
    // accessible tree its parent is the alphabet, not the window.
    for (Panneau* p : Lettres(w)) {
        QAccessibleInterface* i = Interface(p);
        EXPECT_EQ(i->role(), QAccessible::Button);
        EXPECT_EQ(i->text(QAccessible::Name), VersQString(p->Texte()));
        EXPECT_FALSE(i->state().disabled);
        EXPECT_EQ(i->parent()->object(), Alphabet(w));
    }
    // Lettre indexes from a, so index 0 is "a".
    EXPECT_EQ(Nom(Lettre(w, 0)), QStringLiteral("a"));

    // A played letter reports itself unavailable, and a second press costs nothing.
    Presser(Lettre(w, 'z' - 'a'));
    EXPECT_TRUE(Interface(Lettre(w, 'z' - 'a'))->state().disabled);
    EXPECT_EQ(w.Etat().nb_rates, 1);
    // A second press on the disabled z leaves both counters as they were: one miss, and 26 less
    // one letter remaining.
    Presser(Lettre(w, 'z' - 'a'));
    EXPECT_EQ(w.Etat().nb_rates, 1);
    EXPECT_EQ(w.Etat().lettres_restantes, 25);

    // The alphabet is a focusable grouping with 26 children, one per letter.
    QAccessibleInterface* alphabet = Interface(Alphabet(w));
    EXPECT_EQ(alphabet->role(), QAccessible::Grouping);
    EXPECT_EQ(alphabet->text(QAccessible::Name), QStringLiteral("alphabet"));
    EXPECT_EQ(alphabet->childCount(), 26);
    EXPECT_TRUE(alphabet->state().focusable);
}

TEST_F(Accessibilite, LettreMarqueeALeFocus)
{
    FenetreJeu& w = DemarrerAvecChat();
    // The window is activated and awaited, so that focusWidget reports the alphabet as the
    // starting focus.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), Alphabet(w));
    QTest::keyClick(Alphabet(w), Qt::Key_Right);
    QTest::keyClick(Alphabet(w), Qt::Key_Right);
    // After two Right presses, only the panel at index 1, b, may report focus.
    for (Panneau* p : Lettres(w)) EXPECT_EQ(Interface(p)->state().focused, p == Lettre(w, 1)) << p->Texte();
}

TEST_F(Accessibilite, ChangerDeMotEstUnBoutonAvecSonRaccourci)
{
    FenetreJeu& w = DemarrerAvecChat();
    Presser(Lettre(w, 'z' - 'a'));
    QAccessibleInterface* i = Interface(BoutonChangerMot(w));
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("changer de mot"));
    EXPECT_EQ(i->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Ctrl+N")});
    // Pauses are cleared so that only those caused by this press are counted; exactly one of 250
    // is expected.
    plateforme.pauses.clear();
    Presser(BoutonChangerMot(w));
    EXPECT_EQ(plateforme.pauses, std::vector<int>{250}) << "flash and all, as a click";
    EXPECT_EQ(w.Etat().lettres_restantes, 26);
}

TEST_F(Accessibilite, MasqueCompteursEtBandeauSeLisent)
{
    FenetreJeu& w = DemarrerAvecChat();
    // The mask's spoken form is its Name, and its caption "mot à deviner" is its Description.
    EXPECT_EQ(Interface(Masque(w))->role(), QAccessible::StaticText);
    EXPECT_EQ(Nom(Masque(w)), QStringLiteral("blanc, blanc, blanc, blanc"));
    EXPECT_EQ(Interface(Masque(w))->text(QAccessible::Description), QStringLiteral("mot à deviner"));
    // 'a' - 'a' is 0, the a panel. That hit, plus the z miss, turns the third blank into "a".
    Presser(Lettre(w, 'a' - 'a'));
    Presser(Lettre(w, 'z' - 'a'));
    EXPECT_EQ(Nom(Masque(w)), QStringLiteral("blanc, blanc, a, blanc"));
    EXPECT_EQ(Nom(EssaisRestants(w)), QStringLiteral("essais restants : 5"));
    EXPECT_EQ(Nom(NombreReussis(w)), QStringLiteral("réussis : 1"));
    EXPECT_EQ(Nom(NombreRates(w)), QStringLiteral("ratés : 1"));
    EXPECT_EQ(Nom(LettresIncorrectes(w)), QStringLiteral("lettre incorrecte : z"));
    EXPECT_EQ(Nom(NombreLettres(w)), QStringLiteral("4 lettres"));

    // The banner while the end-of-game dialog is open.
    QString bandeau;
    // The hook runs while the end-of-game dialog is up, so the banner's name is captured at that
    // moment; it gives the word in angle brackets.
    plateforme.pendant_fin_de_partie = [&](const QString&) { bandeau = Nom(Bandeau(w)); };
    for (char c : std::string("cht")) Presser(Lettre(w, c - 'a'));
    EXPECT_EQ(bandeau, QStringLiteral("Partie gagnée avec <chat>"));
}

TEST_F(Accessibilite, MotSecretMuetTantQuIlEstCache)
{
    FenetreJeu& w = DemarrerAvecChat();
    // The secret word, its unaccented form and the definition must each report invisible, with
    // empty Name, Description, Value and Help, so a screen reader gets nothing of the answer.
    for (QWidget* cache : {static_cast<QWidget*>(MotSecret(w)),
                           static_cast<QWidget*>(MotSansAccents(w)),
                           static_cast<QWidget*>(TexteDefinition(w))}) {
        SCOPED_TRACE(qPrintable(cache->objectName()));
        QAccessibleInterface* i = Interface(cache);
        EXPECT_TRUE(i->state().invisible) << qPrintable(cache->objectName());
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            EXPECT_EQ(i->text(t), QString()) << qPrintable(cache->objectName()) << " text " << t;
    }
    // Shown while the game's end is on screen, the definition reads.
    QString definition;
    // The definition is read from inside the end-of-game hook; four presses win with no miss.
    plateforme.pendant_fin_de_partie = [&](const QString&) { definition = Nom(TexteDefinition(w)); };
    for (char c : std::string("chat")) Presser(Lettre(w, c - 'a'));
    EXPECT_EQ(definition, QStringLiteral("petit félin"));
    // After the dialog the next game has started, and it hides the definition again.
    EXPECT_EQ(Nom(TexteDefinition(w)), QString()) << "hidden again in the next game";
}

TEST_F(Accessibilite, PartieEntiereParLesActions)
{
    FenetreJeu& w = DemarrerAvecChat();
    // Miss twice, then find every letter: only through the accessible tree of the window.
    QAccessibleInterface* fenetre = Interface(&w);
    QAccessibleInterface* alphabet = nullptr;
    for (int i = 0; i < fenetre->childCount(); ++i)
        if (fenetre->child(i)->text(QAccessible::Name) == QStringLiteral("alphabet")) alphabet = fenetre->child(i);
    ASSERT_NE(alphabet, nullptr);
    // z and x miss, then c, h, a and t win: 4 hits and 2 misses, as the history line records.
    for (const char* lettre : {"z", "x", "c", "h", "a", "t"}) {
        SCOPED_TRACE(lettre);
        QAccessibleInterface* bouton = nullptr;
        for (int i = 0; i < alphabet->childCount(); ++i)
            if (alphabet->child(i)->text(QAccessible::Name) == QLatin1String(lettre)) bouton = alphabet->child(i);
        EXPECT_NE(bouton, nullptr) << lettre;
        // A missing button is skipped, so the null interface is never dereferenced.
        if (bouton == nullptr) continue;
        Presser(bouton->object());
    }
    EXPECT_EQ(Textes("fin").size(), 1u);
    // The history line gives the word in angle brackets with its length, the result, and the
    // counts of hits and misses.
    EXPECT_EQ(HistoriqueDesParties(w)->Ligne(0), "<chat>=4        \tgagné\t4 ok\t2 faux"_w);
    EXPECT_EQ(Nom(Masque(w)), QStringLiteral("blanc, blanc, blanc, blanc")) << "the next game";
}

}   // namespace
