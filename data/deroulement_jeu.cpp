// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/deroulement_jeu.h"

#include <algorithm>
#include <utility>

#include "data/statistiques.h"
#include "rules/texte.h"

DeroulementJeu::DeroulementJeu(SystemeFichiers& fichiers, std::function<std::string()> historique, Graines graines)
    : fichiers_(fichiers), historique_(std::move(historique)), graines_(std::move(graines))
{}

// ---- The options ---------------------------------------------------------------------------

void DeroulementJeu::ChoisirModeDefinition(int indice_definition)
{
    indice_definition_ = indice_definition;
    tirage_.Reprendre();
}

int DeroulementJeu::ModeDefinition() const { return std::max(indice_definition_, INDICE_DEFINITION_FIN); }

// ---- The list in play ----------------------------------------------------------------------

DeroulementJeu::Chargement DeroulementJeu::ChargerListe(const std::string& chemin, const std::string& nom_liste)
{
    liste_complete_.reset();
    Chargement chargement;
    const int longueur_min = LongueurMinimale(indice_longueur_);
    chargement.trouvee = ::ChargerListe(liste_, etat_, chemin, longueur_min, fichiers_);
    // A load that throws leaves the list in play, and the file it came from, as they were.
    chemin_liste_ = chemin;
    if (!chargement.trouvee || !liste_.mots.empty()) return chargement;

    // No entry to draw a word from: no game at all, rather than the last game still
    // playable against an empty word. The next load that gives entries starts one again.
    ::NouvellePartie(etat_, "", "", indice_essais_);
    etat_.resultat_partie.clear();
    chargement.message = MessageAucunMot(nom_liste, longueur_min);
    return chargement;
}

void DeroulementJeu::DefinirListe(ListeMots liste)
{
    liste_ = std::move(liste);
    liste_complete_ = liste_;
}

void DeroulementJeu::AutreListe()
{
    tirage_.Reprendre();
    tirage_revision_.Arreter();
    etat_.resultat_partie.clear();
}

const ListeMots& DeroulementJeu::ListeComplete()
{
    // The list as loaded holds every entry unless the length option left some out.
    if (LongueurMinimale(indice_longueur_) <= 1) return liste_;
    if (!liste_complete_) {
        liste_complete_.emplace();
        EtatPartie jetable;   // the loaded list's case and word stay the game's
        try {
            ::ChargerListe(*liste_complete_, jetable, chemin_liste_, 1, fichiers_);
        } catch (...) {
            // Unreadable now: the words of the list in play, at least.
            *liste_complete_ = liste_;
        }
    }
    return *liste_complete_;
}

// ---- A new game ----------------------------------------------------------------------------

void DeroulementJeu::ChangerDeMot()
{
    etat_.resultat_partie.clear();
    if (!mot_revision_.empty()) tirage_revision_.Passer(mot_revision_);
}

std::optional<std::string> DeroulementJeu::QuestionFinPartie() const
{
    if (etat_.resultat_partie.empty()) return std::nullopt;
    return MessageFinPartie(etat_);
}

DeroulementJeu::Tirage DeroulementJeu::TirerPartie()
{
    mot_revision_.clear();
    Tirage tirage;
    // Without a review or the mixing, the draw is exactly the list's draw under the rule.
    tirage.partie = tirage_.Tirer(liste_, ModeDefinition(), graines_());
    if (!tirage_revision_.EnCours() && !meler_revisions_) return tirage;

    const TirageRevision::Tirage t = tirage_revision_.Tirer(DusDeLaListe(), meler_revisions_);
    tirage.etat_revision = true;
    tirage.restants = t.restants;
    tirage.revision_terminee = t.revision_terminee;
    if (!t.revision) return tirage;
    tirage.revision = true;
    mot_revision_ = t.entree.mot;
    tirage.partie.tire = {true, t.entree.mot, t.entree.definition};
    return tirage;
}

void DeroulementJeu::CommencerPartie(const Tirage& tirage)
{
    ::NouvellePartie(etat_,
                     tirage.partie.tire.mot_tire,
                     tirage.partie.tire.definition_tiree,
                     indice_essais_,
                     tirage.partie.indice_definition);
    lettres_jouees_.clear();
}

// ---- Play ----------------------------------------------------------------------------------

DeroulementJeu::Coup DeroulementJeu::JouerLettre(char lettre)
{
    Coup coup;
    // No game: no game of an empty word is ever won, lost or recorded.
    if (SansPartie()) return coup;
    const char capitale = VersMajuscule(lettre);
    if (lettres_jouees_.find(capitale) != std::string::npos) return coup;
    lettres_jouees_ += capitale;

    coup.joue = true;
    coup.resultat = ::JouerLettre(etat_, lettre, indice_essais_);
    if (coup.resultat == ResultatCoup::Gagnee || coup.resultat == ResultatCoup::Perdue) {
        coup.bandeau = TexteBandeau(etat_);
        coup.ligne_historique = LigneHistorique(etat_);
    }
    return coup;
}

std::optional<ResultatIndice> DeroulementJeu::DemanderIndice()
{
    if (SansPartie()) return std::nullopt;
    return ::DemanderIndice(etat_, indice_essais_);
}

// ---- "Réviser" -----------------------------------------------------------------------------

std::vector<EntreeRevision> DeroulementJeu::DusDeLaListe()
{
    const std::vector<std::string> dus = Revision().Dus();
    if (dus.empty()) return {};
    // The review keeps to the words the next game's definition rule can play.
    return DusJouables(::DusDeLaListe(MotsPerdusDefinis(dus, ListeComplete())), liste_, ModeDefinition());
}

DeroulementJeu::DebutRevision DeroulementJeu::Reviser()
{
    if (liste_.mots.empty()) return DebutRevision::SansListe;   // no game to play a review in
    if (!tirage_revision_.Commencer(DusDeLaListe())) return DebutRevision::AucunMot;
    // The game in progress is given up without a history line, as "changer de mot" does.
    etat_.resultat_partie.clear();
    return DebutRevision::Commencee;
}

bool DeroulementJeu::DefinirMelerRevisions(bool meler)
{
    if (meler == meler_revisions_) return false;
    meler_revisions_ = meler;
    return true;
}

const SuiviRevision& DeroulementJeu::Revision()
{
    if (!suivi_revision_) suivi_revision_.emplace(historique_());
    return *suivi_revision_;
}

void DeroulementJeu::AjouterLigneHistorique(const std::string& ligne, const std::function<void()>& ajouter_au_volet)
{
    ajout_historique_ = true;
    try {
        ajouter_au_volet();
    } catch (...) {
        ajout_historique_ = false;
        throw;
    }
    ajout_historique_ = false;
    if (suivi_revision_) suivi_revision_->AjouterLigne(ligne);
}

void DeroulementJeu::HistoriqueModifie()
{
    if (!ajout_historique_) suivi_revision_.reset();
}
