#include "data/parametres.h"

#include <array>
#include <optional>
#include <vector>
#include <string_view>
#include <utility>

#include "data/fichiers.h"
#include "rules/options.h"
#include "rules/texte.h"

const char* const NOM_LISTE_PAR_DEFAUT = "mini liste 1461 mots.txt";

namespace {

constexpr std::string_view DOSSIER_LISTES = "dictionnaires";
constexpr std::string_view NOM_HISTORIQUE = "mem_1.txt";
constexpr std::string_view EXTENSION_PARAMETRES = ".ini";
constexpr char FIN_DE_TEXTE = 26;   // Ctrl-Z

std::function<void(const std::string&)>& Avertissement()
{
    static std::function<void(const std::string&)> afficher;
    return afficher;
}

// Where the file name starts: after the last separator (either kind on Windows).
std::size_t DebutNomFichier(const std::string& chemin)
{
    const auto p = chemin.find_last_of(SEPARATEURS);
    return p == std::string::npos ? 0 : p + 1;
}

// The settings lines, at most `maximum`: a line ends at CR or CR LF, a lone LF is part of
// the line, Ctrl-Z ends the text.
std::vector<std::string> LignesParametres(std::string_view contenu, int maximum)
{
    const auto fin_texte = contenu.find(FIN_DE_TEXTE);
    if (fin_texte != std::string_view::npos) contenu = contenu.substr(0, fin_texte);
    std::vector<std::string> lignes;
    std::size_t p = 0;
    while (p < contenu.size() && static_cast<int>(lignes.size()) < maximum) {
        const auto cr = contenu.find('\r', p);
        if (cr == std::string_view::npos) {
            lignes.emplace_back(contenu.substr(p));
            break;
        }
        lignes.emplace_back(contenu.substr(p, cr - p));
        p = cr + 1;
        if (p < contenu.size() && contenu[p] == '\n') ++p;
    }
    return lignes;
}

}   // namespace

CheminsProgramme CheminsDuProgramme(const std::string& chemin_programme)
{
    CheminsProgramme c;
    const auto debut_nom = DebutNomFichier(chemin_programme);
    // A bare name lives in the current folder, never at the root of the file system.
    c.dossier_programme = debut_nom == 0 ? std::string{'.', SEPARATEUR} : chemin_programme.substr(0, debut_nom);

    const auto point = chemin_programme.rfind('.');
    const bool a_extension = point != std::string::npos && point >= debut_nom;
    c.fichier_parametres = chemin_programme.substr(0, a_extension ? point : std::string::npos);
    c.fichier_parametres += EXTENSION_PARAMETRES;

    c.fichier_historique = c.dossier_programme + SEPARATEUR + std::string(NOM_HISTORIQUE);
    return c;
}

std::string DossierListeParDefaut(const CheminsProgramme& chemins)
{
    return chemins.dossier_programme + SEPARATEUR + std::string(DOSSIER_LISTES);
}

std::string ComposerCheminListe(const std::string& dossier_liste, const std::string& nom_liste)
{
    return dossier_liste + SEPARATEUR + nom_liste;
}

std::string TitreApplication(const std::string& chemin_programme)
{
    std::string nom = chemin_programme.substr(DebutNomFichier(chemin_programme));
    nom = nom.substr(0, nom.find('.'));
    if (nom.size() > 1) nom = nom.front() + Minuscules(nom.substr(1));
    return nom;
}

std::string LireParametre(const std::string& fichier, int numero, SystemeFichiers& fichiers)
{
    if (numero < 1 || !fichiers.Existe(fichier)) return {};
    try {
        auto lignes = LignesParametres(fichiers.Lire(fichier), numero);
        return static_cast<int>(lignes.size()) == numero ? std::move(lignes.back()) : std::string();
    } catch (const ErreurFichier&) {
        return {};
    }
}

namespace {

// Sets the given lines and keeps the others, in one atomic replacement of the file, so
// that a stop or a failure leaves either the whole old file or the whole new one.
void ReecrireParametres(const std::string& fichier, const std::vector<std::pair<int, std::string>>& valeurs,
                        SystemeFichiers& fichiers, std::optional<int> indice_definition = std::nullopt)
{
    try {
        std::array<std::string, max_parametre> lignes;
        // A file that is there but cannot be read is left alone: writing it from empty
        // slots would lose the lines this write does not set.
        if (fichiers.Existe(fichier)) {
            auto lues = LignesParametres(fichiers.Lire(fichier), max_parametre);
            std::move(lues.begin(), lues.end(), lignes.begin());
        }
        for (const auto& [numero, valeur] : valeurs) lignes[static_cast<std::size_t>(numero - 1)] = valeur;
        if (indice_definition) {
            std::string& ligne = lignes[static_cast<std::size_t>(LIGNE_DEFINITION - 1)];
            if (IndiceDefinitionDepuisLigne(ligne) != *indice_definition) ligne = TexteDecimal(*indice_definition);
        }

        std::string contenu;
        for (const auto& ligne : lignes) contenu += ligne + "\r\n";
        fichiers.EcrireAtomique(fichier, contenu);
    } catch (const ErreurFichier&) {
        // The settings never report: the file keeps its previous content.
    }
}

}   // namespace

void EcrireParametre(const std::string& valeur, const std::string& fichier, int numero, SystemeFichiers& fichiers)
{
    if (numero > max_parametre) {
        if (Avertissement()) {
            Avertissement()(" max_parametre = " + TexteDecimal(max_parametre) +
                            "\n augmenter ce nombre dans le source...");
        }
        return;
    }
    if (numero < 1) return;
    ReecrireParametres(fichier, {{numero, valeur}}, fichiers);
}

void DefinirAvertissementParametre(std::function<void(const std::string&)> afficher)
{
    Avertissement() = std::move(afficher);
}

namespace {

std::vector<std::pair<int, std::string>> CinqParametres(const std::string& dossier_liste, const std::string& nom_liste,
                                                        int indice_longueur, int indice_essais, int32_t couleur)
{
    return {{1, CheminVersLigne(dossier_liste)},
            {2, CheminVersLigne(nom_liste)},
            {3, TexteDecimal(indice_longueur)},
            {4, TexteDecimal(indice_essais)},
            {5, TexteDecimal(couleur)}};
}

}   // namespace

void SauverParametres(const std::string& fichier, const std::string& dossier_liste, const std::string& nom_liste,
                      int indice_longueur, int indice_essais, int32_t couleur, SystemeFichiers& fichiers)
{
    ReecrireParametres(
        fichier, CinqParametres(dossier_liste, nom_liste, indice_longueur, indice_essais, couleur), fichiers);
}

int IndiceDefinitionDepuisLigne(const std::string& ligne)
{
    for (int indice = 0; indice < NB_OPTIONS_DEFINITION; ++indice)
        if (ligne == TexteDecimal(indice)) return indice;
    return INDICE_DEFINITION_FIN;
}

void SauverParametres(const std::string& fichier, const std::string& dossier_liste, const std::string& nom_liste,
                      int indice_longueur, int indice_essais, int32_t couleur, int indice_definition,
                      SystemeFichiers& fichiers)
{
    ReecrireParametres(fichier,
                       CinqParametres(dossier_liste, nom_liste, indice_longueur, indice_essais, couleur),
                       fichiers,
                       indice_definition);
}

CheminsProgramme CheminsDansDossier(const CheminsProgramme& programme, const std::string& dossier)
{
    CheminsProgramme c = programme;
    const auto debut_nom = DebutNomFichier(programme.fichier_parametres);
    c.fichier_parametres = dossier + SEPARATEUR + programme.fichier_parametres.substr(debut_nom);
    c.fichier_historique = dossier + SEPARATEUR + std::string(NOM_HISTORIQUE);
    return c;
}

void ReprendreFichier(const std::string& ancien, const std::string& nouveau, SystemeFichiers& fichiers)
{
    if (fichiers.Existe(nouveau) || !fichiers.Existe(ancien)) return;
    const std::string contenu = fichiers.Lire(ancien);
    try {
        fichiers.EcrireAtomique(nouveau, contenu);
    } catch (const ErreurFichier&) {}
}
