// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without the mouse on the real window: typed letters, the history pane edited
// only on purpose, the keyboard back on the alphabet after every dialog, the alphabet's
// mark moved by the arrows, the shortcuts and the tooltips that show them.

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "rules/cp1252.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/jeu/clavier.h"
#include "ui/jeu/disposition.h"
#include "ui/plateforme/plateforme_qt.h"
#include "ui/commun/texte_qt.h"

namespace {

class Clavier : public FenetreFixture {
protected:
    // "chat" in a lowercase list, 6 tries; the window active, as under a player's hands.
    FenetreJeu& DemarrerAvecChat(const std::string& entree = "chat;petit félin"_w)
    {
        EcrireListeDefaut({entree});
        FenetreJeu& w = Demarrer();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    // A key typed where the keyboard is, with the text the keyboard layout gives it.
    static void Taper(Qt::Key touche, const QString& texte = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* cible = QApplication::focusWidget();
        ASSERT_NE(cible, nullptr);
        QTest::sendKeyEvent(QTest::Click, cible, touche, texte, mods);
    }
    static void TaperTexte(const std::string& lettres)
    {
        for (char c : lettres) Taper(static_cast<Qt::Key>(Qt::Key_A + (c | 0x20) - 'a'), QString(QChar::fromLatin1(c)));
    }
    // The captions of the played panels, A to Z.
    std::string Jouees()
    {
        std::string r;
        for (Panneau* p : Lettres(Fenetre()))
            if (!p->isEnabledTo(p->parentWidget())) r += p->Texte();   // played, whatever the alphabet
        return r;
    }
    std::string Marquee()
    {
        std::string r;
        for (Panneau* p : Lettres(Fenetre()))
            if (p->Marque()) r += p->Texte();
        return r;
    }
    QWidget* Focus() { return QApplication::focusWidget(); }
};

// ---- Which key is which letter ---------------------------------------------------------------

struct CasTouche {
    std::string nom;
    QString texte;
    Qt::KeyboardModifiers mods;
    char lettre;   // 0: not a letter
};
void PrintTo(const CasTouche& c, std::ostream* os) { *os << c.nom; }

const CasTouche CAS_TOUCHES[] = {
    {"a", QStringLiteral("a"), Qt::NoModifier, 'A'},
    {"Z", QStringLiteral("Z"), Qt::ShiftModifier, 'Z'},
    {"eAigu", QStringLiteral("é"), Qt::NoModifier, 'E'},
    {"EAigu", QStringLiteral("É"), Qt::ShiftModifier, 'E'},
    {"cCedille", QStringLiteral("ç"), Qt::NoModifier, 'C'},
    {"ETrema", QStringLiteral("Ë"), Qt::ShiftModifier, 'E'},
    {"yTrema", QStringLiteral("ÿ"), Qt::NoModifier, 'Y'},
    {"YTrema", QStringLiteral("Ÿ"), Qt::ShiftModifier, 'Y'},
    {"nTilde", QStringLiteral("ñ"), Qt::NoModifier, 'N'},
    {"eEtAccentCombinant", QStringLiteral("e\u0301"), Qt::NoModifier, 'E'},
    {"TexteAvecAltGr", QStringLiteral("ê"), Qt::GroupSwitchModifier, 'E'},
    {"CtrlA", QStringLiteral("a"), Qt::ControlModifier, 0},
    {"AltE", QStringLiteral("e"), Qt::AltModifier, 0},
    {"MetaE", QStringLiteral("e"), Qt::MetaModifier, 0},
    {"CtrlEAigu", QStringLiteral("é"), Qt::ControlModifier, 0},
    {"AccentMortSeul", QString(), Qt::NoModifier, 0},
    {"aAigu", QStringLiteral("á"), Qt::NoModifier, 0},   // not folded by the game: no letter
    {"oe", QStringLiteral("œ"), Qt::NoModifier, 0},
    {"Chiffre", QStringLiteral("1"), Qt::NoModifier, 0},
    {"Espace", QStringLiteral(" "), Qt::NoModifier, 0},
    {"DeuxLettres", QStringLiteral("ab"), Qt::NoModifier, 0},
    {"Grec", QStringLiteral("α"), Qt::NoModifier, 0},
};

class ToucheLettre : public Clavier, public ::testing::WithParamInterface<CasTouche> {};

TEST_P(ToucheLettre, JoueLePanneauDeSaLettreCommeUnClic)
{
    const CasTouche& c = GetParam();
    const std::optional<char> attendue = c.lettre ? std::optional<char>(c.lettre) : std::nullopt;
    EXPECT_EQ(LettreDeLaTouche(c.texte, c.mods), attendue);

    FenetreJeu& w = DemarrerAvecChat();
    ASSERT_EQ(Focus(), Alphabet(w));
    QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_unknown, c.texte, c.mods);

    EXPECT_EQ(Jouees(), c.lettre ? std::string(1, static_cast<char>(c.lettre | 0x20)) : std::string());
    EXPECT_EQ(w.Etat().lettres_restantes, c.lettre ? 25 : 26);
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");
}

INSTANTIATE_TEST_SUITE_P(Touches, ToucheLettre, ::testing::ValuesIn(CAS_TOUCHES),
                         [](const auto& info) { return info.param.nom; });

TEST_F(Clavier, LettreTapeeJoueQuelleQueSoitLaCasseDeLaListe)
{
    FenetreJeu& w = DemarrerAvecChat("CHAT;petit félin"_w);
    Taper(Qt::Key_A, QStringLiteral("a"));
    Taper(Qt::Key_Z, QStringLiteral("Z"), Qt::ShiftModifier);
    EXPECT_EQ(Jouees(), "AZ");
    EXPECT_EQ(Masque(w)->Texte(), " _ _ A _");
    EXPECT_EQ(w.Etat().nb_rates, 1);
}

TEST_F(Clavier, LettreDejaJoueeNeCouteRien)
{
    FenetreJeu& w = DemarrerAvecChat();
    TaperTexte("zz");
    Taper(Qt::Key_Z, QStringLiteral("Z"), Qt::ShiftModifier);
    EXPECT_EQ(w.Etat().nb_rates, 1);
    EXPECT_EQ(w.Etat().essais_restants, 5);
    EXPECT_EQ(w.Etat().lettres_restantes, 25);
    EXPECT_TRUE(Textes("erreur").empty());
}

TEST_F(Clavier, PartieEntiereAuClavier)
{
    FenetreJeu& w = DemarrerAvecChat();
    TaperTexte("chat");
    EXPECT_EQ(Textes("fin").size(), 1u);
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "<chat>=4        \tgagné\t4 ok\t0 faux\r\n"_w);
    EXPECT_EQ(Focus(), Alphabet(w));
    // The next game takes letters at once.
    TaperTexte("c");
    EXPECT_EQ(Jouees(), "c");
}

// ---- The history pane is edited only on purpose ------------------------------------------------

TEST_F(Clavier, HistoriqueNeRecoitQueCeQuOnYTapeExpres)
{
    FenetreJeu& w = DemarrerAvecChat();
    // Wherever else the keyboard is, a letter plays and the pane stays as it was.
    for (QWidget* ailleurs : {static_cast<QWidget*>(Alphabet(w)),
                              static_cast<QWidget*>(BoutonEffacer(w)),
                              static_cast<QWidget*>(GroupeEssais(w)->Bouton(3))}) {
        SCOPED_TRACE(qPrintable(ailleurs->objectName()));
        ailleurs->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Focus(), ailleurs);
        if (Focus() != ailleurs) continue;
        TaperTexte("z");
        w.ReinitialiserLettres();
    }
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");
    EXPECT_EQ(w.Etat().nb_rates, 3);

    // A click in the pane gives it the keyboard for editing; no letter is played.
    QTest::mouseClick(HistoriqueDesParties(w)->viewport(), Qt::LeftButton);
    ASSERT_EQ(Focus(), HistoriqueDesParties(w));
    TaperTexte("ab");
    Taper(Qt::Key_Eacute, QStringLiteral("é"));
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "abé"_w);
    EXPECT_EQ(Jouees(), "");

    // Esc hands the keyboard back to the alphabet, and typing plays again.
    Taper(Qt::Key_Escape);
    EXPECT_EQ(Focus(), Alphabet(w));
    TaperTexte("a");
    EXPECT_EQ(Jouees(), "a");
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "abé"_w);
}

TEST_F(Clavier, CtrlF12MarcheToujours)
{
    FenetreJeu& w = DemarrerAvecChat();
    QTest::keyPress(Focus(), Qt::Key_F12, Qt::ControlModifier);
    EXPECT_FALSE(MotSecret(w)->isHidden());
    QTest::keyRelease(Focus(), Qt::Key_F12, Qt::ControlModifier);
    EXPECT_TRUE(MotSecret(w)->isHidden());
    EXPECT_EQ(Jouees(), "");
}

// ---- The keyboard back on the alphabet after every dialog ---------------------------------------

struct Dialogue {
    std::string nom;
    std::string genre;   // what the scripted platform records
    std::function<void(FenetreJeu&)> ouvrir;
};
void PrintTo(const Dialogue& d, std::ostream* os) { *os << d.nom; }

class ApresDialogue : public Clavier, public ::testing::WithParamInterface<Dialogue> {};

TEST_P(ApresDialogue, FocusRevientALAlphabet)
{
    plateforme.erreurs_attendues = GetParam().genre == "exception";   // the row that raises one
    FenetreJeu& w = DemarrerAvecChat();
    HistoriqueDesParties(w)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(Focus(), HistoriqueDesParties(w));
    const std::size_t avant = plateforme.textes(GetParam().genre).size();

    GetParam().ouvrir(w);

    EXPECT_EQ(plateforme.textes(GetParam().genre).size(), avant + 1) << "the dialog was not asked for";
    EXPECT_EQ(Focus(), Alphabet(w));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, ApresDialogue,
    ::testing::Values(Dialogue{"FinDePartie",
                               "fin",
                               [](FenetreJeu& w) {
                                   for (char c : std::string("chat")) w.JouerPanneau(Lettre(w, c - 'a'));
                               }},
                      Dialogue{"ListeAnnulee", "ouverture", [](FenetreJeu& w) { BoutonListe(w)->click(); }},
                      Dialogue{"Quitter", "confirmation", [](FenetreJeu& w) { BoutonQuitter(w)->click(); }},
                      Dialogue{"EffacerHistorique", "confirmation", [](FenetreJeu& w) { BoutonEffacer(w)->click(); }},
                      Dialogue{"Couleur",
                               "couleur",
                               [](FenetreJeu& w) { QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(700, 660)); }},
                      Dialogue{"RechercheDepuisLHistorique",
                               "confirmation",
                               [](FenetreJeu& w) {
                                   HistoriqueDesParties(w)->DefinirTexte("<chat>=4");
                                   w.RechercherMotDeLaLigne(HistoriqueDesParties(w));
                               }},
                      Dialogue{"ErreurDeCasse",
                               "erreur",
                               [](FenetreJeu& w) {
                                   ModifierEtat(w, [&](EtatPartie& e) {
                                       e.liste_minuscule = false;
                                   });   // "chat" no longer fits the list's case
                                   w.JouerPanneau(Lettre(w, 0));
                               }},
                      Dialogue{"ErreurNonInterceptee",
                               "exception",
                               [](FenetreJeu& w) { w.Proteger([] { throw std::runtime_error("x"); }); }}),
    [](const auto& info) { return info.param.nom; });

// The real message box: when it closes, Qt gives the window back its keyboard, and that
// is the alphabet, not the history pane that had it before.
TEST_F(Clavier, VraieBoiteRendLeFocusALAlphabet)
{
    EcrireListeDefaut({"chat"});
    PlateformeQt vraie;
    FenetreJeu w(vraie, SessionFichiers(CheminProgramme(), SystemeFichiers::Systeme()));
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    HistoriqueDesParties(w)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(Focus(), HistoriqueDesParties(w));

    bool repondu = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        QTest::keyClick(boite, Qt::Key_Escape);   // "&Non"
        repondu = true;
        if (boite->isVisible()) boite->reject();   // never left open for ever
    });
    QTest::keyClick(HistoriqueDesParties(w), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(repondu);
    EXPECT_TRUE(w.isVisible());
    // What the window gives the keyboard to when the desktop makes it active again.
    EXPECT_EQ(w.focusWidget(), Alphabet(w));
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Alphabet(w); }))
        << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
}

// ---- The alphabet's mark ---------------------------------------------------------------------------

struct Pas {
    Qt::Key touche;
    std::string marquee;   // caption under the mark afterwards, "" while hidden
    std::string jouees;    // played captions afterwards, A to Z
};

TEST_F(Clavier, FlechesDeplacentLaMarqueSurLesLettresDisponibles)
{
    FenetreJeu& w = DemarrerAvecChat();
    ASSERT_EQ(Focus(), Alphabet(w));
    EXPECT_EQ(Marquee(), "") << "no mark before the keyboard moves it";
    TaperTexte("k");

    const Pas pas[] = {
        {Qt::Key_Right, "a", "k"},   // the first key only shows the mark
        {Qt::Key_Right, "b", "k"},
        {Qt::Key_Space, "c", "bk"},   // played; the mark moves on to the next available
        {Qt::Key_Down, "l", "bk"},
        {Qt::Key_Left, "j", "bk"},   // k, already played, is skipped
        {Qt::Key_Up, "a", "bk"},
        {Qt::Key_Up, "a", "bk"},     // the top row: the mark stays
        {Qt::Key_Left, "a", "bk"},   // the first letter: stays
        {Qt::Key_End, "z", "bk"},
        {Qt::Key_Down, "z", "bk"},
        {Qt::Key_Right, "z", "bk"},
        {Qt::Key_Up, "q", "bk"},
        {Qt::Key_Return, "r", "bkq"},
        {Qt::Key_Home, "a", "bkq"},
        {Qt::Key_Enter, "c", "abkq"},   // b played: the next available is c
    };
    for (const Pas& p : pas) {
        SCOPED_TRACE(testing::Message() << "step " << &p - pas + 1);
        Taper(p.touche);
        EXPECT_EQ(Marquee(), p.marquee) << "after key " << std::hex << p.touche;
        EXPECT_EQ(Jouees(), p.jouees) << "after key " << std::hex << p.touche;
    }
    EXPECT_EQ(w.Etat().lettres_restantes, 22);

    // The mark leaves with the keyboard and comes back with Tab, where it was.
    Taper(Qt::Key_Tab);
    EXPECT_EQ(Focus(), BoutonChangerMot(w));
    EXPECT_EQ(Marquee(), "");
    Taper(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Alphabet(w));
    EXPECT_EQ(Marquee(), "c");
}

TEST_F(Clavier, EspaceSansMarqueMontreLaMarqueSansJouer)
{
    FenetreJeu& w = DemarrerAvecChat();
    Taper(Qt::Key_Space);
    EXPECT_EQ(Marquee(), "a");
    EXPECT_EQ(Jouees(), "");
    Taper(Qt::Key_Space);
    EXPECT_EQ(Jouees(), "a");
    EXPECT_EQ(Masque(w)->Texte(), " _ _ a _");
}

TEST_F(Clavier, LeJoueurALaSourisNeVoitAucuneMarque)
{
    FenetreJeu& w = DemarrerAvecChat();
    Cliquer('z');
    Cliquer('c');
    EXPECT_EQ(Focus(), Alphabet(w)) << "a click on a letter gives the alphabet the keyboard";
    EXPECT_EQ(Marquee(), "");
    EXPECT_FALSE(BoutonChangerMot(w)->Marque());
    QTest::mouseClick(BoutonChangerMot(w), Qt::LeftButton);
    EXPECT_EQ(Focus(), Alphabet(w)) << "\"changer de mot\" takes no focus from a click";
    EXPECT_FALSE(BoutonChangerMot(w)->Marque());
}

TEST_F(Clavier, ChangerDeMotParTabEtEspace)
{
    FenetreJeu& w = DemarrerAvecChat();
    TaperTexte("cz");
    Taper(Qt::Key_Tab);
    ASSERT_EQ(Focus(), BoutonChangerMot(w));
    EXPECT_TRUE(BoutonChangerMot(w)->Marque());
    for (Qt::Key touche : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(testing::Message() << "key " << touche);
        plateforme.pauses.clear();
        Taper(touche);
        EXPECT_EQ(plateforme.pauses, std::vector<int>{250}) << "the flash of a click";
        EXPECT_EQ(Jouees(), "");
        EXPECT_TRUE(w.Etat().resultat_partie.empty());
    }
}

// ---- Shortcuts -------------------------------------------------------------------------------------

TEST_F(Clavier, RaccourcisDesTroisCommandes)
{
    FenetreJeu& w = DemarrerAvecChat();
    // From the history pane too, where editing keeps every other key.
    for (QWidget* depart : {static_cast<QWidget*>(Alphabet(w)), static_cast<QWidget*>(HistoriqueDesParties(w))}) {
        SCOPED_TRACE(qPrintable(depart->objectName()));
        depart->setFocus(Qt::MouseFocusReason);
        TaperTexte("z");
        plateforme.pauses.clear();
        plateforme.appels.clear();

        QTest::keyClick(depart, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(plateforme.pauses, std::vector<int>{250}) << "flash and all";
        EXPECT_EQ(w.Etat().lettres_restantes, 26);

        QTest::keyClick(Focus(), Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(Textes("ouverture"), std::vector<std::string>{"fichier source des mots"});

        QTest::keyClick(Focus(), Qt::Key_Q, Qt::ControlModifier);   // answered "&Non"
        EXPECT_EQ(Textes("confirmation"), std::vector<std::string>{"  Quitter ?\n"});
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "z") << "typed on purpose in the pane; the shortcuts wrote nothing";

    plateforme.confirmations = {ReponseConfirmation::Oui};
    QTest::keyClick(Focus(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Clavier, InfobullesMontrentLesRaccourcis)
{
    FenetreJeu& w = DemarrerAvecChat();
    struct {
        QWidget* controle;
        QString montree;
        QString propre;
    } const cas[] = {
        {BoutonChangerMot(w), QStringLiteral("Ctrl+N"), QString()},
        {BoutonListe(w),
         QStringLiteral(" pour changer de liste de mots contenus dans un fichier source  \nCtrl+O"),
         QStringLiteral(" pour changer de liste de mots contenus dans un fichier source  ")},
        {BoutonQuitter(w), QStringLiteral("Ctrl+Q"), QString()},
        {BoutonAfficherListe(w),
         QStringLiteral(" pour visualiser tous les mots de la liste  \nCtrl+L : Atelier de listes"),
         QStringLiteral(" pour visualiser tous les mots de la liste  ")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        const QPoint centre = c.controle->rect().center();
        QHelpEvent aide(QEvent::ToolTip, centre, c.controle->mapToGlobal(centre));
        QApplication::sendEvent(c.controle, &aide);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); })) << qPrintable(c.controle->objectName());
        EXPECT_EQ(QToolTip::text(), c.montree);
        EXPECT_EQ(c.controle->toolTip(), c.propre) << "the design's own tooltip stays as it was";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.controle)->text(QAccessible::Description), c.montree)
            << "a screen reader hears what the tooltip shows";
        QToolTip::hideText();
    }
}

}   // namespace

namespace {

// With no list there is no game and the alphabet is disabled: the keyboard waits on the
// list's choice, never in the history pane.
TEST_F(Clavier, SansListeLeClavierAttendLeChoixDUneListe)
{
    FenetreJeu& w = Demarrer();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_FALSE(Alphabet(w)->isEnabled());
    EXPECT_EQ(Focus(), BoutonListe(w));
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);   // cancelled
    EXPECT_EQ(Focus(), BoutonListe(w));
    TaperTexte("a");
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");
    EXPECT_EQ(Jouees(), "");

    // A list chosen from there gives the game, and the keyboard, back to the alphabet.
    plateforme.fichiers = {ChoixFichier{CheminVersQString(EcrireListe("ma liste.txt", {"chat"})), 0}};
    QTest::keyClick(Focus(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(Alphabet(w)->isEnabled());
    EXPECT_EQ(Focus(), Alphabet(w));
}

}   // namespace
