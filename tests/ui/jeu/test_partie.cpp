// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Play by clicking the letter panels: a game won or lost to its end, the window behind the
// end-of-game dialog, each answer of that dialog, and the case error.

#include <QTest>

#include "rules/cp1252.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/jeu/disposition.h"
#include "ui/commun/texte_qt.h"

namespace {

// The one-word default list makes the word known: "chat" under the design's tries
// option (its length times 1.5: 6 tries).
class Partie : public FenetreFixture {
protected:
    // The list is written before Demarrer, so the window that starts draws "chat" from this
    // one-word list, with "petit félin" as its definition.
    FenetreJeu& DemarrerAvecChat()
    {
        EcrireListeDefaut({"chat;petit félin"_w});
        return Demarrer();
    }
};

// What the window shows while the end-of-game dialog is open.
struct VueFinDePartie {
    // Filled by the pendant_fin_de_partie hook, so each field holds what the window showed while
    // the end-of-game dialog was open, not after it closed.
    std::string bandeau;
    QColor fond_bandeau, texte_bandeau;
    bool definition_visible = false;
    std::string definition;
    std::string derniere_ligne;
    bool alphabet_disponible = false;
};

// One case per outcome: lettres are the clicks in order, ligne_historique the expected history
// line, and message the dialog's expected text.
struct FinDePartie {
    std::string nom;
    std::string lettres;
    std::string bandeau;
    QColor fond_bandeau, texte_bandeau;
    std::string ligne_historique;
    std::string message;
};
// Gtest prints a case only by its nom, which also names the instantiated test.
void PrintTo(const FinDePartie& f, std::ostream* os) { *os << f.nom; }

class PartieJouee : public Partie, public ::testing::WithParamInterface<FinDePartie> {};

TEST_P(PartieJouee, FinitAvecBandeauHistoriqueEtDialogue)
{
    const FinDePartie& f = GetParam();
    FenetreJeu& w = DemarrerAvecChat();
    VueFinDePartie vue;
    // The hook runs while the dialog is up, so this snapshot sees the ended game before the answer
    // sets up the next one. The last history line is at index NbLignes() - 1.
    plateforme.pendant_fin_de_partie = [&](const QString&) {
        vue.bandeau = Bandeau(w)->Texte();
        vue.fond_bandeau = Bandeau(w)->CouleurFond().value_or(QColor());
        vue.texte_bandeau = Bandeau(w)->CouleurTexte();
        vue.definition_visible = !TexteDefinition(w)->isHidden();
        vue.definition = TexteDefinition(w)->Texte();
        vue.derniere_ligne = HistoriqueDesParties(w)->Ligne(HistoriqueDesParties(w)->NbLignes() - 1);
        vue.alphabet_disponible = true;
        // Starts true and is ANDed over every letter panel, so it stays true only if none is
        // disabled.
        for (Panneau* p : Lettres(w)) vue.alphabet_disponible = vue.alphabet_disponible && p->isEnabled();
    };

    // "chat" wins in four hits. "bdefgi" holds none of its letters, so six misses use up the 6
    // tries and lose.
    JouerMot(f.lettres);

    EXPECT_EQ(Textes("fin"), std::vector<std::string>{f.message});
    EXPECT_EQ(vue.bandeau, f.bandeau);
    EXPECT_EQ(vue.fond_bandeau, f.fond_bandeau);
    EXPECT_EQ(vue.texte_bandeau, f.texte_bandeau);
    EXPECT_TRUE(vue.definition_visible);
    EXPECT_EQ(vue.definition, "petit félin"_w);
    EXPECT_EQ(vue.derniere_ligne, f.ligne_historique);
    EXPECT_TRUE(vue.alphabet_disponible);

    // "Continuer": the next game is on screen, the line stays, the result is kept.
    EXPECT_EQ(HistoriqueDesParties(w)->NbLignes(), 1);
    EXPECT_EQ(HistoriqueDesParties(w)->Ligne(0), f.ligne_historique);
    // Four blanks, one per letter of the new game's word, drawn again from the one-word list.
    EXPECT_EQ(w.Etat().masque, " _ _ _ _");
    EXPECT_EQ(Masque(w)->Texte(), " _ _ _ _");
    // Hit and miss counts are back to zero, yet resultat_partie still holds the ended game's
    // result until the next letter is played.
    EXPECT_EQ(w.Etat().nb_reussis + w.Etat().nb_rates, 0);
    EXPECT_FALSE(w.Etat().resultat_partie.empty());
    EXPECT_TRUE(TexteDefinition(w)->isHidden());
    EXPECT_EQ(Bandeau(w)->Texte(), "");
    // The banner's background follows the window's colour again, while its text keeps the
    // outcome's colour.
    EXPECT_EQ(Bandeau(w)->CouleurFond().value_or(QColor()), CouleurQt(w.CouleurFond()));
    EXPECT_EQ(Bandeau(w)->CouleurTexte(), f.texte_bandeau);
    EXPECT_FALSE(w.BandeauSuitFond());
    for (Panneau* p : Lettres(w)) EXPECT_TRUE(p->isEnabled());

    // The first letter of the new game forgets the ended one.
    Cliquer('c');
    EXPECT_TRUE(w.Etat().resultat_partie.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Issues, PartieJouee,
    ::testing::Values(FinDePartie{"Gagnee",
                                  "chat",
                                  " Partie gagnée avec <chat> "_w,
                                  QColor(0, 255, 0),
                                  QColor(0, 0, 128),
                                  "<chat>=4        \tgagné\t4 ok\t0 faux"_w,
                                  "\n  Partie gagnée __________________\n\navec : <chat>\n\npetit félin\n"_w},
                      FinDePartie{"Perdue",
                                  "bdefgi",
                                  " Partie perdue avec <chat> "_w,
                                  QColor(128, 0, 128),
                                  QColor(255, 255, 0),
                                  "<chat>=4        \tperdu\t0 ok\t6 faux"_w,
                                  "\n  Partie perdue __________________\n\navec : <chat>\n\npetit félin\n"_w}),
    [](const auto& info) { return info.param.nom; });

TEST_F(Partie, LettreJoueeResteGriseeJusquALaPartieSuivante)
{
    FenetreJeu& w = DemarrerAvecChat();
    Cliquer('z');
    // Panels are indexed from 'a', so 'z' is index 25.
    Panneau* z = Lettre(w, 'z' - 'a');
    EXPECT_FALSE(z->isEnabled());
    EXPECT_EQ(z->Couleur(), CouleurQt(COULEUR_LETTRE_JOUEE));
    EXPECT_EQ(LettresIncorrectes(w)->Texte(), " lettre incorrecte : z");
    EXPECT_EQ(NombreRates(w)->Texte(), "1");
    // 'z' is not in "chat": one miss, and 6 - 1 = 5 tries left.
    EXPECT_EQ(EssaisRestants(w)->Texte(), "5");

    // A click on the disabled panel counts nothing, so nb_rates stays 1.
    QTest::mouseClick(z, Qt::LeftButton);   // disabled: not played twice
    EXPECT_EQ(w.Etat().nb_rates, 1);
}

// Each answer of the end-of-game dialog, given after a won game.
struct ReponseDialogue {
    std::string nom;
    ChoixFinPartie reponse;
    // Queued answers to the quit confirmation. The question texts it should show are in questions,
    // how many addresses were opened is in adresses, and whether the window is still shown is in
    // fenetre_ouverte.
    std::vector<ReponseConfirmation> confirmations;
    std::vector<std::string> questions;
    std::size_t adresses;
    bool fenetre_ouverte;
};
void PrintTo(const ReponseDialogue& r, std::ostream* os) { *os << r.nom; }

class ReponseFinDePartie : public Partie, public ::testing::WithParamInterface<ReponseDialogue> {};

TEST_P(ReponseFinDePartie, AgitPuisLancePartieSuivante)
{
    const ReponseDialogue& r = GetParam();
    FenetreJeu& w = DemarrerAvecChat();
    // The platform returns these queued answers in place of real dialogs, in order.
    plateforme.fins_de_partie = {r.reponse};
    plateforme.confirmations.assign(r.confirmations.begin(), r.confirmations.end());

    JouerMot("chat");

    EXPECT_EQ(Textes("confirmation"), r.questions);
    // ASSERT rather than EXPECT, so adresses[0] is read only when the count matched.
    ASSERT_EQ(plateforme.adresses.size(), r.adresses);
    if (r.adresses) {
        // The web search's address is checked only for holding the word, decoded.
        EXPECT_TRUE(plateforme.adresses[0].toString(QUrl::FullyDecoded).contains("chat"));
    }
    EXPECT_EQ(w.isVisible(), r.fenetre_ouverte);
    // The steps after the answer still run: the next game is set up in every case.
    EXPECT_EQ(w.Etat().masque, " _ _ _ _");
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, ReponseFinDePartie,
    ::testing::Values(
        ReponseDialogue{"Continuer", ChoixFinPartie::Continuer, {}, {}, 0, true},
        ReponseDialogue{"RechercheWeb", ChoixFinPartie::RechercheWeb, {}, {}, 1, true},
        ReponseDialogue{
            "QuitterPuisNon", ChoixFinPartie::Quitter, {ReponseConfirmation::Non}, {"  Quitter ?\n"}, 0, true},
        ReponseDialogue{
            "QuitterPuisOui", ChoixFinPartie::Quitter, {ReponseConfirmation::Oui}, {"  Quitter ?\n"}, 0, false}),
    [](const auto& info) { return info.param.nom; });

TEST_F(Partie, QuitterConfirmeEnregistreLaPartieFinie)
{
    FenetreJeu& w = DemarrerAvecChat();
    plateforme.fins_de_partie = {ChoixFinPartie::Quitter};
    plateforme.confirmations = {ReponseConfirmation::Oui};

    JouerMot("chat");

    EXPECT_FALSE(w.isVisible());
    // Quitting after the confirmation writes the won game's line, ended by CRLF, to the history
    // file.
    EXPECT_EQ(Lire(FichierHistorique()), "<chat>=4        \tgagné\t4 ok\t0 faux\r\n"_w);
    // The settings file is written as ten lines, starting with the default list's folder and name.
    EXPECT_EQ(Lire(FichierParametres()),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "3", "11597567"}));
}

TEST_F(Partie, MotHorsCasseDeLaListeDonneLErreurEtRienDAutre)
{
    // A list whose only word has no letters. A click on a letter panel then gives the case error
    // and no game step.
    EcrireListeDefaut({"123;un nombre"});
    FenetreJeu& w = Demarrer();
    const std::string masque = Masque(w)->Texte();

    // Two clicks give two identical error messages. The first panel is disabled, but the mask,
    // misses and history stay as they were, and no end dialog opens.
    Cliquer('A');
    Cliquer('B');

    const std::string message = "  Il semble que le dictionnaire mini liste 1461 mots.txt\n\n  soit en MINUSCULE \n\n"
                                "   Veuillez passer en minuscule ...\n";
    EXPECT_EQ(Textes("erreur"), (std::vector<std::string>{message, message}));
    EXPECT_FALSE(Lettre(w, 0)->isEnabled());
    EXPECT_EQ(Masque(w)->Texte(), masque);
    EXPECT_EQ(NombreRates(w)->Texte(), "0");
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "");
    EXPECT_TRUE(Textes("fin").empty());
}

}   // namespace
