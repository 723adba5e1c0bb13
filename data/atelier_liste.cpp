// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/atelier_liste.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "data/liste_mots.h"
#include "rules/cp1252.h"
#include "rules/texte.h"

namespace {

constexpr std::string_view MARQUE_UTF8 = "\xEF\xBB\xBF";

// What the loader trims at the ends of a line. A character that was lost is no space:
// trimming it would hide it from the checker.
bool EstBord(char c) { return static_cast<unsigned char>(c) <= 32 && c != CARACTERE_PERDU; }

std::string_view SansBords(std::string_view t)
{
    while (!t.empty() && EstBord(t.front())) t.remove_prefix(1);
    while (!t.empty() && EstBord(t.back())) t.remove_suffix(1);
    return t;
}

// Each byte with its accent folded and in lower case, as the game compares a played
// letter with the word; both steps go byte by byte, so one table holds them.
const std::array<char, 256>& TablePliage()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int o = 0; o < 256; ++o)
            t[static_cast<std::size_t>(o)] = Minuscules(SansAccents(std::string(1, static_cast<char>(o))))[0];
        return t;
    }();
    return table;
}

// The accent folded alone, case kept.
char SansAccent(char c)
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int o = 0; o < 256; ++o)
            t[static_cast<std::size_t>(o)] = SansAccents(std::string(1, static_cast<char>(o)))[0];
        return t;
    }();
    return table[static_cast<unsigned char>(c)];
}

// Case and accents aside.
std::string Plier(std::string_view t)
{
    const auto& table = TablePliage();
    std::string plie(t.size(), '\0');
    for (std::size_t i = 0; i < t.size(); ++i) plie[i] = table[static_cast<unsigned char>(t[i])];
    return plie;
}

bool EstLettreAscii(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A byte that no list file keeps as a character: the stand-in for a lost character, the
// control bytes (tab aside, which a line holds), and the five bytes Windows-1252 leaves
// undefined.
bool EstIntenable(char c)
{
    const auto o = static_cast<unsigned char>(c);
    return (o < 32 && c != '\t') || o == 127 || o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D;
}

std::string Guillemets(std::string_view t) { return "« "_w + std::string(t) + " »"_w; }
std::string Rang(int rang) { return TexteDecimal(rang + 1); }

// ---- UTF-8 ------------------------------------------------------------------------------

// The code point of the well-formed sequence at t[i], and its length; 0 for a malformed one.
std::size_t LireSequence(std::string_view t, std::size_t i, char32_t& point)
{
    const auto o = [&](std::size_t k) { return k < t.size() ? static_cast<unsigned char>(t[k]) : 0u; };
    const unsigned a = o(i);
    const auto suite = [&](std::size_t k) { return (o(k) & 0xC0) == 0x80; };
    if (a < 0x80) {
        point = a;
        return 1;
    }
    if (a >= 0xC2 && a <= 0xDF && suite(i + 1)) {
        point = (a & 0x1F) << 6 | (o(i + 1) & 0x3F);
        return 2;
    }
    if (a >= 0xE0 && a <= 0xEF && suite(i + 1) && suite(i + 2)) {
        point = (a & 0x0F) << 12 | (o(i + 1) & 0x3F) << 6 | (o(i + 2) & 0x3F);
        return (point >= 0x800 && (point < 0xD800 || point > 0xDFFF)) ? 3 : 0;
    }
    if (a >= 0xF0 && a <= 0xF4 && suite(i + 1) && suite(i + 2) && suite(i + 3)) {
        point = (a & 0x07) << 18 | (o(i + 1) & 0x3F) << 12 | (o(i + 2) & 0x3F) << 6 | (o(i + 3) & 0x3F);
        return (point >= 0x10000 && point <= 0x10FFFF) ? 4 : 0;
    }
    return 0;
}

bool Utf8Valide(std::string_view t, bool& non_ascii)
{
    non_ascii = false;
    for (std::size_t i = 0; i < t.size();) {
        char32_t point = 0;
        const std::size_t n = LireSequence(t, i, point);
        if (n == 0) return false;
        non_ascii |= n > 1;
        i += n;
    }
    return true;
}

// The Windows-1252 byte of a code point above 127, from the code page's own table; the
// C1 controls that stand for its five undefined bytes are no characters here.
char OctetCp1252(char32_t point)
{
    static const std::unordered_map<char32_t, char> table = [] {
        std::unordered_map<char32_t, char> t;
        for (int o = 0x80; o <= 0xFF; ++o) {
            const std::string utf8 = Cp1252VersUtf8(std::string(1, static_cast<char>(o)));
            char32_t point = 0;
            if (LireSequence(utf8, 0, point) == utf8.size() && (point < 0x80 || point > 0x9F))
                t.emplace(point, static_cast<char>(o));
        }
        return t;
    }();
    const auto trouve = table.find(point);
    return trouve == table.end() ? CARACTERE_PERDU : trouve->second;
}

void AjouterUtf8(std::string& sortie, char32_t point)
{
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | point >> 6);
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        sortie += static_cast<char>(0xE0 | point >> 12);
        sortie += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | point >> 18);
        sortie += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        sortie += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// UTF-16 with its mark (already taken off) -> UTF-8; an unpaired surrogate is lost.
std::string Utf16VersUtf8(std::string_view t, bool gros_boutiste)
{
    std::string sortie;
    sortie.reserve(t.size());
    const auto unite = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(t[i]), b = static_cast<unsigned char>(t[i + 1]);
        return gros_boutiste ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        char32_t u = unite(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < t.size()) {
            const char32_t v = unite(i + 2);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                AjouterUtf8(sortie, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                i += 2;
                continue;
            }
        }
        AjouterUtf8(sortie, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
    }
    return sortie;
}

// ---- Tables ------------------------------------------------------------------------------

[[noreturn]] void PasUnTableau(const std::string& raison) { throw ErreurTableau(raison); }

// A table's text as its bytes say: UTF-8 (from UTF-8 with non-ASCII characters, or from
// UTF-16) or the bytes as they are (Windows-1252, ASCII), without a byte-order mark.
struct TexteDecode {
    std::string texte;
    bool utf8 = false;
};

TexteDecode DecoderTableau(std::string_view octets)
{
    if (octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF"))
        return {Utf16VersUtf8(octets.substr(2), octets[0] == '\xFE'), true};
    if (octets.starts_with(MARQUE_UTF8)) octets.remove_prefix(MARQUE_UTF8.size());

    std::size_t controles = 0;
    for (char c : octets) {
        if (c == '\0') PasUnTableau("Ce fichier n'est pas un tableau : il contient des données binaires."_w);
        if (EstIntenable(c) && c != '\r' && c != '\n' && static_cast<unsigned char>(c) < 32) ++controles;
    }
    if (controles * 20 > octets.size())
        PasUnTableau("Ce fichier n'est pas un tableau : il contient des données binaires."_w);

    bool non_ascii = false;
    const bool utf8 = Utf8Valide(octets, non_ascii) && non_ascii;
    return {std::string(octets), utf8};
}

// A table's bytes as Windows-1252 text, whatever their encoding.
std::string TexteDuTableau(std::string_view octets)
{
    TexteDecode d = DecoderTableau(octets);
    return d.utf8 ? EntreeDepuisUtf8(d.texte) : std::move(d.texte);
}

// A table's bytes as UTF-8 text, whatever their encoding: nothing is lost.
std::string Utf8DuTableau(std::string_view octets)
{
    TexteDecode d = DecoderTableau(octets);
    return d.utf8 ? std::move(d.texte) : Cp1252VersUtf8(d.texte);
}

// The rows of a table, each a list of cells, the separator given.
std::vector<std::vector<std::string>> Rangees(std::string_view t, char separateur)
{
    std::vector<std::vector<std::string>> rangees;
    std::vector<std::string> rangee;
    std::string cellule;
    bool cellule_commencee = false;
    std::size_t i = 0;
    const auto finir_cellule = [&] {
        rangee.push_back(std::move(cellule));
        cellule.clear();
        cellule_commencee = false;
    };
    const auto finir_rangee = [&] {
        finir_cellule();
        rangees.push_back(std::move(rangee));
        rangee.clear();
    };
    while (i < t.size()) {
        const char c = t[i];
        if (c == '"' && !cellule_commencee) {
            // A quoted cell: up to the quote that is not doubled, then what follows it up
            // to the separator (a stray text after the quote is kept as it is).
            ++i;
            while (i < t.size()) {
                if (t[i] == '"') {
                    if (i + 1 < t.size() && t[i + 1] == '"') {
                        cellule += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cellule += t[i++];
            }
            cellule_commencee = true;
            continue;
        }
        if (c == separateur) {
            finir_cellule();
            ++i;
        } else if (c == '\r' || c == '\n') {
            finir_rangee();
            i += (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ? 2 : 1;
        } else {
            cellule += c;
            cellule_commencee = true;
            ++i;
        }
    }
    if (cellule_commencee || !rangee.empty()) finir_rangee();
    return rangees;
}

// Of tab, ";" and ",", the separator that most rows hold outside quotes (the first 200
// rows are enough to tell); the first in that order on a tie, tab when none is there.
char SeparateurTrouve(std::string_view t)
{
    constexpr std::array<char, 3> CANDIDATS = {'\t', ';', ','};
    std::array<int, 3> rangees_avec{}, dans_rangee{};
    bool entre_guillemets = false;
    int rangees = 0;
    const auto finir = [&] {
        for (std::size_t k = 0; k < CANDIDATS.size(); ++k) rangees_avec[k] += dans_rangee[k] > 0;
        dans_rangee = {};
        ++rangees;
    };
    for (std::size_t i = 0; i < t.size() && rangees < 200; ++i) {
        const char c = t[i];
        if (c == '"') entre_guillemets = !entre_guillemets;
        if (entre_guillemets) continue;
        if (c == '\n' || c == '\r') {
            finir();
            continue;
        }
        for (std::size_t k = 0; k < CANDIDATS.size(); ++k) dans_rangee[k] += c == CANDIDATS[k];
    }
    finir();
    std::size_t meilleur = 0;
    for (std::size_t k = 1; k < CANDIDATS.size(); ++k)
        if (rangees_avec[k] > rangees_avec[meilleur]) meilleur = k;
    return CANDIDATS[meilleur];
}

bool EstTitre(std::string_view cellule, std::initializer_list<std::string_view> titres)
{
    const std::string plie = Plier(SansBords(cellule));
    return std::find(titres.begin(), titres.end(), plie) != titres.end();
}

bool RangeeDeTitres(const std::vector<std::string>& rangee)
{
    if (rangee.empty() || !EstTitre(rangee[0],
                                    {"mot",
                                     "mots",
                                     "word",
                                     "words",
                                     "terme",
                                     "termes",
                                     "entree",
                                     "entrees",
                                     "vocabulaire",
                                     "expression",
                                     "expressions"}))
        return false;
    return rangee.size() < 2 || EstTitre(rangee[1],
                                         {"",
                                          "definition",
                                          "definitions",
                                          "sens",
                                          "signification",
                                          "indice",
                                          "indices",
                                          "description",
                                          "explication",
                                          "explications",
                                          "traduction"});
}

std::vector<EntreeListe> EntreesDuTexte(const std::string& texte, char separateur)
{
    std::vector<std::vector<std::string>> rangees = Rangees(texte, separateur);
    std::vector<EntreeListe> entrees;
    entrees.reserve(rangees.size());
    for (std::size_t r = 0; r < rangees.size(); ++r) {
        auto& rangee = rangees[r];
        if (r == 0 && RangeeDeTitres(rangee)) continue;
        EntreeListe entree;
        if (!rangee.empty()) entree.mot = std::move(rangee[0]);
        if (rangee.size() > 1) entree.definition = std::move(rangee[1]);
        if (SansBords(entree.mot).empty() && SansBords(entree.definition).empty()) continue;
        entrees.push_back(std::move(entree));
    }
    return entrees;
}

std::string NonVide(std::string texte)
{
    if (SansBords(texte).empty()) PasUnTableau("Le fichier est vide : il n'y a aucune ligne à lire."_w);
    return texte;
}

std::string TexteNonVide(std::string_view octets) { return NonVide(TexteDuTableau(octets)); }

std::vector<RangeeTableau> RangeesNonVides(const std::string& texte, char separateur)
{
    std::vector<RangeeTableau> rangees = Rangees(texte, separateur);
    std::erase_if(rangees, [](const RangeeTableau& r) {
        return std::all_of(r.begin(), r.end(), [](const std::string& c) { return SansBords(c).empty(); });
    });
    return rangees;
}

// ---- One line of the list file ---------------------------------------------------------------

// The line that holds the entry (its fields trimmed) so that the loader reads it back as
// it is, in the file's encoding; nothing when no line can.
std::optional<std::string> Ligne(std::string_view mot_brut, std::string_view definition_brute, bool utf8)
{
    const std::string_view mot = SansBords(mot_brut), definition = SansBords(definition_brute);
    if (mot.empty()) return std::nullopt;
    // Line breaks, and characters that a file would hold only as junk bytes.
    if (std::any_of(mot.begin(), mot.end(), EstIntenable) ||
        std::any_of(definition.begin(), definition.end(), EstIntenable))
        return std::nullopt;

    std::string ligne(mot);
    if (!definition.empty()) {
        ligne += definition.find(',') == std::string_view::npos ? ';' : ',';
        ligne += definition;
    }
    if (utf8) ligne = Cp1252VersUtf8(ligne);
    std::string relu_mot, relu_definition;
    if (!AnalyserLigne(ligne, 1, relu_mot, relu_definition) || relu_mot != mot || relu_definition != definition)
        return std::nullopt;
    return ligne;
}

// Whether the repair of the loader leaves the field's bytes as they are, in either
// encoding, without running it: in Windows-1252 the repair touches only a byte from C2 to
// F4 followed by one from 80 to BF; in UTF-8, Windows-1252 text comes back whole unless
// it holds "ø" or "‚" (which the repair table turns into "°" and "é") or "Ã" (whose
// UTF-8 before "©" is a pair of the table). The fuzz target holds this against the
// loader itself.
bool SansReparation(std::string_view t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto o = static_cast<unsigned char>(t[i]);
        if (o < 0x80) continue;
        if (o == 0xF8 || o == 0x82 || o == 0xC3) return false;
        if (o >= 0xC2 && o <= 0xF4 && i + 1 < t.size() && (static_cast<unsigned char>(t[i + 1]) & 0xC0) == 0x80)
            return false;
    }
    return true;
}

bool Tenable(std::string_view mot, std::string_view definition)
{
    // Most lines of most lists: only the separators can keep them from being read back.
    const std::string_view m = SansBords(mot), d = SansBords(definition);
    const auto simple = [](std::string_view t) {
        return std::none_of(t.begin(), t.end(), EstIntenable) && SansReparation(t);
    };
    if (!m.empty() && m.find_first_of(",;") == std::string_view::npos && d.find(';') == std::string_view::npos &&
        simple(m) && simple(d))
        return true;
    return Ligne(mot, definition, false) && Ligne(mot, definition, true);
}

// The characters a letter of the alphabet plays (accented letters through their base
// letter), and the three the game shows from the start.
bool EstJouable(char c)
{
    if (c == ' ' || c == '\'' || c == '-') return true;
    const char plie = TablePliage()[static_cast<unsigned char>(c)];
    return plie >= 'a' && plie <= 'z';
}

bool DonneLeMot(std::string_view mot, std::string_view definition)
{
    const std::string m = Plier(mot), d = Plier(definition);
    if (m.empty()) return false;
    for (std::size_t p = d.find(m); p != std::string::npos; p = d.find(m, p + 1)) {
        const bool debut = p == 0 || !EstLettreAscii(d[p - 1]);
        const bool fin = p + m.size() == d.size() || !EstLettreAscii(d[p + m.size()]);
        if (debut && fin) return true;
    }
    return false;
}

void Ajouter(std::vector<ProblemeListe>& problemes, int rang, GenreProbleme genre, std::string texte)
{
    problemes.push_back({rang, genre, std::move(texte)});
}

// The problems that one entry has on its own, in the order of their kinds.
void VerifierEntree(const EntreeListe& entree, int rang, std::vector<ProblemeListe>& problemes)
{
    const std::string_view mot = SansBords(entree.mot), definition = SansBords(entree.definition);
    if (mot.empty() && definition.empty()) {
        Ajouter(problemes, rang, GenreProbleme::TropCourt, "Ligne vide : elle ne sera pas enregistrée."_w);
        return;
    }
    const bool bords = mot.size() != entree.mot.size() || definition.size() != entree.definition.size();
    if (mot.empty()) {
        Ajouter(problemes,
                rang,
                GenreProbleme::TropCourt,
                "Le mot manque : la définition "_w + Guillemets(definition) + " ne peut pas être enregistrée seule."_w);
    } else {
        const auto injouable = std::find_if_not(mot.begin(), mot.end(), EstJouable);
        std::string texte;
        if (injouable != mot.end()) {
            const char c = *injouable;
            if (EstIntenable(c) || c == '\t')
                texte = Guillemets(mot) + " contient un caractère que le fichier de liste ne peut pas contenir."_w;
            else if (c == ';' || c == ',')
                texte = Guillemets(mot) + " contient " + Guillemets(std::string(1, c)) +
                        " : le fichier couperait le mot à cet endroit."_w;
            else if (c >= '0' && c <= '9')
                texte = Guillemets(mot) + " contient le chiffre " + Guillemets(std::string(1, c)) +
                        ", qu'aucune lettre ne joue."_w;
            else
                texte =
                    Guillemets(mot) + " contient " + Guillemets(std::string(1, c)) + ", qu'aucune lettre ne joue."_w;
        } else if (!Tenable(mot, "")) {
            texte = Guillemets(mot) + " ne peut pas être écrit tel quel dans un fichier de liste."_w;
        }
        if (!texte.empty()) Ajouter(problemes, rang, GenreProbleme::CaractereInjouable, std::move(texte));
        if (mot.size() < 2)
            Ajouter(problemes, rang, GenreProbleme::TropCourt, Guillemets(mot) + " a moins de 2 lettres."_w);
    }
    if (definition.empty()) {
        Ajouter(problemes,
                rang,
                GenreProbleme::SansDefinition,
                Guillemets(mot) + " n'a pas de définition (simple remarque)."_w);
    } else if (!mot.empty() && !Tenable(mot, definition) && Tenable(mot, "")) {
        const std::string debut = "La définition de "_w + Guillemets(mot);
        std::string texte;
        if (definition.find(';') != std::string_view::npos)
            texte = debut + " contient « ; » : le jeu la couperait là. Correction proposée : « , » à la place."_w;
        else if (definition.find_first_of("\r\n") != std::string_view::npos)
            texte = debut + " tient sur plusieurs lignes, et le fichier n'en garde qu'une. Correction proposée : "
                            "des espaces à la place des retours à la ligne."_w;
        else if (std::any_of(definition.begin(), definition.end(), EstIntenable))
            texte = debut + " contient un caractère que le fichier de liste ne peut pas contenir. Correction "
                            "proposée : le retirer."_w;
        else texte = debut + " ne serait pas relue telle quelle par le jeu."_w;
        Ajouter(problemes, rang, GenreProbleme::DefinitionCoupee, std::move(texte));
    }
    if (!definition.empty() && DonneLeMot(mot, definition))
        Ajouter(problemes,
                rang,
                GenreProbleme::DefinitionDonneLeMot,
                "La définition de "_w + Guillemets(mot) + " contient le mot lui-même : elle donne la réponse."_w);
    if (bords)
        Ajouter(problemes,
                rang,
                GenreProbleme::EspacesAuxBords,
                Guillemets(mot) + " a des espaces au début ou à la fin, retirés à l'enregistrement."_w);
}

// The list's case, as the game decides it from one drawn word: lowercase when the word
// holds an ASCII lowercase letter. A word plays in a lowercase game when, accents
// folded, it holds a lowercase letter, and in an uppercase game when it holds a capital.
void VerifierCasse(const std::vector<EntreeListe>& entrees, std::vector<ProblemeListe>& problemes)
{
    // Per word: whether it holds an ASCII lowercase letter (the mode it gives the list),
    // and, accents folded, a lowercase or a capital letter (the modes it plays in).
    struct Casse {
        bool minuscule = false, joue_minuscule = false, joue_majuscule = false, lettre = false;
    };
    std::vector<Casse> casses(entrees.size());
    std::size_t minuscules = 0, majuscules = 0;
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        Casse& c = casses[i];
        for (char o : SansBords(entrees[i].mot)) {
            c.minuscule |= o >= 'a' && o <= 'z';
            const char plie = SansAccent(o);
            c.joue_minuscule |= plie >= 'a' && plie <= 'z';
            c.joue_majuscule |= plie >= 'A' && plie <= 'Z';
        }
        c.lettre = c.joue_minuscule || c.joue_majuscule;
        if (c.lettre) (c.minuscule ? minuscules : majuscules) += 1;
    }
    if (minuscules == 0 || majuscules == 0) return;
    const bool liste_minuscule = minuscules >= majuscules;
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const Casse& c = casses[i];
        if (!c.lettre) continue;
        const bool joue = liste_minuscule ? c.joue_minuscule : c.joue_majuscule;
        if (joue && c.minuscule == liste_minuscule) continue;
        // A word that plays in the list's case but, drawn at the load, would set the other.
        std::string texte = Guillemets(SansBords(entrees[i].mot));
        if (!joue)
            texte += liste_minuscule ? " est en majuscules dans une liste en minuscules"_w
                                     : " est en minuscules dans une liste en majuscules"_w;
        else
            texte += liste_minuscule ? " n'a pas de minuscule sans accent : tiré au chargement, il ferait passer la "
                                       "liste en majuscules"_w
                                     : " contient des minuscules : tiré au chargement, il ferait passer la liste en "
                                       "minuscules"_w;
        Ajouter(problemes,
                static_cast<int>(i),
                GenreProbleme::CasseMelee,
                texte + " (le jeu choisit la casse de la liste d'après un seul mot tiré)."_w);
    }
}

// How many words each length option leaves out, as one problem on the first of them.
void VerifierLongueurs(const std::vector<EntreeListe>& entrees, std::vector<ProblemeListe>& problemes)
{
    constexpr std::array<std::size_t, 3> SEUILS = {5, 7, 9};
    std::array<int, 3> nombres{};
    std::array<int, 3> premiers = {-1, -1, -1};
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const std::size_t longueur = SansBords(entrees[i].mot).size();
        if (longueur == 0) continue;
        for (std::size_t k = 0; k < SEUILS.size(); ++k) {
            if (longueur >= SEUILS[k]) continue;
            ++nombres[k];
            if (premiers[k] < 0) premiers[k] = static_cast<int>(i);
        }
    }
    std::size_t k = 0;
    while (k < SEUILS.size() && nombres[k] == 0) ++k;
    if (k == SEUILS.size()) return;
    std::string texte = TexteDecimal(nombres[k]) + (nombres[k] == 1 ? " mot a" : " mots ont") + " moins de " +
                        TexteDecimal(static_cast<int>(SEUILS[k])) + " lettres";
    for (std::size_t suite = k + 1; suite < SEUILS.size(); ++suite)
        texte += (suite + 1 == SEUILS.size() ? " et " : ", ") + TexteDecimal(nombres[suite]) + " moins de " +
                 TexteDecimal(static_cast<int>(SEUILS[suite]));
    texte += (k + 1 == SEUILS.size() ? " : l'option de longueur les écarte."_w
                                     : " : les options de longueur les écartent."_w);

    const int rang = premiers[k];
    const auto deja = std::find_if(problemes.begin(), problemes.end(), [&](const ProblemeListe& p) {
        return p.rang == rang && p.genre == GenreProbleme::TropCourt;
    });
    if (deja != problemes.end()) deja->texte += " " + texte;
    else Ajouter(problemes, rang, GenreProbleme::TropCourt, std::move(texte));
}

// What the writer says when no line can hold an entry: the checker's own sentence.
std::string RaisonIntenable(const EntreeListe& entree, int rang)
{
    std::vector<ProblemeListe> problemes;
    VerifierEntree(entree, rang, problemes);
    for (const ProblemeListe& p : problemes)
        if (p.genre == GenreProbleme::CaractereInjouable || p.genre == GenreProbleme::TropCourt ||
            p.genre == GenreProbleme::DefinitionCoupee)
            return "Ligne "_w + Rang(rang) + " : " + p.texte;
    return "Ligne "_w + Rang(rang) + " : elle ne peut pas être écrite telle quelle dans un fichier de liste."_w;
}

std::string CelluleCsvUtf8(const std::string& utf8)
{
    // Tabs and commas quoted too, so that a reader that finds the separator by itself
    // sees ";" alone outside quotes.
    if (utf8.find_first_of(";,\t\"\r\n") == std::string::npos) return utf8;
    std::string citee = "\"";
    for (char c : utf8) {
        if (c == '"') citee += '"';
        citee += c;
    }
    return citee + '"';
}

std::string CelluleCsv(const std::string& cellule) { return CelluleCsvUtf8(Cp1252VersUtf8(cellule)); }

}   // namespace

std::string EntreeDepuisUtf8(std::string_view utf8)
{
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t point = 0;
        const std::size_t n = LireSequence(utf8, i, point);
        if (n == 0) {
            sortie += CARACTERE_PERDU;
            ++i;
            continue;
        }
        sortie += point < 0x80 ? static_cast<char>(point) : OctetCp1252(point);
        i += n;
    }
    return sortie;
}

std::vector<EntreeListe> LireTableau(std::string_view octets)
{
    const std::string texte = TexteNonVide(octets);
    return EntreesDuTexte(texte, SeparateurTrouve(texte));
}

std::vector<EntreeListe> LireTableau(std::string_view octets, char separateur)
{
    return EntreesDuTexte(TexteNonVide(octets), separateur);
}

std::string EcrireTableau(const std::vector<EntreeListe>& entrees)
{
    std::string csv(MARQUE_UTF8);
    csv += Cp1252VersUtf8("Mot;Définition\r\n"_w);
    for (const EntreeListe& e : entrees) csv += CelluleCsv(e.mot) + ';' + CelluleCsv(e.definition) + "\r\n";
    return csv;
}

std::vector<RangeeTableau> LireRangees(std::string_view octets)
{
    const std::string texte = NonVide(Utf8DuTableau(octets));
    return RangeesNonVides(texte, SeparateurTrouve(texte));
}

std::vector<RangeeTableau> LireRangees(std::string_view octets, char separateur)
{
    return RangeesNonVides(NonVide(Utf8DuTableau(octets)), separateur);
}

bool TexteUtf8Valide(std::string_view texte)
{
    bool non_ascii = false;
    return Utf8Valide(texte, non_ascii);
}

std::string EcrireTableau(const std::vector<RangeeTableau>& rangees)
{
    std::string csv(MARQUE_UTF8);
    for (const RangeeTableau& rangee : rangees) {
        for (std::size_t i = 0; i < rangee.size(); ++i) {
            if (i) csv += ';';
            csv += CelluleCsvUtf8(rangee[i]);
        }
        csv += "\r\n";
    }
    return csv;
}

std::vector<ProblemeListe> VerifierListe(const std::vector<EntreeListe>& entrees)
{
    std::vector<ProblemeListe> problemes;
    for (std::size_t i = 0; i < entrees.size(); ++i) VerifierEntree(entrees[i], static_cast<int>(i), problemes);

    std::unordered_map<std::string, int> premiers;
    premiers.reserve(entrees.size());
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const std::string_view mot = SansBords(entrees[i].mot);
        if (mot.empty()) continue;
        const auto [premier, nouveau] = premiers.emplace(Plier(mot), static_cast<int>(i));
        if (nouveau) continue;
        Ajouter(problemes,
                static_cast<int>(i),
                GenreProbleme::Doublon,
                Guillemets(mot) + " répète "_w + Guillemets(SansBords(entrees[premier->second].mot)) + " de la ligne " +
                    Rang(premier->second) + ".");
    }
    VerifierCasse(entrees, problemes);
    VerifierLongueurs(entrees, problemes);

    std::stable_sort(problemes.begin(), problemes.end(), [](const ProblemeListe& a, const ProblemeListe& b) {
        return a.rang != b.rang ? a.rang < b.rang : a.genre < b.genre;
    });
    return problemes;
}

bool CorrigerEntree(const EntreeListe& entree, GenreProbleme genre, EntreeListe& corrigee)
{
    if (genre == GenreProbleme::EspacesAuxBords) {
        corrigee = {std::string(SansBords(entree.mot)), std::string(SansBords(entree.definition))};
        return true;
    }
    if (genre != GenreProbleme::DefinitionCoupee) return false;
    std::string definition;
    const std::string& d = entree.definition;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const char c = d[i];
        if (c == ';') definition += ',';
        else if (c == '\r' && i + 1 < d.size() && d[i + 1] == '\n') continue;   // CR LF: one space, from the LF
        else if (c == '\r' || c == '\n' || c == '\t') definition += ' ';
        else if (!EstIntenable(c)) definition += c;
    }
    corrigee = {entree.mot, std::move(definition)};
    return true;
}

std::string EcrireListe(const std::vector<EntreeListe>& entrees, bool utf8)
{
    std::string fichier;
    std::size_t taille = 0;
    for (const EntreeListe& e : entrees) taille += e.mot.size() + e.definition.size() + 3;
    fichier.reserve(utf8 ? taille + taille / 8 : taille);
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const EntreeListe& e = entrees[i];
        if (SansBords(e.mot).empty() && SansBords(e.definition).empty()) continue;
        const std::optional<std::string> ligne = Ligne(e.mot, e.definition, utf8);
        if (!ligne) throw ErreurTableau(RaisonIntenable(e, static_cast<int>(i)));
        fichier += *ligne;
        fichier += "\r\n";
    }
    return fichier;
}

ListeOuverte LireFichierListe(std::string_view octets)
{
    ListeOuverte ouverte;
    ouverte.marque_utf8 = octets.starts_with(MARQUE_UTF8);
    if (ouverte.marque_utf8) octets.remove_prefix(MARQUE_UTF8.size());
    bool non_ascii = false;
    ouverte.utf8 = ouverte.marque_utf8 || (Utf8Valide(octets.substr(0, octets.find('\0')), non_ascii) && non_ascii);
    ParcourirLignes(octets, [&](std::string_view ligne) {
        EntreeListe e;
        if (AnalyserLigne(ligne, 1, e.mot, e.definition)) ouverte.entrees.push_back(std::move(e));
    });
    return ouverte;
}
