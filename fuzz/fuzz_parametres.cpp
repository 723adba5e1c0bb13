// The settings reader and writer on any file content: a write leaves exactly ten lines,
// keeps lines 6 to 10 as they read before, and stores the value it was given.

#include <cstdint>
#include <string>

#include "data/fichiers.h"
#include "data/parametres.h"
#include "fuzz_commun.h"

namespace {
// Counts the lines as the settings reader sees them: CR or CR LF ends a line, Ctrl-Z ends the text.
int NbLignes(const std::string& contenu)
{
    int n = 0;
    for (size_t i = 0; i < contenu.size(); ++i) {
        if (contenu[i] == '\x1a') return n + 1;
        if (contenu[i] == '\r') {
            ++n;
            if (i + 1 < contenu.size() && contenu[i + 1] == '\n') ++i;
            if (i + 1 == contenu.size()) return n;
        }
    }
    return contenu.empty() ? 0 : n + 1;
}
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 2) return 0;
    static const std::string chemin = FichierDeTravail("parametres.ini");
    const int numero = donnees[0] % 12;   // 0 and 11 too: both must store nothing
    // The value: a few bytes of the input with the line-ending bytes taken out.
    std::string valeur;
    const size_t longueur_valeur = donnees[1] % 16;
    size_t i = 2;
    for (; i < taille && valeur.size() < longueur_valeur; ++i)
        if (donnees[i] != '\r' && donnees[i] != '\x1a') valeur.push_back(static_cast<char>(donnees[i]));
    Ecrire(chemin, donnees + i, taille - i);

    std::string avant[max_parametre + 2];
    for (int n = 1; n <= max_parametre + 1; ++n) avant[n] = LireParametre(chemin, n, SystemeFichiers::Systeme());

    EcrireParametre(valeur, chemin, numero, SystemeFichiers::Systeme());

    if (numero < 1 || numero > max_parametre) return 0;
    if (NbLignes(SystemeFichiers::Systeme().Lire(chemin)) != max_parametre) Echec("a write leaves exactly ten lines");
    for (int n = 1; n <= max_parametre; ++n) {
        const std::string attendu = n == numero ? valeur : avant[n];
        // A lone LF inside the value is part of the line; nothing else may change.
        if (LireParametre(chemin, n, SystemeFichiers::Systeme()) != attendu)
            Echec("a write keeps the other lines and stores the value");
    }
    if (!LireParametre(chemin, max_parametre + 1, SystemeFichiers::Systeme()).empty()) Echec("no eleventh line");
    return 0;
}
