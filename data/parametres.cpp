// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/parametres.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/fichiers.h"
#include "rules/options.h"
#include "rules/texte.h"

const char* const NOM_LISTE_PAR_DEFAUT = "mini liste 1461 mots.txt";

namespace {

constexpr std::string_view DOSSIER_LISTES = "dictionnaires";
constexpr std::string_view NOM_HISTORIQUE = "mem_1.txt";
constexpr std::string_view EXTENSION_PARAMETRES = ".ini";
constexpr char FIN_DE_TEXTE = 26;   // Ctrl-Z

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

const std::string& Parametres::Ligne(int numero) const
{
    static const std::string vide;
    return numero < 1 || numero > max_parametre ? vide : lignes[static_cast<std::size_t>(numero - 1)];
}

std::string Parametres::DossierListe() const { return CheminDepuisLigne(Ligne(1)); }
std::string Parametres::NomListe() const { return CheminDepuisLigne(Ligne(2)); }
int Parametres::IndiceLongueur() const { return StrToIntDefaut(Ligne(3), 0); }
int Parametres::IndiceEssais() const { return StrToIntDefaut(Ligne(4), 0); }
int32_t Parametres::Couleur() const { return StrToIntDefaut(Ligne(5), COULEUR_FOND_DEFAUT); }

int Parametres::IndiceDefinition() const { return IndiceDefinitionDepuisLigne(Ligne(LIGNE_DEFINITION)); }

bool Parametres::Dictee() const { return DicteeDepuisLigne(Ligne(LIGNE_DICTEE)); }

void Parametres::PlacerListe(const std::string& dossier_liste, const std::string& nom_liste)
{
    lignes[0] = CheminVersLigne(dossier_liste);
    lignes[1] = CheminVersLigne(nom_liste);
}

void Parametres::PlacerOptions(const OptionsEnregistrees& options)
{
    lignes[2] = TexteDecimal(options.indice_longueur);
    lignes[3] = TexteDecimal(options.indice_essais);
    lignes[4] = TexteDecimal(options.couleur);
    // A line that already reads as the option stays as it is, so that an earlier version's
    // file keeps its line 7 while the option is "à la fin".
    std::string& definition = lignes[LIGNE_DEFINITION - 1];
    if (IndiceDefinitionDepuisLigne(definition) != options.indice_definition)
        definition = TexteDecimal(options.indice_definition);
}

Parametres ParametresDepuisTexte(std::string_view contenu)
{
    Parametres p;
    auto lues = LignesParametres(contenu, max_parametre);
    std::move(lues.begin(), lues.end(), p.lignes.begin());
    return p;
}

std::optional<Parametres> LireParametres(const std::string& fichier, SystemeFichiers& fichiers)
{
    if (!fichiers.Existe(fichier)) return std::nullopt;
    return ParametresDepuisTexte(fichiers.Lire(fichier));
}

void EcrireParametres(const std::string& fichier, const Parametres& parametres, SystemeFichiers& fichiers)
{
    std::string contenu;
    for (const auto& ligne : parametres.lignes) contenu += ligne + "\r\n";
    fichiers.EcrireAtomique(fichier, contenu);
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

// Sets some lines and keeps the others, in one atomic replacement of the file, so that a
// stop or a failure leaves either the whole old file or the whole new one.
template <typename Placer>
void ReecrireParametres(const std::string& fichier, SystemeFichiers& fichiers, Placer placer)
{
    try {
        // A file that is there but cannot be read is left alone: writing it from empty
        // lines would lose the lines this write does not set.
        std::optional<Parametres> lus = LireParametres(fichier, fichiers);
        Parametres parametres;
        if (lus) parametres = std::move(*lus);
        placer(parametres);
        EcrireParametres(fichier, parametres, fichiers);
    } catch (const ErreurFichier&) {
        // The settings never report: the file keeps its previous content.
    }
}

}   // namespace

std::optional<std::string> EcrireParametre(const std::string& valeur, const std::string& fichier, int numero,
                                           SystemeFichiers& fichiers)
{
    if (numero > max_parametre)
        return " max_parametre = " + TexteDecimal(max_parametre) + "\n augmenter ce nombre dans le source...";
    if (numero < 1) return std::nullopt;
    ReecrireParametres(
        fichier, fichiers, [&](Parametres& p) { p.lignes[static_cast<std::size_t>(numero - 1)] = valeur; });
    return std::nullopt;
}

void SauverParametres(const std::string& fichier, const std::string& dossier_liste, const std::string& nom_liste,
                      int indice_longueur, int indice_essais, int32_t couleur, SystemeFichiers& fichiers)
{
    // Line 7 is given as it stands, so that this older form keeps it byte for byte.
    ReecrireParametres(fichier, fichiers, [&](Parametres& p) {
        p.PlacerListe(dossier_liste, nom_liste);
        p.PlacerOptions({indice_longueur, indice_essais, couleur, p.IndiceDefinition()});
    });
}

int IndiceDefinitionDepuisLigne(const std::string& ligne)
{
    for (int indice = 0; indice < NB_OPTIONS_DEFINITION; ++indice)
        if (ligne == TexteDecimal(indice)) return indice;
    return INDICE_DEFINITION_FIN;
}

bool DicteeDepuisLigne(const std::string& ligne) { return ligne == "1"; }

std::string LigneDictee(bool dictee) { return dictee ? "1" : "0"; }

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
