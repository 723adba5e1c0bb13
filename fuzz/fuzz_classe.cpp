// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The class file's reader over any bytes: what it reads is written back and read again
// the same, every player in it is one a window can show; what it refuses, it refuses with
// a sentence. The same bytes go through the class export's reader, as a class list, and,
// cut at their first NUL into a local and an imported history, through the merge rule,
// which must lose no game and change nothing when done twice.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/atelier_liste.h"
#include "data/classe.h"
#include "data/liste_mots.h"
#include "fuzz_commun.h"
#include "rules/texte.h"

namespace {

void ClasseLue(std::string_view octets)
{
    Classe classe;
    try {
        classe = LireClasse(octets);
    } catch (const ErreurClasse& e) {
        if (std::string_view(e.what()).empty()) Echec("a refusal without a sentence");
        return;
    }
    std::set<std::string> ids;
    for (const Joueur& j : classe.joueurs) {
        if (!ids.insert(j.id).second) Echec("two players with one id");
        if (j.image < 0 || j.image >= NB_IMAGES_JOUEURS) Echec("a picture out of range");
        if (j.prenom.empty() || !TexteUtf8Valide(j.prenom) || PrenomValide(j.prenom) != j.prenom)
            Echec("a name no window could show");
    }
    if (!classe.premier.empty() && !ids.count(classe.premier)) Echec("a first player out of the class");
    if (!classe.code.empty() && !CodeAccepte(classe, classe.code)) Echec("a code that opens nothing");
    if (LireClasse(EcrireClasse(classe)) != classe) Echec("a class that does not read back");
}

void ExportLu(std::string_view octets)
{
    try {
        const ClasseExportee ex = LireExportClasse(octets);
        for (const auto& [id, fichiers] : ex.fichiers)
            if (!TrouverJoueur(ex.classe, id)) Echec("files of no player");
    } catch (const ErreurClasse&) {}
}

void ListeLue(std::string_view octets)
{
    std::vector<std::string> prenoms;
    try {
        prenoms = PrenomsDeListe(octets);
    } catch (const ErreurClasse&) {
        return;
    }
    if (prenoms.empty()) Echec("a list read without a name");
    std::set<std::string> vus;
    for (const std::string& p : prenoms) {
        if (p.empty() || !TexteUtf8Valide(p) || PrenomValide(p) != p) Echec("a list's name that is no name");
        if (!vus.insert(Minuscules(p)).second) Echec("two pupils of a list with one name");
    }
}

void Fusion(std::string_view octets)
{
    const std::size_t nul = octets.find('\0');
    if (nul == std::string_view::npos) return;
    const std::string_view local = octets.substr(0, nul), importe = octets.substr(nul + 1);
    const std::string fusion = FusionnerHistoriques(local, importe);
    if (FusionnerHistoriques(fusion, importe) != fusion) Echec("a merge done twice changes the history");
    const std::vector<std::string> avant = DecouperLignes(local), apres = DecouperLignes(fusion);
    if (apres.size() < avant.size()) Echec("a merge lost local games");
    // Every local game is kept (in its order, at the start), and so is every imported one.
    const std::vector<std::string> importees = DecouperLignes(importe);
    if (apres.size() < importees.size()) Echec("a merge lost imported games");
    bool local_devant = true;
    for (std::size_t i = 0; i < avant.size(); ++i) local_devant &= apres[i] == avant[i];
    bool importe_devant = true;
    for (std::size_t i = 0; i < importees.size(); ++i) importe_devant &= apres[i] == importees[i];
    if (!local_devant && !importe_devant) Echec("a merge starts with neither history");
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    ClasseLue(octets);
    ExportLu(octets);
    ListeLue(octets);
    Fusion(octets);
    return 0;
}
