#include "data/liste_mots.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "rules/cp1252.h"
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

bool EstSuiteUtf8(unsigned char c) { return c >= 0x80 && c <= 0xBF; }
bool EstDeclencheurReparation(unsigned char c) { return c == 0xC2 || c == 0xC3 || c == 0xE2; }

// The pairs of the repair table that are UTF-8 letters as they stand: each is repaired
// to the byte that decoding it as UTF-8 gives too. The table's other pairs (C3 83 C2 A9,
// C3 B8 and E2 80 9A) repair to another byte than decoding would, and are left to it.
struct PaireSimple { unsigned char premier, second, octet; };
constexpr PaireSimple PAIRES_SIMPLES[] = {
    {0xC3, 0xA9, 0xE9}, {0xC2, 0xB0, 0xB0}, {0xC3, 0xB4, 0xF4}, {0xC3, 0xA8, 0xE8}, {0xC3, 0xA7, 0xE7},
    {0xC3, 0xA0, 0xE0}, {0xC3, 0xA2, 0xE2}, {0xC3, 0xAA, 0xEA}, {0xC3, 0xAE, 0xEE}, {0xC3, 0xBB, 0xFB},
};

// The repaired byte of a simple pair, 0 for any other two bytes.
unsigned char OctetPaireSimple(unsigned char a, unsigned char b)
{
    for (const auto& p : PAIRES_SIMPLES) {
        if (p.premier == a && p.second == b) return p.octet;
    }
    return 0;
}

// The common case in one pass, when it provably gives what the repair table followed by
// the UTF-8 decoding give: every high byte is either the start of one of the simple pairs
// above, not followed by a continuation byte (a repaired lead byte could start a new
// sequence with it, as "â" followed by 80 9A does in the table), or a byte that the table
// does not look at and that no continuation byte follows. False, champ untouched, otherwise.
bool ReparerEnUnPassage(std::string& champ)
{
    const auto n = champ.size();
    auto octet = [&](std::size_t i) { return i < n ? static_cast<unsigned char>(champ[i]) : 0; };
    bool paire = false;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = octet(i);
        if (c < 0x80) continue;
        if (EstDeclencheurReparation(c)) {
            if (OctetPaireSimple(c, octet(i + 1)) == 0 || EstSuiteUtf8(octet(i + 2))) return false;
            paire = true;
            ++i;
        } else if (EstSuiteUtf8(octet(i + 1))) {
            return false;
        }
    }
    if (!paire) return true;
    std::size_t ecrit = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = octet(i);
        if (EstDeclencheurReparation(c)) champ[ecrit++] = static_cast<char>(OctetPaireSimple(c, octet(++i)));
        else champ[ecrit++] = static_cast<char>(c);
    }
    champ.resize(ecrit);
    return true;
}

}  // namespace

void ReparerChamp(std::string& champ)
{
    if (ReparerEnUnPassage(champ)) return;   // pure ASCII too, unchanged
    CorrigerAccents(champ);
    champ = DecoderUtf8Restant(champ);
}

namespace {

// The text a list file holds: everything before its first NUL.
std::string_view AvantNul(std::string_view contenu)
{
    return contenu.substr(0, contenu.find('\0'));
}

// Calls f with each raw line of a list file's bytes, as views into them: CR LF, lone CR
// and lone LF each end a line, the first NUL ends the text, a final break adds no line.
template <class F>
void PourChaqueLigne(std::string_view contenu, F&& f)
{
    contenu = AvantNul(contenu);
    const char* p = contenu.data();
    const char* const fin = p + contenu.size();
    while (p != fin) {
        const char* q = p;
        while (q != fin && *q != '\n' && *q != '\r') ++q;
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

}  // namespace

int LongueurMinimale(int indice_longueur)
{
    switch (indice_longueur) {
    case 1: return 5;
    case 2: return 7;
    case 3: return 9;
    default: return 1;
    }
}

std::vector<std::string> DecouperLignes(std::string_view contenu)
{
    std::vector<std::string> lignes;
    lignes.reserve(NombreDeLignes(contenu));
    PourChaqueLigne(contenu, [&lignes](std::string_view ligne) { lignes.emplace_back(ligne); });
    return lignes;
}

bool AnalyserLigne(std::string_view ligne, int longueur_min, std::string& mot, std::string& definition)
{
    const std::string_view t = RognerVue(ligne);
    // The first comma, wherever it stands, separates as ";" does; later commas end a
    // definition only when ";" came first (then that first comma is one more separator).
    const auto virgule = t.find(',');
    const auto separateur = std::min(virgule, t.find(';'));
    if (t.empty() || separateur == 0) return false;

    mot.assign(SansEspacesAuxBouts(t.substr(0, separateur)));
    ReparerChamp(mot);
    if (mot.size() < static_cast<std::size_t>(std::max(longueur_min, 1))) return false;

    definition.clear();
    if (separateur != std::string_view::npos) {
        const auto debut = separateur + 1;
        auto fin = t.find(';', debut);
        if (virgule != std::string_view::npos && virgule > separateur) fin = std::min(fin, virgule);
        definition.assign(SansEspacesAuxBouts(t.substr(debut, fin == std::string_view::npos ? fin : fin - debut)));
        ReparerChamp(definition);
    }
    return true;
}

bool ChargerListe(ListeMots& liste, EtatPartie& etat, const std::string& chemin, int longueur_min)
{
    if (!FichierExiste(chemin)) {
        DetecterCasse(liste, etat);
        return false;
    }
    // The lines are handled straight from the file's bytes: holding them as texts as
    // well would near double what a large list costs while it loads.
    const std::string contenu = LireFichierEntier(chemin);
    const auto nombre = NombreDeLignes(contenu);

    liste.lignes_fichier = {};
    liste.mots = {};
    liste.definitions = {};
    etat.definition.clear();

    liste.mots.reserve(nombre);
    liste.definitions.reserve(nombre);
    std::string mot, definition;
    PourChaqueLigne(contenu, [&](std::string_view ligne) {
        if (!AnalyserLigne(ligne, longueur_min, mot, definition)) return;
        liste.mots.push_back(std::move(mot));
        liste.definitions.push_back(std::move(definition));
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

MotTire TirerMotAuHasard(const ListeMots& liste)
{
    return TirerMotAuHasard(liste, MillisecondesDepuisMinuit());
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
        nombre = " " + TexteDecimal(n);
    } else {
        const std::string milliers = TexteDecimal(n % 1000);
        nombre = TexteDecimal(n / 1000) + " " + std::string(3 - milliers.size(), '0') + milliers;
    }
    return nombre + std::string(SUFFIXE_NB_MOTS);
}
