// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What reaches the files while the program runs: each ended game saved at once, and the
// player's own folder when the program folder cannot be written.

#include <QDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "data/fichiers.h"
#include "data/liste_mots.h"
#include "rules/cp1252.h"
#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/commun/texte_qt.h"

namespace fs = std::filesystem;

namespace {

const std::string LIGNE_CHAT = "<chat>=4        \tgagné\t4 ok\t0 faux\r\n"_w;

class Enregistrement : public FenetreFixture {
protected:
    FenetreJeu& DemarrerAvecChat()
    {
        EcrireListeDefaut({"chat;petit félin"_w});
        Ecrire(FichierHistorique(), "<ancien>=8\r\n");
        return Demarrer();
    }
    std::string Joueur(const std::string& nom) const { return DossierUtilisateur() + SEPARATEUR + nom; }
    bool Existe(const std::string& chemin) const { return QDir().exists(CheminVersQString(chemin)); }
};

// The file holds the pane, line of the ended game included, before the end-of-game dialog
// opens; won and lost games alike.
TEST_F(Enregistrement, LaPartieFinieEstDansLeFichierAvantLeDialogue)
{
    FenetreJeu& w = DemarrerAvecChat();
    std::vector<std::string> pendant_le_dialogue;
    plateforme.pendant_fin_de_partie = [&](const QString&) {
        pendant_le_dialogue.push_back(Lire(FichierHistorique()));
    };

    JouerMot("chat");
    PerdrePartie();

    ASSERT_EQ(pendant_le_dialogue.size(), 2u);
    EXPECT_EQ(pendant_le_dialogue[0], "<ancien>=8\r\n" + LIGNE_CHAT);
    EXPECT_EQ(pendant_le_dialogue[1], HistoriqueDesParties(w)->Texte());
    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueDesParties(w)->Texte());
    EXPECT_TRUE(Textes("exception").empty());
    EXPECT_EQ(Lire(FichierParametres()),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "3", "11597567"}));
}

// A history that cannot be saved is said once, not after each game; the close still asks.
TEST_F(Enregistrement, UnEchecEstSignaleUneFoisEtLaFermetureDemandeToujours)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    FenetreJeu& w = DemarrerAvecChat();
    fichiers.ProtegerDossier(Dossier());
    const std::string message = "Impossible de créer le fichier "_w + FichierHistorique() + ".";

    JouerMot("chat");
    JouerMot("chat");
    EXPECT_EQ(Textes("exception"), std::vector<std::string>{message});
    EXPECT_EQ(Lire(FichierHistorique()), "<ancien>=8\r\n");

    // Saved again, then failing again: a new failure, said again.
    fichiers.Reparer();
    JouerMot("chat");
    EXPECT_EQ(Lire(FichierHistorique()), HistoriqueDesParties(w)->Texte());
    fichiers.ProtegerDossier(Dossier());
    JouerMot("chat");
    EXPECT_EQ(Textes("exception"), (std::vector<std::string>{message, message}));

    plateforme.confirmations = {ReponseConfirmation::Non};
    EXPECT_FALSE(w.close());
    EXPECT_EQ(Textes("confirmation"), std::vector<std::string>{"Quitter sans enregistrer l'historique ?"});
    EXPECT_EQ(Textes("exception").size(), 3u);
}

// Notes typed into the pane reach the file a second after the last key: each key starts
// the wait again, and the history read at start-up is no note. The timer is run by hand.
TEST_F(Enregistrement, UneNoteTapeeEstEnregistreeUneSecondeApresLaDerniereTouche)
{
    FenetreJeu& w = DemarrerAvecChat();
    auto* minuterie = w.findChild<QTimer*>(QStringLiteral("enregistrement_notes"));
    ASSERT_NE(minuterie, nullptr);
    EXPECT_TRUE(minuterie->isSingleShot());
    EXPECT_EQ(minuterie->interval(), 1000);
    EXPECT_FALSE(minuterie->isActive());

    JouerMot("chat");   // its line is saved as the game ends, the notes' wait aside
    minuterie->stop();
    const std::string apres_la_partie = "<ancien>=8\r\n" + LIGNE_CHAT;
    ASSERT_EQ(Lire(FichierHistorique()), apres_la_partie);

    Memo* historique = HistoriqueDesParties(w);
    historique->setFocus(Qt::MouseFocusReason);
    historique->moveCursor(QTextCursor::End);
    QTest::keyClicks(historique, "not");
    EXPECT_TRUE(minuterie->isActive());
    minuterie->stop();
    QTest::keyClick(historique, Qt::Key_E);   // a later key starts the wait again
    EXPECT_TRUE(minuterie->isActive());
    EXPECT_EQ(Lire(FichierHistorique()), apres_la_partie);

    minuterie->stop();
    ASSERT_TRUE(QMetaObject::invokeMethod(minuterie, "timeout"));   // its second has passed
    EXPECT_EQ(Lire(FichierHistorique()), apres_la_partie + "note");
    EXPECT_EQ(w.Etat().nb_rates, 0);   // typed in the pane, no letter played
    EXPECT_TRUE(Textes("exception").empty());
}

// ---- The program folder cannot be written --------------------------------------------

// The first run starts from the files left in the program folder, which it only reads;
// the second run goes on from the player's own files.
TEST_F(Enregistrement, DossierProtegeLesFichiersDuJoueurReprennentLesAnciens)
{
    EcrireListeDefaut({"chat;petit félin"_w});
    const std::string anciens_parametres =
        DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "4", "255", "garde"});
    Ecrire(FichierParametres(), anciens_parametres);
    Ecrire(FichierHistorique(), "<ancien>=8\r\n");
    fichiers.ProtegerDossier(Dossier());

    FenetreJeu& w = Demarrer();
    EXPECT_EQ(HistoriqueDesParties(w)->Texte(), "<ancien>=8\r\n");
    EXPECT_EQ(GroupeEssais(w)->ItemIndex(), 4);
    EXPECT_EQ(w.CouleurFond(), 255);
    EXPECT_EQ(NombreMots(w)->Texte(), TexteNbMots(1));   // the list still comes from the program folder
    JouerMot("chat");
    EXPECT_EQ(Lire(Joueur("mem_1.txt")), "<ancien>=8\r\n" + LIGNE_CHAT);
    ChoisirOption(GroupeEssais(w), 2);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(Lire(Joueur("trivelle.ini")),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "2", "255", "garde"}));

    FenetreJeu& w2 = Demarrer();
    EXPECT_EQ(HistoriqueDesParties(w2)->Texte(), "<ancien>=8\r\n" + LIGNE_CHAT);
    EXPECT_EQ(GroupeEssais(w2)->ItemIndex(), 2);
    JouerMot("chat");
    EXPECT_TRUE(w2.close());
    EXPECT_EQ(Lire(Joueur("mem_1.txt")), "<ancien>=8\r\n" + LIGNE_CHAT + LIGNE_CHAT);

    // The program folder is as it was: read, never written.
    EXPECT_EQ(Lire(FichierParametres()), anciens_parametres);
    EXPECT_EQ(Lire(FichierHistorique()), "<ancien>=8\r\n");
    EXPECT_TRUE(Textes("exception").empty());
}

TEST_F(Enregistrement, DossierProtegeSansAnciensFichiersPremierLancementParDefaut)
{
    EcrireListeDefaut({"chat"});
    fichiers.ProtegerDossier(Dossier());

    FenetreJeu& w = Demarrer();
    EXPECT_EQ(Lire(Joueur("trivelle.ini")),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "3", "11597567"}));
    EXPECT_EQ(w.Etat().masque, " _ _ _ _");
    JouerMot("chat");
    EXPECT_EQ(Lire(Joueur("mem_1.txt")), LIGNE_CHAT);
    EXPECT_FALSE(Existe(FichierParametres()));
    EXPECT_FALSE(Existe(FichierHistorique()));
    EXPECT_TRUE(Textes("exception").empty());
}

// An old history that cannot be read: said, and no file of the player's starts without
// its lines; the next start tries it again.
TEST_F(Enregistrement, DossierProtegeAncienHistoriqueIlisible)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    EcrireListeDefaut({"chat"});
    Ecrire(FichierHistorique(), "<ancien>=8\r\n");
    fichiers.ProtegerDossier(Dossier());
    fichiers.EchouerLecture();

    FenetreJeu& w = Demarrer();
    EXPECT_EQ(Textes("exception"),
              std::vector<std::string>{"Impossible d'ouvrir le fichier " + FichierHistorique() + "."});
    JouerMot("chat");
    w.close();
    EXPECT_FALSE(Existe(Joueur("mem_1.txt")));

    FenetreJeu& w2 = Demarrer();
    EXPECT_EQ(HistoriqueDesParties(w2)->Texte(), "<ancien>=8\r\n");
}

// ---- Settings kept as they change ------------------------------------------------------

// Settings whose colour only a write would turn into decimal, with a line the program
// never sets, and a file time from long ago: any write, even of the same bytes, shows.
class ReglagesAussitot : public Enregistrement {
protected:
    void SetUp() override
    {
        Enregistrement::SetUp();
        EcrireListeDefaut({"chat;petit félin"_w});
        autre_ = EcrireListe("autre liste.txt", {"zebre;animal rayé"_w});
    }
    void EcrireAnciens(const std::string& longueur, const std::string& essais)
    {
        EcrireParametres({DossierListesDefaut(), "mini liste 1461 mots.txt", longueur, essais, "$FF", "", "garde"});
        Vieillir();
    }
    // The file a year older, so that any rewrite shows in its time.
    void Vieillir()
    {
        fs::last_write_time(FichierParametres(),
                            fs::last_write_time(FichierParametres()) - std::chrono::hours(24 * 365));
        date_ = fs::last_write_time(FichierParametres());   // as the file system keeps it (Windows: 100 ns)
        avant_ = Lire(FichierParametres());
    }
    // The file neither changed nor written again.
    void Intact(int ligne) const
    {
        EXPECT_EQ(Lire(FichierParametres()), avant_) << "line " << ligne;
        EXPECT_EQ(fs::last_write_time(FichierParametres()), date_) << "line " << ligne;
    }
    std::string Attendus(const std::string& dossier, const std::string& nom, const std::string& longueur,
                         const std::string& essais, const std::string& couleur) const
    {
        return DixLignes({dossier, nom, longueur, essais, couleur, "", "garde"});
    }
    void DoubleClicFond() { QTest::mouseDClick(&Fenetre(), Qt::LeftButton, {}, QPoint(700, 660)); }

    fs::file_time_type date_;
    std::string autre_;
    std::string avant_;
};

// Each option, the colour and the list: the whole file at once, as the close writes it.
TEST_F(ReglagesAussitot, ChaqueChangementEstEcritAussitot)
{
    EcrireAnciens("0", "3");
    FenetreJeu& w = Demarrer();
    Intact(__LINE__);
    const std::string defaut = DossierListesDefaut(), nom = "mini liste 1461 mots.txt";

    ChoisirOption(GroupeLongueur(w), 1);
    EXPECT_EQ(Lire(FichierParametres()), Attendus(defaut, nom, "1", "3", "255"));
    ChoisirOption(GroupeEssais(w), 4);
    EXPECT_EQ(Lire(FichierParametres()), Attendus(defaut, nom, "1", "4", "255"));
    ChoisirOption(GroupeLongueur(w), 0);
    EXPECT_EQ(Lire(FichierParametres()), Attendus(defaut, nom, "0", "4", "255"));

    plateforme.couleurs = {QColor(1, 2, 3)};
    DoubleClicFond();
    EXPECT_EQ(Lire(FichierParametres()), Attendus(defaut, nom, "0", "4", "197121"));

    plateforme.fichiers = {ChoixFichier{CheminVersQString(autre_), 1}};
    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);
    EXPECT_EQ(w.Etat().mot, "zebre");
    EXPECT_EQ(Lire(FichierParametres()), Attendus(Dossier() + SEPARATEUR, "autre liste.txt", "0", "4", "197121"));

    // Nothing left to write at close but what is there already.
    const std::string ecrits = Lire(FichierParametres());
    EXPECT_TRUE(w.close());
    EXPECT_EQ(Lire(FichierParametres()), ecrits);
    EXPECT_TRUE(Textes("exception").empty());
}

// The start-up applies stored options other than the design's (their handlers run inside
// it), then whole games are played, won and lost, "changer de mot" is clicked, and every
// click that changes nothing is made: the settings file is never written.
TEST_F(ReglagesAussitot, RienAuDemarrageNiAuJeuNiAUnClicQuiNeChangeRien)
{
    EcrireListeDefaut({"chaton;petit chat"});   // a word for the stored length option
    EcrireAnciens("1", "0");
    FenetreJeu& w = Demarrer();
    ASSERT_EQ(GroupeLongueur(w)->ItemIndex(), 1);
    ASSERT_EQ(GroupeEssais(w)->ItemIndex(), 0);
    ASSERT_EQ(w.CouleurFond(), 255);
    Intact(__LINE__);

    JouerMot("chaton");
    PerdrePartie();
    QTest::mouseClick(BoutonChangerMot(w), Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    JouerMot("ch");
    EXPECT_EQ(Textes("fin").size(), 2u);
    Intact(__LINE__);

    // The items already selected.
    ChoisirOption(GroupeLongueur(w), 1);
    ChoisirOption(GroupeEssais(w), 0);
    Intact(__LINE__);
    // The colour dialog cancelled, then OK on the colour the window already has.
    plateforme.couleurs = {std::nullopt, QColor(255, 0, 0)};
    DoubleClicFond();
    DoubleClicFond();
    EXPECT_EQ(plateforme.couleurs_initiales.size(), 2u);
    Intact(__LINE__);
    // The list dialog cancelled.
    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);
    EXPECT_EQ(plateforme.demandes_ouverture.size(), 1u);
    Intact(__LINE__);
    // The history cleared (it waits for the close).
    plateforme.confirmations = {ReponseConfirmation::Oui};
    QTest::mouseClick(BoutonEffacer(w), Qt::LeftButton);
    Intact(__LINE__);
    EXPECT_TRUE(Textes("exception").empty());
}

// The list chosen again once it is the current one changes nothing.
TEST_F(ReglagesAussitot, LaMemeListeChoisieDeNouveauNEcritRien)
{
    EcrireAnciens("0", "3");
    FenetreJeu& w = Demarrer();
    plateforme.fichiers = {ChoixFichier{CheminVersQString(autre_), 1}};
    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);
    Vieillir();

    plateforme.fichiers = {ChoixFichier{CheminVersQString(autre_), 1}};
    QTest::mouseClick(BoutonListe(w), Qt::LeftButton);

    EXPECT_EQ(plateforme.demandes_ouverture.size(), 2u);
    EXPECT_EQ(w.Etat().mot, "zebre");
    Intact(__LINE__);
}

// A length option whose list can no longer be read stays chosen, and so is stored.
TEST_F(ReglagesAussitot, UneOptionDontLaListeNePeutEtreRelueEstGardee)
{
    plateforme.erreurs_attendues = true;   // the errors shown are checked below
    EcrireAnciens("0", "3");
    FenetreJeu& w = Demarrer();
    fichiers.EchouerLecture();

    ChoisirOption(GroupeLongueur(w), 2);

    EXPECT_EQ(Textes("exception").size(), 1u);
    EXPECT_EQ(GroupeLongueur(w)->ItemIndex(), 2);
    EXPECT_EQ(Lire(FichierParametres()), Attendus(DossierListesDefaut(), "mini liste 1461 mots.txt", "2", "3", "255"));
}

}   // namespace
