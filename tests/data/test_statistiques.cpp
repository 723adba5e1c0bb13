// "Mes résultats": the figures counted from the history pane's text, as tables of pane
// texts and the figures they must give.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "data/historique.h"
#include "data/liste_mots.h"
#include "data/statistiques.h"
#include "rules/cp1252.h"
#include "rules/partie.h"

namespace {

// A game line as the game writes it, through the engine's own LigneHistorique.
std::string Ligne(const std::string& mot, bool gagnee, int ok, int faux)
{
    // Only the four fields that LigneHistorique is expected to print are set; everything else
    // keeps the default of a fresh EtatPartie.
    EtatPartie etat;
    etat.mot = mot;
    etat.resultat_partie = gagnee ? RESULTAT_GAGNE : RESULTAT_PERDU;
    etat.nb_reussis = ok;
    etat.nb_rates = faux;
    // The line comes from the engine's own formatter, so every table below follows its layout and
    // would fail on any change of spacing or field order instead of going stale.
    return LigneHistorique(etat);
}
// A won game always reports 3 found, with no faults unless given; the tables' fault totals come
// from the faux values passed here, e.g. G("pomme de terre", 1) adds 1 to fautes_gagnees.
std::string G(const std::string& mot, int faux = 0) { return Ligne(mot, true, 3, faux); }
// A lost game reports 1 found and 6 faults by default, which is why each plain P(...) adds 6 to
// fautes_perdues, e.g. three losses give 18.
std::string P(const std::string& mot, int faux = 6) { return Ligne(mot, false, 1, faux); }

// Lines joined by CR LF, as the pane gives its text.
std::string Texte(const std::vector<std::string>& lignes)
{
    std::string t;
    // The separator goes before every line but the first, so there is no final break, and an empty
    // list gives an empty pane.
    for (std::size_t i = 0; i < lignes.size(); ++i) t += (i ? "\r\n" : "") + lignes[i];
    return t;
}

// ---- One line ---------------------------------------------------------------------------

struct CasLigne {
    const char* nom;
    std::string ligne;
    bool partie;
    std::string mot;
    int longueur;
    bool gagnee;
    int fautes;
};
// Found by argument lookup, this makes gtest print only the case name when a case fails, not a
// dump of the struct.
void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.nom; }

class LigneLue : public ::testing::TestWithParam<CasLigne> {};

TEST_P(LigneLue, CommeLaRechercheWebLaLit)
{
    const CasLigne& c = GetParam();
    // The word is preset so that a rejected line can be shown to leave the output as it was.
    PartieLue p;
    p.mot = "avant";
    // ASSERT rather than EXPECT: if acceptance is wrong, the remaining fields are meaningless, so
    // the case stops here.
    ASSERT_EQ(LireLigneHistorique(c.ligne, p), c.partie) << c.ligne;
    if (!c.partie) {
        EXPECT_EQ(p.mot, "avant") << "untouched";
        return;
    }
    EXPECT_EQ(p.mot, c.mot);
    // Parsing and the web lookup must agree on the word, so both are checked against the same
    // line.
    EXPECT_EQ(p.mot, MotDeLigneHistorique(c.ligne)) << "the word the web lookup of that line searches for";
    EXPECT_EQ(p.longueur, c.longueur);
    EXPECT_EQ(p.gagnee, c.gagnee);
    EXPECT_EQ(p.fautes, c.fautes);
}

// Each case gives a raw line, whether it must be read as a game, and the word, length, result and
// faults it must yield; rejected cases carry empty expectations that are never compared. The rules
// shown: the line must start with "<", there must be exactly four tab-separated fields, spaces
// inside fields and around the word are dropped, the result word is matched exactly (case and
// accent), the length is taken as written but must be present, non-negative and not too long, and
// an empty or blank word rejects the line.
INSTANTIATE_TEST_SUITE_P(
    Statistiques, LigneLue,
    ::testing::Values(
        // As the game writes them.
        CasLigne{"Gagnee", "<chat>=4        \tgagné\t4 ok\t0 faux"_w, true, "chat", 4, true, 0},
        CasLigne{"Perdue", "<chat>=4        \tperdu\t0 ok\t6 faux"_w, true, "chat", 4, false, 6},
        CasLigne{"TeteDeQuinze", G("abcdefghij"), true, "abcdefghij", 10, true, 0},   // "<abcdefghij>=10" + 1 space
        CasLigne{"MotLong", P("anticonstitutionnellement", 11), true, "anticonstitutionnellement", 25, false, 11},
        CasLigne{"Espaces", G("pomme de terre", 2), true, "pomme de terre", 14, true, 2},
        CasLigne{"Apostrophe", P("aujourd'hui"), true, "aujourd'hui", 11, false, 6},
        CasLigne{"Accents", G("éléphant"_w, 1), true, "éléphant"_w, 8, true, 1},
        CasLigne{"GrandsCompteurs", Ligne("chat", false, 12, 9999), true, "chat", 4, false, 9999},
        // Edited by hand, or ending the Windows way.
        CasLigne{"FinCR", "<chat>=4 \tgagné\t4 ok\t0 faux\r"_w, true, "chat", 4, true, 0},
        CasLigne{"EspacesAjoutes", "  <chat>=4\t perdu \t0 ok\t5 faux  "_w, false, "", 0, false, 0},   // no "<" first
        CasLigne{"EspacesDansLesChamps", "<chat>=4\t perdu \t 0 ok \t 5 faux  "_w, true, "chat", 4, false, 5},
        CasLigne{"MotCorrigeALaMain", "<chien>=4\tgagné\t4 ok\t0 faux"_w, true, "chien", 4, true, 0},   // N as written
        CasLigne{"EspacesAutourDuMot", "< chat >=4\tgagné\t4 ok\t0 faux"_w, true, "chat", 4, true, 0},
        // Not game lines.
        CasLigne{"Vide", "", false, "", 0, false, 0}, CasLigne{"Texte", "mes notes du jour", false, "", 0, false, 0},
        CasLigne{"SansResultat", "<chat>=4", false, "", 0, false, 0},
        CasLigne{"ResultatInconnu", "<chat>=4\tgagne\t4 ok\t0 faux", false, "", 0, false, 0},
        CasLigne{"ResultatEnMajuscules", "<chat>=4\tPERDU\t4 ok\t0 faux", false, "", 0, false, 0},
        CasLigne{"CinqChamps", "<chat>=4\tgagné\t4 ok\t0 faux\tbravo"_w, false, "", 0, false, 0},
        CasLigne{"TroisChamps", "<chat>=4\tgagné\t4 ok"_w, false, "", 0, false, 0},
        CasLigne{"SansLongueur", "<chat>=\tgagné\t4 ok\t0 faux"_w, false, "", 0, false, 0},
        CasLigne{"LongueurNegative", "<chat>=-4\tgagné\t4 ok\t0 faux"_w, false, "", 0, false, 0},
        CasLigne{"LongueurTropLongue", "<chat>=1234567890\tgagné\t4 ok\t0 faux"_w, false, "", 0, false, 0},
        CasLigne{"FauxSansNombre", "<chat>=4\tgagné\t4 ok\tfaux"_w, false, "", 0, false, 0},
        CasLigne{"OkMalEcrit", "<chat>=4\tgagné\t4ok\t0 faux"_w, false, "", 0, false, 0},
        CasLigne{"MotVide", "<>=0\tgagné\t0 ok\t0 faux"_w, false, "", 0, false, 0},
        CasLigne{"MotSeulementChevron", "<>>=2\tgagné\t0 ok\t0 faux"_w, false, "", 0, false, 0},
        CasLigne{"MotSeulementEspaces", "<   >=3\tgagné\t0 ok\t0 faux"_w, false, "", 0, false, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// The parser accepts exactly these two texts, so a change to either constant is caught here
// together with the result case tables.
TEST(Statistiques, LesDeuxResultatsSontCeuxDuJeu)
{
    EXPECT_EQ(RESULTAT_GAGNE, std::string_view("gagné"_w));
    EXPECT_EQ(RESULTAT_PERDU, std::string_view("perdu"));
}

// ---- A whole pane -----------------------------------------------------------------------

struct Attendu {
    // The tables fill these fields by position in brace order, so reordering them would shift
    // every expected value without a compile error.
    int parties = 0, gagnees = 0, perdues = 0, ignorees = 0;
    int serie = 0;
    bool serie_gagnante = false;
    int meilleure = 0;
    long long fautes_gagnees = 0, fautes_perdues = 0;
    // One count per length group, indexed as TrancheDeLongueur returns; tables write each as
    // {parties, gagnees}, and {} means a group with no game.
    std::array<CompteParties, NB_TRANCHES_LONGUEUR> par_longueur{};
    // Expected newest first, each word once, compared byte for byte.
    std::vector<std::string> mots_perdus;
};

struct CasTexte {
    const char* nom;
    std::string texte;
    Attendu attendu;
};
void PrintTo(const CasTexte& c, std::ostream* os) { *os << c.nom; }

class TexteCompte : public ::testing::TestWithParam<CasTexte> {};

TEST_P(TexteCompte, DonneLesChiffres)
{
    const Attendu& a = GetParam().attendu;
    // The tables say the current streak is the run at the bottom of the pane. For instance, P
    // chat, P chien, G chat, P chat, P loup, P chien ends on three losses, and lost words read
    // from the bottom up skip repeats: chien, loup, chat.
    const Statistiques s = CompterResultats(GetParam().texte);
    EXPECT_EQ(s.parties, a.parties);
    EXPECT_EQ(s.gagnees, a.gagnees);
    EXPECT_EQ(s.perdues, a.perdues);
    // Only non-blank lines that are not games are counted. In LignesEditeesALaMain that is the
    // note, the line spaced instead of tabbed and "= = =", giving 3, while the line of spaces
    // counts for nothing.
    EXPECT_EQ(s.lignes_ignorees, a.ignorees);
    EXPECT_EQ(s.serie_en_cours, a.serie);
    EXPECT_EQ(s.serie_gagnante, a.serie_gagnante);
    // The best streak counts wins only: ToutPerdu gives 0, and SerieCasseeAuDebut (G G P G P P)
    // gives 2 although its current losing streak is also 2.
    EXPECT_EQ(s.meilleure_serie, a.meilleure);
    EXPECT_EQ(s.fautes_gagnees, a.fautes_gagnees);
    EXPECT_EQ(s.fautes_perdues, a.fautes_perdues);
    // Every group is compared, including those expected to be empty, so a game counted in the
    // wrong group shows up as two failures.
    for (std::size_t i = 0; i < a.par_longueur.size(); ++i) {
        EXPECT_EQ(s.par_longueur[i].parties, a.par_longueur[i].parties) << "group " << i;
        EXPECT_EQ(s.par_longueur[i].gagnees, a.par_longueur[i].gagnees) << "group " << i;
    }
    EXPECT_EQ(s.mots_perdus, a.mots_perdus);
    // All the table panes hold fewer than 20 games, the smallest window of the rolling rate.
    EXPECT_TRUE(s.reussite_glissante.empty()) << "fewer than 20 games";
}

// Groups: up to 4, 5-6, 7-8, 9-11, 12 and more.
INSTANTIATE_TEST_SUITE_P(
    Statistiques, TexteCompte,
    ::testing::Values(
        CasTexte{"VoletEfface", "", {}}, CasTexte{"LignesBlanches", "\r\n\r\n  \r\n\t\r\n", {}},
        CasTexte{"UneGagnee", G("chat", 2), {1, 1, 0, 0, 1, true, 1, 2, 0, {{{1, 1}, {}, {}, {}, {}}}, {}}},
        CasTexte{"UnePerdue", P("chat", 5), {1, 0, 1, 0, 1, false, 0, 0, 5, {{{1, 0}, {}, {}, {}, {}}}, {"chat"}}},
        CasTexte{
            "MotsVaries",
            Texte({G("pomme de terre", 1),
                   P("aujourd'hui", 7),
                   G("anticonstitutionnellement", 3),
                   P("éléphant"_w, 6),
                   G("chat")}),
            {5, 3, 2, 0, 1, true, 1, 4, 13, {{{1, 1}, {}, {1, 0}, {1, 0}, {2, 2}}}, {"éléphant"_w, "aujourd'hui"}}},
        // Windows line ends, lone LF and lone CR, blank lines and a final break.
        CasTexte{"FinsDeLigneEtLignesBlanches",
                 G("chat") + "\r\n\r\n" + P("chien") + "\n" + P("loup") + "\r" + "   \r\n" + G("rat") + "\r\n",
                 {4, 2, 2, 0, 1, true, 1, 0, 12, {{{3, 2}, {1, 0}, {}, {}, {}}}, {"loup", "chien"}}},
        // Lines edited by hand: notes, a broken line, a corrected word; each non-game line
        // with text is counted once.
        CasTexte{"LignesEditeesALaMain",
                 Texte({"mes parties de mardi",
                        G("chat"),
                        "<chat>=4 perdu 0 ok 6 faux",
                        "<loupe>=4\tperdu\t0 ok\t6 faux"_w,
                        "    ",
                        "= = =",
                        P("loupe")}),
                 {3, 1, 2, 3, 2, false, 1, 0, 12, {{{2, 1}, {1, 0}, {}, {}, {}}}, {"loupe"}}},
        // Newest first, each word once.
        CasTexte{"MotsPerdusSansRepetition",
                 Texte({P("chat"), P("chien"), G("chat"), P("chat"), P("loup"), P("chien")}),
                 {6, 1, 5, 0, 3, false, 1, 0, 30, {{{4, 1}, {2, 0}, {}, {}, {}}}, {"chien", "loup", "chat"}}},
        // The same word in another case or with another accent is another word.
        CasTexte{"MotsPerdusOctetPourOctet",
                 Texte({P("été"_w), P("ete"), P("Été"_w), P("été"_w)}),
                 {4, 0, 4, 0, 4, false, 0, 0, 24, {{{4, 0}, {}, {}, {}, {}}}, {"été"_w, "Été"_w, "ete"}}},
        // Streaks: one that runs to the end, one broken at the start, the best in the middle.
        CasTexte{"SerieJusquALaFin",
                 Texte({P("a1"), G("b2"), G("c3"), G("d4")}),
                 {4, 3, 1, 0, 3, true, 3, 0, 6, {{{4, 3}, {}, {}, {}, {}}}, {"a1"}}},
        CasTexte{"SerieCasseeAuDebut",
                 Texte({G("a1"), G("b2"), P("c3"), G("d4"), P("e5"), P("f6")}),
                 {6, 3, 3, 0, 2, false, 2, 0, 18, {{{6, 3}, {}, {}, {}, {}}}, {"f6", "e5", "c3"}}},
        CasTexte{"MeilleureSerieAuMilieu",
                 Texte({P("a1"), G("b2"), G("c3"), G("d4"), G("e5"), P("f6"), G("g7"), G("h8")}),
                 {8, 6, 2, 0, 2, true, 4, 0, 12, {{{8, 6}, {}, {}, {}, {}}}, {"f6", "a1"}}},
        CasTexte{"ToutPerdu",
                 Texte({P("a1"), P("b2"), P("c3")}),
                 {3, 0, 3, 0, 3, false, 0, 0, 18, {{{3, 0}, {}, {}, {}, {}}}, {"c3", "b2", "a1"}}},
        // Every length group at its edges.
        CasTexte{"ChaqueTrancheDeLongueur",
                 Texte({G("a"),
                        P("abcd"),
                        G("abcde"),
                        G("abcdef"),
                        P("abcdefg"),
                        G("abcdefgh"),
                        G("abcdefghi"),
                        P("abcdefghijk"),
                        G("abcdefghijkl"),
                        P(std::string(40, 'x'))}),
                 {10,
                  6,
                  4,
                  0,
                  1,
                  false,
                  2,
                  0,
                  24,
                  {{{2, 1}, {2, 2}, {2, 1}, {2, 1}, {2, 1}}},
                  {std::string(40, 'x'), "abcdefghijk", "abcdefg", "abcd"}}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Statistiques, LesTranchesSeSuivent)
{
    // Group edges: lengths 0 to 4 give 0, 5 and 6 give 1, 7 and 8 give 2, 9 to 11 give 3, and 12
    // on give 4.
    const int attendu[] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int n = 0; n < 15; ++n) EXPECT_EQ(TrancheDeLongueur(n), attendu[n]) << n;
    // There is no upper group; any length past 12 stays in the last one.
    EXPECT_EQ(TrancheDeLongueur(1000000), 4);
}

// ---- The rolling rate -------------------------------------------------------------------

std::string Parties(const std::string& resultats)   // 'g' won, 'p' lost
{
    // Every game uses the same word, so only the win or loss pattern matters here.
    std::vector<std::string> lignes;
    for (char r : resultats) lignes.push_back(r == 'g' ? G("chat") : P("chat"));
    return Texte(lignes);
}

TEST(Statistiques, TauxGlissantAPartirDeVingtParties)
{
    // 19 games: none.
    EXPECT_TRUE(CompterResultats(Parties(std::string(19, 'g'))).reussite_glissante.empty());

    // Exactly 20: one value, the rate of all 20.
    const std::string vingt = "ggggggggggppppppppgg";   // 12 won
    // One window holding all 20 games: 12 won of 20 gives 60 percent.
    EXPECT_EQ(CompterResultats(Parties(vingt)).reussite_glissante, std::vector<int>{60});

    // 21: the first game leaves the window as the 21st comes in.
    EXPECT_EQ(CompterResultats(Parties(vingt + "p")).reussite_glissante, (std::vector<int>{60, 55}));
    // With the extra loss first, the first window holds that loss plus the first 19 games of vingt
    // (11 won), giving 55; the next window is vingt itself at 60. Values run oldest window first.
    EXPECT_EQ(CompterResultats(Parties("p" + vingt)).reussite_glissante, (std::vector<int>{55, 60}));

    // Non-game lines in between do not count as games.
    const Statistiques s = CompterResultats(Parties(vingt) + "\r\nune note\r\n\r\n" + G("chat"));
    // The note is skipped and the blank line is not a game, so the 21st game is the added win: the
    // window drops a leading win and gains one, staying at 60.
    EXPECT_EQ(s.reussite_glissante, (std::vector<int>{60, 60}));
    // The blank line does not count as ignored; only the note does.
    EXPECT_EQ(s.lignes_ignorees, 1);

    // A long run: 25 won, then 25 lost.
    const Statistiques longue = CompterResultats(Parties(std::string(25, 'g') + std::string(25, 'p')));
    // 50 games give 50 - 19 = 31 windows.
    ASSERT_EQ(longue.reussite_glissante.size(), 31u);
    EXPECT_EQ(longue.reussite_glissante.front(), 100);
    EXPECT_EQ(longue.reussite_glissante[5], 100);   // games 6 to 25
    EXPECT_EQ(longue.reussite_glissante[6], 95);    // games 7 to 26
    EXPECT_EQ(longue.reussite_glissante[25], 0);    // games 26 to 45
    EXPECT_EQ(longue.reussite_glissante.back(), 0);
}

TEST(Statistiques, PourcentagesEtMoyennesArrondis)
{
    EXPECT_EQ(Pourcentage(0, 0), 0);
    // Results are rounded to the nearest whole percent, with halves going up; a zero total gives 0
    // rather than dividing.
    EXPECT_EQ(Pourcentage(1, 3), 33);
    EXPECT_EQ(Pourcentage(2, 3), 67);
    EXPECT_EQ(Pourcentage(1, 8), 13);   // 12.5 -> 13
    EXPECT_EQ(Pourcentage(5, 5), 100);
    EXPECT_EQ(MoyenneEnDixiemes(0, 0), 0);
    // The average is given in tenths: 13 / 2 = 6.5, shown as 65.
    EXPECT_EQ(MoyenneEnDixiemes(13, 2), 65);
    EXPECT_EQ(MoyenneEnDixiemes(1, 3), 3);
    EXPECT_EQ(MoyenneEnDixiemes(1, 40), 0);   // 0.025: a quarter of a tenth
    EXPECT_EQ(MoyenneEnDixiemes(1, 20), 1);   // 0.05: half a tenth, up
}

// ---- Random panes -----------------------------------------------------------------------

// Panes of game lines, lines edited at random and junk: whatever they hold, the figures
// agree with one another and with the lines that LireLigneHistorique accepts.
TEST(Statistiques, LesChiffresSAccordentSurDesVoletsAuHasard)
{
    // A fixed seed makes every run draw the same panes, so a failure printed below can be
    // replayed.
    std::mt19937 alea(2024);
    const std::string mots[] = {
        "chat", "pomme de terre", "aujourd'hui", "été"_w, "anticonstitutionnellement", "a", "x>y"};
    const std::string debris[] = {
        "", " ", "\t", "<", ">=", "gagné"_w, "\tperdu\t", " ok", " faux", "\r", "\n", "\r\n", "9", "<>"};
    for (int essai = 0; essai < 3000; ++essai) {
        std::string texte;
        // Each pane has 0 to 39 lines, so the empty pane and panes past the 20-game window both
        // occur.
        const int n = static_cast<int>(alea() % 40);
        for (int i = 0; i < n; ++i) {
            std::string ligne =
                Ligne(mots[alea() % 7], alea() % 2 == 0, static_cast<int>(alea() % 30), static_cast<int>(alea() % 12));
            for (unsigned k = alea() % 3; k > 0; --k) {   // a few edits
                // A position equal to the size inserts or erases at the very end; erase clamps its
                // count to what is left.
                const std::size_t ou = alea() % (ligne.size() + 1);
                if (alea() % 2) ligne.insert(ou, debris[alea() % 14]);
                else ligne.erase(ou, alea() % 4);
            }
            // Three lines in four end with CR LF; the rest split evenly between lone LF and lone
            // CR.
            texte += ligne + (alea() % 4 ? "\r\n" : alea() % 2 ? "\n" : "\r");
        }
        const Statistiques s = CompterResultats(texte);

        int parties = 0, gagnees = 0;
        // The expected figures are rebuilt from the same splitting and line reading, so the
        // counter must agree with them on every line, edited or not.
        for (const std::string& ligne : DecouperLignes(texte)) {
            PartieLue p;
            if (!LireLigneHistorique(ligne, p)) continue;
            ++parties;
            gagnees += p.gagnee;
            EXPECT_FALSE(p.mot.empty());
            EXPECT_EQ(p.mot, MotDeLigneHistorique(ligne));
        }
        // ASSERT prints the whole pane on a mismatch and stops, since the checks below assume the
        // game count is right.
        ASSERT_EQ(s.parties, parties) << texte;
        EXPECT_EQ(s.gagnees, gagnees);
        EXPECT_EQ(s.gagnees + s.perdues, s.parties);
        int par_longueur = 0, gagnees_par_longueur = 0;
        for (const CompteParties& c : s.par_longueur) {
            par_longueur += c.parties;
            gagnees_par_longueur += c.gagnees;
            EXPECT_LE(c.gagnees, c.parties);
        }
        EXPECT_EQ(par_longueur, s.parties);
        EXPECT_EQ(gagnees_par_longueur, s.gagnees);
        EXPECT_LE(s.meilleure_serie, s.gagnees);
        EXPECT_LE(s.serie_en_cours, s.parties);
        // Any game starts a streak, so the current streak is zero exactly when there are no games.
        EXPECT_EQ(s.serie_en_cours == 0, s.parties == 0);
        if (s.serie_gagnante) {
            EXPECT_LE(s.serie_en_cours, s.meilleure_serie);
        }
        // One rolling value per window of 20 consecutive games, none under 20.
        EXPECT_EQ(s.reussite_glissante.size(), s.parties >= 20 ? static_cast<std::size_t>(s.parties - 19) : 0u);
        // Each game in a 20-game window is worth 5 percent, so every value is a multiple of 5.
        for (int r : s.reussite_glissante) EXPECT_TRUE(r >= 0 && r <= 100 && r % 5 == 0) << r;
        // Repeats are dropped, so there are never more lost words than losses, and at least one
        // whenever a game was lost.
        EXPECT_LE(s.mots_perdus.size(), static_cast<std::size_t>(s.perdues));
        EXPECT_EQ(s.mots_perdus.empty(), s.perdues == 0);
        for (std::size_t i = 0; i < s.mots_perdus.size(); ++i)
            for (std::size_t j = i + 1; j < s.mots_perdus.size(); ++j) EXPECT_NE(s.mots_perdus[i], s.mots_perdus[j]);
    }
}

// ---- Lost words and their definitions -------------------------------------------------

TEST(Statistiques, MotsPerdusAvecLaDefinitionDeLaListe)
{
    ListeMots liste;
    liste.mots = {"chat", "Chien", "loup", "chat", "pomme de terre"};
    // Definitions pair with words by index; "chat" appears twice, with two different definitions.
    liste.definitions = {"petit félin"_w, "", "canidé sauvage"_w, "autre définition"_w, "tubercule"};
    const std::vector<MotPerdu> mots =
        MotsPerdusDefinis({"pomme de terre", "chien", "chat", "loup", "zèbre"_w, "Chien"}, liste);
    // One entry per asked word, in the order asked, whether or not it was found.
    ASSERT_EQ(mots.size(), 6u);
    const std::pair<std::string, std::string> attendus[] = {
        {"pomme de terre", "tubercule"},
        {"chien", ""},               // the list spells it "Chien"
        {"chat", "petit félin"_w},   // the first entry
        {"loup", "canidé sauvage"_w},
        {"zèbre"_w, ""},   // not in the list
        {"Chien", ""},     // in the list, without a definition
    };
    for (std::size_t i = 0; i < mots.size(); ++i) {
        EXPECT_EQ(mots[i].mot, attendus[i].first);
        EXPECT_EQ(mots[i].definition, attendus[i].second) << mots[i].mot;
        // dans_la_liste depends only on an exact, case-sensitive match: "Chien" is found even with
        // an empty definition, while "chien" and "zèbre" are not.
        EXPECT_EQ(mots[i].dans_la_liste, i != 1 && i != 4) << mots[i].mot;
    }
    // One line per word, each ending with a line feed; " ; definition" is added only when the
    // definition is not empty.
    EXPECT_EQ(TexteMotsPerdus(mots),
              "pomme de terre ; tubercule\nchien\nchat ; petit félin\nloup ; canidé sauvage\nzèbre\nChien\n"_w);
    EXPECT_EQ(TexteMotsPerdus({}), "");
    EXPECT_TRUE(MotsPerdusDefinis({}, liste).empty());
    // With an empty list every word still gets an entry, with no definition.
    EXPECT_EQ(MotsPerdusDefinis({"chat"}, ListeMots{}).front().definition, "");
}

}   // namespace
