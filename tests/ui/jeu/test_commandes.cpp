// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands around the game: "changer de mot", both options, the list choice, clearing
// the history, the background colour, the hidden reveal, and the error boundary.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <optional>
#include <stdexcept>

#include "data/fichiers.h"
#include "data/parametres.h"
#include "rules/cp1252.h"
#include "rules/texte.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/jeu/disposition.h"
#include "ui/commun/texte_qt.h"

namespace {

// Fixture for the command tests: each test drives the window by clicks or keys, then checks the
// window's state and what the fake platform recorded.
class Commandes : public FenetreFixture {
protected:
    // Writes a one-entry default list, the word "chat" with its definition, before starting, so
    // each game draws the four-letter word "chat"; the list must exist before Demarrer reads it.
    FenetreJeu& DemarrerAvecChat()
    {
        EcrireListeDefaut({"chat;petit félin"_w});
        return Demarrer();
    }
};

// ---- "changer de mot" ----------------------------------------------------------------------

TEST_F(Commandes, ChangerDeMotAbandonneLaPartieSansDialogue)
{
    FenetreJeu& w = DemarrerAvecChat();
    // A miss ('z') then a hit ('c') leave a started game, so the button abandons a game in
    // progress rather than an untouched one.
    Cliquer('z');
    Cliquer('c');
    // Emptying the cursor log leaves only the cursors set by the word change for the check below.
    plateforme.curseurs.clear();

    QTest::mouseClick(BoutonChangerMot(w), Qt::LeftButton);

    // The change records exactly one pause of 250 and the hourglass-then-arrow pair, but no end
    // dialog and no history line, so the abandoned game counts as neither won nor lost.
    EXPECT_EQ(plateforme.pauses, std::vector<int>{250});
    EXPECT_EQ(plateforme.curseurs, (std::vector<std::string>{"sablier", "fleche"}));
    EXPECT_EQ(BoutonChangerMot(w)->Couleur(), CouleurQt(clBtnFace));
    EXPECT_TRUE(Textes("fin").empty());
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");
    EXPECT_EQ(w.Etat().nb_reussis + w.Etat().nb_rates, 0);
    // " _ _ _ _" is the fresh mask of the new four-letter word, with every letter playable again.
    EXPECT_EQ(Masque(w)->Texte(), " _ _ _ _");
    for (Panneau* p : Lettres(w)) EXPECT_TRUE(p->isEnabled());
}

TEST_F(Commandes, ChangerDeMotApresContinuerNeRouvrePasLeDialogue)
{
    FenetreJeu& w = DemarrerAvecChat();
    // The game is won and its end dialog answered, so the change below comes after the end, not
    // during the game.
    JouerMot("chat");
    // The count checked after the click is compared with this one dialog, so the test stops here
    // if the win showed a different number.
    ASSERT_EQ(Textes("fin").size(), 1u);

    QTest::mouseClick(BoutonChangerMot(w), Qt::LeftButton);

    EXPECT_EQ(Textes("fin").size(), 1u);
    EXPECT_TRUE(w.Etat().resultat_partie.empty());
    // The won game keeps its single history line, and the change adds none.
    EXPECT_EQ(HistoriqueDesParties(w)->NbLignes(), 1);
}

TEST_F(Commandes, SansListeRienNeChange)
{
    // Without a list written first, no word is loaded.
    FenetreJeu& w = Demarrer();   // no default list
    QTest::mouseClick(BoutonChangerMot(w), Qt::LeftButton);
    // No pause is recorded, so the change stops before its waiting step, and the mask keeps its
    // placeholder text.
    EXPECT_TRUE(plateforme.pauses.empty());
    EXPECT_EQ(Masque(w)->Texte(), "--------mot à deviner------------"_w);

    // No game, so no letter plays: not even the case error of an empty word.
    EXPECT_FALSE(Alphabet(w)->isEnabled());
    // The play runs inside the error boundary, where a thrown error would be recorded as shown
    // text; the empty call log proves that nothing reached the platform, and the miss count keeps
    // its start text.
    w.Proteger([&w] { w.JouerPanneau(Lettre(w, 4)); });
    EXPECT_TRUE(plateforme.appels.empty());
    EXPECT_EQ(NombreRates(w)->Texte(), "n2");
}

// ---- Options ----------------------------------------------------------------------------------

TEST_F(Commandes, OptionDesEssaisLanceUneNouvellePartie)
{
    FenetreJeu& w = DemarrerAvecChat();
    Cliquer('c');

    // Item 4 of the tries group starts a new game at once: 9999 tries, shown as "---", while the
    // hit already played is dropped with no end dialog or history line.
    ChoisirOption(GroupeEssais(w), 4);

    EXPECT_EQ(w.Etat().essais_restants, 9999);
    EXPECT_EQ(EssaisRestants(w)->Texte(), "---");
    EXPECT_EQ(w.Etat().nb_reussis, 0);
    EXPECT_TRUE(Textes("fin").empty());
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");

    // The item already selected changes nothing.
    Cliquer('c');
    // The item is already selected, so no new game starts and the hit just played survives,
    // leaving nb_reussis at 1.
    ChoisirOption(GroupeEssais(w), 4);
    EXPECT_EQ(w.Etat().nb_reussis, 1);
}

TEST_F(Commandes, OptionDeLongueurRelitLaListe)
{
    EcrireListeDefaut({"chat", "elephant"});
    FenetreJeu& w = Demarrer();
    EXPECT_EQ(NombreMots(w)->Texte(), " 2 mots ou expressions");
    // The file is rewritten after the start with a third word, so the test can tell whether the
    // length option reads the file again.
    EcrireListeDefaut({"chat", "elephant", "hippopotame"});
    plateforme.curseurs.clear();

    // Item 2 rereads the file and drops "chat": of "elephant" (8 letters) and "hippopotame" (11),
    // both stay, the count is still 2, and the drawn word has at least seven letters.
    ChoisirOption(GroupeLongueur(w), 2);

    EXPECT_EQ(w.Liste().mots, (std::vector<std::string>{"elephant", "hippopotame"}));
    EXPECT_EQ(NombreMots(w)->Texte(), " 2 mots ou expressions");
    EXPECT_EQ(plateforme.curseurs, (std::vector<std::string>{"sablier", "fleche"}));
    EXPECT_GE(w.Etat().mot.size(), 7u);
    // The hidden secret label is refreshed to the new word even though it is not shown.
    EXPECT_EQ(MotSecret(w)->Texte(), w.Etat().mot);
    EXPECT_TRUE(Textes("fin").empty());
    EXPECT_TRUE(PanneauAttente(w)->isHidden());
}

// ---- The list choice -----------------------------------------------------------------------

class ChoixDeListe : public Commandes {
protected:
    // Each test starts with two lists: the default one holding "chat", and a second one in the
    // test folder holding "zebre". The parameters file stores the default folder and name, with
    // "1" as the tries option.
    void SetUp() override
    {
        Commandes::SetUp();
        EcrireListeDefaut({"chat;petit félin"_w});
        autre_ = EcrireListe("autre liste.txt", {"zebre;animal rayé"_w});
        EcrireParametres({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "1", "255", "", "garde"});
    }
    // Path of the second list, handed to the fake file dialog as its answer.
    std::string autre_;
};

TEST_F(ChoixDeListe, ChargeLaListeEtLEnregistreAussitot)
{
    FenetreJeu& w = Demarrer();
    // Changing the tries option first shows that the later save writes the current value "4" next
    // to the new list.
    ChoisirOption(GroupeEssais(w), 4);   // stored at once too
    // The fake will answer the next open dialog with this file and filter index 1.
    plateforme.fichiers.push_back(ChoixFichier{CheminVersQString(autre_), 1});

    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);

    ASSERT_EQ(plateforme.demandes_ouverture.size(), 1u);
    const DemandeOuverture& d = plateforme.demandes_ouverture[0];
    EXPECT_EQ(d.titre, "fichier source des mots");
    EXPECT_EQ(d.dossier_initial, CheminVersQString(DossierListesDefaut()));
    EXPECT_EQ(d.filtres, (QStringList{"Listes de mots (*liste*.*)", " tous (*.*)"}));
    EXPECT_EQ(d.filtre, 0);
    EXPECT_TRUE(d.fichier_initial.isEmpty());

    // The folder is kept with a trailing separator, so the full path joins folder and name with
    // two separators; the test expects that doubled form as it is.
    EXPECT_EQ(w.DossierListe(), Dossier() + SEPARATEUR);
    EXPECT_EQ(w.NomListe(), "autre liste.txt");
    EXPECT_EQ(w.CheminListe(), Dossier() + SEPARATEUR + SEPARATEUR + "autre liste.txt");
    // The parameters file is rewritten at once with the new folder, the new name and the tries
    // value 4, without waiting for the close.
    EXPECT_EQ(Lire(FichierParametres()),
              DixLignes({Dossier() + SEPARATEUR, "autre liste.txt", "0", "4", "255", "", "garde"}));
    EXPECT_EQ(ListeCourante(w)->Texte(), "autre liste.txt");
    EXPECT_EQ(NombreMots(w)->Texte(), " 1 mots ou expressions");
    EXPECT_EQ(w.Etat().mot, "zebre");
    EXPECT_EQ(Masque(w)->Texte(), " _ _ _ _ _");

    // The next opening shows the entry and the file of the last OK; Cancel changes nothing.
    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);
    // The answer queue is now empty, so the fake acts as Cancel. The dialog still starts on the
    // filter index and file of the last OK, in that file's folder.
    ASSERT_EQ(plateforme.demandes_ouverture.size(), 2u);
    EXPECT_EQ(plateforme.demandes_ouverture[1].filtre, 1);
    EXPECT_EQ(plateforme.demandes_ouverture[1].fichier_initial, CheminVersQString(autre_));
    EXPECT_EQ(plateforme.demandes_ouverture[1].dossier_initial, CheminVersQString(Dossier() + SEPARATEUR));
    EXPECT_EQ(w.NomListe(), "autre liste.txt");
    EXPECT_EQ(w.Etat().mot, "zebre");
}

TEST_F(ChoixDeListe, NomSansFichierGardeLaListePrecedente)
{
    FenetreJeu& w = Demarrer();
    // The chosen file does not exist, with filter index 0.
    plateforme.fichiers.push_back(ChoixFichier{CheminVersQString(Dossier() + SEPARATEUR + "nulle part.txt"), 0});

    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);

    EXPECT_EQ(w.Liste().mots, std::vector<std::string>{"chat"});
    EXPECT_EQ(w.Etat().mot, "chat");
    // The missing file's name is still shown and stored, while the words and the current game stay
    // those of the default list.
    EXPECT_EQ(ListeCourante(w)->Texte(), "nulle part.txt");
    EXPECT_EQ(Lire(FichierParametres()),
              DixLignes({Dossier() + SEPARATEUR, "nulle part.txt", "0", "1", "255", "", "garde"}));
}

// A list that exists but cannot be read: reported, and the game goes on with the
// previous list, whose path stays the current one.
TEST_F(ChoixDeListe, ListeIlisibleSignaleeEtPartieEnCoursGardee)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    FenetreJeu& w = Demarrer();
    Cliquer('c');
    // A snapshot of the parameters file, used to show that a failed load writes nothing.
    const std::string avant = Lire(FichierParametres());
    plateforme.fichiers.push_back(ChoixFichier{CheminVersQString(autre_), 0});
    // From here on, every file read fails, so the chosen list exists but cannot be read.
    fichiers.EchouerLecture();

    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);

    EXPECT_EQ(Textes("exception"),
              std::vector<std::string>{"Impossible d'ouvrir le fichier " + Dossier() + SEPARATEUR + SEPARATEUR +
                                       "autre liste.txt."});
    // Even on the error path, the arrow cursor comes back and the wait panel is hidden again.
    EXPECT_EQ(plateforme.curseurs.back(), "fleche");
    EXPECT_TRUE(PanneauAttente(w)->isHidden());
    // Unlike the missing-file case, path, name and shown name all stay those of the default list.
    EXPECT_EQ(w.CheminListe(), CheminListeDefaut());
    EXPECT_EQ(w.NomListe(), "mini liste 1461 mots.txt");
    EXPECT_EQ(ListeCourante(w)->Texte(), "mini liste 1461 mots.txt");
    EXPECT_EQ(Lire(FichierParametres()), avant);
    EXPECT_EQ(w.Liste().mots, std::vector<std::string>{"chat"});
    EXPECT_EQ(w.Etat().nb_reussis, 1);

    // After the earlier 'c', the letters "hat" complete "chat", which proves the game went on.
    JouerMot("hat");
    EXPECT_EQ(Textes("fin").size(), 1u);
}

TEST_F(ChoixDeListe, ListeDevenueIlisibleAuChangementDeLongueur)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    FenetreJeu& w = Demarrer();
    Cliquer('c');
    fichiers.EchouerLecture();

    // The length option rereads the current list and hits the same read failure: one error is
    // shown, and the game and its words stay.
    ChoisirOption(GroupeLongueur(w), 1);

    ASSERT_EQ(Textes("exception").size(), 1u);
    EXPECT_TRUE(PanneauAttente(w)->isHidden());
    EXPECT_EQ(plateforme.curseurs.back(), "fleche");
    EXPECT_EQ(w.Etat().nb_reussis, 1);
    EXPECT_EQ(w.Liste().mots, std::vector<std::string>{"chat"});
}

// ---- History pane ----------------------------------------------------------------------------

struct Effacement {
    // The answer the fake gives to the confirmation.
    ReponseConfirmation reponse;
    // Whether the history pane must end empty for that answer.
    bool efface;
};
// Names each parameter case by its answer in the test output.
void PrintTo(const Effacement& e, std::ostream* os)
{
    *os << (e.reponse == ReponseConfirmation::Oui ? "Oui" : e.reponse == ReponseConfirmation::Non ? "Non" : "Fermee");
}

class EffacerHistorique : public Commandes, public ::testing::WithParamInterface<Effacement> {};

TEST_P(EffacerHistorique, DemandeAvantDEffacer)
{
    // A one-line history file is written before the start so that the pane loads it.
    Ecrire(FichierHistorique(), "<chat>=4\r\n");
    FenetreJeu& w = DemarrerAvecChat();
    plateforme.confirmations = {GetParam().reponse};

    QTest::mouseClick(BoutonEffacer(w), Qt::LeftButton);

    // The question is asked for all three answers; only Oui empties the pane, and closing the
    // dialog acts like Non.
    EXPECT_EQ(Textes("confirmation"), std::vector<std::string>{"  Effacer le contenu du mémo ?\n"_w});
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), GetParam().efface ? "" : "<chat>=4\r\n");
    EXPECT_EQ(Lire(FichierHistorique()), "<chat>=4\r\n");   // the file waits for the close
}

INSTANTIATE_TEST_SUITE_P(Reponses, EffacerHistorique,
                         ::testing::Values(Effacement{ReponseConfirmation::Oui, true},
                                           Effacement{ReponseConfirmation::Non, false},
                                           Effacement{ReponseConfirmation::Fermee, false}));

// A double click on a history line asks before looking its word up; the dialog's web
// answer of the same game then searches that word, without asking.
TEST_F(Commandes, DoubleClicDansLHistoriqueChercheLeMotDeLaLigne)
{
    // The word of the line sits between '<' and '>', followed by tab-separated fields.
    Ecrire(FichierHistorique(), "<pomme>=5       \tperdu\t1 ok\t5 faux\r\n");
    FenetreJeu& w = DemarrerAvecChat();
    // Answering Non opens no page, but the word is still kept as mot_web.
    plateforme.confirmations = {ReponseConfirmation::Non};

    // The point (20, 8) of the viewport falls on the only line.
    QTest::mouseDClick(HistoriqueDesParties(w)->viewport(), Qt::LeftButton, {}, QPoint(20, 8));

    EXPECT_EQ(Textes("confirmation"), std::vector<std::string>{"  recherche web : définition de <pomme>"_w});
    EXPECT_TRUE(plateforme.adresses.empty());
    EXPECT_EQ(w.Etat().mot_web, "pomme");

    // At the next game's end, the fake picks the web search: one address is opened with "pomme",
    // the remembered word, not "chat", and no second confirmation is asked.
    plateforme.fins_de_partie = {ChoixFinPartie::RechercheWeb};
    JouerMot("chat");
    ASSERT_EQ(plateforme.adresses.size(), 1u);
    EXPECT_TRUE(plateforme.adresses[0].toString(QUrl::FullyDecoded).contains("pomme"));
    EXPECT_EQ(Textes("confirmation").size(), 1u);
}

TEST_F(Commandes, AfficherLesMotsOuvreLaListeCourante)
{
    FenetreJeu& w = DemarrerAvecChat();
    QTest::mouseClick(BoutonAfficherListe(w), Qt::LeftButton);
    // The list may be opened as a local URL or by a started program; the test takes either, as
    // long as exactly one is used.
    ASSERT_EQ(plateforme.adresses.size() + plateforme.programmes.size(), 1u);
    const QString ouvert =
        plateforme.adresses.empty() ? plateforme.programmes[0].second.value(0) : plateforme.adresses[0].toLocalFile();
    EXPECT_EQ(ouvert, CheminVersQString(w.CheminListe()));
}

// The message comes back to the caller, which shows it; nothing global reaches the window.
TEST_F(Commandes, ParametreAuDelaDeDixRendLeMessage)
{
    Demarrer();
    const std::string avant = Lire(FichierParametres());
    EXPECT_EQ(EcrireParametre("x", FichierParametres(), 11, SystemeFichiers::Systeme()),
              std::optional<std::string>(" max_parametre = 10\n augmenter ce nombre dans le source..."));
    EXPECT_TRUE(Textes("information").empty());
    EXPECT_EQ(Lire(FichierParametres()), avant);
}

// ---- Background colour -------------------------------------------------------------------

TEST_F(Commandes, DoubleClicSurLeFondChoisitLaCouleur)
{
    FenetreJeu& w = DemarrerAvecChat();
    // A point of the window with no child widget; the ASSERT matters because a control placed
    // there would turn the double click into a click on that control.
    const QPoint fond(700, 660);
    ASSERT_EQ(w.childAt(fond), nullptr);
    // The first colour dialog answers (10, 20, 30), and the second is cancelled.
    plateforme.couleurs = {QColor(10, 20, 30), std::nullopt};

    QTest::mouseDClick(&w, Qt::LeftButton, {}, fond);

    // The first dialog opens on black, the background before any choice.
    EXPECT_EQ(plateforme.couleurs_initiales, std::vector<QColor>{QColor(0, 0, 0)});
    // The colour is packed with red in the low byte: 10 | 20<<8 | 30<<16 = 10 + 5120 + 1966080 =
    // 1971210, the value stored in the parameters file.
    EXPECT_EQ(w.CouleurFond(), 10 | 20 << 8 | 30 << 16);
    EXPECT_EQ(Credit(w)->CouleurFond(), std::optional<QColor>(QColor(10, 20, 30)));
    // Until a game has ended, the banner follows the background.
    EXPECT_EQ(Bandeau(w)->CouleurFond(), std::optional<QColor>(QColor(10, 20, 30)));
    // Stored at once.
    EXPECT_EQ(Lire(FichierParametres()),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "3", "1971210"}));

    // The dialog opens on the last colour chosen; Cancel keeps the background.
    QTest::mouseDClick(&w, Qt::LeftButton, {}, fond);
    ASSERT_EQ(plateforme.couleurs_initiales.size(), 2u);
    EXPECT_EQ(plateforme.couleurs_initiales[1], QColor(10, 20, 30));
    EXPECT_EQ(w.CouleurFond(), 10 | 20 << 8 | 30 << 16);

    // A double click on a label or a control is not one on the background.
    QTest::mouseDClick(AideCouleur(w), Qt::LeftButton);
    // Double clicks on the help label and on the mask open no third dialog.
    QTest::mouseDClick(Masque(w), Qt::LeftButton);
    EXPECT_EQ(plateforme.couleurs_initiales.size(), 2u);
}

TEST_F(Commandes, BandeauGardeSaCouleurApresLaPremierePartie)
{
    FenetreJeu& w = DemarrerAvecChat();
    // Once a game has ended, the banner stops following the background.
    JouerMot("chat");
    const QColor avant = Bandeau(w)->CouleurFond().value_or(QColor());
    plateforme.couleurs = {QColor(1, 2, 3)};

    QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(700, 660));

    EXPECT_EQ(w.CouleurFond(), 1 | 2 << 8 | 3 << 16);
    EXPECT_EQ(Bandeau(w)->CouleurFond().value_or(QColor()), avant);
    // A new word makes the banner follow the background colour again.
    QTest::mouseClick(BoutonChangerMot(w), Qt::LeftButton);
    EXPECT_EQ(Bandeau(w)->CouleurFond().value_or(QColor()), QColor(1, 2, 3));
}

// ---- Hidden reveal -------------------------------------------------------------------------

struct Touche {
    std::string nom;
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    // Whether the history pane, not the window, receives the key.
    bool vers_memo;   // the history pane has the focus and gets the key
    // Whether both hidden labels must show while the key is held.
    bool montre;
};
void PrintTo(const Touche& t, std::ostream* os) { *os << t.nom; }

class Revelation : public Commandes, public ::testing::WithParamInterface<Touche> {};

TEST_P(Revelation, CtrlF12MontreLeMotTantQueLesTouchesSontTenues)
{
    const Touche& t = GetParam();
    FenetreJeu& w = DemarrerAvecChat();
    // Sending the key to the history pane checks that the reveal still works while the pane holds
    // the focus.
    QWidget* cible = t.vers_memo ? static_cast<QWidget*>(HistoriqueDesParties(w)) : &w;

    QTest::keyPress(cible, t.touche, t.modificateurs);
    EXPECT_EQ(!MotSansAccents(w)->isHidden(), t.montre);
    EXPECT_EQ(!MotSecret(w)->isHidden(), t.montre);
    EXPECT_EQ(MotSecret(w)->Texte(), "chat");
    // Both labels keep fixed places whether or not they show.
    EXPECT_EQ(MotSecret(w)->pos(), QPoint(32, 225));
    EXPECT_EQ(MotSansAccents(w)->pos(), QPoint(32, 209));

    // Any key released hides both.
    QTest::keyRelease(cible, Qt::Key_A);
    EXPECT_TRUE(MotSansAccents(w)->isHidden());
    EXPECT_TRUE(MotSecret(w)->isHidden());
}

// Each case is named by its nom field, so each gtest name tells which key was tried.
INSTANTIATE_TEST_SUITE_P(
    Touches, Revelation,
    ::testing::Values(
        Touche{"CtrlF12", Qt::Key_F12, Qt::ControlModifier, false, true},
        Touche{"CtrlShiftAltF12", Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, false, true},
        Touche{"CtrlF12DansLHistorique", Qt::Key_F12, Qt::ControlModifier, true, true},
        Touche{"F12Seul", Qt::Key_F12, Qt::NoModifier, false, false},
        Touche{"CtrlF11", Qt::Key_F11, Qt::ControlModifier, false, false}),
    [](const auto& info) { return info.param.nom; });

TEST_F(Commandes, ToucheRepeteeNeCachePasLeMot)
{
    FenetreJeu& w = DemarrerAvecChat();
    QTest::keyPress(&w, Qt::Key_F12, Qt::ControlModifier);

    // A held key repeats as release and press pairs; only the real release hides.
    QKeyEvent repetee(QEvent::KeyRelease, Qt::Key_F12, Qt::ControlModifier, QString(), true);
    // The last argument marks the release as auto-repeated, and such a release leaves the word
    // shown.
    QApplication::sendEvent(&w, &repetee);
    EXPECT_FALSE(MotSansAccents(w)->isHidden());

    QTest::keyRelease(&w, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_TRUE(MotSansAccents(w)->isHidden());
}

// ---- The error boundary ----------------------------------------------------------------------

struct MessageErreur {
    // The message thrown inside the boundary.
    std::string leve;
    // The message the boundary must show for it.
    std::string montre;
};
// Bytes above 0x7F, such as the accented CP1252 text, are printed as \x escapes so the test output
// stays readable.
void PrintTo(const MessageErreur& m, std::ostream* os)
{
    *os << '"';
    for (unsigned char c : m.leve) {
        if (c < 0x80) *os << c;
        else *os << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
    *os << '"';
}

class Protection : public Commandes, public ::testing::WithParamInterface<MessageErreur> {};

// A period is added only when the last byte lies above '.': "abc" and "entière" gain one, as does
// "fin/" ('/' follows '.'), while "fin-", "fin!" and "fin." keep their ending; an empty message
// stays empty.
TEST_P(Protection, AjouteUnPointApresUnCaractereAuDelaDuPoint)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    FenetreJeu& w = Demarrer();
    // Clears the platform's call log before the throw.
    plateforme.appels.clear();
    w.Proteger([&] { throw std::runtime_error(GetParam().leve); });
    EXPECT_EQ(Textes("exception"), std::vector<std::string>{GetParam().montre});
}

INSTANTIATE_TEST_SUITE_P(Messages, Protection,
                         ::testing::Values(MessageErreur{"abc", "abc."}, MessageErreur{"fin.", "fin."},
                                           MessageErreur{"fin!", "fin!"}, MessageErreur{"fin/", "fin/."},
                                           MessageErreur{"fin-", "fin-"}, MessageErreur{"entière"_w, "entière."_w},
                                           MessageErreur{"", ""}));

TEST_F(Commandes, ProtectionImbriqueeArreteToutLaChaine)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    FenetreJeu& w = Demarrer();
    plateforme.appels.clear();
    bool suite_executee = false;
    w.Proteger([&] {
        // The inner boundary shows the conversion error, and the outer lambda does not go on, so a
        // caught error ends the whole chain of nested calls with a single message.
        w.Proteger([] { EntierDepuisTexte("douze"); });
        suite_executee = true;
    });
    EXPECT_FALSE(suite_executee);
    EXPECT_EQ(Textes("exception"), std::vector<std::string>{"'douze' n'est pas une valeur entière correcte."_w});

    // The boundary is whole again afterwards.
    w.Proteger([] { throw std::runtime_error("encore"); });
    // A later throw is caught and shown as usual, giving the second message.
    EXPECT_EQ(Textes("exception").size(), 2u);
}

}   // namespace
