// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's files for one run: where the settings and the history live, what the start-up
// reads from them, and when they are written. The rules that keep the player's files safe
// live here, apart from the window:
// - the files lie beside the program when it can be written there (and it is no system
//   folder of programs), else in the player's own folder, which starts from the program
//   folder's files;
// - a history that exists but cannot be read is never written over during the run;
// - a history that cannot be saved as a game ends is reported once, until a save works;
// - nothing is saved before the start-up has begun, nor while it reads the settings, so
//   that stored options are not replaced by the window's defaults.
// Nothing here shows anything: failures come back as Windows-1252 messages.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/fichiers.h"
#include "data/parametres.h"

// What the player types into the history pane reaches the file this long after the last
// key, through EnregistrerHistorique: a power cut or a closed page loses at most that much
// typing, and a word typed is one write, not one per key.
inline constexpr int DELAI_ENREGISTREMENT_NOTES_MS = 1000;

class SessionFichiers {
public:
    // chemin_programme: the executable's full path (UTF-8). Until ChoisirDossierDonnees,
    // the files are the program folder's.
    SessionFichiers(std::string chemin_programme, SystemeFichiers& fichiers);

    SystemeFichiers& Fichiers() const { return fichiers_; }

    // ---- Where the files live ------------------------------------------------------------
    // The program folder's own paths, and the ones in use once the folder is chosen.
    const CheminsProgramme& CheminsProgrammeSeul() const { return programme_; }
    const CheminsProgramme& Chemins() const { return chemins_; }

    // Chooses, once, before the start-up, the folder of the settings and the history: the program's when a file
    // can be made there and it is no system folder of programs (`dossier_des_programmes`,
    // which only the platform can tell), else `dossier_joueur`, made when missing. When
    // the player's folder cannot be made or written either, the program folder's files are
    // used as they are, and the history's first failed save says so.
    void ChoisirDossierDonnees(const std::string& dossier_joueur, bool dossier_des_programmes);
    bool DossierChoisi() const { return !dossier_donnees_.empty(); }
    const std::string& DossierDonnees() const { return dossier_donnees_; }   // empty until chosen

    // ---- The players of a class (data/classe.h) -----------------------------------------------
    // The data folder's own files, whoever plays: those ChoisirDossierDonnees chose (the
    // program folder's until then).
    const CheminsProgramme& CheminsDonnees() const { return racine_; }
    // From now on the settings and the history are those at `chemins` (a player's own,
    // CheminsDuJoueur): what was known of the previous files is forgotten and the new ones
    // are read at their next need, as at a start-up. The window saves the leaving player's
    // history first (EnregistrerHistoriqueALaFermeture), then reads the new one's
    // (LireHistorique, ParametresLus, ReprendreListeDesParametres).
    void ChangerDeJoueur(const CheminsProgramme& chemins);
    // The guest: the settings at `parametres` are read (the class's list and options), and
    // nothing is written or read besides: no history, no stored setting, nothing at the close.
    void JouerEnInvite(const CheminsProgramme& parametres);
    bool Invite() const { return invite_; }

    // ---- Start-up --------------------------------------------------------------------------
    // The start-up runs while the returned object lives (an error that stops it ends it too).
    class Demarrage {
    public:
        ~Demarrage() { session_.demarrage_en_cours_ = false; }
        Demarrage(const Demarrage&) = delete;
        Demarrage& operator=(const Demarrage&) = delete;

    private:
        friend class SessionFichiers;   // made by CommencerDemarrage only
        explicit Demarrage(SessionFichiers& session) : session_(session) { session_.demarrage_en_cours_ = true; }
        SessionFichiers& session_;
    };
    [[nodiscard]] Demarrage CommencerDemarrage()
    {
        demarrage_lance_ = true;
        return Demarrage(*this);
    }
    bool DemarrageEnCours() const { return demarrage_en_cours_; }

    // The player's folder starts from the program folder's files, copied the first time.
    // An old history that cannot be read gives its message: its lines are not in the pane,
    // so no new file starts without them this run, and the next start tries again.
    std::optional<std::string> ReprendreFichiersDuProgramme();

    // The history file's text (nullopt: no file). A file that exists but cannot be read
    // gives its message instead, and is left alone for the whole run.
    struct LectureHistorique {
        std::optional<std::string> texte;
        std::optional<std::string> erreur;
    };
    LectureHistorique LireHistorique();
    bool HistoriqueIllisible() const { return historique_illisible_; }

    // The settings file, read once, at the first of these calls, into one value that every
    // later write starts from. ParametresExistent false: the start-up takes the default list
    // (ListeParDefaut), which stores every setting at once. A file that is there but cannot
    // be read gives empty lines (the defaults).
    bool ParametresExistent();
    const Parametres& ParametresLus();
    void ReprendreListeDesParametres();                                           // lines 1 and 2: the list to play
    int IndiceLongueurEnregistre() { return ParametresLus().IndiceLongueur(); }   // line 3
    int IndiceEssaisEnregistre() { return ParametresLus().IndiceEssais(); }       // line 4
    int32_t CouleurEnregistree() { return ParametresLus().Couleur(); }            // line 5
    // Line 6, "Mêler les révisions au jeu": "1" on, anything else (a file without it) off.
    // Stored at once when the player changes it; the other settings' writes keep it.
    bool MelerRevisionsEnregistre() { return ParametresLus().Ligne(LIGNE_MELER_REVISIONS) == "1"; }
    void EnregistrerMelerRevisions(bool meler);
    int IndiceDefinitionEnregistre() { return ParametresLus().IndiceDefinition(); }   // line 7
    // Line 8, "dictée": "1" on, anything else (a file without it) off. Stored at once, as
    // "1" or "0", when the player changes it; the other settings' writes keep it.
    bool DicteeEnregistree() { return ParametresLus().Dictee(); }
    void EnregistrerDictee(bool dictee);
    void ListeParDefaut(const OptionsEnregistrees& options);

    // ---- The list in play --------------------------------------------------------------------
    const std::string& DossierListe() const { return dossier_liste_; }
    const std::string& NomListe() const { return nom_liste_; }
    const std::string& CheminListe() const { return chemin_liste_; }   // folder + separator + name
    bool ListeExiste() const { return fichiers_.Existe(chemin_liste_); }
    // Plays the list at this folder and name from now on (nothing is stored).
    void DefinirListe(std::string dossier, std::string nom);
    // The player chose a list and it loaded: during the start-up only its two lines are
    // stored (the options are not applied yet); afterwards every setting, when it changed;
    // one write either way.
    void ListeChoisie(bool changee, const OptionsEnregistrees& options);

    // ---- Saving ----------------------------------------------------------------------------
    // A change of option, colour or list reaches the settings file at once, so that a kill
    // right after keeps it; nothing before or during the start-up.
    void EnregistrerParametresModifies(const OptionsEnregistrees& options);
    // The settings as they stand (lines 1 to 5 and 7), in one atomic write; silent, as every
    // settings write.
    void SauverParametres(const OptionsEnregistrees& options);

    // A game ended: the history pane's text to its file at once, by adding what follows
    // the text last written when the pane only grew since (a game's line), else whole and
    // atomically (an edited pane). A failure's message comes back the first time only,
    // until a save works again.
    std::optional<std::string> EnregistrerHistorique(const std::string& texte);

    // The close: false when there is nothing to save (the start-up never ran, or stopped
    // inside its open dialog, when saving would replace the stored options).
    bool AEnregistrerALaFermeture() const;
    // The history at the close, as at a game's end, and nothing when the file already holds
    // it; its failure's message every time, since the player may be asked whether to quit
    // without it.
    std::optional<std::string> EnregistrerHistoriqueALaFermeture(const std::string& texte);

private:
    void EcrireParametresConnus(const std::function<void(Parametres&)>& placer);
    void EcrireHistoriqueSiChange(const std::string& texte);   // throws ErreurFichier

    SystemeFichiers& fichiers_;
    std::string chemin_programme_;
    CheminsProgramme programme_;
    CheminsProgramme chemins_;
    CheminsProgramme racine_;   // the data folder's own files
    std::string dossier_donnees_;
    std::string dossier_liste_, nom_liste_, chemin_liste_;
    std::optional<Parametres> parametres_;   // read at the first need, then kept as written
    bool parametres_existent_ = false;
    bool parametres_illisibles_ = false;            // there but unreadable: each write reads it again
    std::optional<std::string> historique_ecrit_;   // what the history file holds, when known
    bool historique_illisible_ = false;             // exists but unreadable: never written over
    bool echec_historique_signale_ = false;         // a failed save at a game's end, already reported
    bool demarrage_lance_ = false;                  // the start-up has begun: the close may save
    bool demarrage_en_cours_ = false;               // the start-up runs: nothing of this run to save yet
    bool invite_ = false;                           // the guest plays: nothing read or written but the settings read
};
