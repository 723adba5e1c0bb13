#include "data/session_fichiers.h"

#include <utility>

#include "data/historique.h"
#include "rules/texte.h"

SessionFichiers::SessionFichiers(std::string chemin_programme, SystemeFichiers& fichiers)
    : fichiers_(fichiers),
      chemin_programme_(std::move(chemin_programme)),
      programme_(CheminsDuProgramme(chemin_programme_))
{}

// Installed for all users, the program folder is read-only to the player (and under
// Windows' Program Files it is the wrong place even when it can be written): the settings
// and the history then live in the player's own folder. The default list is still read
// from the program folder.
void SessionFichiers::ChoisirDossierDonnees(const std::string& dossier_joueur, bool dossier_des_programmes)
{
    chemins_ = programme_;
    dossier_donnees_ = programme_.dossier_programme;
    if (!dossier_des_programmes && fichiers_.DossierInscriptible(programme_.dossier_programme)) return;
    // Nowhere better to write: the program folder's files are used as they are.
    if (dossier_joueur.empty() || !fichiers_.CreerDossier(dossier_joueur) ||
        !fichiers_.DossierInscriptible(dossier_joueur))
        return;
    chemins_ = CheminsDansDossier(programme_, dossier_joueur);
    dossier_donnees_ = dossier_joueur;
}

std::optional<std::string> SessionFichiers::ReprendreFichiersDuProgramme()
{
    if (chemins_.fichier_parametres == programme_.fichier_parametres) return std::nullopt;
    try {
        ReprendreFichier(programme_.fichier_parametres, chemins_.fichier_parametres, fichiers_);
    } catch (const ErreurFichier&) {
        // An unreadable settings file gives the defaults, as it does in place.
    }
    try {
        ReprendreFichier(programme_.fichier_historique, chemins_.fichier_historique, fichiers_);
    } catch (const ErreurFichier& e) {
        historique_illisible_ = true;
        return std::string(e.what());
    }
    return std::nullopt;
}

SessionFichiers::LectureHistorique SessionFichiers::LireHistorique()
{
    try {
        return {::LireHistorique(chemins_.fichier_historique, fichiers_), std::nullopt};
    } catch (const ErreurFichier& e) {
        historique_illisible_ = true;
        return {std::nullopt, std::string(e.what())};
    }
}

bool SessionFichiers::ParametresExistent() const { return fichiers_.Existe(chemins_.fichier_parametres); }

void SessionFichiers::ReprendreListeDesParametres()
{
    DefinirListe(CheminDepuisLigne(LireParametre(chemins_.fichier_parametres, 1, fichiers_)),
                 CheminDepuisLigne(LireParametre(chemins_.fichier_parametres, 2, fichiers_)));
}

int SessionFichiers::IndiceLongueurEnregistre() const
{
    return StrToIntDefaut(LireParametre(chemins_.fichier_parametres, 3, fichiers_), 0);
}

int SessionFichiers::IndiceEssaisEnregistre() const
{
    return StrToIntDefaut(LireParametre(chemins_.fichier_parametres, 4, fichiers_), 0);
}

int32_t SessionFichiers::CouleurEnregistree() const
{
    return StrToIntDefaut(LireParametre(chemins_.fichier_parametres, 5, fichiers_), COULEUR_FOND_DEFAUT);
}

int SessionFichiers::IndiceDefinitionEnregistre() const
{
    return IndiceDefinitionDepuisLigne(LireParametre(chemins_.fichier_parametres, LIGNE_DEFINITION, fichiers_));
}

void SessionFichiers::ListeParDefaut(const OptionsEnregistrees& options)
{
    DefinirListe(DossierListeParDefaut(chemins_), NOM_LISTE_PAR_DEFAUT);
    SauverParametres(options);
}

void SessionFichiers::DefinirListe(std::string dossier, std::string nom)
{
    dossier_liste_ = std::move(dossier);
    nom_liste_ = std::move(nom);
    chemin_liste_ = ComposerCheminListe(dossier_liste_, nom_liste_);
}

void SessionFichiers::ListeChoisie(bool changee, const OptionsEnregistrees& options)
{
    if (demarrage_en_cours_) {
        EcrireParametre(CheminVersLigne(dossier_liste_), chemins_.fichier_parametres, 1, fichiers_);
        EcrireParametre(CheminVersLigne(nom_liste_), chemins_.fichier_parametres, 2, fichiers_);
    } else if (changee) {
        EnregistrerParametresModifies(options);
    }
}

void SessionFichiers::EnregistrerParametresModifies(const OptionsEnregistrees& options)
{
    // During the start-up the stored selections are being applied, which changes nothing
    // to keep.
    if (!demarrage_lance_ || demarrage_en_cours_) return;
    SauverParametres(options);
}

void SessionFichiers::SauverParametres(const OptionsEnregistrees& options)
{
    ::SauverParametres(chemins_.fichier_parametres,
                       dossier_liste_,
                       nom_liste_,
                       options.indice_longueur,
                       options.indice_essais,
                       options.couleur,
                       options.indice_definition,
                       fichiers_);
}

// Each ended game reaches the file at once, so that no kill or crash loses it; reporting
// it after every game would stop each one with the same box.
std::optional<std::string> SessionFichiers::EnregistrerHistorique(const std::string& texte)
{
    if (historique_illisible_ || chemins_.fichier_historique.empty()) return std::nullopt;
    try {
        EcrireHistorique(chemins_.fichier_historique, texte, fichiers_);
        echec_historique_signale_ = false;
    } catch (const ErreurFichier& e) {
        if (echec_historique_signale_) return std::nullopt;
        echec_historique_signale_ = true;
        return std::string(e.what());
    }
    return std::nullopt;
}

bool SessionFichiers::AEnregistrerALaFermeture() const
{
    return demarrage_lance_ && !chemins_.fichier_parametres.empty() && !demarrage_en_cours_;
}

std::optional<std::string> SessionFichiers::EnregistrerHistoriqueALaFermeture(const std::string& texte)
{
    if (historique_illisible_) return std::nullopt;
    try {
        EcrireHistorique(chemins_.fichier_historique, texte, fichiers_);
    } catch (const ErreurFichier& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}
