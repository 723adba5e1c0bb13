// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name of a list that a link opens (index.html?liste=NOM): what it may hold, and what
// the page says about it.
#include <string>

#include <gtest/gtest.h>

#include "data/liste_du_lien.h"
#include "rules/cp1252.h"

namespace {

// One row of the parameterised name test. cas is the label gtest shows for the instance, and
// valide is what NomDeListeDuLienValide must answer for nom.
struct CasNom {
    const char* cas;
    std::string nom;   // UTF-8, as the address gives it once decoded
    bool valide;
};
// Lets gtest print a failing parameter by its label instead of dumping the struct's bytes.
void PrintTo(const CasNom& c, std::ostream* os) { *os << c.cas; }

class NomDuLien : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomDuLien, OnlyOneFileOfTheListsFolderCanBeNamed)
{
    // Accepted names hold only letters (accented ones included), digits, spaces, hyphens and
    // underscores, from 1 to 100 characters. Anything else is refused: dots, slashes, percent
    // escapes, colons, control bytes, other symbols or scripts, and malformed or overlong UTF-8.
    EXPECT_EQ(NomDeListeDuLienValide(GetParam().nom), GetParam().valide);
}

INSTANTIATE_TEST_SUITE_P(
    Noms, NomDuLien,
    ::testing::Values(CasNom{"Lettres", "semaine", true}, CasNom{"EspaceEtChiffres", "semaine 12", true},
                      CasNom{"TiretEtSouligne", "CE2-mots_difficiles", true},
                      CasNom{"Apostrophe", "dictée d'été", false},   // none of the five kinds
                      CasNom{"LettresAccentuees", "Dictée été œuf ÇA", true}, CasNom{"ToutEnChiffres", "12", true},
                      CasNom{"UnCaractere", "a", true}, CasNom{"CentCaracteres", std::string(100, 'x'), true},
                      CasNom{"CentLettresDeDeuxOctets",
                             [] {
                                 // A hundred two-byte é make 200 bytes but 100 characters, and
                                 // they pass, so the limit counts characters, not bytes.
                                 std::string s;
                                 for (int i = 0; i < 100; ++i) s += "é";
                                 return s;
                             }(),
                             true},
                      CasNom{"CentUnCaracteres", std::string(101, 'x'), false}, CasNom{"Vide", "", false},
                      CasNom{"DossierParent", "../x", false}, CasNom{"Point", "semaine.12", false},
                      CasNom{"DeuxPoints", "..", false}, CasNom{"Barre", "listes/x", false},
                      CasNom{"BarreInverse", "..\\x", false}, CasNom{"CheminAbsolu", "/etc/passwd", false},
                      CasNom{"PourcentEncoreCode", "%2e%2e", false}, CasNom{"Adresse", "https:x", false},
                      CasNom{"Tabulation", "a\tb", false}, CasNom{"FinDeLigne", "a\nb", false},
                      CasNom{"Nul", std::string("a\0b", 3), false}, CasNom{"Multiplie", "a×b", false},
                      CasNom{"Divise", "a÷b", false}, CasNom{"AutreEcriture", "список", false},
                      CasNom{"Emoji", "liste 😀", false}, CasNom{"Utf8Tronque", "\xC3", false},
                      CasNom{"Utf8TrancheSeule", "a\xA9", false},
                      CasNom{"Utf8TropLong", "\xC1\xA1", false},        // "a" spelt in two bytes
                      CasNom{"Utf8TropLong3", "\xE0\x80\xAF", false},   // "/" spelt in three bytes
                      CasNom{"Windows1252",
                             "d\xE9"
                             "couverte",
                             false}),
    [](const auto& info) { return std::string(info.param.cas); });

TEST(ListeDuLienTest, TheFileAndWhatThePageSays)
{
    // The file name is the list name with ".txt" added, spaces kept.
    EXPECT_EQ(FichierListeDuLien("semaine 12"), "semaine 12.txt");
    EXPECT_EQ(MessageListeDuLienIntrouvable("semaine 12"), "La liste « semaine 12 » est introuvable sur ce site."_w);
    // A refused name is shown as given; what Windows-1252 cannot spell becomes "?".
    EXPECT_EQ(MessageListeDuLienIntrouvable("../x"), "La liste « ../x » est introuvable sur ce site."_w);
    // The emoji has no Windows-1252 form and becomes one "?", while é converts.
    EXPECT_EQ(MessageListeDuLienIntrouvable("été 😀"), "La liste « été ? » est introuvable sur ce site."_w);
    // The noun is singular only for 1; 0 takes the plural, as 25 does.
    EXPECT_EQ(TexteListeDuLien("semaine 12", 25), "Liste « semaine 12 » : 25 mots."_w);
    EXPECT_EQ(TexteListeDuLien("été", 1), "Liste « été » : 1 mot."_w);
    EXPECT_EQ(TexteListeDuLien("vide", 0), "Liste « vide » : 0 mots."_w);
}

}   // namespace
