// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's flow without its window: games played to their end and their history lines,
// letters already played, the draws of a new word (the list's, the review's, the mixing's),
// the hint's rules, "dès le début" and its one message, a list load's effect on the game and
// the queue of words to review as the history pane changes. Lists are files in memory and
// the draws' seeds are counted from a fixed start, so every draw is known.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/deroulement_jeu.h"
#include "data/fichiers.h"
#include "data/liste_mots.h"
#include "rules/cp1252.h"
#include "rules/options.h"
#include "rules/partie.h"
#include "tests/data/ligne_partie.h"

namespace {

// Files held in memory: a list is there once written, and unreadable on demand.
class FichiersEnMemoire : public SystemeFichiers {
public:
    // Maps each path to its whole content, so a test can write a list file directly and the flow
    // reads it back unchanged.
    std::map<std::string, std::string> contenus;
    std::string illisible;   // this path exists but cannot be read

    // A path counts as present when it holds content or is the unreadable one, so a load can tell
    // a missing file (not found) apart from one that exists but fails to open.
    bool Existe(const std::string& chemin) override { return contenus.count(chemin) || chemin == illisible; }
    std::string Lire(const std::string& chemin) override
    {
        const auto trouve = contenus.find(chemin);
        // The unreadable path throws even if content was also stored under it, and any path never
        // written throws the same opening error.
        if (chemin == illisible || trouve == contenus.end()) throw ErreurFichier::Ouverture(chemin);
        return trouve->second;
    }
    // Writing replaces the whole content, while appending adds to it and creates the entry when
    // the path is new, since the map's operator[] starts from an empty string.
    void EcrireAtomique(const std::string& chemin, const std::string& contenu) override { contenus[chemin] = contenu; }
    void Ajouter(const std::string& chemin, const std::string& contenu) override { contenus[chemin] += contenu; }
    // Folder checks and creation always succeed here, so no test depends on a folder's state.
    bool DossierInscriptible(const std::string&) override { return true; }
    bool CreerDossier(const std::string&) override { return true; }
    // Erasing an unknown path is a no-op, yet it still reports success.
    bool Supprimer(const std::string& chemin) override
    {
        contenus.erase(chemin);
        return true;
    }
};

// Builds a game's history line just as the history pane would hold it; tests build the pane's text
// from these lines.
std::string Ligne(const std::string& mot, bool gagnee) { return LigneDePartie(mot, gagnee); }

// The one message expected on a draw when "dès le début" is chosen but no entry of the list has a
// definition; like every expected text with accents here, it is written with _w.
const std::string SANS_DEFINITIONS = "Cette liste n'a pas de définitions : elles s'afficheront à la fin."_w;
// Draws take seeds counted up from here, one per draw, so a test can redo a draw with the same
// seed and compare the words.
constexpr std::uint32_t PREMIERE_GRAINE = 1000;

class Deroulement : public ::testing::Test {
protected:
    // Declared before flux, as are the pane text, the read counter and the seed, because members
    // are built in declaration order and flux is handed these when it is constructed.
    FichiersEnMemoire fichiers;
    std::string historique;   // the pane's text
    // Counts each time the flow reads the pane, so tests can check the pane is reread only when it
    // must be.
    int lectures_historique = 0;
    std::uint32_t graine = PREMIERE_GRAINE;
    // Built with the files, a pane reader that counts its reads and a seed supplier that hands out
    // graine and then moves it on by one.
    DeroulementJeu flux{fichiers,
                        [this] {
                            ++lectures_historique;
                            return historique;
                        },
                        [this] { return graine++; }};

    // The list file "liste.txt" made of these lines, loaded under the length option.
    DeroulementJeu::Chargement Charger(const std::vector<std::string>& lignes, const std::string& nom = "liste.txt")
    {
        std::string texte;
        // Each line, the last included, ends with "\r\n".
        for (const std::string& l : lignes) texte += l + "\r\n";
        // Writing under the same name replaces the previous list, so a second load of "liste.txt"
        // counts as the same list read again.
        fichiers.contenus[nom] = texte;
        // The one name is passed as both arguments; in the length test, the load message quotes
        // it.
        return flux.ChargerListe(nom, nom);
    }
    DeroulementJeu::Tirage NouveauMot()
    {
        // Drawing and starting are two calls: the draw's result is kept so tests can check its
        // review status and message after the game has begun.
        const DeroulementJeu::Tirage tirage = flux.TirerPartie();
        flux.CommencerPartie(tirage);
        return tirage;
    }
    std::vector<DeroulementJeu::Coup> Jouer(const std::string& lettres)
    {
        std::vector<DeroulementJeu::Coup> coups;
        // Gives one result per letter in playing order, including letters that did not play.
        for (char c : lettres) coups.push_back(flux.JouerLettre(c));
        return coups;
    }
    // A line into the pane as the window adds a game's own: the pane says it changed while
    // the line goes in.
    void AjouterAuVolet(const std::string& ligne)
    {
        // The callback adds the line and reports the change while the flow is still adding the
        // line, which is how the queue test expects the pane not to be read again.
        flux.AjouterLigneHistorique(ligne, [&] {
            historique += ligne + "\r\n";
            flux.HistoriqueModifie();
        });
    }
    // The player's own edit of the pane.
    void ModifierVolet(const std::string& texte)
    {
        // The pane text is replaced outside any line addition, so the flow treats it as an edit
        // and reads it again at the next need.
        historique = texte;
        flux.HistoriqueModifie();
    }
};

// ---- A game played to its end ------------------------------------------------------------

struct CasPartie {
    const char* nom;
    // An index for the attempts option, not a number of attempts.
    int indice_essais;
    std::string lettres;
    // Expected result of the last letter only; every earlier letter must leave the game in
    // progress.
    ResultatCoup fin;
    std::string bandeau, ligne;
};

// Each case runs in a fresh fixture, with its own files, pane and seeds.
class PartieJouee : public Deroulement, public ::testing::WithParamInterface<CasPartie> {};

TEST_P(PartieJouee, FinitAvecSonBandeauEtSaLigne)
{
    const CasPartie& c = GetParam();
    // Set before the draw because options only apply from the next game.
    flux.DefinirEssais(c.indice_essais);
    Charger({"chat;petit félin"_w});
    NouveauMot();
    const std::vector<DeroulementJeu::Coup> coups = Jouer(c.lettres);
    // Every letter but the last; for "czhta" that is c, z, h and t, each played with no banner and
    // no line yet.
    for (std::size_t i = 0; i + 1 < coups.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(coups[i].joue);
        EXPECT_EQ(coups[i].resultat, ResultatCoup::EnCours);
        EXPECT_EQ(coups[i].bandeau, "") << "nothing to show before the end";
        EXPECT_EQ(coups[i].ligne_historique, "");
    }
    // "czhta" gives four hits and one miss; "czyxwv" gives one hit, then five misses that use up
    // the five attempts; the unlimited case plays the 22 letters outside "chat" before winning.
    EXPECT_EQ(coups.back().resultat, c.fin);
    EXPECT_EQ(coups.back().bandeau, c.bandeau);
    EXPECT_EQ(coups.back().ligne_historique, c.ligne);
    // "gagné" or "perdu" plus "e" gives "gagnée" or "perdue"; the question quotes the word between
    // angle brackets and then its definition.
    EXPECT_EQ(flux.QuestionFinPartie(),
              std::optional<std::string>(std::string("\n  Partie ") +
                                         (c.fin == ResultatCoup::Gagnee ? "gagné"_w : "perdu") +
                                         "e __________________\n\navec : <chat>\n\n" + "petit félin"_w + "\n"));
    // The next new word asks about the game that ended, unless the player gives it up.
    flux.ChangerDeMot();
    EXPECT_EQ(flux.QuestionFinPartie(), std::nullopt);
}

// clang-format off
const CasPartie CAS_PARTIE[] = {
    {"Gagnee", INDICE_ESSAIS_5, "czhta", ResultatCoup::Gagnee,
     " Partie gagnée avec <chat> "_w, "<chat>=4        \tgagné\t4 ok\t1 faux"_w},
    {"Perdue", INDICE_ESSAIS_5, "czyxwv", ResultatCoup::Perdue,
     " Partie perdue avec <chat> "_w, "<chat>=4        \tperdu\t1 ok\t5 faux"},
    {"SansLimiteGagneeApresVingtDeuxFautes", INDICE_ESSAIS_SANS_LIMITE, "bdefgijklmnopqrsuvwxyzchat", ResultatCoup::Gagnee,
     " Partie gagnée avec <chat> "_w, "<chat>=4        \tgagné\t4 ok\t22 faux"_w},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Fins, PartieJouee, ::testing::ValuesIn(CAS_PARTIE),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- One letter --------------------------------------------------------------------------

TEST_F(Deroulement, UneLettreNeCompteQuUneFoisParPartie)
{
    const struct {
        const char* nom;
        // With this set, the list's lowercase "chat" makes a lowercase letter a case error.
        bool majuscules;     // the list taken as written in capitals: "chat" is a case error
        std::string avant;   // letters played first
        char lettre;
        bool joue;
        ResultatCoup resultat;
        // Hits, misses and letters still playable out of 26 after the checked letter: c then h
        // leaves 24, while c played again leaves 25.
        int reussis, rates, lettres_restantes;
    } cas[] = {
        {"a new letter", false, "c", 'h', true, ResultatCoup::EnCours, 2, 0, 24},
        {"a letter already found", false, "c", 'c', false, ResultatCoup::EnCours, 1, 0, 25},
        {"a miss already played", false, "z", 'z', false, ResultatCoup::EnCours, 0, 1, 25},
        {"the same letter in the other case", false, "c", 'C', false, ResultatCoup::EnCours, 1, 0, 25},
        {"a case error counts the letter", true, "", 'a', true, ResultatCoup::ErreurCasse, 0, 0, 25},
        {"a case error's letter again", true, "a", 'a', false, ResultatCoup::EnCours, 0, 0, 25},
    };
    // A one-word list, so every new game in the loop is "chat" with all its letters playable
    // again.
    Charger({"chat"});
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        NouveauMot();
        if (c.majuscules) {
            // The state is copied, changed and set back, so only this game sees the list as
            // written in capitals.
            EtatPartie etat = flux.Etat();
            etat.liste_minuscule = false;
            flux.DefinirEtat(etat);
        }
        Jouer(c.avant);
        const DeroulementJeu::Coup coup = flux.JouerLettre(c.lettre);
        EXPECT_EQ(coup.joue, c.joue);
        // A case error uses up the letter (25 left) but counts neither as a hit nor as a miss.
        EXPECT_EQ(coup.resultat, c.resultat);
        EXPECT_EQ(flux.Etat().nb_reussis, c.reussis);
        EXPECT_EQ(flux.Etat().nb_rates, c.rates);
        EXPECT_EQ(flux.Etat().lettres_restantes, c.lettres_restantes);
    }
}

TEST_F(Deroulement, LesLettresRedeviennentJouables)
{
    Charger({"chat"});
    NouveauMot();
    Jouer("z");
    // The panels made playable again within the game: the letter plays, and counts again.
    flux.RendreLettresJouables();
    EXPECT_TRUE(flux.JouerLettre('z').joue);
    EXPECT_EQ(flux.Etat().nb_rates, 2);
    // A new game: every letter anew.
    Jouer("c");
    // Counts start again with a new game: c counts one hit, not two.
    NouveauMot();
    EXPECT_TRUE(flux.JouerLettre('c').joue);
    EXPECT_EQ(flux.Etat().nb_reussis, 1);
}

TEST_F(Deroulement, SansPartieUneLettreNeJoueRien)
{
    // Before any list is loaded, there is no game, no hint, no review and no playable letter.
    EXPECT_TRUE(flux.SansPartie());
    EXPECT_FALSE(flux.JouerLettre('a').joue);
    EXPECT_EQ(flux.DemanderIndice(), std::nullopt);
    EXPECT_EQ(flux.Reviser(), DeroulementJeu::DebutRevision::SansListe);
    EXPECT_EQ(flux.Etat().lettres_restantes, 0);
}

// ---- The hint ----------------------------------------------------------------------------

struct CasIndice {
    const char* nom;
    std::string entree;
    // Option indices for attempts and for when the definition is shown.
    int indice_essais, mode;
    std::string rates;   // misses played first
    ResultatIndice attendu;
    // Attempts left after the hint request, where a granted hint costs one.
    int essais_apres;
    bool montree;
};

class IndiceDuJeu : public Deroulement, public ::testing::WithParamInterface<CasIndice> {};

TEST_P(IndiceDuJeu, AccordeOuRefuse)
{
    const CasIndice& c = GetParam();
    flux.DefinirEssais(c.indice_essais);
    flux.ChoisirModeDefinition(c.mode);
    Charger({c.entree});
    NouveauMot();
    Jouer(c.rates);
    // With five attempts, one miss leaves 4 and the hint brings it to 3; after three misses, 2 are
    // left and the hint leaves 1; after four misses, 1 is left and the hint is refused so the last
    // attempt stays.
    EXPECT_EQ(flux.DemanderIndice(), std::optional<ResultatIndice>(c.attendu));
    EXPECT_EQ(flux.Etat().essais_restants, c.essais_apres);
    EXPECT_EQ(flux.Etat().definition_montree, c.montree);
    // Marked as used only when the hint was granted.
    EXPECT_EQ(flux.Etat().indice_utilise, c.attendu == ResultatIndice::Accorde);
    // A refused hint ends the case; only a granted hint is asked for a second time.
    if (c.attendu != ResultatIndice::Accorde) return;
    // Once shown, a second hint shows nothing more and costs nothing.
    EXPECT_EQ(flux.DemanderIndice(), std::optional<ResultatIndice>(ResultatIndice::DejaMontree));
    EXPECT_EQ(flux.Etat().essais_restants, c.essais_apres);
}

const std::string CHAT_DEFINI = "chat;petit félin"_w;
// clang-format off
const CasIndice CAS_INDICE[] = {
    {"Accorde",               CHAT_DEFINI, INDICE_ESSAIS_5,           INDICE_DEFINITION_INDICE, "z",      ResultatIndice::Accorde,        3, true},
    {"SansDefinition",        "chat",      INDICE_ESSAIS_5,           INDICE_DEFINITION_INDICE, "",       ResultatIndice::SansDefinition, 5, false},
    {"DefinitionBlanche",     "chat;   ",  INDICE_ESSAIS_5,           INDICE_DEFINITION_INDICE, "",       ResultatIndice::SansDefinition, 5, false},
    {"DejaMontreeDesLeDebut", CHAT_DEFINI, INDICE_ESSAIS_5,           INDICE_DEFINITION_DEBUT,  "",       ResultatIndice::DejaMontree,    5, true},
    {"NonProposeALaFin",      CHAT_DEFINI, INDICE_ESSAIS_5,           INDICE_DEFINITION_FIN,    "",       ResultatIndice::NonPropose,     5, false},
    {"DernierEssai",          CHAT_DEFINI, INDICE_ESSAIS_5,           INDICE_DEFINITION_INDICE, "zyxw",   ResultatIndice::DernierEssai,   1, false},
    {"AvantDernierEssai",     CHAT_DEFINI, INDICE_ESSAIS_5,           INDICE_DEFINITION_INDICE, "zyx",    ResultatIndice::Accorde,        1, true},
    {"SansLimiteGratuit",     CHAT_DEFINI, INDICE_ESSAIS_SANS_LIMITE, INDICE_DEFINITION_INDICE, "zyxwvu", ResultatIndice::Accorde,        ESSAIS_SANS_LIMITE, true},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Regles, IndiceDuJeu, ::testing::ValuesIn(CAS_INDICE),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- A new word ----------------------------------------------------------------------------

const std::vector<std::string> LISTE_QUATRE = {"chat;petit félin"_w, "loup;canidé"_w, "ours;plantigrade", "pie"};

TEST_F(Deroulement, LeTirageDeLaListeSuitLesGraines)
{
    Charger(LISTE_QUATRE);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::uint32_t g = graine;
        const DeroulementJeu::Tirage t = NouveauMot();
        EXPECT_FALSE(t.revision);
        EXPECT_FALSE(t.etat_revision) << "no review, no mixing: no status to show";
        // The same seed and the default "à la fin" rule must give the word the flow drew.
        EXPECT_EQ(flux.Etat().mot, TirerMotPourRegle(flux.Liste(), INDICE_DEFINITION_FIN, g).mot_tire);
        EXPECT_EQ(flux.Etat().resultat_partie, "");
    }
    // Six draws move the seed on by exactly six.
    EXPECT_EQ(graine, PREMIERE_GRAINE + 6) << "one seed per draw";
}

TEST_F(Deroulement, LesOptionsValentDesLaPartieSuivante)
{
    Charger({"chat;petit félin"_w});
    NouveauMot();
    // Five attempts is the default.
    ASSERT_EQ(flux.Etat().nb_essais_max, 5);
    flux.DefinirEssais(INDICE_ESSAIS_7);
    flux.ChoisirModeDefinition(INDICE_DEFINITION_DEBUT);
    EXPECT_EQ(flux.Etat().nb_essais_max, 5);
    // Changing options mid-game changes neither the attempts nor the definition rule of the game
    // in progress.
    EXPECT_EQ(flux.Etat().indice_definition, INDICE_DEFINITION_FIN) << "the game in progress keeps its rule";
    NouveauMot();
    EXPECT_EQ(flux.Etat().nb_essais_max, 7);
    EXPECT_EQ(flux.Etat().indice_definition, INDICE_DEFINITION_DEBUT);
    // "Dès le début" shows the definition as soon as the game starts.
    EXPECT_TRUE(flux.Etat().definition_montree);

    // Nothing selected: "à la fin" for the draws.
    flux.ChoisirModeDefinition(-1);
    EXPECT_EQ(flux.ModeDefinition(), INDICE_DEFINITION_FIN);
    NouveauMot();
    EXPECT_EQ(flux.Etat().indice_definition, INDICE_DEFINITION_FIN);
}

TEST_F(Deroulement, DesLeDebutNeTireQueDesMotsDefinis)
{
    flux.ChoisirModeDefinition(INDICE_DEFINITION_DEBUT);
    // "loup" and "pie" have no definition and "ours" has only blanks, so "chat" is the one entry
    // "dès le début" can draw.
    Charger({"loup", "chat;petit félin"_w, "ours;  ", "pie"});
    // Twenty successive seeds all give "chat", with no message since the list does have a
    // definition.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const DeroulementJeu::Tirage t = NouveauMot();
        EXPECT_EQ(flux.Etat().mot, "chat");
        EXPECT_EQ(t.partie.indice_definition, INDICE_DEFINITION_DEBUT);
        EXPECT_EQ(t.partie.message, "");
        EXPECT_TRUE(flux.Etat().definition_montree);
    }
}

TEST_F(Deroulement, UneListeSansDefinitionsLeDitUneFois)
{
    // What each step says on the next draw: the message, or nothing.
    const struct {
        const char* etape;
        std::function<void()> faire;
        std::string message;
    } etapes[] = {
        {"first draw", [] {}, SANS_DEFINITIONS},
        {"second draw", [] {}, ""},
        {"the option chosen again", [this] { flux.ChoisirModeDefinition(INDICE_DEFINITION_DEBUT); }, SANS_DEFINITIONS},
        {"the same list read again (length)",
         [this] {
             // Same file name, so the flow sees the same list again and does not repeat the
             // message.
             Charger({"loup", "pie"});
         },
         ""},
        {"another list",
         [this] {
             Charger({"ours"}, "autre.txt");
             // Tells the flow the list is a new choice, which arms the message again.
             flux.AutreListe();
         },
         SANS_DEFINITIONS},
        {"\"à la fin\"", [this] { flux.ChoisirModeDefinition(INDICE_DEFINITION_FIN); }, ""},
    };
    // "Dès le début" with a list of no definitions: each draw is played "à la fin", and the
    // message comes on the first draw after a step that arms it.
    flux.ChoisirModeDefinition(INDICE_DEFINITION_DEBUT);
    Charger({"loup", "pie"});
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.etape);
        e.faire();
        const DeroulementJeu::Tirage t = NouveauMot();
        EXPECT_EQ(t.partie.message, e.message);
        EXPECT_EQ(t.partie.indice_definition, INDICE_DEFINITION_FIN) << "played \"à la fin\"";
        EXPECT_FALSE(flux.Etat().definition_montree);
    }
}

// ---- A list loaded -------------------------------------------------------------------------

TEST_F(Deroulement, UnChargementEtSonEffetSurLaPartie)
{
    Charger({"chat;petit félin"_w});
    NouveauMot();
    Jouer("chat");
    // Playing every letter of "chat" wins, so the game has a result and a question pending.
    ASSERT_FALSE(flux.Etat().resultat_partie.empty());

    // A missing file: the list in play stays, and so does the game.
    EXPECT_FALSE(flux.ChargerListe("absente.txt", "absente.txt").trouvee);
    EXPECT_EQ(flux.Liste().mots, std::vector<std::string>{"chat"});

    // An unreadable file: an error, and nothing changes.
    fichiers.illisible = "illisible.txt";
    // The opening error reaches the caller, and the list is left unchanged.
    EXPECT_THROW(flux.ChargerListe("illisible.txt", "illisible.txt"), ErreurFichier);
    EXPECT_EQ(flux.Liste().mots, std::vector<std::string>{"chat"});

    // A file with no word of the length: no game any more, nothing to ask about.
    flux.DefinirLongueur(INDICE_LONGUEUR_5);
    // With the length option at 5, "chat" and "pie" are both too short, so the list ends up empty
    // and the ended game is dropped with its question and mask.
    const DeroulementJeu::Chargement c = Charger({"chat", "pie"}, "courts.txt");
    EXPECT_TRUE(c.trouvee);
    EXPECT_EQ(c.message, "La liste « courts.txt » ne contient aucun mot de 5 lettres ou plus."_w);
    EXPECT_TRUE(flux.Liste().mots.empty());
    EXPECT_TRUE(flux.SansPartie());
    EXPECT_EQ(flux.QuestionFinPartie(), std::nullopt);
    EXPECT_EQ(flux.Etat().masque, "");

    // Entries again: the load says nothing, and the next new word starts a game.
    EXPECT_EQ(Charger({"chameau"}).message, "");
    NouveauMot();
    EXPECT_EQ(flux.Etat().mot, "chameau");
    EXPECT_FALSE(flux.SansPartie());
}

// ---- "Réviser" -----------------------------------------------------------------------------

class RevisionDuJeu : public Deroulement {
protected:
    // loup lost, then ours, then pie and chat: loup and ours are due, loup the longer.
    void DemarrerAvecDesMotsDus()
    {
        // Five games: loup lost, ours lost, then three wins; loup has the most games since its
        // loss.
        historique = Ligne("loup", false) + "\r\n" + Ligne("ours", false) + "\r\n" + Ligne("pie", true) + "\r\n" +
                     Ligne("chat", true) + "\r\n" + Ligne("pie", true) + "\r\n";
        // The first game at start-up is a plain list draw.
        Charger(LISTE_QUATRE);
        NouveauMot();
    }
};

TEST_F(RevisionDuJeu, LaRevisionTireLesMotsDusJusquALaFin)
{
    DemarrerAvecDesMotsDus();
    // Starting a review gives up this game without asking the end-of-game question.
    Jouer("chat");   // whatever the word, a letter or four played in it
    ASSERT_EQ(flux.Reviser(), DeroulementJeu::DebutRevision::Commencee);
    EXPECT_TRUE(flux.RevisionEnCours());
    EXPECT_EQ(flux.QuestionFinPartie(), std::nullopt) << "the game in progress given up without a question";

    const struct {
        const char* etape;
        bool changer_de_mot;   // the player gives the word up before the next draw
        bool revision;
        std::string mot;
        int restants;
        bool terminee;
    } tirages[] = {
        {"the most overdue first", false, true, "loup", 2, false},
        {"the same again, until it is played", false, true, "loup", 2, false},
        {"loup given up", true, true, "ours", 1, false},
        {"ours given up: the review ends", true, false, "", 0, true},
    };
    for (const auto& t : tirages) {
        SCOPED_TRACE(t.etape);
        if (t.changer_de_mot) flux.ChangerDeMot();
        const DeroulementJeu::Tirage tirage = NouveauMot();
        EXPECT_EQ(tirage.revision, t.revision);
        EXPECT_TRUE(tirage.etat_revision);
        EXPECT_EQ(tirage.restants, t.restants);
        EXPECT_EQ(tirage.revision_terminee, t.terminee);
        if (t.revision) {
            EXPECT_EQ(flux.Etat().mot, t.mot);
            // The definition comes from the list's own entry for the word.
            EXPECT_EQ(flux.Etat().definition, t.mot == "loup" ? "canidé"_w : "plantigrade");
        }
    }
    EXPECT_FALSE(flux.RevisionEnCours());
    // A word given up in review stays due in the queue.
    EXPECT_EQ(flux.Revision().Dus(), (std::vector<std::string>{"loup", "ours"})) << "given up, still due";
    // The review over, the next draw is the list's again, with no status.
    EXPECT_FALSE(NouveauMot().etat_revision);
}

TEST_F(RevisionDuJeu, UneRevisionCommenceOuNon)
{
    const struct {
        const char* nom;
        std::string historique;
        std::vector<std::string> liste;
        int longueur, mode;
        DeroulementJeu::DebutRevision attendu;
        std::string premier;   // the review's first word
    } cas[] = {
        {"due words",
         Ligne("loup", false) + "\r\n\r\nx\r\n" + Ligne("a", true) + "\r\n" + Ligne("b", true),
         LISTE_QUATRE,
         INDICE_LONGUEUR_TOUS,
         INDICE_DEFINITION_FIN,
         DeroulementJeu::DebutRevision::Commencee,
         "loup"},
        {"lost, not yet due",
         Ligne("loup", false) + "\r\n" + Ligne("a", true),
         LISTE_QUATRE,
         INDICE_LONGUEUR_TOUS,
         INDICE_DEFINITION_FIN,
         DeroulementJeu::DebutRevision::AucunMot,
         ""},
        {"due, not in the list",
         Ligne("renard", false) + "\r\n" + Ligne("a", true) + "\r\n" + Ligne("b", true),
         LISTE_QUATRE,
         INDICE_LONGUEUR_TOUS,
         INDICE_DEFINITION_FIN,
         DeroulementJeu::DebutRevision::AucunMot,
         ""},
        {"due, without a definition, \"dès le début\"",
         Ligne("pie", false) + "\r\n" + Ligne("a", true) + "\r\n" + Ligne("b", true),
         LISTE_QUATRE,
         INDICE_LONGUEUR_TOUS,
         INDICE_DEFINITION_DEBUT,
         DeroulementJeu::DebutRevision::AucunMot,
         ""},
        {"due, left out by the length option",
         Ligne("loup", false) + "\r\n" + Ligne("a", true) + "\r\n" + Ligne("b", true),
         {"loup;canidé"_w, "chameau"},
         INDICE_LONGUEUR_7,
         INDICE_DEFINITION_FIN,
         DeroulementJeu::DebutRevision::Commencee,
         "loup"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A flow of its own per case, reading the case's pane text, with a fixed seed and the
        // shared file "r.txt".
        DeroulementJeu autre(
            fichiers, [&] { return c.historique; }, [] { return PREMIERE_GRAINE; });
        autre.DefinirLongueur(c.longueur);
        autre.ChoisirModeDefinition(c.mode);
        std::string texte;
        for (const std::string& l : c.liste) texte += l + "\r\n";
        fichiers.contenus["r.txt"] = texte;
        autre.ChargerListe("r.txt", "r.txt");
        autre.CommencerPartie(autre.TirerPartie());
        const EtatPartie avant = autre.Etat();

        EXPECT_EQ(autre.Reviser(), c.attendu);
        EXPECT_EQ(autre.RevisionEnCours(), c.attendu == DeroulementJeu::DebutRevision::Commencee);
        // A review that does not start leaves the game in progress as it was.
        if (c.premier.empty()) {
            EXPECT_EQ(autre.Etat().mot, avant.mot) << "nothing changes";
            continue;
        }
        autre.CommencerPartie(autre.TirerPartie());
        EXPECT_EQ(autre.Etat().mot, c.premier);
        // Every case that starts a review starts with loup, so its definition is expected.
        EXPECT_EQ(autre.Etat().definition, "canidé"_w) << "the list's own definition";
    }
}

TEST_F(RevisionDuJeu, MelerTireUnMotDuSurQuatre)
{
    DemarrerAvecDesMotsDus();   // the start-up's game: the first draw, not mixed
    // Returns true only when the setting changes.
    EXPECT_TRUE(flux.DefinirMelerRevisions(true));
    EXPECT_FALSE(flux.DefinirMelerRevisions(true)) << "already so";
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const std::uint32_t g = graine;
        const DeroulementJeu::Tirage t = NouveauMot();
        EXPECT_TRUE(t.etat_revision);
        // While mixing, a status is given, but with no words left because no review is running.
        EXPECT_EQ(t.restants, 0) << "no review: no status";
        // Draws 4 and 8 come from the due words, giving loup each time since it is never played;
        // the others are list draws with their own seed.
        EXPECT_EQ(t.revision, i % 4 == 0);
        EXPECT_EQ(flux.Etat().mot,
                  t.revision ? "loup" : TirerMotPourRegle(flux.Liste(), INDICE_DEFINITION_FIN, g).mot_tire);
    }
    // Off again: the list's draws only.
    EXPECT_TRUE(flux.DefinirMelerRevisions(false));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(NouveauMot().revision);
}

TEST_F(RevisionDuJeu, UnAutreChoixDeListeArreteLaRevision)
{
    DemarrerAvecDesMotsDus();
    ASSERT_EQ(flux.Reviser(), DeroulementJeu::DebutRevision::Commencee);
    // Another list loaded and chosen stops the review, so the next draw has no review status.
    Charger({"loup;canidé"_w, "ours"}, "autre.txt");
    flux.AutreListe();
    EXPECT_FALSE(flux.RevisionEnCours());
    EXPECT_FALSE(NouveauMot().etat_revision);
}

// The queue follows the pane: a game's own line goes in without the pane being read again;
// any other change has it read again at the next need.
TEST_F(RevisionDuJeu, LaFileSuitLeVolet)
{
    const struct {
        const char* etape;
        std::function<void()> faire;
        std::vector<std::string> dus;
        // How many times the pane has been read since the fixture started.
        int lectures;   // the pane read so far
    } etapes[] = {
        {"read once", [] {}, {"loup", "ours"}, 1},
        {"loup won: box 2", [this] { AjouterAuVolet(Ligne("loup", true)); }, {"ours"}, 1},
        {"ours lost again: box 1 anew", [this] { AjouterAuVolet(Ligne("ours", false)); }, {}, 1},
        {"two games later",
         [this] {
             AjouterAuVolet(Ligne("a", true));
             AjouterAuVolet(Ligne("b", true));
         },
         {"ours"},
         1},
        {"a line that is no game", [this] { AjouterAuVolet("une note"); }, {"ours"}, 1},
        {"the pane cleared", [this] { ModifierVolet(""); }, {}, 2},
        {"the pane edited",
         [this] { ModifierVolet(Ligne("pie", false) + "\r\n" + Ligne("a", true) + "\r\n" + Ligne("b", true)); },
         {"pie"},
         3},
    };
    DemarrerAvecDesMotsDus();
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.etape);
        e.faire();
        EXPECT_EQ(flux.Revision().Dus(), e.dus);
        EXPECT_EQ(lectures_historique, e.lectures);
    }
}

// A game played to its end in the flow gives the line that moves its word in the queue.
TEST_F(RevisionDuJeu, UnePartiePerdueRevient)
{
    // One won game in the pane, so nothing is due when play starts.
    historique = Ligne("a", true) + "\r\n";
    Charger({"loup;canidé"_w});
    NouveauMot();
    ASSERT_TRUE(flux.Revision().Dus().empty());
    // Five misses use up the default five attempts, so the last letter loses the game.
    const std::vector<DeroulementJeu::Coup> coups = Jouer("zyxwv");
    ASSERT_EQ(coups.back().resultat, ResultatCoup::Perdue);
    // The lost game's own line goes in as the window would add it.
    AjouterAuVolet(coups.back().ligne_historique);
    const FileRevision file = flux.Revision().File();
    ASSERT_EQ(file.mots.size(), 1u);
    EXPECT_EQ(file.mots[0].mot, "loup");
    // The lost word goes to box 1, and the pane is read only once, at start-up.
    EXPECT_EQ(file.mots[0].boite, 1);
    EXPECT_EQ(lectures_historique, 1);
}

}   // namespace
