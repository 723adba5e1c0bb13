// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Réviser": the queue of words to learn again, read from the history pane's text, as
// tables of pane texts and the boxes, waits and learnt counts they must give.

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "data/liste_mots.h"
#include "data/revision.h"
#include "data/statistiques.h"
#include "rules/cp1252.h"
#include "rules/partie.h"

namespace {

std::string Ligne(const std::string& mot, bool gagnee)
{
    EtatPartie etat;
    etat.mot = mot;
    etat.resultat_partie = gagnee ? RESULTAT_GAGNE : RESULTAT_PERDU;
    etat.nb_reussis = 3;
    etat.nb_rates = gagnee ? 1 : 6;
    return LigneHistorique(etat);
}
std::string G(const std::string& mot) { return Ligne(mot, true); }
std::string P(const std::string& mot) { return Ligne(mot, false); }
// n won games of other words, never lost: the clock runs, the queue does not change.
std::vector<std::string> Autres(int n)
{
    std::vector<std::string> l;
    for (int i = 0; i < n; ++i) l.push_back(G("autre" + std::to_string(i)));
    return l;
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::string Texte(const std::vector<std::string>& lignes)
{
    std::string t;
    for (std::size_t i = 0; i < lignes.size(); ++i) t += (i ? "\r\n" : "") + lignes[i];
    return t;
}

struct Entree {
    std::string mot;
    int boite, avant;
};
struct CasFile {
    const char* nom;
    std::vector<std::string> lignes;
    std::vector<Entree> file;   // newest first
    int appris;
    std::vector<std::string> dus;   // longest overdue first
};
void PrintTo(const CasFile& c, std::ostream* os) { *os << c.nom; }

class FileLue : public ::testing::TestWithParam<CasFile> {};

TEST_P(FileLue, BoitesAttentesEtAppris)
{
    const CasFile& c = GetParam();
    const std::string texte = Texte(c.lignes);
    const FileRevision f = LireRevision(texte);
    ASSERT_EQ(f.mots.size(), c.file.size());
    for (std::size_t i = 0; i < c.file.size(); ++i) {
        SCOPED_TRACE(c.file[i].mot);
        EXPECT_EQ(f.mots[i].mot, c.file[i].mot);
        EXPECT_EQ(f.mots[i].boite, c.file[i].boite);
        EXPECT_EQ(f.mots[i].parties_avant_retour, c.file[i].avant);
    }
    EXPECT_EQ(f.appris, c.appris);
    EXPECT_EQ(SuiviRevision(texte).Dus(), c.dus);

    // Line after line, as the window follows the games: the same queue.
    SuiviRevision suivi;
    for (const std::string& l : c.lignes) suivi.AjouterLigne(l);
    const FileRevision g = suivi.File();
    ASSERT_EQ(g.mots.size(), f.mots.size());
    for (std::size_t i = 0; i < f.mots.size(); ++i) {
        EXPECT_EQ(g.mots[i].mot, f.mots[i].mot);
        EXPECT_EQ(g.mots[i].boite, f.mots[i].boite);
        EXPECT_EQ(g.mots[i].parties_avant_retour, f.mots[i].parties_avant_retour);
    }
    EXPECT_EQ(g.appris, f.appris);
}

const std::string INQ = "inquiétude"_w;
using V = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Revision, FileLue,
    ::testing::Values(
        CasFile{"Vide", {}, {}, 0, {}}, CasFile{"PerduALInstant", {P(INQ)}, {{INQ, 1, 2}}, 0, {}},
        CasFile{"BoiteUnUnePartieAvant", V{P(INQ)} + Autres(1), {{INQ, 1, 1}}, 0, {}},
        CasFile{"BoiteUnDuePileAuSeuil", V{P(INQ)} + Autres(2), {{INQ, 1, 0}}, 0, {INQ}},
        CasFile{"BoiteDeuxUnePartieAvant", V{P(INQ)} + Autres(2) + V{G(INQ)} + Autres(7), {{INQ, 2, 1}}, 0, {}},
        CasFile{"BoiteDeuxDue", V{P(INQ)} + Autres(2) + V{G(INQ)} + Autres(8), {{INQ, 2, 0}}, 0, {INQ}},
        CasFile{"BoiteTroisUnePartieAvant", V{P(INQ), G(INQ), G(INQ)} + Autres(24), {{INQ, 3, 1}}, 0, {}},
        CasFile{"BoiteTroisDue", V{P(INQ), G(INQ), G(INQ)} + Autres(25), {{INQ, 3, 0}}, 0, {INQ}},
        CasFile{"PerduGagneGagneGagne", {P(INQ), G(INQ), G(INQ), G(INQ)}, {}, 1, {}},
        CasFile{"ApprisPuisGagne", {P(INQ), G(INQ), G(INQ), G(INQ), G(INQ)}, {}, 1, {}},
        CasFile{"ApprisPuisPerdu", {P(INQ), G(INQ), G(INQ), G(INQ), P(INQ)}, {{INQ, 1, 2}}, 0, {}},
        CasFile{"PerteEnBoiteTrois", {P("chat"), G("chat"), G("chat"), P("chat")}, {{"chat", 1, 2}}, 0, {}},
        CasFile{"GainsSansPerte", {G("chat"), G("chien"), G("chat")}, {}, 0, {}},
        CasFile{"PerduDeuxFoisDeSuite", {P("chat"), P("chat")}, {{"chat", 1, 2}}, 0, {}},
        CasFile{"PlusieursMotsLePlusEnRetardDAbord",
                // loup: box 1, 6 games since (4 late); chat: box 1, 5 since (3 late); chien:
                // box 2, 3 since (5 to go); ours: box 1, 2 since (0 late).
                V{P("loup"), P("chat"), P("chien"), G("chien"), P("ours")} + Autres(2),
                {{"ours", 1, 0}, {"chien", 2, 5}, {"chat", 1, 0}, {"loup", 1, 0}},
                0,
                {"loup", "chat", "ours"}},
        CasFile{"AussiEnRetardLePlusAncienDAbord",
                // b1: box 2, 10 games since; a1: box 1, 4 since; both 2 late.
                V{P("b1"), G("b1")} + Autres(5) + V{P("a1")} + Autres(4),
                {{"a1", 1, 0}, {"b1", 2, 0}},
                0,
                {"b1", "a1"}},
        CasFile{"EspacesEtApostrophes",
                {P("pomme de terre"), P("aujourd'hui"), G("pomme de terre")},
                {{"pomme de terre", 2, 8}, {"aujourd'hui", 1, 1}},
                0,
                {}},
        CasFile{"LignesQuiNeSontPasDesParties",
                {P(INQ), "mes notes", "", "<chat>=4\tgagne\t4 ok\t0 faux", G("x"), G("y")},
                {{INQ, 1, 0}},
                0,
                {INQ}},
        CasFile{"AutreOrthographeAutreMot", {P(INQ), "<inquietude>=10 \tgagné\t9 ok\t0 faux"_w}, {{INQ, 1, 1}}, 0, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Revision, PanneauEffaceOuEditeCompteCommeIlEst)
{
    EXPECT_TRUE(LireRevision("").mots.empty());
    EXPECT_TRUE(LireRevision("\r\n\r\n").mots.empty());
    // A lone LF and a lone CR end lines as CR LF does.
    const std::string lf = P("chat") + "\n" + G("x") + "\r" + G("y");
    ASSERT_EQ(LireRevision(lf).mots.size(), 1u);
    EXPECT_EQ(LireRevision(lf).mots[0].parties_avant_retour, 0);
    // The player's edit of a loss into a win moves the word up, as a game won would.
    EXPECT_EQ(LireRevision(Texte({P("chat"), G("chat")})).mots.at(0).boite, 2);
}

// The whole road of a word, game after game: lost, due 2 games later, won in review,
// back 8 games later, then 25, then learnt.
TEST(Revision, InquietudeJusquAAppris)
{
    SuiviRevision suivi;
    const auto etat = [&] { return suivi.File(); };
    suivi.AjouterPartie(INQ, false);
    EXPECT_EQ(etat().mots.at(0).boite, 1);
    EXPECT_EQ(etat().mots.at(0).parties_avant_retour, 2);
    const int attentes[] = {2, 8, 25};
    for (int boite = 1; boite <= 3; ++boite) {
        for (int i = 0; i < attentes[boite - 1]; ++i) {
            EXPECT_TRUE(suivi.Dus().empty()) << "box " << boite << " after " << i;
            suivi.AjouterPartie("autre", true);
        }
        ASSERT_EQ(suivi.Dus(), std::vector<std::string>{INQ}) << "box " << boite;
        suivi.AjouterPartie(INQ, true);
    }
    EXPECT_TRUE(etat().mots.empty());
    EXPECT_EQ(etat().appris, 1);
}

// Any mix of games: the incremental queue is the one read from the whole text, the
// boxes are 1 to 3, and every word ever lost is either queued or learnt once.
TEST(Revision, SuiviEgalLectureEntiere)
{
    std::mt19937 alea(24);
    const std::string mots[] = {"a", "b", "c", "d", "e", "f"};
    std::vector<std::string> lignes;
    SuiviRevision suivi;
    for (int i = 0; i < 400; ++i) {
        lignes.push_back(alea() % 3 ? G(mots[alea() % 6]) : P(mots[alea() % 6]));
        suivi.AjouterLigne(lignes.back());
        if (i % 37) continue;
        const FileRevision lue = LireRevision(Texte(lignes));
        const FileRevision suivie = suivi.File();
        ASSERT_EQ(lue.mots.size(), suivie.mots.size());
        EXPECT_EQ(lue.appris, suivie.appris);
        for (std::size_t k = 0; k < lue.mots.size(); ++k) {
            EXPECT_EQ(lue.mots[k].mot, suivie.mots[k].mot);
            EXPECT_TRUE(lue.mots[k].boite >= 1 && lue.mots[k].boite <= 3);
            EXPECT_LE(lue.mots[k].parties_avant_retour, ATTENTE_BOITE[lue.mots[k].boite]);
        }
        EXPECT_LE(lue.mots.size() + static_cast<std::size_t>(lue.appris), 6u);
    }
}

// ---- The draws --------------------------------------------------------------------------

// A run of games as the window plays them: each draw from the queue as it stands, the
// random draws from a seeded source, each game's result scripted.
struct Jeu {
    ListeMots liste;
    SuiviRevision suivi;
    TirageRevision tirage;
    std::uint32_t graine = 1000;

    std::vector<EntreeRevision> Dus() const { return DusDeLaListe(MotsPerdusDefinis(suivi.Dus(), liste)); }
    // The next draw: the word, and what the review says.
    std::string Tirer(bool meler, TirageRevision::Tirage* info = nullptr)
    {
        const TirageRevision::Tirage t = tirage.Tirer(Dus(), meler);
        if (info) *info = t;
        return t.revision ? t.entree.mot : TirerMotAuHasard(liste, graine++).mot_tire;
    }
};

ListeMots Liste(const std::vector<std::string>& mots)
{
    ListeMots l;
    for (const std::string& m : mots) {
        l.mots.push_back(m);
        l.definitions.push_back("def " + m);
    }
    return l;
}

TEST(TirageRevision, SeulementLesMotsDusDeLaListeLePlusEnRetardDAbord)
{
    Jeu j;
    j.liste = Liste({"ours", "chien", "chat", "loup", "Zèbre"_w});
    // chat, loup, zebre (the list spells it Zèbre), chien lost; chat most overdue; ours
    // never lost; then 3 other games.
    for (const std::string& l : V{P("chat"), P("loup"), P("zèbre"_w), P("chien")} + Autres(3)) j.suivi.AjouterLigne(l);
    ASSERT_TRUE(j.tirage.Commencer(j.Dus()));
    EXPECT_TRUE(j.tirage.EnCours());

    TirageRevision::Tirage t;
    EXPECT_EQ(j.Tirer(false, &t), "chat");
    EXPECT_TRUE(t.revision);
    EXPECT_EQ(t.entree.definition, "def chat");
    EXPECT_EQ(t.restants, 3);
    j.suivi.AjouterPartie("chat", true);   // won: box 2, not due

    EXPECT_EQ(j.Tirer(false, &t), "loup");
    EXPECT_EQ(t.restants, 2);
    j.tirage.Passer("loup");   // "changer de mot": no game line, still due
    EXPECT_EQ(j.Tirer(false, &t), "chien");
    EXPECT_EQ(t.restants, 1);
    EXPECT_EQ(j.tirage.Restants(j.Dus()), 1);
    j.suivi.AjouterPartie("chien", false);   // lost: box 1, back in 2 games

    const std::uint32_t graine = j.graine;
    EXPECT_EQ(j.Tirer(false, &t), TirerMotAuHasard(j.liste, graine).mot_tire);
    EXPECT_TRUE(t.revision_terminee);
    EXPECT_FALSE(t.revision);
    EXPECT_FALSE(j.tirage.EnCours());
    // loup is still due: a new review starts on it.
    EXPECT_EQ(j.suivi.Dus().front(), "loup");
    EXPECT_TRUE(j.tirage.Commencer(j.Dus()));
}

TEST(TirageRevision, AucunMotDuDansCetteListe)
{
    Jeu j;
    j.liste = Liste({"ours", "Chat"});
    for (const std::string& l : V{P("chat"), P("loup")} + Autres(2)) j.suivi.AjouterLigne(l);
    EXPECT_FALSE(j.tirage.Commencer(j.Dus()));   // "Chat" is not "chat"
    EXPECT_FALSE(j.tirage.EnCours());
    j.liste = Liste({"chat"});
    j.suivi = SuiviRevision(Texte(V{P("chat")} + Autres(1)));   // lost, not yet due
    EXPECT_FALSE(j.tirage.Commencer(j.Dus()));
}

TEST(TirageRevision, UneAutreListeArreteLaRevision)
{
    Jeu j;
    j.liste = Liste({"chat", "chien"});
    for (const std::string& l : V{P("chat"), P("chien")} + Autres(2)) j.suivi.AjouterLigne(l);
    ASSERT_TRUE(j.tirage.Commencer(j.Dus()));
    j.tirage.Arreter();
    j.liste = Liste({"ours", "chien", "chat"});
    TirageRevision::Tirage t;
    const std::uint32_t graine = j.graine;
    EXPECT_EQ(j.Tirer(false, &t), TirerMotAuHasard(j.liste, graine).mot_tire);
    EXPECT_FALSE(t.revision);
    EXPECT_FALSE(t.revision_terminee);
}

// Mixed into play: one draw in four is the most overdue word of the list; the others, and
// every draw with the option off, are the random draws of today, seed for seed.
TEST(TirageRevision, MelerUnTirageSurQuatre)
{
    const ListeMots liste = Liste({"a", "b", "c", "d", "e", "f", "g", "h", "chat", "loup"});
    const std::string pane = Texte(V{P("chat"), P("loup")} + Autres(4));
    for (const bool meler : {false, true}) {
        SCOPED_TRACE(meler ? "on" : "off");
        Jeu j;
        j.liste = liste;
        j.suivi = SuiviRevision(pane);
        std::uint32_t graine = j.graine;
        std::vector<std::string> attendus;
        for (int n = 1; n <= 12; ++n) {
            const std::string mot = j.Tirer(meler);
            if (meler && n % 4 == 0) {
                // chat then loup (both overdue, chat older); after both are won, none is due.
                const char* revus[] = {"", "chat", "loup", nullptr};
                if (revus[n / 4]) {
                    EXPECT_EQ(mot, revus[n / 4]) << "draw " << n;
                    j.suivi.AjouterPartie(mot, true);
                    continue;
                }
            }
            EXPECT_EQ(mot, TirerMotAuHasard(liste, graine++).mot_tire) << "draw " << n;
            j.suivi.AjouterPartie(mot == "chat" || mot == "loup" ? "autre" : mot, true);
        }
    }
}

// Under "dès le début" a review, and the mixing, keep to the words with a definition, as the
// list's own draws; a list without any plays "à la fin" and keeps them all.
TEST(TirageRevision, DesLeDebutNeReviseQueLesMotsDefinis)
{
    const struct {
        const char* nom;
        std::vector<std::string> definitions;   // of chat, loup, ours
        int option;
        bool meler;
        std::string revu;   // the review's first word; empty: no review starts
    } cas[] = {
        {"à la fin", {"def chat", "", "def ours"}, INDICE_DEFINITION_FIN, false, "loup"},
        {"indice", {"def chat", "", "def ours"}, INDICE_DEFINITION_INDICE, false, "loup"},
        {"dès le début", {"def chat", "", "def ours"}, INDICE_DEFINITION_DEBUT, false, "chat"},
        {"dès le début, mixed into play", {"def chat", "", "def ours"}, INDICE_DEFINITION_DEBUT, true, "chat"},
        {"dès le début, a list without definitions", {"", "", ""}, INDICE_DEFINITION_DEBUT, false, "loup"},
        {"dès le début, no due word defined", {"", "", "def ours"}, INDICE_DEFINITION_DEBUT, false, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Jeu j;
        j.liste.mots = {"chat", "loup", "ours"};
        j.liste.definitions = c.definitions;
        j.suivi = SuiviRevision(Texte(V{P("loup"), P("chat")} + Autres(3)));   // loup the most overdue
        const std::vector<EntreeRevision> dus = DusJouables(j.Dus(), j.liste, c.option);
        if (c.revu.empty()) {
            EXPECT_FALSE(j.tirage.Commencer(dus));
            continue;
        }
        if (!c.meler) {
            ASSERT_TRUE(j.tirage.Commencer(dus));
        }
        TirageRevision::Tirage t;
        for (int n = 0; n < (c.meler ? TIRAGES_PAR_REVISION_MELEE : 1); ++n) t = j.tirage.Tirer(dus, c.meler);
        EXPECT_TRUE(t.revision);
        EXPECT_EQ(t.entree.mot, c.revu);
    }
}

}   // namespace
