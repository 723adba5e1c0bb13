// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "rules/cp1252.h"
#include "rules/partie.h"

namespace {

EtatPartie Partie(const std::string& mot, int indice_essais, bool liste_minuscule, const std::string& definition = "")
{
    EtatPartie etat;
    etat.liste_minuscule = liste_minuscule;
    NouvellePartie(etat, mot, definition, indice_essais);
    return etat;
}

// One character per play: C ErreurCasse, E EnCours, G Gagnee, P Perdue.
char Code(ResultatCoup r)
{
    switch (r) {
    case ResultatCoup::ErreurCasse: return 'C';
    case ResultatCoup::EnCours: return 'E';
    case ResultatCoup::Gagnee: return 'G';
    case ResultatCoup::Perdue: return 'P';
    }
    return '?';
}

std::string Jouer(EtatPartie& etat, const std::string& lettres, int indice_essais)
{
    std::string codes;
    for (char l : lettres) codes += Code(JouerLettre(etat, l, indice_essais));
    return codes;
}

// NouvellePartie is expected to give 5 tries under option 0 and 7 under option 1 whatever the
// word, and 4 under option 4 means unlimited. Option 2 gives the byte length of the word and
// option 3 one and a half times it, both held between 3 and 25: 17 letters under option 3 is 25.5,
// which comes out as 25.
TEST(NouvellePartie, GivesTheTriesOfTheOptionWithinTheLimits)
{
    struct Cas {
        std::string mot;
        int indice;
        int32_t attendu;
    };
    // The length is counted in bytes, spaces and apostrophes included. A computed count of exactly
    // 9999 (9999 letters under option 2, 6666 under option 3) must come out as ESSAIS_SANS_LIMITE
    // rather than 25, while 10000 is held to 25.
    const Cas cas[] = {
        {"chat", 0, 5},
        {"chat", 1, 7},
        {"chat", 2, 4},
        {"chat", 3, 6},
        {"chat", 4, ESSAIS_SANS_LIMITE},
        {"a", 2, 3},
        {"a", 3, 3},
        {"ab", 2, 2},
        {"ab", 3, 3},
        {"", 2, 3},
        {"", 3, 3},
        {"", 0, 5},
        {"pomme de terre", 2, 14},
        {"pomme de terre", 3, 21},   // spaces count here
        {"l'été"_w, 2, 5},
        {std::string(16, 'a'), 3, 24},
        {std::string(17, 'a'), 3, 25},
        {std::string(40, 'a'), 3, 25},
        {std::string(24, 'a'), 2, 24},
        {std::string(25, 'a'), 2, 25},
        {std::string(26, 'a'), 2, 25},
        {std::string(9999, 'a'), 2, ESSAIS_SANS_LIMITE},   // 9999 is never lowered
        {std::string(6666, 'a'), 3, ESSAIS_SANS_LIMITE},
        {std::string(10000, 'a'), 2, 25},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        // Each row starts a fresh game, so the maximum and the remaining tries must be equal.
        const EtatPartie etat = Partie(c.mot, c.indice, false);
        EXPECT_EQ(etat.nb_essais_max, c.attendu) << c.mot.size() << " letters, option " << c.indice;
        EXPECT_EQ(etat.essais_restants, c.attendu);
    }
}

// An option outside 0 to 4 computes nothing and leaves nb_essais_max as the state held it.
TEST(NouvellePartie, AnOptionOutOfRangeKeepsThePreviousTries)
{
    EXPECT_EQ(Partie("chat", -1, false).nb_essais_max, 3);   // fresh: 0, raised to 3
    EXPECT_EQ(Partie("chat", 5, false).nb_essais_max, 3);

    EtatPartie etat = Partie("chat", 1, true);
    // The six letters of the new word are ignored: the 7 of option 1 stays.
    NouvellePartie(etat, "souris", "", -1);
    EXPECT_EQ(etat.nb_essais_max, 7);

    // Unlimited tries kept by an unknown option: misses now cost a try.
    NouvellePartie(etat, "chat", "", 4);
    // Option -1 keeps the unlimited count, but the play below also passes -1, so the miss is
    // charged. TexteEssaisRestants still prints "---" because the count stays above 1000.
    NouvellePartie(etat, "chat", "", -1);
    EXPECT_EQ(Jouer(etat, "z", -1), "E");
    EXPECT_EQ(etat.essais_restants, ESSAIS_SANS_LIMITE - 1);
    EXPECT_EQ(TexteEssaisRestants(etat), "---");
}

TEST(NouvellePartie, ResetsTheGameButNotTheResultNorTheCaseMode)
{
    // Under option 0 "a" and "b" miss and "z" fills both places, so a won result is left before
    // the new game.
    EtatPartie etat = Partie("zz", 0, true);
    Jouer(etat, "abz", 0);
    ASSERT_EQ(etat.resultat_partie, "gagné"_w);

    // NouvellePartie takes the mixed-case word as given; the case of the list is checked only when
    // a letter is played.
    NouvellePartie(etat, "l'Été"_w, "saison", 1);
    EXPECT_EQ(etat.mot, "l'Été"_w);
    EXPECT_EQ(etat.mot_web, "l'Été"_w);
    EXPECT_EQ(etat.definition, "saison");
    EXPECT_EQ(etat.mot_sans_accents, "l'Ete");
    EXPECT_EQ(etat.lettres_trouvees, "");
    // The mask holds two bytes per character of the word, a space then '_' or the character
    // itself, so the apostrophe shows from the start.
    EXPECT_EQ(etat.masque, " _ ' _ _ _");
    EXPECT_EQ(etat.lettres_incorrectes, "");
    EXPECT_EQ(etat.essais_restants, 7);
    EXPECT_EQ(etat.lettres_restantes, NB_PANNEAUX_LETTRES);
    EXPECT_EQ(etat.nb_reussis, 0);
    EXPECT_EQ(etat.nb_rates, 0);
    // The result survives NouvellePartie and is cleared by the first play, as
    // UpdatesTheCountersAndLetterTexts shows.
    EXPECT_EQ(etat.resultat_partie, "gagné"_w);
    EXPECT_TRUE(etat.liste_minuscule);
}

// The rows show a found letter drawn as the word's own accented byte under a lowercase list and as
// the plain capital under an uppercase one. Only characters whose accent-folded form is an ASCII
// letter are hidden.
TEST(ConstruireMasque, ShowsFoundLettersInTheListsWay)
{
    struct Cas {
        std::string mot;
        bool minuscule;
        std::string lettres, masque;
    };
    const Cas cas[] = {
        {"l'été"_w, true, "et", " _ ' é t é"_w},
        {"L'ÉTÉ"_w, false, "E", " _ ' E _ E"},
        {"L'ÉTÉ"_w, false, "EL", " L ' E _ E"},
        {"Noël"_w, true, "o", " _ o _ _"},
        {"Noël"_w, true, "NE", " N _ ë _"_w},   // wrong letters fall back on the list's case
        {"Noël"_w, false, "en", " N _ E _"},
        {"pomme de terre", true, "", " _ _ _ _ _   _ _   _ _ _ _ _"},
        {"pomme de terre", true, "e", " _ _ _ _ e   _ e   _ e _ _ e"},
        {"porte-clé"_w, true, "", " _ _ _ _ _ - _ _ _"},
        {"a_1œáß"_w, true, "", " _ _ 1 œ á ß"_w},   // non-letters show from the start
        {"a", true, "", " _"},
        {"", false, "", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EtatPartie etat = Partie(c.mot, 0, c.minuscule);
        // Results are ignored here. No row plays enough misses to end the game under option 0.
        for (char l : c.lettres) JouerLettre(etat, l, 0);
        EXPECT_EQ(etat.masque, c.masque) << c.mot << " after " << c.lettres;
        // ConstruireMasque rebuilds the mask from the state and must agree with the one
        // JouerLettre kept up to date.
        EXPECT_EQ(ConstruireMasque(etat), c.masque);
        EXPECT_EQ(etat.masque.size(), 2 * c.mot.size());
    }
}

// One scripted game: the word, the list's case, the tries option, the letters played in order, the
// codes expected for them and the tries left at the end.
struct Deroulement {
    std::string mot;
    bool minuscule;
    int indice;
    std::string lettres, resultats;
    int32_t essais;
};

TEST(JouerLettre, PlaysWholeGamesUnderEachTriesOption)
{
    // Option 0 gives 5 tries, so "zchat" ends with 4; option 2 on "chat" gives 4, so one miss
    // leaves 3. Under option 4 each repeat of 'c' still uses a panel. On the 26th play 'a' is
    // found, but 'b' is still hidden and no panel is left, so the game is lost with the tries
    // untouched.
    const Deroulement cas[] = {
        // won, one miss on the way
        {"chat", true, 0, "zchat", "EEEEG", 4},
        {"CHAT", false, 1, "ZCHAT", "EEEEG", 6},
        {"chat", true, 2, "zchat", "EEEEG", 3},
        {"chat", true, 3, "zchat", "EEEEG", 5},
        {"chat", true, 4, "zchat", "EEEEG", ESSAIS_SANS_LIMITE},
        // lost when the tries run out
        {"chat", true, 0, "zyxwv", "EEEEP", 0},
        {"CHAT", false, 1, "ZYCXWVUB", "EEEEEEEP", 0},
        {"chat", true, 2, "zyxw", "EEEP", 0},
        {"chat", true, 3, "zyxwvu", "EEEEEP", 0},
        {"ab", true, 2, "zy", "EP", 0},
        {"a", true, 2, "a", "G", 3},
        {"a", true, 2, "zyx", "EEP", 0},
        // under the unlimited option only the 26th panel can end it
        {"ab", true, 4, std::string(25, 'c') + "a", std::string(25, 'E') + "P", ESSAIS_SANS_LIMITE},
        // accented letters found through their base letter, in either case
        {"l'été"_w, true, 0, "etl", "EEG", 5},
        {"ÉCOLE"_w, false, 0, "ECOL", "EEEG", 5},
        {"pomme de terre", true, 0, "pomdetr", "EEEEEEG", 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EtatPartie etat = Partie(c.mot, c.indice, c.minuscule);
        EXPECT_EQ(Jouer(etat, c.lettres, c.indice), c.resultats) << c.mot << " option " << c.indice << " " << c.lettres;
        EXPECT_EQ(etat.essais_restants, c.essais) << c.mot << " option " << c.indice;
        // The last code decides the result expected. A game still running has an empty result
        // because its first play cleared it.
        const char fin = c.resultats.back();
        EXPECT_EQ(etat.resultat_partie, fin == 'G' ? "gagné"_w : fin == 'P' ? "perdu"_w : "");
    }
}

TEST(JouerLettre, CompletingTheWordWinsWheneverTriesRemain)
{
    std::string alphabet;
    for (char c = 'a'; c <= 'z'; ++c) alphabet += c;
    // Under option 3 "zy" gets 3 tries: 'a' and 'b' miss, leaving 1, and the found letters cost
    // nothing. On the 26th panel a completed word wins rather than loses.
    const Deroulement cas[] = {
        // the 26th panel completes the word
        {"z", true, 4, alphabet, std::string(25, 'E') + "G", ESSAIS_SANS_LIMITE},
        {alphabet, true, 4, alphabet, std::string(25, 'E') + "G", ESSAIS_SANS_LIMITE},
        {"zy", true, 3, "abzy", "EEEG", 1},   // with the last try
        // a "_" of the word is no letter to find
        {"a_b", true, 0, "ab", "EG", 5},
        {"nom_de_code", true, 0, "nomdec", "EEEEEG", 5},
        {"A_B", false, 4, "ZAB", "EEG", ESSAIS_SANS_LIMITE},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EtatPartie etat = Partie(c.mot, c.indice, c.minuscule);
        EXPECT_EQ(Jouer(etat, c.lettres, c.indice), c.resultats) << c.mot;
        EXPECT_EQ(etat.essais_restants, c.essais) << c.mot;
        EXPECT_EQ(etat.resultat_partie, "gagné"_w) << c.mot;
        // The banner quotes the word between angle brackets and ends with a space.
        EXPECT_EQ(TexteBandeau(etat), " Partie gagnée avec <"_w + c.mot + "> ");
    }
}

TEST(JouerLettre, UpdatesTheCountersAndLetterTexts)
{
    EtatPartie etat = Partie("chat", 1, true);
    // Set by hand to show that the first play clears a result left from the game before.
    etat.resultat_partie = "perdu"_w;      // left from the game before
    EXPECT_EQ(Jouer(etat, "K", 1), "E");   // a caption out of the list's case
    EXPECT_EQ(etat.resultat_partie, "");
    EXPECT_EQ(Jouer(etat, "wa", 1), "EE");
    // Wrong letters are joined with " ," in the order played. A capital played against a lowercase
    // list is an ordinary miss, not a case error.
    EXPECT_EQ(etat.lettres_incorrectes, "K ,w");   // as played, not as converted
    EXPECT_EQ(etat.lettres_trouvees, "a");
    EXPECT_EQ(etat.nb_rates, 2);
    EXPECT_EQ(etat.nb_reussis, 1);
    EXPECT_EQ(etat.essais_restants, 5);
    // Each of the three plays used one panel, the found 'a' included.
    EXPECT_EQ(etat.lettres_restantes, 23);
    EXPECT_EQ(etat.masque, " _ _ a _");
    EXPECT_EQ(TexteLettresIncorrectes(etat), " lettres incorrectes : K ,w");

    EtatPartie maj = Partie("CHAT", 0, false);
    // The found letter is recorded as played, lowercase, and the mask shows the word's capital.
    EXPECT_EQ(Jouer(maj, "c", 0), "E");   // matched without regard to case
    EXPECT_EQ(maj.lettres_trouvees, "c");
    EXPECT_EQ(maj.masque, " C _ _ _");
}

TEST(JouerLettre, RefusesAWordOutOfTheListsCase)
{
    struct Cas {
        std::string mot;
        bool minuscule;
        bool refuse;
    };
    // The rows show a play refused exactly when the word holds no letter of the list's case. "123"
    // has no letter at all and is refused both ways, while "Paris" holds letters of both cases and
    // is accepted both ways.
    const Cas cas[] = {
        {"CHAT", true, true},
        {"ÉTÉ"_w, true, true},
        {"chat", false, true},
        {"été"_w, false, true},
        {"123", true, true},
        {"123", false, true},
        {"l'", true, false},
        {"L'", false, false},
        {"Paris", true, false},
        {"Paris", false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EtatPartie etat = Partie(c.mot, 0, c.minuscule);
        etat.resultat_partie = "gagné"_w;
        // This copy lets every field be compared after the refused play, all but the panel count.
        const EtatPartie avant = etat;
        const ResultatCoup r = JouerLettre(etat, c.minuscule ? 'z' : 'Z', 0);
        EXPECT_EQ(r == ResultatCoup::ErreurCasse, c.refuse) << c.mot << (c.minuscule ? " lowercase" : " uppercase");
        if (!c.refuse) continue;
        // A refused play still uses a panel but leaves the result of the game before untouched.
        EXPECT_EQ(etat.lettres_restantes, avant.lettres_restantes - 1);
        EXPECT_EQ(etat.masque, avant.masque);
        EXPECT_EQ(etat.lettres_incorrectes, avant.lettres_incorrectes);
        EXPECT_EQ(etat.lettres_trouvees, avant.lettres_trouvees);
        EXPECT_EQ(etat.essais_restants, avant.essais_restants);
        EXPECT_EQ(etat.nb_rates, avant.nb_rates);
        EXPECT_EQ(etat.resultat_partie, "gagné"_w);
    }
}

TEST(JouerLettre, AFreshStateRefusesEveryPlay)
{
    EtatPartie etat;
    // The empty word of a fresh state has no letter of either case, so every play is refused. The
    // panel count starts at 0 and goes below zero with no floor: 30 plays give -30.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(JouerLettre(etat, 'A', 0), ResultatCoup::ErreurCasse);
    EXPECT_EQ(etat.lettres_restantes, -30);
    EXPECT_EQ(etat.masque, "");
    EXPECT_EQ(TexteNbLettres(etat), "0 lettre");
    // This is the same text CaseErrorMessages gets with liste_minuscule false, which is how a
    // fresh state leaves the mode.
    EXPECT_EQ(
        MessageErreurCasse(etat, "liste.txt"),
        "  Il semble que le dictionnaire liste.txt\n\n  soit en MINUSCULE \n\n   Veuillez passer en minuscule ...\n");
}

TEST(JouerLettre, PlaysOnAgainstTheLastWordAfterAnEmptyList)
{
    EtatPartie etat = Partie("Chat", 0, false);
    etat.mot.clear();
    etat.definition.clear();
    // With mot and the definition cleared, the letters are still matched against the folded word
    // kept from NouvellePartie, so the game is won. The texts then show an empty word: "<>=0" is
    // padded to 16 bytes.
    EXPECT_EQ(Jouer(etat, "CHAT", 0), "EEEG");
    EXPECT_EQ(TexteBandeau(etat), " Partie gagnée avec <> "_w);
    EXPECT_EQ(LigneHistorique(etat), "<>=0" + std::string(12, ' ') + "\tgagné\t4 ok\t0 faux"_w);

    EtatPartie minuscule = Partie("chat", 0, true);
    // The mask keeps the four places of the folded word: a found 'c' shows from mot, and the
    // places past the end of mot still show their folded letter.
    minuscule.mot = "ch";   // shorter than the folded word
    EXPECT_EQ(Jouer(minuscule, "cat", 0), "EEE");
    EXPECT_EQ(minuscule.masque, " c _ a t");
}

TEST(Textes, TriesLeft)
{
    struct Cas {
        int32_t essais;
        std::string attendu;
    };
    // Counts above 1000 print as "---"; zero and negative counts print as plain numbers.
    const Cas cas[] = {{0, "0"}, {7, "7"}, {1000, "1000"}, {1001, "---"}, {ESSAIS_SANS_LIMITE, "---"}, {-1, "-1"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.essais << " tries");
        EtatPartie etat;
        etat.essais_restants = c.essais;
        EXPECT_EQ(TexteEssaisRestants(etat), c.attendu);
    }
}

TEST(Textes, WrongLetters)
{
    struct Cas {
        std::string lettres, attendu;
    };
    // Singular for an empty text and a single letter, plural once several letters are listed.
    const Cas cas[] = {
        {"", " lettre incorrecte : "},
        {"K", " lettre incorrecte : K"},
        {"K ,W", " lettres incorrectes : K ,W"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE("wrong letters \"" + c.lettres + "\"");
        EtatPartie etat;
        etat.lettres_incorrectes = c.lettres;
        EXPECT_EQ(TexteLettresIncorrectes(etat), c.attendu);
    }
}

TEST(Textes, LetterCount)
{
    struct Cas {
        std::string mot, attendu;
    };
    // Spaces, apostrophes and hyphens are not counted as letters, while '_', digits and 'œ' are.
    // The plural follows the whole byte length: "l'" is two bytes, so "1 lettres".
    const Cas cas[] = {
        {"pomme de terre", "12 lettres"},
        {"a", "1 lettre"},
        {"l'", "1 lettres"},   // the plural follows the whole length
        {"", "0 lettre"},
        {"porte-clé"_w, "8 lettres"},
        {"a_1œ"_w, "4 lettres"},
        {"aujourd'hui", "10 lettres"},
        {std::string(300, 'a') + " " + std::string(100, 'b'), "400 lettres"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(TexteNbLettres(Partie(c.mot, 0, true)), c.attendu) << c.mot;
    }
}

TEST(Textes, EndOfGame)
{
    EtatPartie etat = Partie("chat", 0, true, "petit f\xE9lin");
    // The banner stays empty while the game runs.
    EXPECT_EQ(TexteBandeau(etat), "");
    EXPECT_EQ(Jouer(etat, "zchat", 0), "EEEEG");
    EXPECT_EQ(TexteBandeau(etat),
              " Partie gagn\xE9"
              "e avec <chat> ");
    // The head "<word>=length" is padded to 16 bytes, then the result, the found letters and the
    // misses follow, separated by tabs.
    EXPECT_EQ(LigneHistorique(etat), "<chat>=4" + std::string(8, ' ') + "\tgagn\xE9\t4 ok\t1 faux");
    EXPECT_EQ(MessageFinPartie(etat),
              "\n  Partie gagn\xE9"
              "e __________________\n\navec : <chat>\n\npetit f\xE9lin\n");

    EtatPartie perdue = Partie("l'été"_w, 0, true);
    EXPECT_EQ(Jouer(perdue, "abcdf", 0), "EEEEP");
    EXPECT_EQ(TexteBandeau(perdue), " Partie perdue avec <l'été> "_w);
    EXPECT_EQ(LigneHistorique(perdue), "<l'été>=5"_w + std::string(7, ' ') + "\tperdu\t0 ok\t5 faux");
    // Without a definition the end message keeps the empty line where the definition would go.
    EXPECT_EQ(MessageFinPartie(perdue), "\n  Partie perdue __________________\n\navec : <l'été>\n\n\n"_w);
}

// One character per hint asked: A Accorde, N NonPropose, S SansDefinition, D DejaMontree,
// L DernierEssai.
char Code(ResultatIndice r)
{
    switch (r) {
    case ResultatIndice::Accorde: return 'A';
    case ResultatIndice::NonPropose: return 'N';
    case ResultatIndice::SansDefinition: return 'S';
    case ResultatIndice::DejaMontree: return 'D';
    case ResultatIndice::DernierEssai: return 'L';
    }
    return '?';
}

// Under INDICE_DEFINITION_INDICE a hint costs one try unless tries are unlimited. It is refused
// while only one try is left: "zyx" leaves 2, and the paid hint leaves 1. A missing or blank
// definition is reported before the last-try refusal, and a second request after a paid one is not
// charged again.
TEST(DemanderIndice, CostsATryAndIsRefusedWhereItCannotHelpOrBePaid)
{
    struct Cas {
        const char* nom;
        std::string definition;
        int indice_essais, indice_definition;
        std::string rates;   // wrong letters played first (the word is "chat")
        int demandes;
        std::string attendu;
        int32_t essais_apres;
        bool montree;
    };
    const int I = INDICE_DEFINITION_INDICE;
    const Cas cas[] = {
        {"costs one try", "petit félin"_w, 0, I, "", 1, "A", 4, true},
        {"on the last but one try", "petit félin"_w, 0, I, "zyx", 1, "A", 1, true},
        {"refused on the last try", "petit félin"_w, 0, I, "zyxw", 1, "L", 1, false},
        {"free with unlimited tries", "petit félin"_w, 4, I, "zyxwvu", 1, "A", ESSAIS_SANS_LIMITE, true},
        {"paid once, then already shown", "petit félin"_w, 1, I, "", 2, "AD", 6, true},
        {"no definition", "", 0, I, "", 1, "S", 5, false},
        {"a blank definition is none", " \t", 0, I, "", 1, "S", 5, false},
        {"no definition wins over the last try", "", 0, I, "zyxw", 1, "S", 1, false},
        {"shown from the start", "petit félin"_w, 0, INDICE_DEFINITION_DEBUT, "", 1, "D", 5, true},
        {"no hint at the end rule", "petit félin"_w, 0, INDICE_DEFINITION_FIN, "", 1, "N", 5, false},
        {"an unknown rule plays as the end rule", "petit félin"_w, 0, 7, "", 1, "N", 5, false},
    };
    for (const Cas& c : cas) {
        EtatPartie etat;
        etat.liste_minuscule = true;
        // The fifth argument picks the definition rule; an unknown value plays as
        // INDICE_DEFINITION_FIN.
        NouvellePartie(etat, "chat", c.definition, c.indice_essais, c.indice_definition);
        ASSERT_EQ(Jouer(etat, c.rates, c.indice_essais), std::string(c.rates.size(), 'E')) << c.nom;
        const int32_t rates = etat.nb_rates;
        std::string obtenu;
        for (int i = 0; i < c.demandes; ++i) obtenu += Code(DemanderIndice(etat, c.indice_essais));
        EXPECT_EQ(obtenu, c.attendu) << c.nom;
        EXPECT_EQ(etat.essais_restants, c.essais_apres) << c.nom;
        EXPECT_EQ(etat.definition_montree, c.montree) << c.nom;
        // indice_utilise is set only by a hint that was granted, not by a definition shown from
        // the start.
        EXPECT_EQ(etat.indice_utilise, c.attendu.front() == 'A') << c.nom;
        EXPECT_EQ(etat.nb_rates, rates) << c.nom << ": a hint is no wrong letter";
        // After each row's requests, one more request is refused with a message. Only Accorde has
        // an empty message.
        EXPECT_EQ(MessageRefusIndice(DemanderIndice(etat, c.indice_essais)).empty(), false) << c.nom;
    }
    EXPECT_EQ(MessageRefusIndice(ResultatIndice::Accorde), "");
}

TEST(Textes, TheBannerOfAGameWithAHintSaysSoAndNothingElseChanges)
{
    struct Cas {
        const char* nom;
        std::string lettres;
        std::string bandeau, ligne;
    };
    // The hint only adds "(avec indice)" after the banner's closing space; the history line and
    // the end message stay as without it. In the lost row the paid hint leaves 4 tries, and the
    // four misses use them up.
    const Cas cas[] = {
        {"won",
         "zchat",
         " Partie gagnée avec <chat> (avec indice)"_w,
         "<chat>=4" + std::string(8, ' ') + "\tgagn\xE9\t4 ok\t1 faux"},
        {"lost",
         "zyxw",
         " Partie perdue avec <chat> (avec indice)",
         "<chat>=4" + std::string(8, ' ') + "\tperdu\t0 ok\t4 faux"},
    };
    for (const Cas& c : cas) {
        EtatPartie etat;
        etat.liste_minuscule = true;
        NouvellePartie(etat, "chat", "petit félin"_w, 0, INDICE_DEFINITION_INDICE);
        ASSERT_EQ(DemanderIndice(etat, 0), ResultatIndice::Accorde);
        Jouer(etat, c.lettres, 0);
        EXPECT_EQ(TexteBandeau(etat), c.bandeau) << c.nom;
        EXPECT_EQ(LigneHistorique(etat), c.ligne) << c.nom;
        EXPECT_EQ(MessageFinPartie(etat).find("indice"), std::string::npos) << c.nom;
    }
    // The next game starts without the mark.
    EtatPartie etat;
    etat.liste_minuscule = true;
    NouvellePartie(etat, "chat", "petit félin"_w, 0, INDICE_DEFINITION_INDICE);
    ASSERT_EQ(DemanderIndice(etat, 0), ResultatIndice::Accorde);
    // NouvellePartie clears the hint mark along with the rest of the game.
    NouvellePartie(etat, "chat", "petit félin"_w, 0, INDICE_DEFINITION_INDICE);
    Jouer(etat, "chat", 0);
    EXPECT_EQ(TexteBandeau(etat), " Partie gagnée avec <chat> "_w);
}

TEST(Textes, HistoryLineHead)
{
    struct Cas {
        std::string mot, tete;
    };
    // The head is padded to 16 bytes; a longer head is kept whole and gets no padding.
    const Cas cas[] = {
        {"abcdefghij", "<abcdefghij>=10 "},
        {"abcdefghijk", "<abcdefghijk>=11"},
        {"a", "<a>=1" + std::string(11, ' ')},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mot);
        EtatPartie etat = Partie(c.mot, 0, true);
        etat.resultat_partie = "perdu";
        etat.nb_rates = 5;
        EXPECT_EQ(LigneHistorique(etat), c.tete + "\tperdu\t0 ok\t5 faux");
    }
}

TEST(Textes, CaseErrorMessages)
{
    EtatPartie etat;
    etat.liste_minuscule = true;
    // The message names the case the words were found in, the other case of the list. The
    // lowercase line of the message starts with three spaces, not two.
    EXPECT_EQ(MessageErreurCasse(etat, "mini liste 1461 mots.txt"),
              "  Il semble que le dictionnaire mini liste 1461 mots.txt\n\n"
              "  soit en MAJUSCULE \n\n"
              "  Veuillez passer en majuscule ...\n");
    etat.liste_minuscule = false;
    EXPECT_EQ(MessageErreurCasse(etat, "ÉTÉ.txt"_w),
              "  Il semble que le dictionnaire ÉTÉ.txt\n\n"
              "  soit en MINUSCULE \n\n"
              "   Veuillez passer en minuscule ...\n"_w);
}

}   // namespace
