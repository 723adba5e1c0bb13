// What reaches the files while the program runs: each ended game saved at once, and the
// player's own folder when the program folder cannot be written.

#include <QDir>

#include "data/fichiers.h"
#include "data/liste_mots.h"
#include "rules/cp1252.h"
#include "tests/ui/fenetre_fixture.h"
#include "ui/texte_qt.h"

namespace {

const std::string LIGNE_CHAT = "<chat>=4        \tgagné\t4 ok\t0 faux\r\n"_w;

class Enregistrement : public FenetreFixture {
protected:
    TForm1& DemarrerAvecChat()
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
    TForm1& w = DemarrerAvecChat();
    std::vector<std::string> pendant_le_dialogue;
    plateforme.pendant_fin_de_partie = [&](const QString&) { pendant_le_dialogue.push_back(Lire(FichierHistorique())); };

    JouerMot("chat");
    PerdrePartie();

    ASSERT_EQ(pendant_le_dialogue.size(), 2u);
    EXPECT_EQ(pendant_le_dialogue[0], "<ancien>=8\r\n" + LIGNE_CHAT);
    EXPECT_EQ(pendant_le_dialogue[1], w.Memo1->Texte());
    EXPECT_EQ(Lire(FichierHistorique()), w.Memo1->Texte());
    EXPECT_TRUE(Textes("exception").empty());
    EXPECT_EQ(Lire(FichierParametres()),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "3", "11597567"}));
}

// A history that cannot be saved is said once, not after each game; the close still asks.
TEST_F(Enregistrement, UnEchecEstSignaleUneFoisEtLaFermetureDemandeToujours)
{
    TForm1& w = DemarrerAvecChat();
    SimulerDossierProtege(Dossier());
    const std::string message = "Impossible de créer le fichier "_w + FichierHistorique() + ".";

    JouerMot("chat");
    JouerMot("chat");
    EXPECT_EQ(Textes("exception"), std::vector<std::string>{message});
    EXPECT_EQ(Lire(FichierHistorique()), "<ancien>=8\r\n");

    // Saved again, then failing again: a new failure, said again.
    AnnulerEchecsSimules();
    JouerMot("chat");
    EXPECT_EQ(Lire(FichierHistorique()), w.Memo1->Texte());
    SimulerDossierProtege(Dossier());
    JouerMot("chat");
    EXPECT_EQ(Textes("exception"), (std::vector<std::string>{message, message}));

    plateforme.confirmations = {ReponseConfirmation::Non};
    EXPECT_FALSE(w.close());
    EXPECT_EQ(Textes("confirmation"), std::vector<std::string>{"Quitter sans enregistrer l'historique ?"});
    EXPECT_EQ(Textes("exception").size(), 3u);
}

// A history that could not be read at start-up is never written over, game after game.
TEST_F(Enregistrement, UnHistoriqueIlisibleNEstJamaisRemplace)
{
    EcrireListeDefaut({"chat"});
    Ecrire(FichierHistorique(), "<ancien>=8\r\n");
    SimulerEchecLecture();
    TForm1& w = Demarrer();
    ASSERT_EQ(Textes("exception").size(), 1u);

    JouerMot("chat");
    PerdrePartie();
    w.close();

    EXPECT_EQ(Lire(FichierHistorique()), "<ancien>=8\r\n");
    EXPECT_EQ(Textes("exception").size(), 1u);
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
    SimulerDossierProtege(Dossier());

    TForm1& w = Demarrer();
    EXPECT_EQ(w.Memo1->Texte(), "<ancien>=8\r\n");
    EXPECT_EQ(w.RadioGroup_nb_essais->ItemIndex(), 4);
    EXPECT_EQ(w.CouleurFond(), 255);
    EXPECT_EQ(w.Label14->Texte(), TexteNbMots(1));   // the list still comes from the program folder
    JouerMot("chat");
    EXPECT_EQ(Lire(Joueur("mem_1.txt")), "<ancien>=8\r\n" + LIGNE_CHAT);
    ChoisirOption(w.RadioGroup_nb_essais, 2);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(Lire(Joueur("trivelle.ini")),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "2", "255", "garde"}));

    TForm1& w2 = Demarrer();
    EXPECT_EQ(w2.Memo1->Texte(), "<ancien>=8\r\n" + LIGNE_CHAT);
    EXPECT_EQ(w2.RadioGroup_nb_essais->ItemIndex(), 2);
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
    SimulerDossierProtege(Dossier());

    TForm1& w = Demarrer();
    EXPECT_EQ(Lire(Joueur("trivelle.ini")),
              DixLignes({DossierListesDefaut(), "mini liste 1461 mots.txt", "0", "3", "11597567"}));
    EXPECT_EQ(w.etat.masque, " _ _ _ _");
    JouerMot("chat");
    EXPECT_EQ(Lire(Joueur("mem_1.txt")), LIGNE_CHAT);
    EXPECT_FALSE(Existe(FichierParametres()));
    EXPECT_FALSE(Existe(FichierHistorique()));
    EXPECT_TRUE(Textes("exception").empty());
}

// Writable, the program folder keeps everything and no folder of the player's is made.
TEST_F(Enregistrement, DossierInscriptibleRienNeChange)
{
    TForm1& w = DemarrerAvecChat();
    JouerMot("chat");
    w.close();
    EXPECT_EQ(Lire(FichierHistorique()), "<ancien>=8\r\n" + LIGNE_CHAT);
    EXPECT_TRUE(Existe(FichierParametres()));
    EXPECT_FALSE(Existe(DossierUtilisateur()));
}

// An old history that cannot be read: said, and no file of the player's starts without
// its lines; the next start tries it again.
TEST_F(Enregistrement, DossierProtegeAncienHistoriqueIlisible)
{
    EcrireListeDefaut({"chat"});
    Ecrire(FichierHistorique(), "<ancien>=8\r\n");
    SimulerDossierProtege(Dossier());
    SimulerEchecLecture();

    TForm1& w = Demarrer();
    EXPECT_EQ(Textes("exception"), std::vector<std::string>{"Impossible d'ouvrir le fichier " + FichierHistorique() + "."});
    JouerMot("chat");
    w.close();
    EXPECT_FALSE(Existe(Joueur("mem_1.txt")));

    TForm1& w2 = Demarrer();
    EXPECT_EQ(w2.Memo1->Texte(), "<ancien>=8\r\n");
}

}  // namespace
