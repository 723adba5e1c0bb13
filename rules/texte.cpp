// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/texte.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <queue>
#include <string_view>
#include <vector>

#include "rules/cp1252.h"

namespace {

unsigned char Octet(char c) { return static_cast<unsigned char>(c); }

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

int ValeurHexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The longest search text of the repair table: after a replacement, a new occurrence can
// only start this many bytes back, at most.
constexpr std::size_t LONGUEUR_PAIRE_MAX = [] {
    std::size_t longueur = 0;
    for (const PaireAccent& paire : PAIRES_ACCENTS) longueur = std::max(longueur, paire.recherche.size());
    return longueur;
}();
static_assert(std::all_of(PAIRES_ACCENTS.begin(), PAIRES_ACCENTS.end(),
                          [](const PaireAccent& p) {
                              return !p.recherche.empty() && EstDeclencheurAccent(p.recherche[0]);
                          }),
              "the indexed passes look for pairs only where a trigger byte is");

// The repair's passes are taken in two ways, for two kinds of text. Directly on the text
// (PasseDirecte): a pass costs one search per pair and no allocation, the cheapest way
// for the short fields of a word list, which need one or two passes. Through an index
// (CorrecteurLong): a long text full of repeated sequences needs as many passes as it
// has repeats, and direct passes would make that quadratic. Both apply the same pairs of
// the one table in the same order, and the tests hold them to the pass loop as described.

// One pass over the text itself: the first occurrence of each pair, in the table's order.
// Returns whether anything changed; a pass is a pure function of the text, so a pass
// that changes nothing means every later pass would change nothing either.
bool PasseDirecte(std::string& texte)
{
    bool change = false;
    for (const PaireAccent& paire : PAIRES_ACCENTS) {
        const std::size_t p = texte.find(paire.recherche);
        if (p == std::string::npos) continue;
        texte.replace(p, paire.recherche.size(), 1, paire.remplacement);
        change = true;
    }
    return change;
}

// The same passes on a long text. A text with thousands of repeated sequences needs
// thousands of passes, each replacing one occurrence per pair; rescanning and shifting
// the whole text at every pass would be quadratic. The bytes live in a linked list whose
// nodes keep their first index, so index order is text order. Each pair keeps a min-heap
// of the places where it may occur; a place is checked again when it comes to the top,
// so stale places are dropped then. A replacement only changes the node where it starts,
// so a new occurrence can only start within a pair's length before that node: only those
// places are pushed again.
class CorrecteurLong {
public:
    explicit CorrecteurLong(const std::string& texte)
        : octets_(texte), suivant_(texte.size()), precedent_(texte.size()), longueur_(texte.size())
    {
        for (std::size_t i = 0; i < texte.size(); ++i) {
            suivant_[i] = i + 1;
            precedent_[i] = i == 0 ? AUCUN : i - 1;
            declencheurs_ += EstDeclencheurAccent(texte[i]);
        }
        for (std::size_t i = 0; i < texte.size(); ++i)
            if (EstDeclencheurAccent(texte[i])) Examiner(i);   // every pair starts with one
    }

    // Goes on from pass number `passe` (the passes already made count towards the bound).
    std::string Corriger(std::size_t passe)
    {
        for (; passe < longueur_ && declencheurs_ > 0; ++passe) {
            bool change = false;
            for (std::size_t k = 0; k < PAIRES_ACCENTS.size(); ++k) {
                const std::size_t place = Premiere(k);
                if (place == AUCUN) continue;
                Remplacer(k, place);
                change = true;
            }
            if (!change) break;
        }
        std::string sortie;
        sortie.reserve(longueur_);
        for (std::size_t i = 0; i < octets_.size(); i = suivant_[i]) sortie += octets_[i];   // node 0 never goes
        return sortie;
    }

private:
    static constexpr std::size_t AUCUN = std::numeric_limits<std::size_t>::max();
    using Tas = std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>>;

    bool Occurre(std::size_t k, std::size_t noeud) const
    {
        if (retire_[noeud]) return false;
        for (char c : PAIRES_ACCENTS[k].recherche) {
            if (noeud >= octets_.size() || octets_[noeud] != c) return false;
            noeud = suivant_[noeud];
        }
        return true;
    }

    void Examiner(std::size_t noeud)
    {
        for (std::size_t k = 0; k < PAIRES_ACCENTS.size(); ++k)
            if (Occurre(k, noeud)) places_[k].push(noeud);
    }

    // The leftmost place where pair k occurs now, AUCUN when it occurs nowhere.
    std::size_t Premiere(std::size_t k)
    {
        Tas& tas = places_[k];
        while (!tas.empty() && !Occurre(k, tas.top())) tas.pop();
        return tas.empty() ? AUCUN : tas.top();
    }

    void Remplacer(std::size_t k, std::size_t debut)
    {
        const PaireAccent& paire = PAIRES_ACCENTS[k];
        declencheurs_ -= EstDeclencheurAccent(octets_[debut]);
        std::size_t n = suivant_[debut];
        for (std::size_t i = 1; i < paire.recherche.size(); ++i) {
            declencheurs_ -= EstDeclencheurAccent(octets_[n]);
            retire_[n] = true;
            n = suivant_[n];
        }
        octets_[debut] = paire.remplacement;
        declencheurs_ += EstDeclencheurAccent(paire.remplacement);
        suivant_[debut] = n;
        if (n < octets_.size()) precedent_[n] = debut;
        longueur_ -= paire.recherche.size() - 1;

        Examiner(debut);
        std::size_t p = precedent_[debut];
        for (std::size_t i = 1; i < LONGUEUR_PAIRE_MAX && p != AUCUN; ++i, p = precedent_[p]) Examiner(p);
    }

    std::string octets_;
    std::vector<std::size_t> suivant_, precedent_;
    std::vector<bool> retire_ = std::vector<bool>(octets_.size(), false);
    std::array<Tas, PAIRES_ACCENTS.size()> places_;
    std::size_t longueur_;
    std::size_t declencheurs_ = 0;
};

// A first direct pass settles the texts that need nothing or one pass; a long text that
// still changes then goes on through the indexed method, whose set-up costs about one pass.
constexpr std::size_t PASSES_DIRECTES = 1;
constexpr std::size_t LONGUEUR_TEXTE_LONG = 64;

// The accent row and the base row of SansAccents, place for place.
const std::array<char, 256>& TableSansAccents()
{
    static const std::array<char, 256> table = [] {
        const std::string accents = "ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜàâäçèéêëîïôöùûüÿñÑ"_w;
        const std::string bases = "AAACEEEEIIOOUUUaaaceeeeiioouuuynN";
        std::array<char, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<char>(i);
        for (std::size_t i = 0; i < accents.size() && i < bases.size(); ++i) t[Octet(accents[i])] = bases[i];
        return t;
    }();
    return table;
}

}   // namespace

namespace {
std::string MessageConversion(const std::string& texte)
{
    return "'" + texte + "' n'est pas une valeur entière correcte"_w;
}
}   // namespace

ErreurConversion::ErreurConversion(const std::string& texte)
    : std::runtime_error(MessageConversion(texte)), texte_(texte)
{}

std::string ErreurConversion::message() const { return MessageConversion(texte_); }

// ---- Basic operations -------------------------------------------------------------

int Rechercher(const std::string& motif, const std::string& texte)
{
    if (motif.empty() || texte.empty()) return 0;
    const std::size_t p = texte.find(motif);
    return p == std::string::npos ? 0 : static_cast<int>(p + 1);
}

std::string SousTexte(const std::string& texte, int index, int nombre)
{
    if (nombre <= 0) return {};
    const std::size_t debut = index < 1 ? 0 : static_cast<std::size_t>(index) - 1;
    if (debut >= texte.size()) return {};
    return texte.substr(debut, static_cast<std::size_t>(nombre));
}

void Supprimer(std::string& texte, int index, int nombre)
{
    if (index < 1 || static_cast<std::size_t>(index) > texte.size() || nombre <= 0) return;
    texte.erase(static_cast<std::size_t>(index) - 1, static_cast<std::size_t>(nombre));
}

std::string Majuscules(const std::string& texte)
{
    std::string sortie = texte;
    std::transform(sortie.begin(), sortie.end(), sortie.begin(), VersMajuscule);
    return sortie;
}

std::string Minuscules(const std::string& texte)
{
    std::string sortie = texte;
    std::transform(sortie.begin(), sortie.end(), sortie.begin(), VersMinuscule);
    return sortie;
}

std::string Rogner(const std::string& texte)
{
    const auto a_garder = [](char c) { return Octet(c) > 32; };
    const auto debut = std::find_if(texte.begin(), texte.end(), a_garder);
    if (debut == texte.end()) return {};
    const auto fin = std::find_if(texte.rbegin(), texte.rend(), a_garder).base();
    return std::string(debut, fin);
}

std::string TexteDecimal(int32_t valeur) { return std::to_string(valeur); }

int32_t EntierDepuisTexte(const std::string& texte)
{
    std::size_t pos = texte.find_first_not_of(' ');
    if (pos == std::string::npos) throw ErreurConversion(texte);
    const std::string_view reste = std::string_view(texte).substr(pos);

    std::size_t prefixe = 0;
    if (reste[0] == '$' || reste[0] == 'x' || reste[0] == 'X') prefixe = 1;
    else if (reste.size() >= 2 && reste[0] == '0' && (reste[1] == 'x' || reste[1] == 'X')) prefixe = 2;

    if (prefixe > 0) {
        const std::string_view chiffres = reste.substr(prefixe);
        if (chiffres.empty()) throw ErreurConversion(texte);
        uint32_t valeur = 0;
        int significatifs = 0;
        for (char c : chiffres) {
            const int v = ValeurHexa(c);
            if (v < 0) throw ErreurConversion(texte);
            if (valeur == 0 && v == 0) continue;   // leading zeros are not significant
            if (++significatifs > 8) throw ErreurConversion(texte);
            valeur = (valeur << 4) | static_cast<uint32_t>(v);
        }
        return static_cast<int32_t>(valeur);   // 8 digits from 8 up: the negative bit pattern
    }

    std::size_t i = 0;
    const bool negatif = reste[0] == '-';
    if (reste[0] == '+' || reste[0] == '-') i = 1;
    if (i == reste.size()) throw ErreurConversion(texte);
    const int64_t limite = negatif ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t valeur = 0;
    for (; i < reste.size(); ++i) {
        if (!EstChiffre(reste[i])) throw ErreurConversion(texte);
        valeur = valeur * 10 + (reste[i] - '0');
        if (valeur > limite) throw ErreurConversion(texte);
    }
    return static_cast<int32_t>(negatif ? -valeur : valeur);
}

// ---- The system's own routines ----------------------------------------------------

int NbOccurrences(char ch, const std::string& texte)
{
    return static_cast<int>(std::count(texte.begin(), texte.end(), ch));
}

std::string SupprimerEspacesFin(const std::string& texte)
{
    const std::size_t dernier = texte.find_last_not_of(' ');
    return dernier == std::string::npos ? std::string() : texte.substr(0, dernier + 1);
}

std::string SupprimerEspacesDebut(const std::string& texte)
{
    const std::size_t premier = texte.find_first_not_of(' ');
    return premier == std::string::npos ? std::string() : texte.substr(premier);
}

std::string ExtraireChamp(const std::string& texte, int n, char sep)
{
    if (n <= 0 || texte.empty()) return {};
    if (sep == ' ') {
        // Runs of spaces count as one and a leading or trailing space makes no field, so
        // the fields are the words, and a word has no space to strip.
        std::size_t pos = 0;
        for (int k = 1;; ++k) {
            const std::size_t debut = texte.find_first_not_of(' ', pos);
            if (debut == std::string::npos) return {};
            std::size_t fin = texte.find(' ', debut);
            if (fin == std::string::npos) fin = texte.size();
            if (k == n) return texte.substr(debut, fin - debut);
            pos = fin;
        }
    }
    // A separator is understood before the first field and after the last one unless the
    // text already has one there; field k lies between the k-th and the (k+1)-th.
    std::size_t debut = texte[0] == sep ? 1 : 0;
    for (int k = 1;; ++k) {
        if (debut >= texte.size()) return {};
        std::size_t fin = texte.find(sep, debut);
        if (fin == std::string::npos) fin = texte.size();
        if (k == n) return SupprimerEspacesDebut(SupprimerEspacesFin(texte.substr(debut, fin - debut)));
        debut = fin + 1;
    }
}

void RemplacerPremier(const std::string& recherche, const std::string& remplacement, std::string& texte)
{
    const int p = Rechercher(recherche, texte);
    if (p == 0) return;
    texte.replace(static_cast<std::size_t>(p) - 1, recherche.size(), remplacement);
}

void CorrigerAccents(std::string& texte)
{
    for (std::size_t passe = 0; passe < texte.size(); ++passe) {
        if (std::none_of(texte.begin(), texte.end(), EstDeclencheurAccent)) return;
        if (passe == PASSES_DIRECTES && texte.size() >= LONGUEUR_TEXTE_LONG) {
            texte = CorrecteurLong(texte).Corriger(passe);
            return;
        }
        if (!PasseDirecte(texte)) return;
    }
}

int32_t StrToIntDefaut(const std::string& texte, int32_t defaut)
{
    return texte.empty() ? defaut : EntierDepuisTexte(texte);
}

std::string SansAccents(const std::string& texte)
{
    const auto& table = TableSansAccents();
    std::string sortie = texte;
    for (char& c : sortie) c = table[Octet(c)];
    return sortie;
}

std::string CompleterADroite(const std::string& texte, int32_t largeur, char ch)
{
    if (largeur < 0 || texte.size() > static_cast<std::size_t>(largeur)) return texte;
    return texte + std::string(static_cast<std::size_t>(largeur) - texte.size() + 1, ch);
}
