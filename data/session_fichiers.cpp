// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/session_fichiers.h"

#include <utility>

#include "data/historique.h"
#include "rules/texte.h"

SessionFichiers::SessionFichiers(std::string chemin_programme, SystemeFichiers& fichiers)
    : fichiers_(fichiers),
      chemin_programme_(std::move(chemin_programme)),
      programme_(CheminsDuProgramme(chemin_programme_)),
      chemins_(programme_),
      racine_(programme_)
{}

// Installed for all users, the program folder is read-only to the player (and under
// Windows' Program Files it is the wrong place even when it can be written): the settings
// and the history then live in the player's own folder. The default list is still read
// from the program folder.
void SessionFichiers::ChoisirDossierDonnees(const std::string& dossier_joueur, bool dossier_des_programmes)
{
    chemins_ = programme_;
    dossier_donnees_ = programme_.dossier_programme;
    const bool programme_inscriptible =
        !dossier_des_programmes && fichiers_.DossierInscriptible(programme_.dossier_programme);
    // Nowhere better to write: the program folder's files are used as they are.
    if (!programme_inscriptible && !dossier_joueur.empty() && fichiers_.CreerDossier(dossier_joueur) &&
        fichiers_.DossierInscriptible(dossier_joueur)) {
        chemins_ = CheminsDansDossier(programme_, dossier_joueur);
        dossier_donnees_ = dossier_joueur;
    }
    racine_ = chemins_;
}

void SessionFichiers::ChangerDeJoueur(const CheminsProgramme& chemins)
{
    chemins_ = chemins;
    invite_ = false;
    parametres_.reset();
    parametres_existent_ = false;
    parametres_illisibles_ = false;
    historique_ecrit_.reset();
    historique_illisible_ = false;
    echec_historique_signale_ = false;
}

void SessionFichiers::JouerEnInvite(const CheminsProgramme& parametres)
{
    ChangerDeJoueur(parametres);
    invite_ = true;
}

std::optional<std::string> SessionFichiers::ReprendreFichiersDuProgramme()
{
    // Only the data folder's own files start from the program folder's, never a player's.
    if (invite_ || chemins_.fichier_parametres == programme_.fichier_parametres ||
        chemins_.fichier_historique != racine_.fichier_historique)
        return std::nullopt;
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
    if (invite_) return {std::nullopt, std::nullopt};
    try {
        if (!fichiers_.Existe(chemins_.fichier_historique)) return {std::nullopt, std::nullopt};
        const std::string brut = fichiers_.Lire(chemins_.fichier_historique);
        std::string texte = TexteHistorique(brut);
        // The pane's text is the file's own bytes unless the reading changed line breaks
        // or cut a NUL: only then may a game's line be added to the file as it is.
        if (texte == brut) historique_ecrit_ = texte;
        return {std::move(texte), std::nullopt};
    } catch (const ErreurFichier& e) {
        historique_illisible_ = true;
        return {std::nullopt, std::string(e.what())};
    }
}

bool SessionFichiers::ParametresExistent()
{
    ParametresLus();
    return parametres_existent_;
}

const Parametres& SessionFichiers::ParametresLus()
{
    if (!parametres_) {
        try {
            parametres_ = LireParametres(chemins_.fichier_parametres, fichiers_);
            parametres_existent_ = parametres_.has_value();
        } catch (const ErreurFichier&) {
            parametres_existent_ = true;
            parametres_illisibles_ = true;
        }
        if (!parametres_) parametres_.emplace();
    }
    return *parametres_;
}

void SessionFichiers::ReprendreListeDesParametres()
{
    const Parametres& p = ParametresLus();
    DefinirListe(p.DossierListe(), p.NomListe());
}

void SessionFichiers::EnregistrerMelerRevisions(bool meler)
{
    EcrireParametresConnus([meler](Parametres& p) { p.lignes[LIGNE_MELER_REVISIONS - 1] = meler ? "1" : ""; });
}

void SessionFichiers::EnregistrerDictee(bool dictee)
{
    EcrireParametresConnus([dictee](Parametres& p) { p.lignes[LIGNE_DICTEE - 1] = LigneDictee(dictee); });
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
        EcrireParametresConnus([this](Parametres& p) { p.PlacerListe(dossier_liste_, nom_liste_); });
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
    EcrireParametresConnus([this, &options](Parametres& p) {
        p.PlacerListe(dossier_liste_, nom_liste_);
        p.PlacerOptions(options);
    });
}

// Every write starts from the lines read at start-up, so that lines 6 to 10 are kept
// without reading the file again. A file that could not be read is read again at each
// write and left alone while it still cannot be: its other lines would be lost.
void SessionFichiers::EcrireParametresConnus(const std::function<void(Parametres&)>& placer)
{
    ParametresLus();
    if (invite_) {
        placer(*parametres_);   // the guest's choices hold for their game, written nowhere
        return;
    }
    try {
        if (parametres_illisibles_) {
            parametres_ = LireParametres(chemins_.fichier_parametres, fichiers_);
            if (!parametres_) parametres_.emplace();
            parametres_illisibles_ = false;
        }
        placer(*parametres_);
        EcrireParametres(chemins_.fichier_parametres, *parametres_, fichiers_);
    } catch (const ErreurFichier&) {
        // The settings never report: the file keeps its previous content.
    }
}

// A game's line is added to the end of the file; an edited pane replaces the file whole.
void SessionFichiers::EcrireHistoriqueSiChange(const std::string& texte)
{
    if (historique_ecrit_ && texte == *historique_ecrit_) return;
    const bool ajout = historique_ecrit_ && texte.size() > historique_ecrit_->size() &&
                       texte.compare(0, historique_ecrit_->size(), *historique_ecrit_) == 0;
    const std::size_t deja_ecrit = ajout ? historique_ecrit_->size() : 0;
    historique_ecrit_.reset();   // unknown until the write has worked
    if (ajout) fichiers_.Ajouter(chemins_.fichier_historique, texte.substr(deja_ecrit));
    else EcrireHistorique(chemins_.fichier_historique, texte, fichiers_);
    historique_ecrit_ = texte;
}

// Each ended game reaches the file at once, so that no kill or crash loses it; reporting
// it after every game would stop each one with the same box.
std::optional<std::string> SessionFichiers::EnregistrerHistorique(const std::string& texte)
{
    if (invite_ || historique_illisible_ || chemins_.fichier_historique.empty()) return std::nullopt;
    try {
        EcrireHistoriqueSiChange(texte);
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
    return demarrage_lance_ && !invite_ && !chemins_.fichier_parametres.empty() && !demarrage_en_cours_;
}

std::optional<std::string> SessionFichiers::EnregistrerHistoriqueALaFermeture(const std::string& texte)
{
    if (invite_ || historique_illisible_) return std::nullopt;
    try {
        EcrireHistoriqueSiChange(texte);
    } catch (const ErreurFichier& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}
