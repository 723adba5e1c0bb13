// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/atelier_liste.h"
#include "data/liste_mots.h"
#include "rules/cp1252.h"
#include "tests/data/dossier_temporaire.h"

// Failures show the entries in UTF-8.
void PrintTo(const EntreeListe& e, std::ostream* flux)
{
    *flux << '{' << Cp1252VersUtf8(e.mot) << " | " << Cp1252VersUtf8(e.definition) << '}';
}

namespace {

using namespace std::string_literals;
using Entrees = std::vector<EntreeListe>;

// Texts written in UTF-8 here, held in Windows-1252 as the entries are.
EntreeListe E(const char* mot, const char* definition) { return {Utf8VersCp1252(mot), Utf8VersCp1252(definition)}; }

// ---- Reading a table ---------------------------------------------------------------------

TEST(LireTableauTest, SpreadsheetFilesGiveTheirEntries)
{
    // Each case gives a label, the file's raw bytes and the entries expected. The title rows of
    // the first and third cases are dropped, while "mot;unité de langage" stays as data. The
    // UTF-16 case uses the s suffix so its NUL bytes stay in the std::string; a plain literal
    // would stop at the first. The emoji case gives its expected definition as bytes, ending with
    // the marker 0x1A.
    const struct {
        const char* nom;
        std::string octets;
        Entrees attendues;
    } cas[] = {
        {"French Excel: ';', quotes, CR LF, Windows-1252",
         "Mot;Définition\r\nchat;\"félin, domestique\"\r\nélève;\"celui qui \"\"apprend\"\"\"\r\n"_w,
         {E("chat", "félin, domestique"), E("élève", "celui qui \"apprend\"")}},
        {"LibreOffice: ',' in UTF-8, a ';' inside quotes",
         "mot,définition\nchat,\"félin; domestique\"\nété,saison chaude\n",
         {E("chat", "félin; domestique"), E("été", "saison chaude")}},
        {"TSV with a title row",
         "Mots\tSens\r\nchat\tfélin\r\nchien\tami, fidèle\r\n",
         {E("chat", "félin"), E("chien", "ami, fidèle")}},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "chat;félin\r\n",
         {E("chat", "félin")}},
        {"quoted line break",
         "chat;\"ligne 1\r\nligne 2\"\r\nchien;ami\r\n",
         {E("chat", "ligne 1\r\nligne 2"), E("chien", "ami")}},
        {"empty cells", "chat;\r\n;orphelin\r\n", {E("chat", ""), E("", "orphelin")}},
        {"ragged rows: a third column ignored, a missing one empty",
         "chat;félin;note\r\nchien\r\nloup;animal\r\n",
         {E("chat", "félin"), E("chien", ""), E("loup", "animal")}},
        {"empty rows skipped, spaces kept",
         "chat; félin \r\n\r\n;\r\n  \r\nchien;ami",
         {E("chat", " félin "), E("chien", "ami")}},
        {"one column", "chat\nchien\n", {E("chat", ""), E("chien", "")}},
        {"a word 'mot' with a real definition is no title row",
         "mot;unité de langage\nchat;félin\n",
         {E("mot", "unité de langage"), E("chat", "félin")}},
        {"',' on every row, ';' on one only",
         "chat,félin; domestique\nchien,ami\nloup,animal\n",
         {E("chat", "félin; domestique"), E("chien", "ami"), E("loup", "animal")}},
        {"Excel's Unicode text: UTF-16LE with its mark",
         "\xFF\xFE"
         "c\0h\0a\0t\0\t\0\xE9\0t\0\xE9\0\r\0\n\0"s,
         {E("chat", "été")}},
        {"a character Windows-1252 lacks is marked, not turned into '?'",
         "chat;félin \xF0\x9F\x98\xBA\n",
         {{"chat", "félin \x1A"_w}}},
        {"unterminated quote: the rest is the cell", "chat;\"félin\n", {E("chat", "félin\n")}},
    };
    // SCOPED_TRACE puts the case's label on any failure in the loop; the PrintTo above shows
    // mismatched entries in UTF-8.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(LireTableau(c.octets), c.attendues);
    }
}

TEST(LireTableauTest, WhatIsNoTableIsRefusedWithASentence)
{
    // The PNG case needs the s suffix to keep its NUL bytes; the last case holds none, so its
    // refusal cannot rest on finding a NUL.
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = {
        {"empty file", ""},
        {"blank file", " \r\n\t\r\n"},
        {"only the mark", "\xEF\xBB\xBF"},
        {"PNG image", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10"s},
        {"control bytes without NUL", "\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0E chat"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Only ErreurTableau is caught: no throw records a failure, any other exception escapes
        // and fails the test, and the message must not be empty.
        try {
            LireTableau(c.octets);
            ADD_FAILURE() << "no error";
        } catch (const ErreurTableau& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
}

TEST(LireTableauTest, PastedCellsSplitOnTabsOnly)
{
    // With '\t' forced as separator, commas and semicolons stay inside cells, and a line with no
    // tab is a word with an empty definition.
    EXPECT_EQ(LireTableau("a, b\tc; d\r\ne\tf\r\n", '\t'), (Entrees{E("a, b", "c; d"), E("e", "f")}));
    EXPECT_EQ(LireTableau("pomme de terre", '\t'), (Entrees{E("pomme de terre", "")}));
}

TEST(EcrireTableauTest, ExportIsUtf8WithItsMarkAndReadsBackWhole)
{
    const Entrees entrees = {E("chat", "félin; \"domestique\""), E("élève", "ligne 1\r\nligne 2"), E("été", "")};
    // The export starts with the UTF-8 mark, ends rows with CR LF and quotes a cell holding ';', a
    // quote or a line break, doubling its quotes.
    const std::string csv = EcrireTableau(entrees);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(csv.find("\r\n\xC3\xA9l\xC3\xA8ve;"), std::string::npos) << csv;   // accents in UTF-8
    EXPECT_NE(csv.find("chat;\"f\xC3\xA9lin; \"\"domestique\"\"\"\r\n"), std::string::npos) << csv;
    EXPECT_EQ(LireTableau(csv), entrees);
}

// ---- Tables of any width, in UTF-8 ---------------------------------------------------------------

TEST(LireRangeesTest, EveryCellOfEveryRowComesInUtf8)
{
    // Unlike LireTableau, LireRangees keeps title rows and every column and returns cells in
    // UTF-8, so letters such as Ł that Windows-1252 lacks come back unchanged.
    const struct {
        const char* nom;
        std::string octets;
        std::vector<RangeeTableau> attendues;
    } cas[] = {
        {"Windows-1252 with ';': nothing is lost, titles kept",
         "Nom;Prénom;Né le\r\nMARTIN;Léa;12/05/2017\r\n"_w,
         {{"Nom", "Prénom", "Né le"}, {"MARTIN", "Léa", "12/05/2017"}}},
        {"UTF-8 with its mark: letters Windows-1252 lacks stay",
         "\xEF\xBB\xBF"
         "Prénom,Nom\nŁukasz,Nowak\nNguyễn,Trần\n",
         {{"Prénom", "Nom"}, {"Łukasz", "Nowak"}, {"Nguyễn", "Trần"}}},
        {"blank rows left out, ragged rows as they are", "a\tb\tc\n\t \n\nd\n", {{"a", "b", "c"}, {"d"}}},
        {"UTF-16 with its mark",
         "\xFF\xFE"
         "L\0\xE9\0"
         "a\0\n\0"s,
         {{"Léa"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(LireRangees(c.octets), c.attendues);
    }
    // A forced tab keeps ", " inside one cell; a file of blank lines throws as with LireTableau.
    EXPECT_EQ(LireRangees("a, b\tc\n", '\t'), (std::vector<RangeeTableau>{{"a, b", "c"}}));
    EXPECT_THROW(LireRangees(" \r\n"), ErreurTableau);
}

TEST(EcrireTableauTest, RowsOfAnyWidthReadBackWhole)
{
    const std::vector<RangeeTableau> rangees = {
        {"Élève", "Mots", "Note"}, {"Łukasz", "chat, \"loup\"", "a;b"}, {"Zoé", "", "ligne 1\r\nligne 2"}};
    const std::string csv = EcrireTableau(rangees);
    // The header row is written like any other: the mark, then "Élève" as UTF-8 bytes, with ';'
    // between cells.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;Mots;Note\r\n")) << csv;
    EXPECT_EQ(LireRangees(csv), rangees);
    // An empty row is an empty line, which a reader leaves out.
    EXPECT_EQ(EcrireTableau(std::vector<RangeeTableau>{{"a"}, {}, {"b"}}),
              "\xEF\xBB\xBF"
              "a\r\n\r\nb\r\n");
}

// ---- The checker -------------------------------------------------------------------------------

// A clean list: every word long enough for every option, one case, a definition each.
Entrees ListePropre()
{
    // Rows 0 to 3 of every check; each word has at least 9 letters, so no length option flags it,
    // and an appended entry lands at rang 4.
    return {E("bibliothèque", "lieu où l'on prête des livres"),
            E("grenouille", "batracien qui saute"),
            E("pomme de terre", "tubercule, souvent frit"),
            E("aujourd'hui", "ce jour-ci")};
}

TEST(VerifierListeTest, EachProblemOnItsRow)
{
    using G = GenreProbleme;
    using Attendu = std::vector<std::pair<int, GenreProbleme>>;
    // Each case appends one entry and expects its problems as (rang, kind) pairs in the checker's
    // order; rangs count from 0. "Bibliotheque" matches row 0 once accents and case are folded,
    // yet only Doublon is reported; "grenouilles" inside "grenouillesques" does not count as the
    // word; 0x1A ending a word is an unplayable character, not a trailing space.
    const struct {
        const char* nom;
        EntreeListe ajoutee;
        Attendu attendus;
    } cas[] = {
        {"clean list", E("hirondelle", "oiseau, migrateur"), {}},
        {"duplicate, accents and case aside", E("Bibliotheque", "autre"), {{4, G::Doublon}}},
        {"a digit", E("agent007xy", "espion"), {{4, G::CaractereInjouable}}},
        {"a ligature no letter plays", E("sœurs d'armes", "camarades"), {{4, G::CaractereInjouable}}},
        {"a separator in the word", E("chat;chienne", "deux"), {{4, G::CaractereInjouable}}},
        {"a lost character at the end is no space", {"tirebouchon\x1A", "outil"}, {{4, G::CaractereInjouable}}},
        {"a character no file can hold",
         {"tire\x1A"
          "bouchon",
          "outil"},
         {{4, G::CaractereInjouable}}},
        {"shorter than 2", E("a", "article"), {{4, G::TropCourt}}},
        {"only the length options leave it out", E("chaton", "petit du chat"), {{4, G::TropCourt}}},
        {"no definition", E("papillonner", ""), {{4, G::SansDefinition}}},
        {"a ';' in the definition", E("hirondelle", "oiseau; migrateur"), {{4, G::DefinitionCoupee}}},
        {"a line break in the definition", E("hirondelle", "oiseau\r\nmigrateur"), {{4, G::DefinitionCoupee}}},
        {"the definition gives the word",
         E("bicyclette", "une Bicyclette a deux roues"),
         {{4, G::DefinitionDonneLeMot}}},
        {"the word only inside a longer one", E("grenouilles", "les grenouillesques"), {}},
        {"mixed case", E("ESCARGOTS", "mollusque"), {{4, G::CasseMelee}}},
        {"spaces at the ends", E(" araignées ", "animal à huit pattes "), {{4, G::EspacesAuxBords}}},
        {"an empty row", E("", ""), {{4, G::TropCourt}}},
        {"a definition without its word", E("", "orphelin"), {{4, G::TropCourt}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Entrees entrees = ListePropre();
        entrees.push_back(c.ajoutee);
        Attendu trouves;
        // Each problem must carry a sentence; the vector comparison then checks that no problem
        // beyond those expected is reported and that the order matches.
        for (const ProblemeListe& p : VerifierListe(entrees)) {
            trouves.emplace_back(p.rang, p.genre);
            EXPECT_FALSE(p.texte.empty());
        }
        EXPECT_EQ(trouves, c.attendus);
    }
}

TEST(VerifierListeTest, SentencesNameTheRowsAndTheCounts)
{
    const Entrees entrees = {E("élève", "qui apprend"),
                             E("chat", "félin"),
                             E("eleve", "encore"),
                             E("a", "lettre"),
                             E("ours", "animal"),
                             E("Élève", "toujours")};
    const std::vector<ProblemeListe> problemes = VerifierListe(entrees);
    // The UTF-8 sentence of the first problem with that rang and kind, or "(none)" so a missing
    // problem shows as a readable mismatch.
    auto texte = [&](int rang, GenreProbleme genre) {
        for (const ProblemeListe& p : problemes)
            if (p.rang == rang && p.genre == genre) return Cp1252VersUtf8(p.texte);
        return std::string("(none)");
    };
    EXPECT_EQ(texte(2, GenreProbleme::Doublon), "« eleve » répète « élève » de la ligne 1.");
    EXPECT_EQ(texte(5, GenreProbleme::Doublon), "« Élève » répète « élève » de la ligne 1.");
    // On the first word under 5 letters: how many each option leaves out.
    EXPECT_EQ(texte(1, GenreProbleme::TropCourt),
              "3 mots ont moins de 5 lettres, 6 moins de 7 et 6 moins de 9 : les options de longueur les écartent.");
    EXPECT_EQ(texte(3, GenreProbleme::TropCourt), "« a » a moins de 2 lettres.");
    // One problem per entry and kind, in order.
    for (std::size_t i = 1; i < problemes.size(); ++i) {
        const auto& a = problemes[i - 1];
        const auto& b = problemes[i];
        EXPECT_TRUE(a.rang < b.rang || (a.rang == b.rang && a.genre < b.genre)) << i;
    }
}

TEST(CorrigerEntreeTest, TheFixOfferedMakesTheEntryWritable)
{
    // CorrigerEntree reports whether the kind can be fixed and fills the entry passed in; attendue
    // is read only for fixable cases. A CR LF pair becomes one space, as a lone CR and a tab do,
    // and 0x1A is dropped.
    const struct {
        const char* nom;
        EntreeListe entree;
        GenreProbleme genre;
        bool corrigible;
        EntreeListe attendue;
    } cas[] = {
        {"';' becomes ','",
         E("hirondelle", "oiseau; migrateur"),
         GenreProbleme::DefinitionCoupee,
         true,
         E("hirondelle", "oiseau, migrateur")},
        {"line breaks become spaces",
         E("hirondelle", "oiseau\r\nqui\rmigre\tloin"),
         GenreProbleme::DefinitionCoupee,
         true,
         E("hirondelle", "oiseau qui migre loin")},
        {"lost characters dropped",
         {"hirondelle", "oiseau\x1A"},
         GenreProbleme::DefinitionCoupee,
         true,
         E("hirondelle", "oiseau")},
        {"spaces trimmed", E(" chat ", "\tfélin "), GenreProbleme::EspacesAuxBords, true, E("chat", "félin")},
        {"a duplicate is the player's to fix", E("chat", "félin"), GenreProbleme::Doublon, false, E("", "")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EntreeListe corrigee;
        EXPECT_EQ(CorrigerEntree(c.entree, c.genre, corrigee), c.corrigible);
        if (!c.corrigible) continue;
        EXPECT_EQ(corrigee, c.attendue);
        // Checked alone, the corrected entry must no longer show the kind just fixed; other kinds
        // may remain.
        for (const ProblemeListe& p : VerifierListe({corrigee})) EXPECT_NE(p.genre, c.genre) << p.texte;
    }
}

// ---- Writing the list file, read back by the game's own loader ---------------------------------

Entrees RelireParLeJeu(const std::string& octets)
{
    // The bytes go to a file in a fresh folder and through ChargerListe on the real file system,
    // so the test sees what the game loads; the folder is removed on return. mots and definitions
    // are read as parallel vectors.
    DossierTemporaire dossier;
    const std::string chemin = dossier.Ecrire("liste.txt", octets);
    ListeMots liste;
    EtatPartie etat;
    EXPECT_TRUE(ChargerListe(liste, etat, chemin, 1, SystemeFichiers::Systeme()));
    Entrees relues;
    for (std::size_t i = 0; i < liste.mots.size(); ++i) relues.push_back({liste.mots[i], liste.definitions[i]});
    return relues;
}

TEST(EcrireListeTest, TheGameReadsBackEveryEntryByteForByte)
{
    // Commas force the ',' separator, the 400-byte definition checks that nothing is cut, and "Ã©"
    // held in Windows-1252 is the byte pair C3 A9, the first search of PAIRES_ACCENTS.
    const Entrees entrees = {
        E("chat", "félin"),
        E("chien", "ami, fidèle, joueur"),   // commas: the line separates with ","
        E("pomme de terre", ""),
        E("aujourd'hui", "ce jour-ci"),
        E("ÿÑÉÈ", "°, €, « guillemets »"),
        {"tabulation", "avant\tapres"},
        E("longue", std::string(400, 'x').append(", fin").c_str()),   // nothing cut after 255 bytes
        E("Ã©", "deux lettres"),                                      // bytes the repair would touch
        E("a", "une lettre"),
    };
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1252");
        Entrees tenables;
        for (const EntreeListe& e : entrees) {
            bool refusee = false;
            try {
                // Each entry is written alone so a refusal is pinned on it; a refused entry must
                // have been flagged by the checker, the others are kept.
                EcrireListe({e}, utf8);
            } catch (const ErreurTableau&) {
                refusee = true;
            }
            // What the writer refuses, the checker has flagged as no line can hold it.
            bool signalee = false;
            for (const ProblemeListe& p : VerifierListe({e}))
                signalee |= p.genre == GenreProbleme::CaractereInjouable || p.genre == GenreProbleme::TropCourt ||
                            p.genre == GenreProbleme::DefinitionCoupee;
            if (refusee) EXPECT_TRUE(signalee) << testing::PrintToString(e);
            else tenables.push_back(e);
        }
        // Exactly one of the nine entries is refused in each encoding; the rest, written together,
        // must come back from the game's loader byte for byte.
        EXPECT_EQ(tenables.size(), entrees.size() - 1);   // all but the repaired bytes
        EXPECT_EQ(RelireParLeJeu(EcrireListe(tenables, utf8)), tenables);
    }
}

TEST(EcrireListeTest, LinesAsTheFormatWantsThem)
{
    // Exact bytes: ';' after the word unless the definition has a comma, then ','; a word without
    // definition alone; CR LF endings; no UTF-8 mark, unlike EcrireTableau; ends trimmed; rows
    // empty after trimming dropped; no entries give no bytes.
    const struct {
        const char* nom;
        Entrees entrees;
        bool utf8;
        std::string octets;
    } cas[] = {
        {"';' by default, ',' when the definition has commas, the word alone without one",
         {E("chat", "félin"), E("chien", "ami, fidèle"), E("loup", "")},
         false,
         "chat;félin\r\nchien,ami, fidèle\r\nloup\r\n"_w},
        {"UTF-8 without a mark", {E("été", "saison")}, true, "été;saison\r\n"},
        {"ends trimmed, empty rows left out", {E(" chat ", " félin\t"), E("", " ")}, false, "chat;félin\r\n"_w},
        {"nothing to write", {}, false, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(EcrireListe(c.entrees, c.utf8), c.octets);
    }
}

TEST(EcrireListeTest, WhatNoLineCanHoldIsRefusedWithTheCheckersSentence)
{
    // A refusal names the line counting from 1, so the second entry is "Ligne 2", then the
    // checker's sentence; rfind from position 0 matches only at the start, a prefix test.
    const struct {
        const char* nom;
        Entrees entrees;
        const char* debut;
    } cas[] = {
        {"a ';' in a definition",
         {E("chat", "félin"), E("chien", "ami; fidèle")},
         "Ligne 2 : La définition de « chien » contient « ; »"},
        {"a separator in the word", {E("chat,chien", "deux")}, "Ligne 1 : « chat,chien » contient « , »"},
        {"a definition without a word", {E("", "orphelin")}, "Ligne 1 : Le mot manque"},
        {"a line break", {E("chat", "a\nb")}, "Ligne 1 : La définition de « chat » tient sur plusieurs lignes"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        try {
            EcrireListe(c.entrees, false);
            ADD_FAILURE() << "written";
        } catch (const ErreurTableau& e) {
            EXPECT_EQ(Cp1252VersUtf8(e.what()).rfind(c.debut, 0), 0u) << Cp1252VersUtf8(e.what());
        }
    }
}

TEST(LireFichierListeTest, EntriesAsTheGameReadsThemAndTheEncodingToKeep)
{
    // LireFichierListe also reports the encoding and mark to keep on writing back; an ASCII-only
    // file counts as Windows-1252. A row with no word and a blank line give no entry. In the UTF-8
    // case the first comma ends the word, later commas stay in the definition and the space after
    // it is trimmed.
    const struct {
        const char* nom;
        std::string octets;
        Entrees entrees;
        bool utf8, marque;
    } cas[] = {
        {"Windows-1252", "chat;félin\r\nété\r\n"_w, {E("chat", "félin"), E("été", "")}, false, false},
        {"UTF-8",
         "chat, félin, domestique\nété;saison\n",
         {E("chat", "félin, domestique"), E("été", "saison")},
         true,
         false},
        {"UTF-8 with its mark: not in the first word",
         "\xEF\xBB\xBF"
         "chat;félin\r\n",
         {E("chat", "félin")},
         true,
         true},
        {"ASCII only: Windows-1252", "chat;felin\r\n;rien\r\n\r\n", {E("chat", "felin")}, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const ListeOuverte ouverte = LireFichierListe(c.octets);
        EXPECT_EQ(ouverte.entrees, c.entrees);
        EXPECT_EQ(ouverte.utf8, c.utf8);
        EXPECT_EQ(ouverte.marque_utf8, c.marque);
    }
}

}   // namespace
