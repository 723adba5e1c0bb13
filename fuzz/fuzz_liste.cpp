// The word-list loader fed whole files of any bytes. The first byte picks the minimum
// length; the rest is the file.

#include <cstdint>
#include <string>

#include "data/liste_mots.h"
#include "fuzz_commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    static const std::string chemin = FichierDeTravail("liste.txt");
    const int longueur_min = LongueurMinimale(donnees[0] % 5 - 1);
    Ecrire(chemin, donnees + 1, taille - 1);

    ListeMots liste;
    EtatPartie etat;
    if (!ChargerListe(liste, etat, chemin, longueur_min, SystemeFichiers::Systeme()))
        Echec("an existing file must load");
    if (liste.mots.size() != liste.definitions.size()) Echec("mots and definitions must stay parallel");
    for (const auto& mot : liste.mots) {
        if (mot.empty()) Echec("no empty word");
        if (static_cast<int>(mot.size()) < longueur_min) Echec("no word shorter than the minimum");
    }
    if (liste.mots.empty() != etat.mot.empty() && liste.mots.empty()) Echec("an empty list draws no word");
    return 0;
}
