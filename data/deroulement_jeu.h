// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's flow, from one game to the next: the state of the game in progress, the list
// in play, the options that shape the next game, the draws under the definition option and
// the draws of "Réviser", with the queue of words to review kept up as the history pane
// changes. No Qt: the window shows what it says and hands it what the player does, in the
// order the player does it; every box, file and control stays the window's.
//
// One game goes: TirerPartie, then CommencerPartie (the window shows what the draw says
// in between), then JouerLettre until the game ends; the next new word asks the end-of-game
// question (QuestionFinPartie) unless ChangerDeMot or OublierResultat let the game go.
// Texts are Windows-1252, as the rules write them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/fichiers.h"
#include "data/liste_mots.h"
#include "data/revision.h"
#include "rules/options.h"
#include "rules/partie.h"

class DeroulementJeu {
public:
    // The seed of each draw; the game's is MillisecondesDepuisMinuit (data/liste_mots.h).
    using Graines = std::function<std::uint32_t()>;

    // fichiers: where the list files are read. historique: the history pane's text as it
    // stands, read only when the queue of words to review has to be built anew.
    DeroulementJeu(SystemeFichiers& fichiers, std::function<std::string()> historique,
                   Graines graines = MillisecondesDepuisMinuit);

    // ---- What the flow holds ------------------------------------------------------------
    const EtatPartie& Etat() const { return etat_; }
    const ListeMots& Liste() const { return liste_; }
    // No game: the list holds no entry (or none was loaded), so a letter plays nothing.
    bool SansPartie() const { return etat_.mot.empty(); }
    // A state put in as it is, without a game played (the tests, the preview tool); the
    // letters already played stay as they were.
    void DefinirEtat(EtatPartie etat) { etat_ = std::move(etat); }
    // The word the web lookup searches for, as a double click on a history line sets it.
    void DefinirMotWeb(std::string mot) { etat_.mot_web = std::move(mot); }

    // ---- The options (rules/options.h), as the window shows them ------------------------
    // Each takes effect as it says; an index that is no option plays as the rules say
    // (-1 when nothing is selected).
    // The length: from the next load of the list.
    void DefinirLongueur(int indice_longueur) { indice_longueur_ = indice_longueur; }
    // The tries: the letters played from now on, and the next game's tries.
    void DefinirEssais(int indice_essais) { indice_essais_ = indice_essais; }
    // The definition: from the next game (the game in progress keeps the rule it was set up
    // with), and a list without definitions says so again, once.
    void ChoisirModeDefinition(int indice_definition);
    int IndiceLongueur() const { return indice_longueur_; }
    int IndiceEssais() const { return indice_essais_; }
    // The definition option as chosen, "à la fin" when nothing is selected.
    int ModeDefinition() const;

    // ---- The list in play -----------------------------------------------------------------
    struct Chargement {
        bool trouvee = false;   // a file was there and read; false: the list in play stays
        // A file read that gives no entry: no game any more, and what the player is told
        // (MessageAucunMot); empty otherwise.
        std::string message;
    };
    // Loads the list file at chemin under the length option, as ChargerListe does
    // (data/liste_mots.h: throws ErreurFichier, nothing changed, when it cannot be read).
    // nom_liste is the list's name as the player is told it (Windows-1252).
    Chargement ChargerListe(const std::string& chemin, const std::string& nom_liste);
    // A list put in as it is, without a file; it is also the whole list that the review
    // looks its words up in.
    void DefinirListe(ListeMots liste);
    // The player chose another list: whether it lacks definitions is said anew, a review
    // stops (its words were the old list's), and the next game comes without the question.
    void AutreListe();

    // ---- A new game -----------------------------------------------------------------------
    // "changer de mot": the game is given up, with no end-of-game question; a word of the
    // review given up stays due, but this review moves on to the next.
    void ChangerDeMot();
    // The next new word comes without the end-of-game question about the last game (an
    // option changed, another list, a review started).
    void OublierResultat() { etat_.resultat_partie.clear(); }
    // The end-of-game question's text (MessageFinPartie) when the last game ended and has
    // not been let go since.
    std::optional<std::string> QuestionFinPartie() const;

    struct Tirage {
        TirageParRegle::Tirage partie;   // the word, the rule the game is played under, and
                                         // the message of a list without definitions, once
        bool revision = false;           // the word is one of the review's or the mixing's
        // The review's status changed: restants words are left in it (0: none, the status
        // goes), and revision_terminee when it has just run out ("Révision terminée.").
        bool etat_revision = false;
        int restants = 0;
        bool revision_terminee = false;
    };
    // The next game's word: the review's next word during a review, with the mixing option
    // one draw in four the most overdue word of the list, otherwise the list's draw under
    // the definition option. The list must hold an entry.
    Tirage TirerPartie();
    // Sets the game up for that draw, under the tries option; every letter playable again.
    void CommencerPartie(const Tirage& tirage);

    // ---- Play -------------------------------------------------------------------------------
    struct Coup {
        bool joue = false;   // false: no game, or the letter was already played; nothing changed
        ResultatCoup resultat = ResultatCoup::EnCours;
        // At the game's end (Gagnee, Perdue): what the banner shows and the history's line.
        std::string bandeau, ligne_historique;
    };
    // The letter of a panel, in the list's case (JouerLettre, rules/partie.h). A case error
    // counts the letter as played.
    Coup JouerLettre(char lettre);
    // Every letter playable again in the game in progress (the panels made playable).
    void RendreLettresJouables() { lettres_jouees_.clear(); }

    // The hint (DemanderIndice, rules/partie.h); nothing when there is no game.
    std::optional<ResultatIndice> DemanderIndice();

    // ---- "Réviser" --------------------------------------------------------------------------
    enum class DebutRevision { SansListe, AucunMot, Commencee };
    // A review of the due words of the list that the next game's rule can play; started, the
    // game in progress is given up with no question. AucunMot and SansListe change nothing.
    DebutRevision Reviser();
    bool RevisionEnCours() const { return tirage_revision_.EnCours(); }
    // "Mêler les révisions au jeu"; false when it was already so.
    bool DefinirMelerRevisions(bool meler);
    bool MelerRevisions() const { return meler_revisions_; }

    // The queue as the history pane stands. The window tells of every change of the pane:
    // its own line of a game that ended goes in through AjouterLigneHistorique, which runs
    // the pane's addition (ajouter_au_volet) itself; any other change (an edit, a clear) is
    // HistoriqueModifie, and the queue is read again from the pane when next needed.
    const SuiviRevision& Revision();
    void AjouterLigneHistorique(const std::string& ligne, const std::function<void()>& ajouter_au_volet);
    void HistoriqueModifie();

private:
    std::vector<EntreeRevision> DusDeLaListe();
    const ListeMots& ListeComplete();

    SystemeFichiers& fichiers_;
    std::function<std::string()> historique_;
    Graines graines_;

    EtatPartie etat_;
    ListeMots liste_;
    std::string chemin_liste_;                  // the file the list in play was read from
    std::optional<ListeMots> liste_complete_;   // that file whatever the length option
    std::string lettres_jouees_;                // this game's letters, in capitals

    int indice_longueur_ = INDICE_LONGUEUR_TOUS;
    int indice_essais_ = INDICE_ESSAIS_5;
    int indice_definition_ = INDICE_DEFINITION_FIN;

    TirageParRegle tirage_;
    TirageRevision tirage_revision_;
    std::optional<SuiviRevision> suivi_revision_;   // empty: read the pane again
    std::string mot_revision_;                      // the game's word when a review drew it
    bool meler_revisions_ = false;
    bool ajout_historique_ = false;   // the game's own line going in: the queue follows it
};
