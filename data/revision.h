// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Réviser": the words a player lost come back until they are learnt, in Leitner's boxes,
// read from the history pane's text as it stands (the player's edits and a cleared pane
// count, as for "Mes résultats"). Game lines are those of LireLigneHistorique
// (data/statistiques.h); every other line is skipped. No Qt, no file.
//
// Per word, in the pane's order: a loss puts it in box 1 (from any box or from learnt); a
// win moves a word that is in a box up one, 1 -> 2 -> 3, and a win in box 3 makes it learnt
// (out of the queue); a win of a word in no box changes nothing. A word comes back when
// ATTENTE_BOITE[box] other games have followed its last line.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr int NB_BOITES = 3;
// The games to wait, by box (index 0 unused).
inline constexpr std::array<int, NB_BOITES + 1> ATTENTE_BOITE{0, 2, 8, 25};

struct MotARevoir {
    std::string mot;                // Windows-1252, as the pane holds it
    int boite = 1;                  // 1 to NB_BOITES
    int parties_avant_retour = 0;   // 0 when due
};

struct FileRevision {
    std::vector<MotARevoir> mots;   // by each word's last line, newest first
    int appris = 0;                 // words learnt and not lost since
};

// The queue of the whole pane's text (lines as ParcourirLignes, data/liste_mots.h, cuts them).
FileRevision LireRevision(std::string_view texte_historique);

// The same queue kept up to date game after game: built once from the pane, then told of
// each game that ends, without reading the pane again. The window builds it anew when the
// player edits or clears the pane.
class SuiviRevision {
public:
    explicit SuiviRevision(std::string_view texte_historique = {});

    // One line more at the pane's end; false (nothing changes) when it is no game line.
    bool AjouterLigne(std::string_view ligne);
    // One game more at the pane's end.
    void AjouterPartie(const std::string& mot, bool gagnee);

    FileRevision File() const;
    // The words due now, the longest overdue first (games past their wait; for equal
    // lateness, the older last line first), as the draws of a review take them.
    std::vector<std::string> Dus() const;
    long long Parties() const { return parties_; }
    int Appris() const { return appris_; }   // File().appris, without sorting the queue

private:
    static constexpr int APPRIS = NB_BOITES + 1;
    struct Etat {
        int boite = 0;            // 1 .. NB_BOITES, or APPRIS
        long long derniere = 0;   // the number of its last game line, from 0
    };
    // Every word ever lost. The queue's order is sorted out only when asked for, so that a
    // game costs one look-up.
    std::unordered_map<std::string, Etat> mots_;
    long long parties_ = 0;
    int appris_ = 0;
};

// ---- The draws of "Réviser" -------------------------------------------------------------
// A review draws only the due words that the current list holds, the longest overdue
// first, until none is left; "changer de mot" skips a word for the rest of the review (it
// stays due). Outside a review, with the mixing option on, every fourth draw is the most
// overdue word of the list, when there is one. Every other draw is the list's random draw,
// unchanged.

struct MotPerdu;    // data/statistiques.h
struct ListeMots;   // data/liste_mots.h

// One due word of the list, as the list spells it, with its definition.
struct EntreeRevision {
    std::string mot, definition;
};

// The due words (SuiviRevision::Dus) that the list holds, in their order, with the
// definition of the list's first entry spelt exactly as each.
std::vector<EntreeRevision> DusDeLaListe(const std::vector<MotPerdu>& dus_definis);
// Those of them a game from this list may play under the definition option: under "dès le
// début" (RegleDefinitionEffective, data/liste_mots.h), only the words with a definition,
// as the list's own draws; all of them otherwise.
std::vector<EntreeRevision> DusJouables(std::vector<EntreeRevision> dus, const ListeMots& liste, int indice_definition);

inline constexpr int TIRAGES_PAR_REVISION_MELEE = 4;

class TirageRevision {
public:
    struct Tirage {
        bool revision = false;            // false: the list's random draw
        EntreeRevision entree;            // the word drawn, when revision
        int restants = 0;                 // in a review: its words left, this one included
        bool revision_terminee = false;   // the review has just run out ("Révision terminée.")
    };

    // Starts a review on the due words of the list; false, and nothing changes, when there
    // is none.
    bool Commencer(const std::vector<EntreeRevision>& dus);
    // Another list, or the review ran out.
    void Arreter();
    bool EnCours() const { return en_cours_; }
    // "changer de mot" gave up this word: not drawn again in this review.
    void Passer(const std::string& mot);
    // The next game's draw, from the due words of the list as they stand now.
    Tirage Tirer(const std::vector<EntreeRevision>& dus, bool meler);
    // The review's words left, from the due words of the list as they stand now.
    int Restants(const std::vector<EntreeRevision>& dus) const;

private:
    const EntreeRevision* Premier(const std::vector<EntreeRevision>& dus) const;
    bool en_cours_ = false;
    std::vector<std::string> passes_;
    long long tirages_ = 0;   // draws outside a review, for the mixing
};
