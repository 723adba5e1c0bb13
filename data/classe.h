// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// « Qui joue ? »: the pupils of a class, or the children of a family, each with their own
// games, review and results on one shared device, and the teacher's view of them. Plain
// code: no Qt; the windows show what these functions give.
//
// A player is a data folder: a settings file and a history (mem_1.txt) in today's formats.
// The first player's files are the data folder's own, where they always were (turning the
// class on moves nothing); every other player has a folder of their own,
// "<data folder>/joueurs/<id>". The class itself is one more file, "<data folder>/classe.txt";
// until it exists (it is written once a second player exists) the game is exactly as
// without a class. The guest ("Invité") plays a game written nowhere
// (SessionFichiers::JouerEnInvite).
//
// Texts: a first name is UTF-8, so that every alphabet is kept exactly (Łukasz, Nguyễn,
// Zoé); the history's words are Windows-1252, as the history holds them; messages (what()
// of ErreurClasse and ErreurFichier) are Windows-1252 French sentences, where a name shows
// with '?' for what Windows-1252 cannot spell. Dates are "AAAA-MM-JJ", given by the caller
// (the data layer reads no clock).

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/fichiers.h"
#include "data/parametres.h"

// What cannot be done with the class, or a file that is no class file (or no class
// export): what() is a French sentence in Windows-1252, ready for the player. Nothing has
// been changed when it is thrown.
class ErreurClasse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- Players and the class -----------------------------------------------------------------

// The pictures shipped for the cards; `image` is an index into them. The windows' table of
// pictures holds exactly this many.
inline constexpr int NB_IMAGES_JOUEURS = 16;

struct Joueur {
    std::string id;       // made once (NouvelIdentifiant), never reused, never the name: [0-9a-z], 1 to 32
    std::string prenom;   // UTF-8, as typed (PrenomValide)
    int image = 0;        // 0 .. NB_IMAGES_JOUEURS - 1
    bool operator==(const Joueur&) const = default;
};

// The idle time after a game before « Qui joue ? » shows again, in minutes.
inline constexpr int ATTENTE_PAR_DEFAUT = 5;
inline constexpr int ATTENTE_JAMAIS = 0;   // never
inline constexpr int ATTENTE_MAX = 24 * 60;
// "La classe" says so when the class was last exported more than this many days ago (or never).
inline constexpr int JOURS_RAPPEL_EXPORT = 7;

struct Classe {
    std::vector<Joueur> joueurs;   // in the order the cards show
    // The player whose files are the data folder's own (the one who played before the
    // class existed); empty when none (deleted, or a class imported on a device without one).
    std::string premier;
    std::string code;   // "" (none) or four digits: keeps pupils out of "La classe", nothing more
    int attente_minutes = ATTENTE_PAR_DEFAUT;            // ATTENTE_JAMAIS .. ATTENTE_MAX
    std::string dernier_export;                          // the last "Exporter la classe", "" for never
    std::map<std::string, std::string> derniers_jours;   // id -> the last day that player played
    bool operator==(const Classe&) const = default;
};

// « Qui joue ? » shows at start-up from two players on.
bool ClasseActive(const Classe& classe);

// ---- The class file ----------------------------------------------------------------------------
// Text, UTF-8, CR LF, one setting or one player a line, tab-separated:
//   "Trivelle classe 1"            first line, always
//   "code" TAB 4 digits            when there is a code
//   "attente" TAB minutes          always (0: jamais)
//   "export" TAB date              when the class was exported
//   "premier" TAB id               when a player owns the data folder's files
//   "joueur" TAB id TAB image TAB last day or "-" TAB first name     one per player, in order
//   "fin" TAB the number of players   last line: a file cut short is refused
// LireClasse(EcrireClasse(c)) == c for every class the functions below make (a last day of
// a player not in the class is not written).

// Throws ErreurClasse, with a sentence that says what is wrong (not a class file, a line
// that cannot be read, two players with one id, the file cut short...).
Classe LireClasse(std::string_view octets);
std::string EcrireClasse(const Classe& classe);

// ---- Names, pictures, ids, code, dates (the class in memory; nothing written) -------------

// The first name as kept: control characters (tabs, line breaks) become spaces, spaces at
// the ends go. Throws ErreurClasse for a name that is then empty, or that is not UTF-8.
std::string PrenomValide(std::string_view saisi);

// The picture for a new player: the lowest index that no player has; once all are taken,
// the lowest of those the fewest players have.
int ImageLibre(const Classe& classe);
// A new id, random, that no player of the class has.
std::string NouvelIdentifiant(const Classe& classe);

const Joueur* TrouverJoueur(const Classe& classe, std::string_view id);

// A new player at the end of the cards: a valid name, a new id, a free picture. Throws
// ErreurClasse for a name PrenomValide refuses. Nothing is written.
Joueur AjouterJoueur(Classe& classe, std::string_view prenom);
// Throw ErreurClasse (nothing changes) for an unknown id, a refused name, an index out of
// range, or a picture another player has while some are free.
void RenommerJoueur(Classe& classe, std::string_view id, std::string_view prenom);
void ChangerImage(Classe& classe, std::string_view id, int image);

// "" removes the code; otherwise exactly four digits, else ErreurClasse.
void DefinirCode(Classe& classe, std::string_view code);
// True when "La classe" may open with what was typed: no code, or the same digits.
bool CodeAccepte(const Classe& classe, std::string_view saisi);

// A game of this player ended on that day: true when the class changed (and should be
// saved), false when that day was already the player's last day or the id is unknown.
bool NoterJourJoue(Classe& classe, std::string_view id, std::string_view date);

// "AAAA-MM-JJ" of a real day.
bool DateValide(std::string_view date);
// "14/03/2026" for "2026-03-14"; "" for anything else.
std::string DateEnFrancais(std::string_view date);
// Days from the last export to today; nullopt when never exported (or a date is invalid).
std::optional<int> JoursDepuisExport(const Classe& classe, std::string_view aujourdhui);
// True when "La classe" should say that the class is not carried anywhere lately.
bool ExportARappeler(const Classe& classe, std::string_view aujourdhui);

// ---- Class lists ------------------------------------------------------------------------------
// A class list pasted from a spreadsheet or read from a CSV/TSV file, through the
// workshop's table reader (LireRangees, data/atelier_liste.h): ONDE (";" in Windows-1252,
// "Nom;Prénom;..."), ENT (UTF-8 CSV with its mark), a pasted TSV, or one first name a line.
// Only first names are kept: the column titled "Prénom" when there is one (case, accents
// and spaces aside), else the first column; a title row is left out. Two pupils of the
// same first name get the shortest start of their family names that tells them apart,
// with a full stop ("Léa M.", or "Léa Ma." and "Léa Mo."), when a "Nom" column exists,
// else a number ("Léa 2"). UTF-8 names, in the list's order. Throws ErreurClasse for no
// table (ErreurTableau's sentence), a list without any name, and a row with a family name
// but an empty first name ("Ligne 4 : le prénom est vide.").
std::vector<std::string> PrenomsDeListe(std::string_view octets);
// The same with the separator given (cells pasted from a spreadsheet: '\t').
std::vector<std::string> PrenomsDeListe(std::string_view octets, char separateur);

// ---- Where each player's files are ------------------------------------------------------------
// racine: the data folder's own files (SessionFichiers::CheminsDonnees()).

// The data folder, without a final separator, and the class file in it.
std::string DossierDonneesDe(const CheminsProgramme& racine);
std::string CheminClasse(const CheminsProgramme& racine);
// The player's folder, and their settings file and history there (the data folder's own
// for the first player).
std::string DossierDuJoueur(const CheminsProgramme& racine, const Classe& classe, const Joueur& joueur);
CheminsProgramme CheminsDuJoueur(const CheminsProgramme& racine, const Classe& classe, const Joueur& joueur);

// The class of this data folder; nullopt when there is none (no class file). Throws
// ErreurClasse for a damaged file, ErreurFichier for one that cannot be read.
std::optional<Classe> ChargerClasse(const CheminsProgramme& racine, SystemeFichiers& fichiers);
// The class file, atomically. Throws ErreurFichier.
void EnregistrerClasse(const CheminsProgramme& racine, const Classe& classe, SystemeFichiers& fichiers);

// A message for the player's card when their files are gone (their history is missing):
// "Les fichiers de Léa sont introuvables." (the others play). A history that exists but
// cannot be read is found when it is read (SessionFichiers::LireHistorique's message).
std::optional<std::string> ProblemeDossierJoueur(const CheminsProgramme& racine, const Classe& classe,
                                                 const Joueur& joueur, SystemeFichiers& fichiers);

// ---- Turning the class on, adding and removing players (on the disk) -------------------------

// The class of today's files alone, their player named: nothing is written (a class of one
// is no class). Throws ErreurClasse for a refused name.
Classe CommencerClasse(std::string_view prenom_premier);

// New players at the end of the cards, each with a folder, an empty history and a settings
// file that plays the class's list (lines 1 and 2 of the first player's, or of the data
// folder's own settings); then the class file. The first time (two players or more), an
// empty history is made for the first player when there was none, and nothing of theirs is
// moved or copied. Throws ErreurClasse for a refused name (before anything is written),
// ErreurFichier when a file cannot be made (the class and its file are then as before; a
// folder made for a new player may stay, unused).
std::vector<Joueur> AjouterJoueurs(const CheminsProgramme& racine, Classe& classe,
                                   const std::vector<std::string>& prenoms, SystemeFichiers& fichiers);

// The player out of the cards and the class file, then their settings and history removed
// (the data folder's own for the first player, who then has none). Throws ErreurClasse for
// an unknown id, ErreurFichier when the class file cannot be written (nothing changed) or
// a file cannot be removed (the player is out of the class; their files stay).
void SupprimerJoueur(const CheminsProgramme& racine, Classe& classe, std::string_view id, SystemeFichiers& fichiers);

// "Supprimer la classe": every player's settings and history (the first player's
// included), their folders, then the class file: the game is as on a first start (no
// class, no history, no settings); word lists are kept wherever they are. Throws
// ErreurFichier at the first file that cannot be removed (the class file is removed last,
// so that what is left still shows). The window then points its session at the data
// folder's own files again (SessionFichiers::ChangerDeJoueur(racine)) and empties its pane.
void SupprimerClasse(const CheminsProgramme& racine, const Classe& classe, SystemeFichiers& fichiers);

// "One list for the class": lines 1 and 2 of every player's settings (the other lines
// kept). The messages of the players whose settings could not be written (empty: all
// done). The player in play takes it through their session as any choice of list, whose
// later writes would otherwise put back the list it read.
std::vector<std::string> DefinirListeDeLaClasse(const CheminsProgramme& racine, const Classe& classe,
                                                const std::string& dossier_liste, const std::string& nom_liste,
                                                SystemeFichiers& fichiers);

// ---- Moving games to the right pupil ----------------------------------------------------------
// numeros: lines of the source history, from 0, as ParcourirLignes (data/liste_mots.h)
// cuts them (the pane's lines); numbers out of range are ignored. The lines leave the
// source and go, in their order, to the end of the target; every line of both texts then
// ends with CR LF.
struct HistoriquesDeplaces {
    std::string source, cible;
};
HistoriquesDeplaces DeplacerLignes(std::string_view source, std::string_view cible, const std::vector<int>& numeros);
// The same on the two players' files: the target is written first, then the source, so
// that a failure in between leaves the games twice, never nowhere. Throws ErreurClasse
// (unknown id, the same player twice), ErreurFichier. A player in play then reads their
// history again (SessionFichiers::ChangerDeJoueur with their own paths, and the pane),
// since their file changed behind their session.
void DeplacerParties(const CheminsProgramme& racine, const Classe& classe, std::string_view id_source,
                     std::string_view id_cible, const std::vector<int>& numeros, SystemeFichiers& fichiers);

// ---- The class table ("La classe") ------------------------------------------------------------
// Counted from each player's history with the code of "Mes résultats" (CompterResultats,
// data/statistiques.h) and of the review (SuiviRevision, data/revision.h).

inline constexpr int MOTS_LES_PLUS_PERDUS = 3;   // per pupil
inline constexpr int MOTS_DIFFICILES = 10;       // for the class

struct LigneTableauClasse {
    std::string id, prenom;   // prenom UTF-8
    int parties = 0, gagnees = 0, perdues = 0;
    int reussite = 0;                       // percent of the games won (Pourcentage)
    std::string dernier_jour;               // "AAAA-MM-JJ", "" when unknown
    int dus = 0;                            // words due now
    int appris = 0;                         // words learnt
    std::vector<std::string> plus_perdus;   // up to 3, Windows-1252, the most lost first (then the latest lost)
    std::optional<std::string> probleme;    // the files could not be read: the message, and zeros
    bool operator==(const LigneTableauClasse&) const = default;
};
struct MotDifficile {
    std::string mot;   // Windows-1252
    int eleves = 0;    // pupils who lost it at least once
    int pertes = 0;    // lost games, over the class
    bool operator==(const MotDifficile&) const = default;
};
struct TableauClasse {
    std::vector<LigneTableauClasse> lignes;   // one per player, in the cards' order
    std::vector<MotDifficile>
        mots_difficiles;   // the most pupils first, then the most losses, then the word; at most 10
};

// From the histories' texts, one per player of the class in its order (pure).
TableauClasse CalculerTableauClasse(const Classe& classe, const std::vector<std::string>& historiques);
// Each player's history read from their files (a missing one counts as empty, an
// unreadable one gives the row's problem).
TableauClasse LireTableauClasse(const CheminsProgramme& racine, const Classe& classe, SystemeFichiers& fichiers);

// "Exporter le tableau": CSV for French Excel and LibreOffice (EcrireTableau: ";", UTF-8
// with its mark, CR LF): a title row and one row per pupil, then an empty row and the
// class's hard words with their count of pupils. Dates as "14/03/2026", the rate a number.
std::string ExporterTableauClasse(const TableauClasse& tableau);

// ---- Carrying the class to another device ----------------------------------------------------
// "Exporter la classe" makes one file: the class file and every player's settings and
// history, each as it is on the disk, with their lengths, and a last line with a checksum,
// so that a file cut short or changed is refused. The window saves or downloads it, then
// records the day (Classe::dernier_export, EnregistrerClasse).
// Throws ErreurFichier for a file that exists but cannot be read; a player whose files are
// missing travels without them (their card, no games).
std::string ExporterClasse(const CheminsProgramme& racine, const Classe& classe, SystemeFichiers& fichiers);

// One player's files as carried: nullopt for a file that was not there.
struct FichiersJoueur {
    std::optional<std::string> parametres, historique;
    bool operator==(const FichiersJoueur&) const = default;
};
struct ClasseExportee {
    Classe classe;
    std::map<std::string, FichiersJoueur> fichiers;   // by id
};
// Throws ErreurClasse: not a class export, cut short, damaged, a class file inside that
// LireClasse refuses, two players with one id ("... « Léa » et « Zoé » ...").
ClasseExportee LireExportClasse(std::string_view octets);

// The merge of one player's history found on both sides, no game lost: when one history
// begins with the other (line by line), the longer; otherwise the local one, then the
// imported lines that follow the two's common beginning, less those the local history
// already ends with. Merging the result with the same imported history again changes
// nothing. A history kept whole keeps its bytes; a merged one has CR LF after every line.
std::string FusionnerHistoriques(std::string_view local, std::string_view importe);

// "Importer une classe", from the bytes of an export. Players are matched by id: one on
// both sides keeps their local name, picture and settings, and their history is merged
// (FusionnerHistoriques); a new one is added at the end of the cards with their files (a
// picture another player has is changed for a free one; a list that this device does not
// have is replaced by the class's). Without a class here, the export's class settings are
// taken and its first player takes the data folder's own files (merged with what is
// there). Returns the class as written. Throws ErreurClasse (LireExportClasse) before
// anything changes; ErreurFichier when a write fails (the files written so far stay:
// importing again completes it, and loses nothing). The player in play then reads their
// files again (SessionFichiers::ChangerDeJoueur), as after DeplacerParties.
struct BilanImport {
    Classe classe;
    int ajoutes = 0, fusionnes = 0;   // players new here, players merged
};
BilanImport ImporterClasse(const CheminsProgramme& racine, const std::optional<Classe>& locale, std::string_view octets,
                           SystemeFichiers& fichiers);
