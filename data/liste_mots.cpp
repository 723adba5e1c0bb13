// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/liste_mots.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <chrono>
#include <random>

#include "rules/cp1252.h"
#include "rules/options.h"
#include "rules/texte.h"

namespace {

constexpr std::string_view SUFFIXE_NB_MOTS = " mots ou expressions";

bool EstControleOuEspace(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view RognerVue(std::string_view t)
{
    while (!t.empty() && EstControleOuEspace(t.front())) t.remove_prefix(1);
    while (!t.empty() && EstControleOuEspace(t.back())) t.remove_suffix(1);
    return t;
}

// Only the space surrounds a field: a tab next to the separator belongs to the field.
std::string_view SansEspacesAuxBouts(std::string_view t)
{
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

constexpr bool EstSuiteUtf8(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The lead bytes of the repair table, in the order of the lookup below.
constexpr int PlaceDeclencheur(unsigned char c) { return c == 0xC2 ? 0 : c == 0xC3 ? 1 : c == 0xE2 ? 2 : -1; }

// The pairs of the repair table that are UTF-8 letters as they stand: two bytes that the
// repair turns into the byte that decoding them as UTF-8 gives too. The table's other
// pairs (C3 83 C2 A9, C3 B8 and E2 80 9A) repair to another byte than decoding would, and
// are left to the table's passes. As a lookup: by the lead byte and the low six bits of
// the continuation byte that follows it; 0 where no such pair is.
constexpr auto REPARATION_PAIRES = [] {
    std::array<std::array<unsigned char, 64>, 3> t{};
    for (const PaireAccent& paire : PAIRES_ACCENTS) {
        if (paire.recherche.size() != 2) continue;
        const auto premier = static_cast<unsigned char>(paire.recherche[0]);
        const auto second = static_cast<unsigned char>(paire.recherche[1]);
        const auto octet = static_cast<unsigned char>(paire.remplacement);
        const bool lettre_utf8 = (premier == 0xC2 || premier == 0xC3) && EstSuiteUtf8(second) &&
                                 ((premier & 0x1F) << 6 | (second & 0x3F)) == octet;
        if (lettre_utf8) t[PlaceDeclencheur(premier)][second & 0x3F] = octet;
    }
    return t;
}();

// The repaired byte of a simple pair, 0 for any other two bytes.
unsigned char OctetPaireSimple(unsigned char a, unsigned char b)
{
    const int place = PlaceDeclencheur(a);
    if (place < 0 || !EstSuiteUtf8(b)) return 0;
    return REPARATION_PAIRES[place][b & 0x3F];
}

// Why this shortcut exists beside CorrigerAccents: a list saved in UTF-8 has accented
// letters on most of its lines, and the table's passes followed by the decoding would copy
// and scan each such field several times, the bulk of a large list's load. This takes the
// common case in one pass, when it provably gives what the repair table followed by the
// UTF-8 decoding give: every high byte is either the start of one of the simple pairs
// above, not followed by a continuation byte (a repaired lead byte could start a new
// sequence with it, as "â" followed by 80 9A does in the table), or a byte that the table
// does not look at and that no continuation byte follows. The repaired text goes to
// sortie (never source itself); false, sortie unspecified, otherwise.
bool ReparerEnUnPassage(std::string_view source, std::string& sortie)
{
    const auto n = source.size();
    auto octet = [&](std::size_t i) { return i < n ? static_cast<unsigned char>(source[i]) : 0; };
    sortie.resize(n);
    std::size_t ecrit = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = octet(i);
        unsigned char repare = c;
        if (c >= 0x80) {
            if (EstDeclencheurAccent(static_cast<char>(c))) {
                repare = OctetPaireSimple(c, octet(i + 1));
                if (repare == 0 || EstSuiteUtf8(octet(i + 2))) return false;
                ++i;
            } else if (EstSuiteUtf8(octet(i + 1))) {
                return false;
            }
        }
        sortie[ecrit++] = static_cast<char>(repare);
    }
    sortie.resize(ecrit);
    return true;
}

// The repair of source into sortie: CorrigerAccents, then DecoderUtf8Restant; the
// table's own passes take every field the shortcut cannot vouch for.
void ReparerDepuis(std::string_view source, std::string& sortie)
{
    if (ReparerEnUnPassage(source, sortie)) return;
    sortie.assign(source);
    CorrigerAccents(sortie);
    sortie = DecoderUtf8Restant(sortie);
}

bool AvecOctetHaut(std::string_view texte)
{
    unsigned char ou = 0;
    for (char c : texte) ou |= static_cast<unsigned char>(c);
    return ou >= 0x80;
}

}   // namespace

void ReparerChamp(std::string& champ)
{
    if (!AvecOctetHaut(champ)) return;   // plain ASCII: nothing to repair
    std::string repare;
    ReparerDepuis(champ, repare);
    champ = std::move(repare);
}

namespace {

// The text a list file holds: everything before its first NUL.
std::string_view AvantNul(std::string_view contenu) { return contenu.substr(0, contenu.find('\0')); }

// Calls f with each raw line of a list file's bytes, as views into them: CR LF, lone CR
// and lone LF each end a line, the first NUL ends the text, a final break adds no line.
template <class F>
void PourChaqueLigne(std::string_view contenu, F&& f)
{
    contenu = AvantNul(contenu);
    if (contenu.empty()) return;
    const char* p = contenu.data();
    const char* const fin = p + contenu.size();
    auto prochain = [fin](const char* depuis, char c) {
        const void* q = std::memchr(depuis, c, static_cast<std::size_t>(fin - depuis));
        return q ? static_cast<const char*>(q) : fin;
    };
    // The next CR and the next LF, each looked for again only once passed: the bytes are
    // scanned once whichever breaks the file uses.
    const char* cr = prochain(p, '\r');
    const char* lf = prochain(p, '\n');
    while (p != fin) {
        if (cr < p) cr = prochain(p, '\r');
        if (lf < p) lf = prochain(p, '\n');
        const char* q = std::min(cr, lf);
        f(std::string_view(p, static_cast<std::size_t>(q - p)));
        if (q == fin) break;
        p = (*q == '\r' && q + 1 != fin && q[1] == '\n') ? q + 2 : q + 1;
    }
}

std::size_t NombreDeLignes(std::string_view contenu)
{
    std::size_t nombre = 0;
    PourChaqueLigne(contenu, [&nombre](std::string_view) { ++nombre; });
    return nombre;
}

// Splitmix64: consecutive seeds give unrelated outputs, as draws a millisecond apart need.
class SplitMix64 {
public:
    using result_type = std::uint64_t;
    explicit SplitMix64(std::uint64_t graine) : etat_(graine) {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    result_type operator()()
    {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
private:
    std::uint64_t etat_;
};

}   // namespace

int LongueurMinimale(int indice_longueur)
{
    switch (indice_longueur) {
    case INDICE_LONGUEUR_5: return 5;
    case INDICE_LONGUEUR_7: return 7;
    case INDICE_LONGUEUR_9: return 9;
    default: return 1;   // INDICE_LONGUEUR_TOUS, and no option
    }
}

std::vector<std::string> DecouperLignes(std::string_view contenu)
{
    std::vector<std::string> lignes;
    lignes.reserve(NombreDeLignes(contenu));
    PourChaqueLigne(contenu, [&lignes](std::string_view ligne) { lignes.emplace_back(ligne); });
    return lignes;
}

void ParcourirLignes(std::string_view contenu, const std::function<void(std::string_view)>& f)
{
    PourChaqueLigne(contenu, f);
}

namespace {

// The fields of one raw line, as views into it, before any repair.
struct Champs {
    std::string_view mot, definition;
    bool mot_a_reparer = false;   // the word holds a high byte: its repair may change it
    bool a_definition = false;
};

// False when the line has no word (blank, or beginning with a separator).
bool DecouperChamps(std::string_view ligne, Champs& champs)
{
    const std::string_view t = RognerVue(ligne);
    if (t.empty()) return false;
    // One pass to the first separator, noting any high byte of the word on the way.
    // A table rather than two comparisons: this loop sees every byte of the list.
    static constexpr auto EST_SEPARATEUR = [] {
        std::array<bool, 256> table{};
        table[static_cast<unsigned char>(',')] = table[static_cast<unsigned char>(';')] = true;
        return table;
    }();
    const char* const octets = t.data();
    const std::size_t taille = t.size();
    std::size_t separateur = 0;
    unsigned char ou = 0;
    for (; separateur < taille; ++separateur) {
        const auto c = static_cast<unsigned char>(octets[separateur]);
        if (EST_SEPARATEUR[c]) break;
        ou |= c;
    }
    if (separateur == 0) return false;

    champs.mot = SansEspacesAuxBouts(t.substr(0, separateur));
    champs.mot_a_reparer = ou >= 0x80;   // plain ASCII comes out of the repair unchanged
    champs.a_definition = separateur < t.size();
    champs.definition = {};
    if (champs.a_definition) {
        // The first comma, wherever it stands, separates as ";" does; later commas end a
        // definition only when ";" came first (then that first comma is one more separator).
        const auto debut = separateur + 1;
        auto fin = t.find(';', debut);
        if (t[separateur] == ';') fin = std::min(fin, t.find(',', debut));
        champs.definition = SansEspacesAuxBouts(t.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
    }
    return true;
}

std::size_t Minimum(int longueur_min) { return static_cast<std::size_t>(std::max(longueur_min, 1)); }

}   // namespace

bool AnalyserLigne(std::string_view ligne, int longueur_min, std::string& mot, std::string& definition)
{
    Champs champs;
    const std::size_t minimum = Minimum(longueur_min);
    // A repair never lengthens a word: one too short before it is skipped unrepaired.
    if (!DecouperChamps(ligne, champs) || champs.mot.size() < minimum) return false;
    if (champs.mot_a_reparer) ReparerDepuis(champs.mot, mot);
    else mot.assign(champs.mot);
    if (mot.size() < minimum) return false;
    if (AvecOctetHaut(champs.definition)) ReparerDepuis(champs.definition, definition);
    else definition.assign(champs.definition);
    return true;
}

bool ChargerListe(ListeMots& liste, EtatPartie& etat, const std::string& chemin, int longueur_min,
                  SystemeFichiers& fichiers)
{
    if (!fichiers.Existe(chemin)) {
        DetecterCasse(liste, etat);
        return false;
    }
    // The lines are handled straight from the file's bytes: holding them as texts as
    // well would near double what a large list costs while it loads.
    const std::string contenu = fichiers.Lire(chemin);
    const auto nombre = NombreDeLignes(contenu);

    liste.mots = {};
    liste.definitions = {};
    etat.definition.clear();

    // Reserved for every line, so the two appends below never reallocate: each entry is
    // built in its place, and a line that gives none takes its two places back.
    liste.mots.reserve(nombre);
    liste.definitions.reserve(nombre);
    PourChaqueLigne(contenu, [&](std::string_view ligne) {
        std::string& mot = liste.mots.emplace_back();
        std::string& definition = liste.definitions.emplace_back();
        bool acceptee = false;
        try {
            acceptee = AnalyserLigne(ligne, longueur_min, mot, definition);
        } catch (...) {
            // Out of memory half-way through an entry: the two lists stay parallel.
            liste.mots.pop_back();
            liste.definitions.pop_back();
            throw;
        }
        if (!acceptee) {
            liste.mots.pop_back();
            liste.definitions.pop_back();
        }
    });
    if (liste.mots.size() < liste.mots.capacity() / 2) {
        liste.mots.shrink_to_fit();
        liste.definitions.shrink_to_fit();
    }

    DetecterCasse(liste, etat);
    return true;
}

std::size_t IndiceAuHasard(std::uint32_t graine, std::size_t nombre)
{
    SplitMix64 generateur(graine);
    return std::uniform_int_distribution<std::size_t>(0, nombre - 1)(generateur);
}

MotTire TirerMotAuHasard(const ListeMots& liste, std::uint32_t graine)
{
    MotTire tire;
    if (liste.mots.empty()) return tire;
    const auto i = IndiceAuHasard(graine, liste.mots.size());
    tire.tire = true;
    tire.mot_tire = liste.mots[i];
    tire.definition_tiree = i < liste.definitions.size() ? liste.definitions[i] : std::string();
    return tire;
}

MotTire TirerMotAuHasard(const ListeMots& liste) { return TirerMotAuHasard(liste, MillisecondesDepuisMinuit()); }

bool EntreeJouable(const ListeMots& liste, std::size_t i, int indice_definition)
{
    if (indice_definition != INDICE_DEFINITION_DEBUT) return true;
    return i < liste.definitions.size() && DefinitionPresente(liste.definitions[i]);
}

bool ListeADesDefinitions(const ListeMots& liste)
{
    for (std::size_t i = 0; i < liste.mots.size(); ++i)
        if (EntreeJouable(liste, i, INDICE_DEFINITION_DEBUT)) return true;
    return false;
}

int RegleDefinitionEffective(const ListeMots& liste, int indice_definition)
{
    if (indice_definition == INDICE_DEFINITION_DEBUT && !ListeADesDefinitions(liste)) return INDICE_DEFINITION_FIN;
    return indice_definition;
}

MotTire TirerMotPourRegle(const ListeMots& liste, int indice_definition, std::uint32_t graine)
{
    if (indice_definition != INDICE_DEFINITION_DEBUT) return TirerMotAuHasard(liste, graine);
    // Two passes, nothing kept between draws: a list changes only by a load, and a draw
    // per game is no cost worth an index.
    std::size_t jouables = 0;
    for (std::size_t i = 0; i < liste.mots.size(); ++i) jouables += EntreeJouable(liste, i, indice_definition);
    MotTire tire;
    if (jouables == 0) return tire;
    std::size_t reste = IndiceAuHasard(graine, jouables);
    for (std::size_t i = 0; i < liste.mots.size(); ++i) {
        if (!EntreeJouable(liste, i, indice_definition)) continue;
        if (reste-- == 0) {
            tire.tire = true;
            tire.mot_tire = liste.mots[i];
            tire.definition_tiree = liste.definitions[i];
            break;
        }
    }
    return tire;
}

MotTire TirerMotPourRegle(const ListeMots& liste, int indice_definition)
{
    return TirerMotPourRegle(liste, indice_definition, MillisecondesDepuisMinuit());
}

std::string MessageSansDefinitions() { return "Cette liste n'a pas de définitions : elles s'afficheront à la fin."_w; }

TirageParRegle::Tirage TirageParRegle::Tirer(const ListeMots& liste, int indice_definition, std::uint32_t graine)
{
    Tirage t;
    t.indice_definition = RegleDefinitionEffective(liste, indice_definition);
    if (t.indice_definition != indice_definition && !liste.mots.empty() && !signale_) {
        t.message = MessageSansDefinitions();
        signale_ = true;
    }
    t.tire = TirerMotPourRegle(liste, t.indice_definition, graine);
    return t;
}

TirageParRegle::Tirage TirageParRegle::Tirer(const ListeMots& liste, int indice_definition)
{
    return Tirer(liste, indice_definition, MillisecondesDepuisMinuit());
}

std::uint32_t MillisecondesDepuisMinuit()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    constexpr long long ms_par_jour = 24LL * 60 * 60 * 1000;
    return static_cast<std::uint32_t>(((ms % ms_par_jour) + ms_par_jour) % ms_par_jour);
}

void DetecterCasse(const ListeMots& liste, EtatPartie& etat)
{
    MotTire tire = TirerMotAuHasard(liste);
    etat.mot = std::move(tire.mot_tire);
    if (tire.tire) etat.definition = std::move(tire.definition_tiree);
    etat.liste_minuscule = etat.mot != Majuscules(etat.mot);
}

std::string TexteNbMots(int n)
{
    std::string nombre;
    if (n < 1000) {
        nombre = ' ';
        nombre += TexteDecimal(n);
    } else {
        const std::string milliers = TexteDecimal(n % 1000);
        nombre = TexteDecimal(n / 1000) + " " + std::string(3 - milliers.size(), '0') + milliers;
    }
    return nombre + std::string(SUFFIXE_NB_MOTS);
}

std::string MessageAucunMot(const std::string& nom_liste, int longueur_min)
{
    std::string message = "La liste « "_w + nom_liste + " » ne contient aucun mot"_w;
    if (longueur_min > 1) message += " de " + TexteDecimal(longueur_min) + " lettres ou plus";
    return message + ".";
}
