// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/liste_mots.h"
#include "rules/cp1252.h"
#include "rules/texte.h"
#include "tests/data/dossier_temporaire.h"
#include "tests/data/fichiers_en_panne.h"

namespace {

using Lignes = std::vector<std::string>;

// ---- Line splitting --------------------------------------------------------------

TEST(DecouperLignesTest, EveryKindOfBreakEndsOneLine)
{
    using namespace std::string_literals;
    // CR LF is one break, but LF then CR is two, so "a\n\rb" has an empty middle line. A final
    // break adds no line, yet "\r\n" alone gives one empty line. In "a\nb\r\0\nc" the CR ends b
    // and the NUL ends the text, so c is dropped.
    const struct {
        std::string contenu;
        Lignes lignes;
    } cas[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},   // no final break
        {"\r\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},   // LF then CR: two breaks
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\0b\nc"s, {"a"}},   // NUL ends the text
        {"a\nb\r\0\nc"s, {"a", "b"}},
        {"\0abc"s, {}},
        {"a\x1a"
         "b\n",
         {"a\x1a"
          "b"}},   // Ctrl-Z is an ordinary byte here
        {"\xEF\xBB\xBF"
         "chat\r\n",
         {"\xEF\xBB\xBF"
          "chat"}},
        {" \tchat ; félin \t\r\n"_w, {" \tchat ; félin \t"_w}},   // raw, nothing trimmed
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(DecouperLignes(c.contenu), c.lignes) << '"' << c.contenu << '"';
        // The same lines one by one, as views into the text.
        Lignes parcourues;
        // ParcourirLignes must give the same lines as views. Each non-empty view must lie inside
        // the original buffer, which shows it points into the text and is not a copy.
        ParcourirLignes(c.contenu, [&](std::string_view ligne) {
            EXPECT_TRUE(ligne.empty() || (ligne.data() >= c.contenu.data() &&
                                          ligne.data() + ligne.size() <= c.contenu.data() + c.contenu.size()));
            parcourues.emplace_back(ligne);
        });
        EXPECT_EQ(parcourues, c.lignes) << '"' << c.contenu << '"';
    }
}

// ---- Fields of a line --------------------------------------------------------------

struct CasLigne {
    std::string ligne;
    // The minimum word length handed to AnalyserLigne; the expected fields only matter when
    // accepte is true.
    int longueur_min;
    bool accepte;
    std::string mot, definition;
};

void VerifierLignes(const std::vector<CasLigne>& cas)
{
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas.data() + 1);
        // Both outputs start as a sentinel, so an accepted line must overwrite them.
        std::string mot = "reste", definition = "reste";
        const bool accepte = AnalyserLigne(c.ligne, c.longueur_min, mot, definition);
        EXPECT_EQ(accepte, c.accepte) << '"' << c.ligne << "\" min " << c.longueur_min;
        // Fields are compared only when both sides accept; a refusal is checked through accepte
        // alone.
        if (accepte && c.accepte) {
            EXPECT_EQ(mot, c.mot) << c.ligne;
            EXPECT_EQ(definition, c.definition) << c.ligne;
        }
    }
}

TEST(AnalyserLigneTest, SeparatorsAndSpaces)
{
    // The first ";" or "," ends the word. After ";" the definition stops at the next ";" or ",",
    // but after "," it stops only at ";", so "chat, félin, domestique" keeps "félin, domestique".
    // Control bytes and spaces go at the line's ends, but only spaces around a field, so "chat\t"
    // keeps its tab.
    VerifierLignes({
        {"chat;petit félin"_w, 1, true, "chat", "petit félin"_w},
        {"chat", 1, true, "chat", ""},
        {"chat;", 1, true, "chat", ""},
        {"chat, petit félin"_w, 1, true, "chat", "petit félin"_w},
        {"chat;félin, domestique"_w, 1, true, "chat", "félin"_w},
        {"chat;félin;animal"_w, 1, true, "chat", "félin"_w},
        {"chat, félin, domestique"_w, 1, true, "chat", "félin, domestique"_w},
        {"chat, félin; domestique"_w, 1, true, "chat", "félin"_w},
        {"bonjour, madame;salutation", 1, true, "bonjour", "madame"},
        {"chat;;félin"_w, 1, true, "chat", ""},
        {"  chat  ;  petit félin  "_w, 1, true, "chat", "petit félin"_w},
        {"\t chat;félin \t\r"_w, 1, true, "chat", "félin"_w},   // every control byte goes at the ends
        {"chat\t;félin"_w, 1, true, "chat\t", "félin"_w},       // only spaces around the fields
        {"chat;\tfélin"_w, 1, true, "chat", "\tfélin"_w},
        {"pomme de terre;légume"_w, 1, true, "pomme de terre", "légume"_w},
        {"chat\xA0;x", 1, true, "chat\xA0", "x"},   // the no-break space is no space
    });
}

TEST(AnalyserLigneTest, LinesWithoutAWordAreSkippedUnderEveryOption)
{
    // Zero and negative minimums are included: a line whose word is empty after trimming is
    // refused under any option.
    for (int longueur_min : {-3, 0, 1, 5, 9}) {
        VerifierLignes({
            {"", longueur_min, false, "", ""},
            {"   \t  ", longueur_min, false, "", ""},
            {"\x1a", longueur_min, false, "", ""},
            {";rien", longueur_min, false, "", ""},
            {",rien", longueur_min, false, "", ""},
            {"  ;rien;encore", longueur_min, false, "", ""},
            {"\t, rien", longueur_min, false, "", ""},
            {";", longueur_min, false, "", ""},
            {" ;chat;félin"_w, longueur_min, false, "", ""},
            {"   ;   ", longueur_min, false, "", ""},
        });
    }
}

TEST(AnalyserLigneTest, MinimumLengthCountsEveryCharacterOfTheRepairedWord)
{
    // The length counts characters after the UTF-8 repair, with spaces, apostrophes and hyphens.
    // "pomme de terre" has 14, so it passes 14 and fails 15. UTF-8 "été" is five bytes but three
    // characters, so it passes 3 and fails 4.
    VerifierLignes({
        {"a", 1, true, "a", ""},
        {"a", 0, true, "a", ""},
        {"chat", 5, false, "", ""},
        {"abcde", 5, true, "abcde", ""},
        {"pomme de terre", 5, true, "pomme de terre", ""},
        {"pomme de terre", 14, true, "pomme de terre", ""},
        {"pomme de terre", 15, false, "", ""},
        {"  chat  ;une définition très longue"_w, 5, false, "", ""},   // the definition does not count
        {"l'été"_w, 5, true, "l'été"_w, ""},
        {"arc-en-ciel", 11, true, "arc-en-ciel", ""},
        {"été", 3, true, "été"_w, ""},   // UTF-8 été: three characters once repaired
        {"été", 4, false, "", ""},
    });
}

TEST(AnalyserLigneTest, LongLinesAreKeptWhole)
{
    // No length limit cuts a 1000-byte field. A comma-bearing tail stays in the definition, and
    // UTF-8 é at both ends of a long field is still repaired.
    const std::string longue(1000, 'x');
    VerifierLignes({
        {"mot;" + longue, 1, true, "mot", longue},
        {"mot, " + longue + ", suite", 1, true, "mot", longue + ", suite"},
        {longue + ";def", 1, true, longue, "def"},
        {"mot;é" + longue + "é", 1, true, "mot", "é"_w + longue + "é"_w},   // UTF-8 é
    });
}

// ---- UTF-8 lists -------------------------------------------------------------------

TEST(AnalyserLigneTest, Utf8IsReadWholeAndWindows1252StaysUntouched)
{
    // The left column is what the file holds: UTF-8 bytes, since this source is UTF-8.
    VerifierLignes({
        {"été;saison chaude", 1, true, "été"_w, "saison chaude"},
        {"ÉTÉ;SAISON", 1, true, "ÉTÉ"_w, "SAISON"},
        {"Noël;fête d’hiver", 1, true, "Noël"_w, "fête d’hiver"_w},
        {"aujourd’hui;ce jour", 1, true, "aujourd’hui"_w, "ce jour"},
        {"œuf;Œ et Ÿ, €", 1, true, "œuf"_w, "Œ et Ÿ"_w},
        {"château", 7, true, "château"_w, ""},
        {"ÇA ÉCOLE ÎLE", 12, true, "ÇA ÉCOLE ÎLE"_w, ""},
        // Windows-1252 bytes are left as they are, lead-byte look-alikes included.
        {"élève;être à l'école"_w, 1, true, "élève"_w, "être à l'école"_w},
        {"âge;ère"_w, 1, true, "âge"_w, "ère"_w},
        {"cafÃ© crème"_w, 1, true, "café crème"_w, ""},   // mixed in one line
        // What Windows-1252 cannot hold stays as bytes: a CJK character, a C1 control.
        {"日本", 1, true, "日本", ""},
        {"a\xC2\x85"
         "b",
         1,
         true,
         "a\xC2\x85"
         "b",
         ""},
    });
}

// The one-pass repair must give exactly what the repair table and then the UTF-8
// decoding give: every text of up to four bytes over the bytes that matter to either,
// then longer random ones.
TEST(ReparerChampTest, SameResultAsTheTableThenTheDecoding)
{
    // Plain bytes, the space, and lead and follow bytes of the repair table or of UTF-8, so that
    // short texts combine them in every order.
    const unsigned char alphabet[] = {'a',  ' ',  0xC2, 0xC3, 0xE2, 0xC5, 0xE9, 0xA9, 0xA2, 0xA0, 0xB0,
                                      0x80, 0x9A, 0x99, 0x83, 0xB8, 0x92, 0x84, 0xAC, 0x82, 0xF4, 0xBF};
    // There are 22 bytes, so texts of up to four bytes give 1 + 22 + 484 + 10648 + 234256 cases.
    constexpr std::size_t taille = sizeof alphabet;
    // Every text is checked; only the first few disagreements are shown, since a
    // systematic fault would otherwise report thousands.
    int desaccords = 0;
    // The reference runs CorrigerAccents and then DecoderUtf8Restant on one copy; ReparerChamp on
    // another copy must match it byte for byte. A mismatch is shown in hex so unprintable bytes
    // can be read.
    auto verifier = [&desaccords](const std::string& texte) {
        std::string attendu = texte;
        CorrigerAccents(attendu);
        attendu = DecoderUtf8Restant(attendu);
        std::string obtenu = texte;
        ReparerChamp(obtenu);
        if (obtenu != attendu) {
            std::string hex;
            for (unsigned char c : texte)
                hex += "0123456789ABCDEF"[c >> 4], hex += "0123456789ABCDEF"[c & 15], hex += ' ';
            if (++desaccords <= 10) ADD_FAILURE() << "for bytes " << hex;
            return false;
        }
        return true;
    };
    // Each code is read in base 22, lowest digit first, and each digit picks one byte. With length
    // 2, code 23 gives alphabet[1] twice, two spaces; length 0 gives one empty text.
    for (std::size_t longueur = 0; longueur <= 4; ++longueur) {
        std::size_t total = 1;
        for (std::size_t k = 0; k < longueur; ++k) total *= taille;
        for (std::size_t code = 0; code < total; ++code) {
            std::string texte;
            for (std::size_t k = 0, r = code; k < longueur; ++k, r /= taille)
                texte += static_cast<char>(alphabet[r % taille]);
            verifier(texte);
        }
    }
    // Sequences that a repaired byte completes: "â" then 80 9A, then 80 and a repaired "°".
    for (const std::string texte : {"\xC3\xA2\x80\x9A",
                                    "\xC3\xA2\x80\xC2\xB0",
                                    "\xC3\xA2\x80\xC2\xB0x",
                                    "\xC3\xA2\xC2\xB0\xC2\xB0",
                                    "\xC3\x83\xC2\xA9"}) {
        verifier(texte);
    }
    // Longer texts from the bytes that chain most often.
    const unsigned char serre[] = {'a', 0xC2, 0xC3, 0xE2, 0xA2, 0xA9, 0xB0, 0x80, 0x9A, 0x83};
    // A fixed seed makes the 32-bit xorshift sequence, and so every random text, the same on each
    // run.
    std::uint32_t x = 12345;
    auto suivant = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    for (int essai = 0; essai < 200000; ++essai) {
        std::string texte;
        // Lengths from 5 to 16 bytes go past the four bytes covered exhaustively.
        const auto longueur = 5 + suivant() % 12;
        for (std::uint32_t k = 0; k < longueur; ++k) texte += static_cast<char>(serre[suivant() % sizeof serre]);
        verifier(texte);
    }
    EXPECT_EQ(desaccords, 0);
}

// ---- Loading a file ------------------------------------------------------------------

class ChargerListeTest : public ::testing::Test {
protected:
    FichiersEnPanne en_panne;
    DossierTemporaire d;
    // liste and etat are reused across the rows of a test, so each load must replace what the
    // previous one left.
    ListeMots liste;
    EtatPartie etat;
};

TEST_F(ChargerListeTest, LoadsEntriesInFileOrderAndKeepsNoRawLine)
{
    // The lines are a trimmed entry with a definition, an empty line, a ";rien" line with no word,
    // a word alone, and a second "chat", which is kept as its own entry.
    const std::string chemin =
        d.Ecrire("liste.txt", "  chat ; petit félin\r\n\r\n;rien\r\npomme de terre\r\nchat;autre\r\n"_w);
    // A stale value set before the load, so the load has to rewrite the game state.
    etat.definition = "ancienne";
    ASSERT_TRUE(ChargerListe(liste, etat, chemin, 1, SystemeFichiers::Systeme()));
    EXPECT_EQ(liste.mots, (Lignes{"chat", "pomme de terre", "chat"}));
    EXPECT_EQ(liste.definitions, (Lignes{"petit félin"_w, "", "autre"}));
    // A loaded list holds its entries and nothing else: no place is left for raw lines.
    static_assert(sizeof(ListeMots) == sizeof(liste.mots) + sizeof(liste.definitions));
    // The word drawn during the load must be one of the new list's entries.
    EXPECT_NE(std::find(liste.mots.begin(), liste.mots.end(), etat.mot), liste.mots.end());
    EXPECT_TRUE(etat.liste_minuscule);
}

TEST_F(ChargerListeTest, EveryLineBreakGivesTheSameList)
{
    const Lignes attendus{"chat", "chien", "souris"};
    const struct {
        const char* nom;
        std::string saut;
    } cas[] = {{"CR LF", "\r\n"}, {"CR", "\r"}, {"LF", "\n"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // No break after the last word, so only the end of the file ends "souris".
        const std::string chemin = d.Ecrire("l.txt", "chat" + c.saut + "chien" + c.saut + "souris");
        if (!ChargerListe(liste, etat, chemin, 1, SystemeFichiers::Systeme())) {
            ADD_FAILURE() << "not loaded";
            continue;
        }
        EXPECT_EQ(liste.mots, attendus) << "break of " << c.saut.size() << " bytes";
    }
}

TEST_F(ChargerListeTest, NulEndsTheTextAndAByteOrderMarkStaysInTheFirstWord)
{
    using namespace std::string_literals;
    // The s literal keeps the NUL, so "souris" after it is never read.
    ASSERT_TRUE(
        ChargerListe(liste, etat, d.Ecrire("zero.txt", "chat\r\nchien\0souris\r\n"s), 1, SystemeFichiers::Systeme()));
    EXPECT_EQ(liste.mots, (Lignes{"chat", "chien"}));
    ASSERT_TRUE(ChargerListe(liste,
                             etat,
                             d.Ecrire("bom.txt",
                                      "\xEF\xBB\xBF"
                                      "été\r\nchat\r\n"),
                             1,
                             SystemeFichiers::Systeme()));
    // The byte-order mark is not stripped: it stays at the front of the first word, and the UTF-8
    // bytes after it are still repaired.
    EXPECT_EQ(liste.mots, (Lignes{"\xEF\xBB\xBF" + "été"_w, "chat"}));
}

TEST_F(ChargerListeTest, WordLengthOptionsFilterTheSameFile)
{
    // The words have 1, 4, 5, 7, 8, 8 and 19 characters. "châteaux" is nine UTF-8 bytes but eight
    // characters, so the minimum of 9 drops it and keeps only the last word.
    const std::string chemin = d.Ecrire("l.txt", "a\nchat\npomme\nabricot\nchocolat\nchâteaux\nanticonstitutionnel\n");
    const struct {
        int indice;
        std::size_t nombre;
    } cas[] = {{-1, 7}, {0, 7}, {1, 5}, {2, 4}, {3, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        if (!ChargerListe(liste, etat, chemin, LongueurMinimale(c.indice), SystemeFichiers::Systeme())) {
            ADD_FAILURE() << "not loaded";
            continue;
        }
        EXPECT_EQ(liste.mots.size(), c.nombre) << "option " << c.indice;
        // Words and definitions stay parallel after filtering.
        EXPECT_EQ(liste.definitions.size(), liste.mots.size());
    }
}

TEST_F(ChargerListeTest, AnUppercaseUtf8ListReadsWholeAndIsAnUppercaseList)
{
    // UTF-8 uppercase letters such as É, Ç and Œ each repair to one character. No word holds an
    // ASCII lowercase letter, so the list is not lowercase.
    const std::string chemin =
        d.Ecrire("majuscules.txt", "ÉLÈVE;ÉCOLIER\r\nÊTRE;VERBE\r\nÇA;PRONOM\r\nŒUVRE;TRAVAIL\r\n");
    ASSERT_TRUE(ChargerListe(liste, etat, chemin, 1, SystemeFichiers::Systeme()));
    EXPECT_EQ(liste.mots, (Lignes{"ÉLÈVE"_w, "ÊTRE"_w, "ÇA"_w, "ŒUVRE"_w}));
    EXPECT_EQ(liste.definitions, (Lignes{"ÉCOLIER"_w, "VERBE", "PRONOM", "TRAVAIL"}));
    EXPECT_FALSE(etat.liste_minuscule);
}

TEST_F(ChargerListeTest, AMissingFileOrAFolderKeepsThePreviousList)
{
    ASSERT_TRUE(ChargerListe(liste, etat, d.Ecrire("l.txt", "chat;félin\n"_w), 1, SystemeFichiers::Systeme()));
    // A copy of the good list, to compare against after each failed load.
    const ListeMots avant = liste;
    // A folder whose name looks like a list file.
    std::filesystem::create_directory(d.Chemin("dossier.txt"));
    for (const std::string& chemin : {d.Chemin("absente.txt"), d.Chemin("dossier.txt")}) {
        SCOPED_TRACE(chemin);
        // The state is reset on each row, so its values after the failed load show it was derived
        // again.
        etat = EtatPartie{};
        // The minimum of 9 is not applied to the list that is kept: "chat", four letters, is still
        // drawn from it.
        EXPECT_FALSE(ChargerListe(liste, etat, chemin, 9, SystemeFichiers::Systeme()));
        EXPECT_EQ(liste.mots, avant.mots);
        EXPECT_EQ(liste.definitions, avant.definitions);
        EXPECT_EQ(etat.mot, "chat");   // the case is decided again from what is held
        EXPECT_EQ(etat.definition, "félin"_w);
        EXPECT_TRUE(etat.liste_minuscule);
    }
}

TEST_F(ChargerListeTest, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    ASSERT_TRUE(ChargerListe(liste, etat, d.Ecrire("l.txt", "chat;félin\n"_w), 1, SystemeFichiers::Systeme()));
    const std::string autre = d.Ecrire("autre.txt", "CHIEN\n");
    // A full copy of the state before the load that fails.
    const EtatPartie etat_avant = etat;
    en_panne.EchouerLecture();
    try {
        // The read fails before any line is parsed, so the list and the state stay as the first
        // load left them.
        ChargerListe(liste, etat, autre, 1, en_panne);
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(std::string(e.what()), "Impossible d'ouvrir le fichier " + autre);
    }
    // "CHIEN" would have made an uppercase one-word list, so "chat" shows nothing was replaced.
    EXPECT_EQ(liste.mots, Lignes{"chat"});
    EXPECT_EQ(etat.mot, etat_avant.mot);
    EXPECT_EQ(etat.definition, etat_avant.definition);
    EXPECT_EQ(etat.liste_minuscule, etat_avant.liste_minuscule);
}

TEST_F(ChargerListeTest, AFileWithoutUsableLinesGivesAnEmptyUppercaseList)
{
    // A loaded list and a stale definition, so the clearing done by a load with no entries can be
    // seen.
    ASSERT_TRUE(ChargerListe(liste, etat, d.Ecrire("l.txt", "chat;félin\n"_w), 1, SystemeFichiers::Systeme()));
    etat.definition = "ancienne";
    const struct {
        const char* nom;
        std::string contenu;
    } cas[] = {
        {"empty file", ""},
        {"no usable line", "\r\n  \r\n;rien\r\n,rien\r\nchat\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The minimum of 5 filters out "chat", the only word. A load that keeps no entry still
        // returns true.
        if (!ChargerListe(liste, etat, d.Ecrire("vide.txt", c.contenu), 5, SystemeFichiers::Systeme())) {
            ADD_FAILURE() << "not loaded";
            continue;
        }
        EXPECT_TRUE(liste.mots.empty());
        EXPECT_TRUE(liste.definitions.empty());
        EXPECT_EQ(etat.mot, "");
        EXPECT_EQ(etat.definition, "");
        // An empty list counts as uppercase, since no word holds an ASCII lowercase letter.
        EXPECT_FALSE(etat.liste_minuscule);
        // Counts under 1000 get one leading space.
        EXPECT_EQ(TexteNbMots(static_cast<int>(liste.mots.size())), " 0 mots ou expressions");
    }
}

TEST_F(ChargerListeTest, ALongLineWithACorrectAccentLoadsWhole)
{
    // A correct "â" holds a lead byte of the repair table and nothing to repair.
    const std::string definition = "â"_w + std::string(100000, 'x') + "é"_w;
    // A 100000-byte definition with accents at both ends must come back whole, unchanged by the
    // repair.
    ASSERT_TRUE(ChargerListe(
        liste, etat, d.Ecrire("l.txt", "mot;" + definition + "\r\nchat\r\n"), 1, SystemeFichiers::Systeme()));
    // Two entries: the long line and "chat".
    ASSERT_EQ(liste.definitions.size(), 2u);
    EXPECT_EQ(liste.definitions[0], definition);
}

// ---- Small tables ------------------------------------------------------------------

TEST(LongueurMinimaleTest, ByOptionIndex)
{
    // Indices 1, 2 and 3 give 5, 7 and 9; any other index, negative or past the options, gives 1.
    const struct {
        int indice, longueur;
    } cas[] = {{-1, 1}, {0, 1}, {1, 5}, {2, 7}, {3, 9}, {4, 1}, {99, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(LongueurMinimale(c.indice), c.longueur) << c.indice;
    }
}

TEST(TexteNbMotsTest, OneLiteralSpaceAndOneGroupOnly)
{
    // Below 1000 the number gets one leading space. From 1000 one space sets off only the last
    // three digits, so 1234567 gives "1234 567".
    const struct {
        int n;
        std::string texte;
    } cas[] = {
        {0, " 0"},
        {7, " 7"},
        {999, " 999"},
        {1000, "1 000"},
        {1001, "1 001"},
        {1461, "1 461"},
        {12345, "12 345"},
        {1234567, "1234 567"},
        {1000000, "1000 000"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(TexteNbMots(c.n), c.texte + " mots ou expressions") << c.n;
    }
}

TEST(MessageAucunMotTest, TheMinimumLengthIsNamedOnlyAboveOne)
{
    // A minimum of 1 leaves the length out of the message; above 1 it is named. The name and the
    // expected text both pass through Utf8VersCp1252, so the function works on Windows-1252 text.
    const struct {
        std::string nom;
        int longueur;
        std::string message;
    } cas[] = {
        {"courts.txt", 5, "La liste « courts.txt » ne contient aucun mot de 5 lettres ou plus."},
        {"courts.txt", 9, "La liste « courts.txt » ne contient aucun mot de 9 lettres ou plus."},
        {"vide.txt", 1, "La liste « vide.txt » ne contient aucun mot."},
        {"élève.txt", 1, "La liste « élève.txt » ne contient aucun mot."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(MessageAucunMot(Utf8VersCp1252(c.nom), c.longueur), Utf8VersCp1252(c.message)) << c.message;
    }
}

// ---- Case decision and the draw ----------------------------------------------------

TEST(DetecterCasseTest, AListIsLowercaseWhenTheDrawnWordHoldsAnAsciiLowercaseLetter)
{
    // A one-entry list forces what is drawn, and liste_minuscule starts opposite to the expected
    // answer, so DetecterCasse must set it. Only ASCII a to z counts: "ÉTÉ", "éé" and "ÀB" have
    // none, so they give uppercase.
    const struct {
        std::string mot;
        bool minuscule;
    } cas[] = {
        {"été"_w, true},
        {"Chat", true},
        {"ÉTÉ"_w, false},
        {"éé"_w, false},
        {"CHAT", false},
        {"123 - '", false},
        {"ÀB"_w, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mot);
        const ListeMots liste{{c.mot}, {"déf"_w}};
        EtatPartie etat;
        etat.liste_minuscule = !c.minuscule;
        DetecterCasse(liste, etat);
        EXPECT_EQ(etat.mot, c.mot);
        EXPECT_EQ(etat.definition, "déf"_w);
        EXPECT_EQ(etat.liste_minuscule, c.minuscule) << c.mot;
    }
}

TEST(DetecterCasseTest, AnEmptyListGivesTheEmptyWordAndKeepsTheDefinition)
{
    EtatPartie etat;
    etat.mot = "chat";
    etat.definition = "garde";
    etat.liste_minuscule = true;
    // On an empty list the word is cleared, the definition is left as it was, and uppercase is
    // chosen.
    DetecterCasse(ListeMots{}, etat);
    EXPECT_EQ(etat.mot, "");
    EXPECT_EQ(etat.definition, "garde");
    EXPECT_FALSE(etat.liste_minuscule);
    // A draw from an empty list reports that nothing was drawn.
    EXPECT_FALSE(TirerMotAuHasard(ListeMots{}).tire);
}

TEST(TirerMotAuHasardTest, SameMillisecondAndSizeGiveTheSameIndex)
{
    // Two lists of the same size with other contents: the position depends only on seed and size,
    // so both lists draw the same place.
    const ListeMots a{{"un", "deux", "trois"}, {"1", "2", "3"}};
    const ListeMots b{{"uno", "dos", "tres"}, {"i", "ii", "iii"}};
    // The first two milliseconds of the day, noon (43200000) and the last millisecond (86399999).
    for (std::uint32_t graine : {0u, 1u, 43200000u, 86399999u}) {
        const MotTire ta = TirerMotAuHasard(a, graine), tb = TirerMotAuHasard(b, graine);
        SCOPED_TRACE(testing::Message() << "seed " << graine);
        // Found by search; a position of 3 or more means the word is not in the list.
        const auto i = std::find(a.mots.begin(), a.mots.end(), ta.mot_tire) - a.mots.begin();
        if (i >= 3) {
            ADD_FAILURE() << "drew " << ta.mot_tire << ", not an entry of the list";
            continue;
        }
        EXPECT_TRUE(ta.tire);
        EXPECT_EQ(ta.definition_tiree, a.definitions[i]);
        EXPECT_EQ(tb.mot_tire, b.mots[i]);
        // A second draw with the same seed repeats the first.
        EXPECT_EQ(TirerMotAuHasard(a, graine).mot_tire, ta.mot_tire);
    }
}

// Draws a millisecond apart must cover the list evenly: a chi-square test over a
// second's worth of neighbouring seeds, at several times of day and list sizes, and as
// many ties between one draw and the next as chance gives (a seeded linear congruential
// generator gives far more, a plain modulo none).
TEST(TirerMotAuHasardTest, NeighbouringMillisecondsSpreadUniformly)
{
    // Each row draws from consecutive seeds starting at debut; the row at 86398000 ends its 1000
    // draws one second before midnight.
    const struct {
        std::uint32_t debut;
        std::size_t nombre;
    } cas[] = {
        {0, 2},
        {0, 10},
        {43200000, 10},
        {86399000 - 1000, 7},
        {12345678, 1461},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.nombre << " words from " << c.debut << " ms");
        // Lists over 100 words get 100 draws per word, 146100 for 1461; smaller ones get 1000
        // draws.
        const std::uint32_t tirages = c.nombre > 100 ? 146100 : 1000;
        std::vector<int> comptes(c.nombre, 0);
        int egaux_au_precedent = 0;
        // Starting at nombre, an index no draw gives, so the first draw cannot count as a tie.
        std::size_t precedent = c.nombre;
        for (std::uint32_t s = c.debut; s < c.debut + tirages; ++s) {
            const auto i = IndiceAuHasard(s, c.nombre);
            if (i >= c.nombre) {
                ADD_FAILURE() << "index " << i << " out of the list";
                break;
            }
            ++comptes[i];
            egaux_au_precedent += (i == precedent);
            precedent = i;
        }
        const double attendu = static_cast<double>(tirages) / c.nombre;
        double chi2 = 0;
        for (int k : comptes) chi2 += (k - attendu) * (k - attendu) / attendu;
        const double ddl = static_cast<double>(c.nombre - 1);
        // The bound is the degrees of freedom plus six standard deviations of the chi-square,
        // sqrt(2·ddl), plus 10. For 10 words that is 9 + 6·sqrt(18) + 10, about 44.5.
        EXPECT_LT(chi2, ddl + 6 * std::sqrt(2 * ddl) + 10) << "size " << c.nombre << " from " << c.debut;
        // Independent draws repeat the previous index with probability 1/nombre, so about
        // tirages/nombre ties are expected: 100 for 10 words in 1000 draws. The bound allows six
        // Poisson standard deviations plus 5.
        const double ties = static_cast<double>(tirages) / c.nombre;
        EXPECT_LT(std::abs(egaux_au_precedent - ties), 6 * std::sqrt(ties) + 5) << "size " << c.nombre;
    }
}

// A day has 86400000 milliseconds, so the seed must stay below that.
TEST(TirerMotAuHasardTest, SeedIsTheMillisecondOfTheDay) { EXPECT_LT(MillisecondesDepuisMinuit(), 86400000u); }

// ---- Games that show the definition from the start ----------------------------------

ListeMots Entrees(const std::vector<std::pair<std::string, std::string>>& entrees)
{
    // Builds a list whose words and definitions are parallel vectors in the order given.
    ListeMots liste;
    for (const auto& [mot, definition] : entrees) {
        liste.mots.push_back(mot);
        liste.definitions.push_back(definition);
    }
    return liste;
}

// Every word that 2000 neighbouring seeds draw.
std::set<std::string> MotsTires(const ListeMots& liste, int indice_definition)
{
    std::set<std::string> mots;
    // Each drawn pair is stored as mot=definition, so the set compares word and definition
    // together. The expected sets need each playable entry to appear within these 2000 seeds.
    for (std::uint32_t graine = 0; graine < 2000; ++graine) {
        const MotTire t = TirerMotPourRegle(liste, indice_definition, graine);
        if (t.tire) mots.insert(t.mot_tire + "=" + t.definition_tiree);
    }
    return mots;
}

TEST(TirerMotPourRegleTest, FromTheStartDrawsOnlyEntriesWithADefinition)
{
    // Entries with an empty definition, a Windows-1252 one, blanks only, and a plain one. Spaces
    // and tabs alone do not count as a definition.
    const ListeMots melangee = Entrees({{"chat", ""}, {"chien", "fid\xE8le"}, {"loup", " \t"}, {"rat", "rongeur"}});
    const ListeMots sans = Entrees({{"chat", ""}, {"chien", " "}});
    const struct {
        const char* nom;
        const ListeMots& liste;
        int indice_definition;
        std::set<std::string> attendus;
        // The effective rule: when no entry has a definition, or the list is empty, the start
        // option falls back to INDICE_DEFINITION_FIN.
        int regle;
    } cas[] = {
        {"from the start: the entries with one",
         melangee,
         INDICE_DEFINITION_DEBUT,
         {"chien=fid\xE8le", "rat=rongeur"},
         INDICE_DEFINITION_DEBUT},
        {"at the end: every entry",
         melangee,
         INDICE_DEFINITION_FIN,
         {"chat=", "chien=fid\xE8le", "loup= \t", "rat=rongeur"},
         INDICE_DEFINITION_FIN},
        {"as a hint: every entry",
         melangee,
         INDICE_DEFINITION_INDICE,
         {"chat=", "chien=fid\xE8le", "loup= \t", "rat=rongeur"},
         INDICE_DEFINITION_INDICE},
        {"from the start, none with one: nothing", sans, INDICE_DEFINITION_DEBUT, {}, INDICE_DEFINITION_FIN},
        {"an empty list", ListeMots{}, INDICE_DEFINITION_DEBUT, {}, INDICE_DEFINITION_FIN},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(MotsTires(c.liste, c.indice_definition), c.attendus) << c.nom;
        EXPECT_EQ(RegleDefinitionEffective(c.liste, c.indice_definition), c.regle) << c.nom;
    }
    // The predicate the other draws share.
    const bool jouables[] = {false, true, false, true};
    for (std::size_t i = 0; i < melangee.mots.size(); ++i) {
        EXPECT_EQ(EntreeJouable(melangee, i, INDICE_DEFINITION_DEBUT), jouables[i]) << melangee.mots[i];
        EXPECT_TRUE(EntreeJouable(melangee, i, INDICE_DEFINITION_INDICE)) << melangee.mots[i];
    }
}

TEST(TirageParRegleTest, AListWithoutDefinitionsPlaysAtTheEndAndSaysSoOnce)
{
    const ListeMots sans = Entrees({{"chat", ""}, {"chien", ""}});
    const ListeMots avec = Entrees({{"chat", "f\xE9lin"}});
    // One TirageParRegle carries through the steps, so it remembers that the notice was given
    // until Reprendre is called.
    TirageParRegle tirages;
    const std::string message = "Cette liste n'a pas de définitions : elles s'afficheront à la fin."_w;

    const struct {
        const char* nom;
        const ListeMots& liste;
        int option;
        bool reprendre;   // a list loaded or the option chosen again, before the draw
        int regle;
        std::string message;
    } etapes[] = {
        {"first game", sans, INDICE_DEFINITION_DEBUT, false, INDICE_DEFINITION_FIN, message},
        {"next game: said already", sans, INDICE_DEFINITION_DEBUT, false, INDICE_DEFINITION_FIN, ""},
        {"the list loaded again", sans, INDICE_DEFINITION_DEBUT, true, INDICE_DEFINITION_FIN, message},
        {"at the end: nothing to say", sans, INDICE_DEFINITION_FIN, true, INDICE_DEFINITION_FIN, ""},
        {"a list with definitions", avec, INDICE_DEFINITION_DEBUT, true, INDICE_DEFINITION_DEBUT, ""},
        {"an empty list: no game to tell", ListeMots{}, INDICE_DEFINITION_DEBUT, true, INDICE_DEFINITION_FIN, ""},
    };
    for (const auto& e : etapes) {
        // A reload or a renewed choice calls Reprendre before the draw, so the notice comes again.
        // Every draw uses the same fixed seed.
        if (e.reprendre) tirages.Reprendre();
        const TirageParRegle::Tirage t = tirages.Tirer(e.liste, e.option, 7);
        EXPECT_EQ(t.indice_definition, e.regle) << e.nom;
        EXPECT_EQ(t.message, e.message) << e.nom;
        // Something is drawn exactly when the list has entries.
        EXPECT_EQ(t.tire.tire, !e.liste.mots.empty()) << e.nom;
    }
}

// ---- The default list --------------------------------------------------------------

TEST(ListeParDefautTest, Holds1461LowercaseEntries)
{
    const std::string chemin = TRIVELLE_SOURCE_DIR "/dictionnaires/mini liste 1461 mots.txt";
    ListeMots liste;
    EtatPartie etat;
    // Option 0 gives the minimum of 1, so every entry of the file loads.
    ASSERT_TRUE(ChargerListe(liste, etat, chemin, LongueurMinimale(0), SystemeFichiers::Systeme()));
    EXPECT_EQ(liste.mots.size(), 1461u);
    EXPECT_TRUE(etat.liste_minuscule);
    EXPECT_EQ(TexteNbMots(static_cast<int>(liste.mots.size())), "1 461 mots ou expressions");

    // Whatever entry is drawn, the mode is the same; every entry has a definition.
    std::set<std::string> distincts;
    std::size_t longs = 0;
    for (std::size_t i = 0; i < liste.mots.size(); ++i) {
        // Majuscules changes each word, so each word holds a lowercase letter, and whichever entry
        // is drawn, the list reads as lowercase.
        EXPECT_NE(Majuscules(liste.mots[i]), liste.mots[i]) << liste.mots[i];
        EXPECT_FALSE(liste.definitions[i].empty()) << liste.mots[i];
        distincts.insert(liste.mots[i]);
        // Counts words of nine bytes or more; at least 300 are required.
        longs += liste.mots[i].size() >= 9;
    }
    EXPECT_EQ(distincts.size(), liste.mots.size());
    EXPECT_GE(longs, 300u);
    // Windows-1252 with CR LF breaks: the raw bytes hold no lone LF and no UTF-8 é.
    const std::string brut = SystemeFichiers::Systeme().Lire(chemin);
    EXPECT_EQ(brut.find("Ã©"_w), std::string::npos);
    std::size_t premier_lf_seul = std::string::npos;
    // Finds the first LF not preceded by CR and stops there; an LF at byte 0 counts as lone.
    for (std::size_t p = brut.find('\n'); p != std::string::npos && premier_lf_seul == std::string::npos;
         p = brut.find('\n', p + 1))
        if (p == 0 || brut[p - 1] != '\r') premier_lf_seul = p;
    EXPECT_EQ(premier_lf_seul, std::string::npos) << "a lone LF at byte " << premier_lf_seul;
    // One ";" per line and no comma: a comma would end the definition there.
    for (const auto& ligne : DecouperLignes(brut)) {
        // Exactly one ";" per line, so each line is one word and its definition.
        EXPECT_EQ(std::count(ligne.begin(), ligne.end(), ';'), 1) << ligne;
        EXPECT_EQ(ligne.find(','), std::string::npos) << ligne;
    }
}

// Every word is played to the end through the engine: each of its characters is a letter
// the engine plays (once its accent is folded) or a space, an apostrophe or a hyphen,
// and playing its letters wins the game. A ligature or any other mark would show from the
// start and leave its letters to count as misses.
TEST(ListeParDefautTest, EveryWordCanBePlayedAndWon)
{
    ListeMots liste;
    EtatPartie etat;
    ASSERT_TRUE(ChargerListe(
        liste, etat, TRIVELLE_SOURCE_DIR "/dictionnaires/mini liste 1461 mots.txt", 1, SystemeFichiers::Systeme()));
    ASSERT_TRUE(etat.liste_minuscule);
    // The same option value is given to NouvellePartie and to every JouerLettre.
    constexpr int SANS_LIMITE = 4;
    for (std::size_t i = 0; i < liste.mots.size(); ++i) {
        const std::string& mot = liste.mots[i];
        NouvellePartie(etat, mot, liste.definitions[i], SANS_LIMITE);
        std::string lettres;
        // mot_sans_accents is the word with its accents folded; each of its characters must be a
        // letter, a space, an apostrophe or a hyphen.
        for (const char c : etat.mot_sans_accents) {
            const bool lettre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            EXPECT_TRUE(lettre || c == ' ' || c == '\'' || c == '-')
                << mot << ": character " << static_cast<int>(static_cast<unsigned char>(c)) << " cannot be played";
            // Each distinct letter is gathered once, in lowercase, so each is played exactly once.
            const char minuscule = Minuscules(std::string(1, c))[0];
            if (lettre && lettres.find(minuscule) == std::string::npos) lettres += minuscule;
        }
        ResultatCoup resultat = ResultatCoup::EnCours;
        // Playing only the word's own letters must win the game with no miss.
        for (const char l : lettres) resultat = JouerLettre(etat, l, SANS_LIMITE);
        EXPECT_EQ(resultat, ResultatCoup::Gagnee) << mot;
        EXPECT_EQ(etat.nb_rates, 0) << mot;
    }
}

}   // namespace
