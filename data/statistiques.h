#pragma once
// "Mes résultats": the player's figures, counted from the history pane's text as it stands
// (Windows-1252, the player's edits and a cleared pane included). Plain code: a text goes
// in, a struct of figures comes out; no Qt, no file.
//
// A game line is the line that LigneHistorique (rules/partie.h) builds, read back:
//   "<" word ">=" N, padded with spaces, TAB "gagné" or "perdu", TAB X " ok", TAB Y " faux"
// that is four fields between tabs, each read without the bytes of 32 or less at its ends
// (so trailing spaces and a CR are allowed): the line's first byte is the "<" and the head
// ends with ">=" and N (1 to 9 digits), the result is exactly "gagné" or "perdu", then digits and " ok",
// digits and " faux". Its word is what the web lookup of that line searches for
// (MotDeLigneHistorique, data/historique.h); a line whose word is then empty is no game
// line. Every other line that holds more than spaces and control bytes is ignored and
// counted as such; blank lines are neither.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ListeMots;

// One game line, read.
struct PartieLue {
    std::string mot;    // as the web lookup reads it
    int longueur = 0;   // the N of "<word>=N": the word's length as the game counted it
    bool gagnee = false;
    int fautes = 0;   // the Y of "Y faux": the wrong letters played
};

// True for a game line, whose figures then go into partie (untouched otherwise).
bool LireLigneHistorique(const std::string& ligne, PartieLue& partie);

// ---- Word lengths ---------------------------------------------------------------------
// Five groups, which meet the word-length option's steps (5, 7, 9): up to 4, 5 to 6,
// 7 to 8, 9 to 11, 12 and more.

inline constexpr int NB_TRANCHES_LONGUEUR = 5;
struct TrancheLongueur {
    int min, max;
};   // max -1: no upper bound
inline constexpr std::array<TrancheLongueur, NB_TRANCHES_LONGUEUR> TRANCHES_LONGUEUR{
    {{0, 4}, {5, 6}, {7, 8}, {9, 11}, {12, -1}}};
int TrancheDeLongueur(int longueur);   // 0 .. NB_TRANCHES_LONGUEUR - 1

struct CompteParties {
    int parties = 0, gagnees = 0;
};

// ---- The figures ----------------------------------------------------------------------

// The rolling rate's span: the last 20 games.
inline constexpr int PARTIES_GLISSANTES = 20;

struct Statistiques {
    int parties = 0, gagnees = 0, perdues = 0;
    int lignes_ignorees = 0;   // lines that hold text but are no game line

    // The games of the same result at the end of the history (0 without any game), and
    // that result.
    int serie_en_cours = 0;
    bool serie_gagnante = false;
    int meilleure_serie = 0;   // the longest run of won games

    // Sums of the wrong letters, over the won and over the lost games.
    long long fautes_gagnees = 0, fautes_perdues = 0;

    std::array<CompteParties, NB_TRANCHES_LONGUEUR> par_longueur{};

    // The win rate, in percent, of the 20 games that end at game 20, 21, ..., parties
    // (counted from the oldest, the pane's first line): parties - 19 values, none below 20
    // games. Each is a whole number, a multiple of 5.
    std::vector<int> reussite_glissante;

    // The words of the lost games, newest first, each once (the same bytes).
    std::vector<std::string> mots_perdus;
};

// Counts the pane's text: lines end with CR LF, a lone LF or a lone CR (ParcourirLignes,
// data/liste_mots.h); the first line is the oldest game.
Statistiques CompterResultats(std::string_view texte_historique);

// part out of total in percent, to the nearest whole number (a half up); 0 when total is 0.
int Pourcentage(long long part, long long total);
// somme / nombre in tenths, to the nearest (a half up); 0 when nombre is 0.
long long MoyenneEnDixiemes(long long somme, long long nombre);

// ---- Lost words and their definitions ---------------------------------------------------

struct MotPerdu {
    std::string mot, definition;   // definition empty when none
    bool dans_la_liste = false;    // the list holds an entry spelt exactly so
};

// The lost words, in their order, each with the definition of the first entry of the list
// spelt exactly as it (the same bytes, as the list spells it); none, and dans_la_liste
// false, when the list holds no such entry. One pass over the list.
std::vector<MotPerdu> MotsPerdusDefinis(const std::vector<std::string>& mots_perdus, const ListeMots& liste);

// The words as the player copies them: one line each, "mot ; définition", or the word
// alone when it has no definition; every line ends with "\n". Windows-1252.
std::string TexteMotsPerdus(const std::vector<MotPerdu>& mots);
