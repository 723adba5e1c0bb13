/*
 * Checks the text helpers: search, cut and delete with positions counted from 1, case changes and
 * trimming, integer reading and writing, field extraction, in-place replacement, accent repair,
 * accent folding and padding. Two references written out step by step, ExtraireChampPasAPas and
 * CorrigerAccentsReference, are compared with the library on every short text built by
 * PourChaqueTexteCourt, and the accent repair also on texts from a seeded generator.
 * DesaccordsAvecLaReference counts the disagreements and keeps the first examples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "rules/cp1252.h"
#include "rules/texte.h"

namespace {

// ---- Basic operations -------------------------------------------------------------

TEST(Rechercher, GivesTheLeftmostPositionFromOne)
{
    struct Cas {
        std::string motif, texte;
        int attendu;
    };
    // Positions count from 1, and 0 means not found, the empty pattern included. Bytes are
    // compared as they are, NUL and case included.
    const Cas cas[] = {
        {"bc", "abcbc", 2},
        {"a", "abc", 1},
        {"c", "abc", 3},
        {"abc", "abc", 1},
        {"abcd", "abc", 0},
        {"", "abc", 0},
        {"a", "", 0},
        {"", "", 0},
        {"A", "abc", 0},   // case counts
        {"\xE9", "caf\xE9", 4},
        {std::string("\0", 1), std::string("a\0", 2), 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(Rechercher(c.motif, c.texte), c.attendu) << c.motif << " in " << c.texte;
    }
}

TEST(SousTexte, CutsToWhatTheTextHolds)
{
    struct Cas {
        std::string texte;
        int index, nombre;
        std::string attendu;
    };
    // An index below 1 starts at 1 without shortening the count. An index past the end or a count
    // of zero or less gives "". Huge counts and indexes must not overflow: INT32_MAX and INT32_MIN
    // are clipped.
    const Cas cas[] = {
        {"abc", -5, 2, "ab"},   // the count is not reduced for a low index
        {"abc", 0, 2, "ab"},
        {"abc", 1, 3, "abc"},
        {"abc", 4, 1, ""},
        {"abc", 2, -1, ""},
        {"abc", 2, 0, ""},
        {"abc", 2, 99, "bc"},
        {"abc", 3, 1, "c"},
        {"", 1, 5, ""},
        {"abc", 2, INT32_MAX, "bc"},
        {"abc", INT32_MIN, 1, "a"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(SousTexte(c.texte, c.index, c.nombre), c.attendu) << c.texte << " " << c.index << " " << c.nombre;
    }
}

TEST(Supprimer, RemovesOnlyWithinTheText)
{
    struct Cas {
        std::string texte;
        int index, nombre;
        std::string attendu;
    };
    // Only an index from 1 to the length removes anything, and a count of zero or less removes
    // nothing. A count reaching past the end stops at the end.
    const Cas cas[] = {
        {"abcdef", 2, 3, "aef"},
        {"abcdef", 1, 1, "bcdef"},
        {"abcdef", 6, 1, "abcde"},
        {"abcdef", 4, 99, "abc"},
        {"abcdef", 0, 2, "abcdef"},
        {"abcdef", -1, 2, "abcdef"},
        {"abcdef", 7, 1, "abcdef"},
        {"abcdef", 2, 0, "abcdef"},
        {"abcdef", 2, -3, "abcdef"},
        {"", 1, 1, ""},
        {"abc", 1, INT32_MAX, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        std::string texte = c.texte;
        Supprimer(texte, c.index, c.nombre);
        EXPECT_EQ(texte, c.attendu) << c.texte << " " << c.index << " " << c.nombre;
    }
}

TEST(Casse, ChangesAsciiLettersOnly)
{
    EXPECT_EQ(Majuscules("àéz{"_w), "àéZ{"_w);
    EXPECT_EQ(Minuscules("ÀÉZ["_w), "ÀÉz["_w);
    EXPECT_EQ(Majuscules("l'été, Œuf-9 ÿ"_w), "L'éTé, ŒUF-9 ÿ"_w);
    EXPECT_EQ(Minuscules("L'ÉTÉ, œUF-9 Ÿ"_w), "l'ÉtÉ, œuf-9 Ÿ"_w);
    EXPECT_EQ(Majuscules(""), "");
    // Every byte value is tried: only 'a' to 'z' and 'A' to 'Z' move by 32, and all bytes above
    // 127 stay.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool minuscule = b >= 'a' && b <= 'z', majuscule = b >= 'A' && b <= 'Z';
        EXPECT_EQ(Majuscules(std::string(1, c)), std::string(1, minuscule ? static_cast<char>(b - 32) : c)) << b;
        EXPECT_EQ(Minuscules(std::string(1, c)), std::string(1, majuscule ? static_cast<char>(b + 32) : c)) << b;
    }
}

TEST(Rogner, RemovesControlBytesAndSpacesAtBothEnds)
{
    struct Cas {
        std::string texte, attendu;
    };
    // Bytes 0 to 32 are removed at both ends; 127 and every byte above stay.
    const Cas cas[] = {
        {"\t chat\r\n", "chat"},
        {"  a b  ", "a b"},
        {std::string("\0\x01\x1F x\x7F\0", 7), "x\x7F"},
        {"\t\r\n  \x01", ""},
        {"", ""},
        {"\xA0"
         "chat\xA0",
         "\xA0"
         "chat\xA0"},                 // the no-break space stays
        {"\x81!\x81", "\x81!\x81"},   // bytes above 127 are not control bytes here
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(Rogner(c.texte), c.attendu) << testing::PrintToString(c.texte);
    }
}

TEST(TexteDecimal, WritesPlainDecimal)
{
    struct Cas {
        int32_t valeur;
        std::string attendu;
    };
    // INT32_MIN must print without overflowing when negated.
    const Cas cas[] = {
        {0, "0"}, {7, "7"}, {-7, "-7"}, {1000, "1000"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.valeur);
        EXPECT_EQ(TexteDecimal(c.valeur), c.attendu);
    }
}

TEST(EntierDepuisTexte, ReadsBothForms)
{
    struct Cas {
        std::string texte;
        int32_t attendu;
    };
    // Spaces may lead, and decimal allows one sign. Hexadecimal is marked by "$", "x", "X", "0x"
    // or "0X" and takes no sign. Its digits are read as a 32-bit pattern, so "$FFFFFFFF" gives -1
    // and "$80000000" INT32_MIN. Leading zeros never count toward the limit.
    const Cas cas[] = {
        {"12", 12},
        {"+12", 12},
        {"  12", 12},
        {"-12", -12},
        {"0", 0},
        {"007", 7},
        {"-0", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"+2147483647", INT32_MAX},
        {"00000000000000000000012", 12},
        {"$1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"  $10", 16},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"$0FFFFFFFF", -1},   // leading zeros are not significant
        {"$000000000000", 0},
        {"$0", 0},
        {"$B0F6FF", 0xB0F6FF},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(EntierDepuisTexte(c.texte), c.attendu) << c.texte;
    }
}

TEST(EntierDepuisTexte, RejectsEveryOtherFormWithTheTextAsPassed)
{
    // Refused: trailing or inner spaces, tabs anywhere (only spaces may lead), a sign with
    // hexadecimal, a prefix with no digits, and values beyond 32 bits in either base.
    const std::string refuses[] = {
        "",
        " ",
        "   ",
        "12 ",
        "1 2",
        "- 12",
        "+",
        "-",
        "+-1",
        "--1",
        "$",
        "x",
        "0x",
        "0X",
        "-0x10",
        "+$10",
        "-$1",
        "$-1",
        "$ 1",
        "$1G",
        "0x1g",
        "12a",
        "a12",
        "1.5",
        "1,5",
        "\t12",
        "12\t",
        "\xA0"
        "12",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "$100000000",
        "$FFFFFFFFF",
        "0x123456789",
        "00x1",
        "x0x1",
        "\xB2",
    };
    for (const auto& texte : refuses) {
        SCOPED_TRACE(testing::PrintToString(texte));
        try {
            EntierDepuisTexte(texte);
            ADD_FAILURE() << "accepted: " << testing::PrintToString(texte);
        } catch (const ErreurConversion& e) {
            // The message quotes the text exactly as passed and ends in Windows-1252, and texte()
            // gives the text back.
            EXPECT_EQ(std::string(e.what()), "'" + texte + "' n'est pas une valeur entière correcte"_w);
            EXPECT_EQ(e.texte(), texte);
        }
    }
}

TEST(EntierDepuisTexte, MessageIsWindows1252)
{
    try {
        StrToIntDefaut(" ", 0);
        FAIL() << "a single space converted";
    } catch (const ErreurConversion& e) {
        EXPECT_EQ(std::string(e.what()), "' ' n'est pas une valeur enti\xE8re correcte");
    }
}

TEST(EntierDepuisTexte, MessageKeepsATextHoldingNul)
{
    const std::string texte("1\0", 2);   // what() stops at the NUL; message() does not
    try {
        EntierDepuisTexte(texte);
        FAIL() << "a NUL converted";
    } catch (const ErreurConversion& e) {
        // message() keeps the full text around the NUL.
        EXPECT_EQ(e.message(), "'" + texte + "' n'est pas une valeur entière correcte"_w);
    }
}

TEST(StrToIntDefaut, GivesTheDefaultForTheEmptyTextOnly)
{
    // The default is returned for the empty text only. Any other text is read as EntierDepuisTexte
    // reads it and throws on the same forms.
    EXPECT_EQ(StrToIntDefaut("", 0xB0F6FF), 0xB0F6FF);
    EXPECT_EQ(StrToIntDefaut("", -5), -5);
    EXPECT_EQ(StrToIntDefaut("3", 0xB0F6FF), 3);
    EXPECT_EQ(StrToIntDefaut("$FF", 0), 255);
    EXPECT_THROW(StrToIntDefaut(" ", 7), ErreurConversion);
    EXPECT_THROW(StrToIntDefaut("3\r", 7), ErreurConversion);   // no trimming first
}

// ---- The system's own routines ----------------------------------------------------

TEST(NbOccurrences, CountsEveryOccurrence)
{
    struct Cas {
        char ch;
        std::string texte;
        int attendu;
    };
    // The count must not wrap: 256 and 100000 occurrences are counted in full.
    const Cas cas[] = {
        {' ', "pomme de terre", 2},
        {'-', "pomme de terre", 0},
        {'a', "", 0},
        {'\'', "aujourd'hui l'été"_w, 2},
        {'\xE9', "été"_w, 2},
        {'x', std::string(256, 'x'), 256},   // past any 8-bit counter
        {'x', std::string(300, 'x') + "y", 300},
        {'y', std::string(300, 'x') + "y", 1},
        {'x', std::string(100000, 'x'), 100000},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(NbOccurrences(c.ch, c.texte), c.attendu) << c.ch << " in " << c.texte.size();
    }
}

TEST(SupprimerEspaces, RemovesSpacesOnlyAtOneEnd)
{
    struct Cas {
        std::string texte, fin, debut;
    };
    // Only byte 32 is removed, from one end; a tab or a no-break space stops it.
    const Cas cas[] = {
        {"  a b  ", "  a b", "a b  "},
        {"", "", ""},
        {"   ", "", ""},
        {"a", "a", "a"},
        {" \ta\t ", " \ta\t", "\ta\t "},   // a tab stops the removal
        {"\xA0 a \xA0", "\xA0 a \xA0", "\xA0 a \xA0"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(SupprimerEspacesFin(c.texte), c.fin) << testing::PrintToString(c.texte);
        EXPECT_EQ(SupprimerEspacesDebut(c.texte), c.debut) << testing::PrintToString(c.texte);
    }
}

TEST(ExtraireChamp, TakesTheFieldBetweenSeparators)
{
    struct Cas {
        std::string texte;
        int n;
        char sep;
        std::string attendu;
    };
    // Fields count from 1, and n below 1 or past the last field gives "". One separator at either
    // end adds no field, but two in a row enclose an empty one. Spaces around a field are trimmed
    // and tabs kept. With ' ' as separator, a run of spaces counts as one.
    const Cas cas[] = {
        {"chat;animal", 1, ';', "chat"},
        {"chat;animal", 2, ';', "animal"},
        {"chat;animal", 3, ';', ""},
        {"chat;animal", 0, ';', ""},
        {"chat;animal", -1, ';', ""},
        {";abc;def", 1, ';', "abc"},
        {";abc;def", 2, ';', "def"},
        {"abc;def;", 2, ';', "def"},
        {"abc;def;", 3, ';', ""},
        {"abc;;def", 2, ';', ""},
        {"abc;;def", 3, ';', "def"},
        {";;abc", 1, ';', ""},
        {";;abc", 2, ';', "abc"},
        {"abc", 1, ';', "abc"},
        {"abc", 2, ';', ""},
        {"", 1, ';', ""},
        {";", 1, ';', ""},
        {";;", 1, ';', ""},
        {"    ", 1, ';', ""},
        {"  chat  ;  animal  ", 1, ';', "chat"},
        {"  chat  ;  animal  ", 2, ';', "animal"},
        {"pomme de terre;tubercule", 1, ';', "pomme de terre"},
        {"chat\t;animal", 1, ';', "chat\t"},   // a tab is not a space
        {"chat;\t animal \t", 2, ';', "\t animal \t"},
        {"chat>=4      \tgagn\xE9\t4 ok", 1, '>', "chat"},
        {"<chat>=4      \tgagn\xE9\t4 ok", 1, '>', "<chat"},
        {"sans chevron   ", 1, '>', "sans chevron"},
        {"un   deux  trois", 2, ' ', "deux"},
        {"un   deux  trois", 3, ' ', "trois"},
        {"un   deux  trois", 4, ' ', ""},
        {"   un deux", 1, ' ', "un"},
        {"un deux   ", 2, ' ', "deux"},
        {"un deux   ", 3, ' ', ""},
        {"     ", 1, ' ', ""},
        {"un\tdeux trois", 1, ' ', "un\tdeux"},
        {"a;b\"c;d", 2, ';', "b\"c"},   // the double quote is an ordinary byte
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "field " << c.n << " of \"" << c.texte << "\" by '" << c.sep << "'");
        EXPECT_EQ(ExtraireChamp(c.texte, c.n, c.sep), c.attendu)
            << testing::PrintToString(c.texte) << " field " << c.n << " sep " << c.sep;
    }
}

// The field extraction done step by step as described: collapse, bracket, overwrite.
std::string ExtraireChampPasAPas(std::string w, int n, char sep)
{
    // Each found double space loses one space until none remains, so a run of spaces becomes one.
    if (sep == ' ')
        for (std::size_t p; (p = w.find("  ")) != std::string::npos;) w.erase(p, 1);
    if (w.empty()) return "";
    // Bracketing with the separator at both ends makes every field lie between two separators.
    if (w.front() != sep) w.insert(w.begin(), sep);
    if (w.back() != sep) w.push_back(sep);
    long p = 0, q = 0;
    for (int i = 0; i < n; ++i) {
        // Each round takes the first separator left and overwrites it with '"' so the next find
        // reaches the following one. p is the 0-based start of the field and q lies one past its
        // closing separator. For "chat;animal", field 2: ";chat;animal;" gives p 6 and q 13, so 6
        // bytes "animal".
        const std::size_t trouve = w.find(sep);
        p = trouve == std::string::npos ? 0 : static_cast<long>(trouve) + 1;
        if (p > 0) w[p - 1] = '"';
        const std::size_t suivant = w.find(sep);
        q = suivant == std::string::npos ? 0 : static_cast<long>(suivant) + 1;
    }
    // When a find fails, q falls to 0 and the count goes negative, which covers n of 0 and n past
    // the last field.
    const long nombre = q - p - 1;
    // When the count stays positive but p is past the end, substr would throw, so "" is returned.
    if (nombre < 0 || static_cast<std::size_t>(p) >= w.size()) return "";
    // Only spaces are trimmed, as in the library.
    std::string f = w.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(nombre));
    while (!f.empty() && f.back() == ' ') f.pop_back();
    while (!f.empty() && f.front() == ' ') f.erase(f.begin());
    return f;
}

// Calls f with every text of 0 to longueur_max characters taken from alphabet.
template <class F>
void PourChaqueTexteCourt(const std::string& alphabet, std::size_t longueur_max, F&& f)
{
    // Each length's texts are counted in base alphabet.size(), lowest digit first; total is that
    // size raised to the length. For "; a\t\"" and 6 this makes 19531 texts.
    for (std::size_t longueur = 0; longueur <= longueur_max; ++longueur) {
        std::size_t total = 1;
        for (std::size_t i = 0; i < longueur; ++i) total *= alphabet.size();
        for (std::size_t code = 0; code < total; ++code) {
            std::string texte;
            for (std::size_t i = 0, c = code; i < longueur; ++i, c /= alphabet.size())
                texte += alphabet[c % alphabet.size()];
            f(texte);
        }
    }
}

TEST(ExtraireChamp, AgreesWithTheStepByStepExtractionOnEveryShortText)
{
    int desaccords = 0;   // only the first few are shown: a systematic fault would report thousands
    // The alphabet mixes both separators, a letter, a tab that is never trimmed and the quote the
    // reference writes over separators. Fields 0 to 5 of each text are checked with each
    // separator.
    PourChaqueTexteCourt("; a\t\"", 6, [&desaccords](const std::string& texte) {
        for (char sep : {';', ' '})
            for (int n = 0; n <= 5; ++n)
                if (ExtraireChamp(texte, n, sep) != ExtraireChampPasAPas(texte, n, sep) && ++desaccords <= 10)
                    ADD_FAILURE() << testing::PrintToString(texte) << " field " << n << " sep '" << sep
                                  << "': " << testing::PrintToString(ExtraireChamp(texte, n, sep)) << " instead of "
                                  << testing::PrintToString(ExtraireChampPasAPas(texte, n, sep));
    });
    EXPECT_EQ(desaccords, 0);
}

TEST(ExtraireChamp, HandlesAMegabyteOfSpaces)
{
    // With the separator ';' the whole text is one field: "a", the first megabyte of spaces and
    // "b", the trailing spaces trimmed. Only the library runs here; the reference's erase, one
    // space at a time, would take far too long.
    const std::string texte = "a" + std::string(1 << 20, ' ') + "b" + std::string(1 << 20, ' ');
    EXPECT_EQ(ExtraireChamp(texte, 2, ' '), "b");
    EXPECT_EQ(ExtraireChamp(texte, 3, ' '), "");
    EXPECT_EQ(ExtraireChamp(texte, 1, ';'), texte.substr(0, (1 << 20) + 2));
}

TEST(RemplacerPremier, ReplacesTheFirstOccurrenceAndKeepsTheRest)
{
    struct Cas {
        std::string recherche, remplacement, texte, attendu;
    };
    // Only the first occurrence changes, and an empty search changes nothing. The inserted text is
    // not searched again: "a" to "aa" in "aaa" gives "aaaa".
    const Cas cas[] = {
        {",", ";", "a,b,c", "a;b,c"},
        {"x", ";", "a,b,c", "a,b,c"},
        {"", ";", "a,b,c", "a,b,c"},
        {",", ";", "", ""},
        {"b,", "", "a,b,c", "a,c"},
        {"a", "aa", "aaa", "aaaa"},
        {"abc", "X", "abc", "X"},
        {",", ";", "," + std::string(300, 'x'), ";" + std::string(300, 'x')},   // nothing cut after the match
        {",", ";", std::string(300, 'x') + ",y", std::string(300, 'x') + ";y"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        std::string texte = c.texte;
        RemplacerPremier(c.recherche, c.remplacement, texte);
        EXPECT_EQ(texte, c.attendu) << c.texte.substr(0, 20);
    }
}

// ---- CorrigerAccents ----------------------------------------------------------------

// The pass loop as described, every pass run to the end: the reference for the repair.
std::string CorrigerAccentsReference(std::string texte)
{
    // Passes go on while any trigger byte remains, at most as many passes as the current length.
    // That length shrinks as the pairs shorten the text.
    for (std::size_t i = 0; std::any_of(texte.begin(), texte.end(), EstDeclencheurAccent) && i < texte.size();) {
        ++i;
        // In each pass every pair, in table order, replaces its first occurrence only, so a pair
        // listed twice repairs two per pass. A later pair can read bytes an earlier one just made.
        for (const PaireAccent& paire : PAIRES_ACCENTS) {
            const std::size_t p = texte.find(paire.recherche);
            if (p != std::string::npos) texte.replace(p, paire.recherche.size(), 1, paire.remplacement);
        }
    }
    return texte;
}

std::string Corrige(std::string texte)
{
    CorrigerAccents(texte);
    return texte;
}

// The repair table written out by hand, in its order: each row's mis-decoded bytes and the
// one byte it stands for. The table in the code must say the same, row by row.
struct PaireAttendue {
    const char* nom;
    std::string recherche;
    char remplacement;
};
const PaireAttendue PAIRES_ATTENDUES[] = {
    {"e acute", "\xC3\xA9", '\xE9'},
    {"e acute decoded twice", "\xC3\x83\xC2\xA9", '\xE9'},
    {"degree", "\xC2\xB0", '\xB0'},
    {"o circumflex", "\xC3\xB4", '\xF4'},
    {"e grave", "\xC3\xA8", '\xE8'},
    {"c cedilla", "\xC3\xA7", '\xE7'},
    {"a grave", "\xC3\xA0", '\xE0'},
    {"a circumflex", "\xC3\xA2", '\xE2'},
    {"e circumflex", "\xC3\xAA", '\xEA'},
    {"i circumflex", "\xC3\xAE", '\xEE'},
    {"o circumflex again", "\xC3\xB4", '\xF4'},
    {"u circumflex", "\xC3\xBB", '\xFB'},
    {"o slash read as degree", "\xC3\xB8", '\xB0'},
    {"e acute from three bytes", "\xE2\x80\x9A", '\xE9'},
};

TEST(CorrigerAccents, RepairsEveryPairOfTheTable)
{
    // The rows must match the table one for one, so a pair added to the code needs its row here.
    ASSERT_EQ(std::size(PAIRES_ATTENDUES), PAIRES_ACCENTS.size());
    for (std::size_t rang = 0; rang < PAIRES_ACCENTS.size(); ++rang) {
        const PaireAttendue& attendue = PAIRES_ATTENDUES[rang];
        SCOPED_TRACE("pair " + std::to_string(rang + 1) + " " + attendue.nom);
        EXPECT_EQ(std::string(PAIRES_ACCENTS[rang].recherche), attendue.recherche);
        EXPECT_EQ(PAIRES_ACCENTS[rang].remplacement, attendue.remplacement);
        const std::string remplacement(1, attendue.remplacement);
        // Each pair must give its one byte both alone and between ASCII letters.
        EXPECT_EQ(Corrige(attendue.recherche), remplacement);
        EXPECT_EQ(Corrige("x" + attendue.recherche + "y"), "x" + remplacement + "y");
    }
}

TEST(CorrigerAccents, RepairsMisDecodedWords)
{
    struct Cas {
        const char* nom;
        std::string texte, attendu;
    };
    const Cas cas[] = {
        {"two passes", "Ã©tÃ©"_w, "été"_w},
        {"decoded twice", "ÃƒÂ©"_w, "é"_w},
        {"circumflex", "chÃ¢teau"_w, "château"_w},
        {"three bytes", "â€šcole"_w, "école"_w},
        {"degree", "Â°C"_w, "°C"_w},
        {"degree for o slash", "Ã¸"_w, "°"_w},
        {"no-break space", "Ã\u00A0la"_w, "àla"_w},
        {"correct circumflex", "château"_w, "château"_w},   // a correct â goes through unchanged
        {"lead bytes alone", "ÃÃ"_w, "ÃÃ"_w},
        {"five in a row", "Ã©Ã©Ã©Ã©Ã©"_w, "ééééé"_w},   // one occurrence per pair and pass
        {"made then read", "Ã¢€š"_w, "é"_w},            // â made by one pair, then read by a later one
        {"late pair first",
         "Â"
         "Ã¸"_w,
         "°"_w},   // ° made by a late pair, Â° read next pass
        {"empty", "", ""},
        {"ascii", "abc", "abc"},
    };
    // The rows with many occurrences or chained pairs need several passes to finish.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Corrige(c.texte), c.attendu) << testing::PrintToString(c.texte);
    }
}

// The texts on which the repair differs from the pass loop, the first few of them shown:
// a systematic fault would otherwise report thousands of texts.
class DesaccordsAvecLaReference {
public:
    void Verifier(const std::string& texte)
    {
        // A text counts as a disagreement when the repair and the pass loop give different
        // results. Only the first ten are kept as examples.
        if (Corrige(texte) == CorrigerAccentsReference(texte)) return;
        if (++nombre_ <= 10) exemples_ += testing::PrintToString(texte) + "\n";
    }
    int nombre() const { return nombre_; }
    const std::string& exemples() const { return exemples_; }
private:
    int nombre_ = 0;
    std::string exemples_;
};

// Every text of up to 4 bytes from the bytes of the table, then longer random ones on
// both sides of the length at which the repair changes method: short texts mixing every
// pair, long ones that need many passes.
TEST(CorrigerAccents, AgreesWithThePassLoopOnGeneratedTexts)
{
    // Every byte that takes part in a pair, and two letters.
    std::string octets;
    // The alphabet holds every distinct byte of any pair, so short texts can form, cut and chain
    // pairs. The two letters add bytes no pair uses.
    for (const PaireAccent& paire : PAIRES_ACCENTS)
        for (char c : paire.recherche)
            if (octets.find(c) == std::string::npos) octets += c;
    octets += "ae";
    {
        SCOPED_TRACE("every text of up to 4 bytes");
        DesaccordsAvecLaReference desaccords;
        PourChaqueTexteCourt(octets, 4, [&desaccords](const std::string& texte) { desaccords.Verifier(texte); });
        EXPECT_EQ(desaccords.nombre(), 0) << desaccords.exemples();
    }
    // A fixed seed makes every run build the same texts. The bits above the lowest 8 are used
    // because a linear congruential generator's low bits repeat quickly.
    uint32_t graine = 12345;
    const auto hasard = [&graine](uint32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return (graine >> 8) % n;
    };
    const auto nb_paires = static_cast<uint32_t>(PAIRES_ACCENTS.size());
    for (const bool long_texte : {false, true}) {
        SCOPED_TRACE(long_texte ? "long random texts" : "short random texts");
        DesaccordsAvecLaReference desaccords;
        for (int essai = 0; essai < 1500; ++essai) {
            // Short texts aim at 5 to 44 bytes and long ones at 64 to 303. The last piece appended
            // can run past that length.
            const std::size_t longueur = long_texte ? 64 + hasard(240) : 5 + hasard(40);
            const uint32_t paires[3] = {hasard(nb_paires), hasard(nb_paires), hasard(nb_paires)};
            std::string texte;
            while (texte.size() < longueur) {
                // Long texts take two thirds of their pieces from three pairs chosen per text, so
                // the same pairs repeat and need many passes. Short texts take a third of their
                // pieces from any pair.
                if (long_texte && hasard(3) != 0) texte += PAIRES_ACCENTS[paires[hasard(3)]].recherche;
                else if (!long_texte && hasard(3) == 0) texte += PAIRES_ACCENTS[hasard(nb_paires)].recherche;
                else texte += octets[hasard(static_cast<uint32_t>(octets.size()))];
            }
            desaccords.Verifier(texte);
        }
        EXPECT_EQ(desaccords.nombre(), 0) << desaccords.exemples();
    }
}

TEST(CorrigerAccents, RepairsAMegabyteLine)
{
    const std::string correct = std::string(1 << 20, 'a') + "ch\xE2teau";
    // A megabyte with no pair to repair must come back unchanged.
    EXPECT_EQ(Corrige(correct), correct);

    std::string texte, attendu;
    // The prefix repeated 100000 times plus one pair per row, in turn, needs many passes. The
    // expected text is built from the table's own replacement bytes.
    for (std::size_t i = 0; i < 100000; ++i) {
        const PaireAccent& paire = PAIRES_ACCENTS[i % PAIRES_ACCENTS.size()];
        texte += "Ã©t"_w;
        texte += paire.recherche;
        attendu += "ét"_w;
        attendu += paire.remplacement;
    }
    texte += "ch\xE2teau";
    attendu += "ch\xE2teau";
    EXPECT_EQ(Corrige(texte), attendu);
}

// ---- SansAccents, CompleterADroite --------------------------------------------------

TEST(SansAccents, FoldsTheAccentRowOnly)
{
    // Exactly the 33 characters of this first line change: 256 bytes in, 33 changed, none below
    // 128. The text keeps its length.
    EXPECT_EQ(SansAccents("ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜàâäçèéêëîïôöùûüÿñÑ"_w), "AAACEEEEIIOOUUUaaaceeeeiioouuuynN");
    EXPECT_EQ(SansAccents("l'été à Noël"_w), "l'ete a Noel");
    const std::string non_plies = "ÁÃÅÌÍÒÓÕØÚÝáãåìíòóõøúýÆæŒœŸŠšŽžß"_w;
    EXPECT_EQ(SansAccents(non_plies), non_plies);
    std::string tous;
    for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
    const std::string plie = SansAccents(tous);
    ASSERT_EQ(plie.size(), tous.size());
    int changes = 0;
    for (int b = 0; b < 256; ++b) changes += plie[b] != tous[b];
    EXPECT_EQ(changes, 33);
    for (int b = 0; b < 128; ++b) EXPECT_EQ(plie[b], tous[b]) << b;
}

TEST(CompleterADroite, FillsToOneMoreThanTheWidth)
{
    struct Cas {
        std::string texte;
        int32_t largeur;
        char ch;
        std::string attendu;
    };
    // The text is padded with ch to largeur + 1 bytes, and a longer text is kept whole. A width of
    // -1 or less adds nothing, even to the empty text.
    const Cas cas[] = {
        {"<chat>=4", 15, ' ', "<chat>=4" + std::string(8, ' ')},
        {"<abcdefghij>=10", 15, ' ', "<abcdefghij>=10 "},
        {"<abcdefghijk>=11", 15, ' ', "<abcdefghijk>=11"},
        {"", 0, '*', "*"},
        {"", 3, '-', "----"},
        {"a", 0, '*', "a"},
        {"", -1, '*', ""},
        {"abc", -5, '*', "abc"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(CompleterADroite(c.texte, c.largeur, c.ch), c.attendu) << c.texte << " " << c.largeur;
    }
}

}   // namespace
