#include "data/statistiques.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "data/historique.h"
#include "data/liste_mots.h"
#include "rules/partie.h"

namespace {

bool EstBlanc(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view RognerVue(std::string_view t)
{
    while (!t.empty() && EstBlanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && EstBlanc(t.back())) t.remove_suffix(1);
    return t;
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// 1 to 9 decimal digits and nothing else: always fits an int.
bool LireEntier(std::string_view chiffres, int& valeur)
{
    if (chiffres.empty() || chiffres.size() > 9) return false;
    int v = 0;
    for (char c : chiffres) {
        if (!EstChiffre(c)) return false;
        v = v * 10 + (c - '0');
    }
    valeur = v;
    return true;
}

// Digits followed by the suffix, as " ok" and " faux" follow the counters.
bool LireCompteur(std::string_view champ, std::string_view suffixe, int& valeur)
{
    if (champ.size() <= suffixe.size() || champ.substr(champ.size() - suffixe.size()) != suffixe) return false;
    return LireEntier(champ.substr(0, champ.size() - suffixe.size()), valeur);
}

// The N of a head "<...>=N": false when the head is not of that form.
bool LireTete(std::string_view tete, int& longueur)
{
    std::size_t debut_chiffres = tete.size();
    while (debut_chiffres > 0 && EstChiffre(tete[debut_chiffres - 1])) --debut_chiffres;
    // At least "<", one character, ">=" before the digits.
    if (debut_chiffres < 4 || tete.substr(debut_chiffres - 2, 2) != ">=") return false;
    return LireEntier(tete.substr(debut_chiffres), longueur);
}

bool EstVide(std::string_view ligne) { return std::all_of(ligne.begin(), ligne.end(), EstBlanc); }

}   // namespace

bool LireLigneHistorique(const std::string& ligne, PartieLue& partie)
{
    // Exactly four fields between tabs.
    std::array<std::string_view, 4> champs;
    std::string_view reste(ligne);
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const std::size_t tab = reste.find('\t');
        const bool dernier = i + 1 == champs.size();
        if (dernier != (tab == std::string_view::npos)) return false;
        champs[i] = RognerVue(reste.substr(0, tab));
        if (!dernier) reste.remove_prefix(tab + 1);
    }

    // The lookup's rule drops the line's first character: it must be the "<".
    int longueur = 0, reussis = 0, fautes = 0;
    if (ligne.front() != '<' || !LireTete(champs[0], longueur)) return false;
    const bool gagnee = champs[1] == RESULTAT_GAGNE;
    if (!gagnee && champs[1] != RESULTAT_PERDU) return false;
    if (!LireCompteur(champs[2], " ok", reussis) || !LireCompteur(champs[3], " faux", fautes)) return false;

    // The word as the lookup of this line reads it; a word that runs into the next field
    // means the head held no word of its own ("<>>=2").
    std::string mot = MotDeLigneHistorique(ligne);
    if (mot.empty() || mot.find('\t') != std::string::npos) return false;

    partie.mot = std::move(mot);
    partie.longueur = longueur;
    partie.gagnee = gagnee;
    partie.fautes = fautes;
    return true;
}

int TrancheDeLongueur(int longueur)
{
    for (int i = 0; i < NB_TRANCHES_LONGUEUR - 1; ++i)
        if (longueur <= TRANCHES_LONGUEUR[static_cast<std::size_t>(i)].max) return i;
    return NB_TRANCHES_LONGUEUR - 1;
}

Statistiques CompterResultats(std::string_view texte_historique)
{
    Statistiques s;
    std::vector<unsigned char> resultats;   // 1 for a won game, in order
    std::vector<std::string> perdus;        // in order, repeats included
    int serie_gagnante = 0;
    int gagnees_glissantes = 0;   // won games among the last 20
    PartieLue partie;
    std::string ligne;   // one buffer for every line

    ParcourirLignes(texte_historique, [&](std::string_view vue) {
        ligne.assign(vue);
        if (!LireLigneHistorique(ligne, partie)) {
            if (!EstVide(ligne)) ++s.lignes_ignorees;
            return;
        }
        ++s.parties;
        CompteParties& tranche = s.par_longueur[static_cast<std::size_t>(TrancheDeLongueur(partie.longueur))];
        ++tranche.parties;
        if (partie.gagnee) {
            ++s.gagnees;
            ++tranche.gagnees;
            s.fautes_gagnees += partie.fautes;
            s.meilleure_serie = std::max(s.meilleure_serie, ++serie_gagnante);
        } else {
            ++s.perdues;
            s.fautes_perdues += partie.fautes;
            serie_gagnante = 0;
            perdus.push_back(std::move(partie.mot));
        }
        s.serie_en_cours = s.parties > 1 && partie.gagnee == s.serie_gagnante ? s.serie_en_cours + 1 : 1;
        s.serie_gagnante = partie.gagnee;

        resultats.push_back(partie.gagnee ? 1 : 0);
        gagnees_glissantes += partie.gagnee ? 1 : 0;
        if (resultats.size() > static_cast<std::size_t>(PARTIES_GLISSANTES))
            gagnees_glissantes -= resultats[resultats.size() - 1 - PARTIES_GLISSANTES];
        if (resultats.size() >= static_cast<std::size_t>(PARTIES_GLISSANTES))
            s.reussite_glissante.push_back(gagnees_glissantes * 100 / PARTIES_GLISSANTES);
    });

    // Newest first, each word once.
    std::unordered_set<std::string_view> vus;
    vus.reserve(perdus.size());
    for (auto it = perdus.rbegin(); it != perdus.rend(); ++it)
        if (vus.insert(*it).second) s.mots_perdus.push_back(*it);
    return s;
}

int Pourcentage(long long part, long long total)
{
    if (total <= 0) return 0;
    return static_cast<int>((part * 200 + total) / (2 * total));
}

long long MoyenneEnDixiemes(long long somme, long long nombre)
{
    if (nombre <= 0) return 0;
    return (somme * 20 + nombre) / (2 * nombre);
}

std::vector<MotPerdu> MotsPerdusDefinis(const std::vector<std::string>& mots_perdus, const ListeMots& liste)
{
    // Each lost word's place in the result, then one pass over the list.
    std::unordered_map<std::string_view, std::size_t> places;
    places.reserve(mots_perdus.size());
    std::vector<MotPerdu> mots;
    mots.reserve(mots_perdus.size());
    std::vector<bool> trouve(mots_perdus.size(), false);
    for (const std::string& mot : mots_perdus) {
        places.emplace(mot, mots.size());
        mots.push_back({mot, {}, false});
    }
    std::size_t restants = places.size();
    for (std::size_t i = 0; i < liste.mots.size() && restants > 0; ++i) {
        const auto place = places.find(liste.mots[i]);
        if (place == places.end() || trouve[place->second]) continue;
        trouve[place->second] = true;
        mots[place->second].dans_la_liste = true;
        --restants;
        if (i < liste.definitions.size()) mots[place->second].definition = liste.definitions[i];
    }
    return mots;
}

std::string TexteMotsPerdus(const std::vector<MotPerdu>& mots)
{
    std::string texte;
    for (const MotPerdu& m : mots) {
        texte += m.mot;
        if (!m.definition.empty()) texte += " ; " + m.definition;
        texte += '\n';
    }
    return texte;
}
