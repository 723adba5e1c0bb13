// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Atelier de listes": a word list as a table of entries, read from spreadsheet bytes,
// checked for what would go wrong in a game, and written back as a list file that the
// game's own loader (ChargerListe) reads back entry for entry. Plain code: no Qt; the
// workshop's window only shows what these functions give.
//
// Texts are Windows-1252 bytes, as ListeMots holds them. A character that Windows-1252
// cannot spell (an emoji, a Greek letter) becomes the byte 1A (SUB, the character that
// stands for one that could not be kept), so that the checker can point at it rather
// than let it turn silently into a question mark.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct EntreeListe {
    std::string mot, definition;
    bool operator==(const EntreeListe&) const = default;
};

// What is no table, or an entry that no line of a list file can hold. what() is a French
// sentence in Windows-1252, ready for the player.
class ErreurTableau : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The byte that stands for a character Windows-1252 cannot spell.
inline constexpr char CARACTERE_PERDU = '\x1A';

// ---- Reading a table ----------------------------------------------------------------
// CSV or TSV bytes -> entries, the first two columns as word and definition (later
// columns ignored, a missing one empty). The separator is found by itself: of tab, ";"
// and ",", the one that most rows hold outside quotes (ties in that order). Quoted fields
// may hold the separator, doubled quotes and line breaks. UTF-8 (with or without its
// mark), UTF-16 with its mark (Excel's "Texte Unicode") and Windows-1252 are read; a
// first row of column titles ("mot", "définition"...) is skipped, and so are empty rows.
// Cells are kept as they are (spaces included: the checker shows them). Throws
// ErreurTableau for an empty file or binary bytes.
std::vector<EntreeListe> LireTableau(std::string_view octets);

// The same with the separator given: cells copied from a spreadsheet are tab-separated
// (a one-line, one-cell paste is one word).
std::vector<EntreeListe> LireTableau(std::string_view octets, char separateur);

// Entries -> CSV that Excel and LibreOffice open with their accents: UTF-8 with its mark,
// ";" between the two columns, a title row, CR LF, quotes where a cell needs them.
std::string EcrireTableau(const std::vector<EntreeListe>& entrees);

// ---- Tables of any width, in UTF-8 (class lists, the class's table) ---------------------
// The same reading (encodings, separator, quotes), every cell of every row, as UTF-8: a
// Windows-1252 file is turned into UTF-8 and nothing is lost. No row is taken for titles;
// rows whose cells are all empty or spaces are left out. Throws ErreurTableau as
// LireTableau does.
using RangeeTableau = std::vector<std::string>;
std::vector<RangeeTableau> LireRangees(std::string_view octets);
std::vector<RangeeTableau> LireRangees(std::string_view octets, char separateur);

// True when the bytes are well-formed UTF-8 (ASCII included).
bool TexteUtf8Valide(std::string_view texte);

// UTF-8 rows -> CSV as EcrireTableau writes it (its mark, ";", CR LF, the same quoting),
// the first row as given (the titles); an empty row is an empty line.
std::string EcrireTableau(const std::vector<RangeeTableau>& rangees);

// ---- The checker -----------------------------------------------------------------------
enum class GenreProbleme {
    Doublon,                // the same word again, case and accents aside (on the later entries)
    CaractereInjouable,     // a character that no letter plays, or that no list file can hold
    TropCourt,              // shorter than 2, empty; and how many each length option leaves out
    SansDefinition,         // a note, not an error
    DefinitionCoupee,       // the game would not read the definition back whole (a fix exists)
    DefinitionDonneLeMot,   // the definition holds the word itself: it gives the answer away
    CasseMelee,             // a word whose case differs from the list's
    EspacesAuxBords,        // spaces at either end of the word or the definition (trimmed on save)
};
struct ProblemeListe {
    int rang = 0;   // 0-based entry
    GenreProbleme genre = GenreProbleme::Doublon;
    std::string texte;   // a French sentence (Windows-1252), rows counted from 1
    bool operator==(const ProblemeListe&) const = default;
};

// Every problem of the list, by entry and then by kind; at most one per entry and kind.
// The count of words each length option leaves out is one TropCourt problem, on the first
// such entry. An entry with none of CaractereInjouable, TropCourt and DefinitionCoupee is
// one that EcrireListe writes, in either encoding, so that the game reads it back.
std::vector<ProblemeListe> VerifierListe(const std::vector<EntreeListe>& entrees);

// The fix offered for a problem: DefinitionCoupee (";" becomes ",", line breaks and tabs
// become spaces, characters that no file can hold are dropped) and EspacesAuxBords (both
// fields trimmed). False, and corrigee untouched, for the kinds that the player must fix.
bool CorrigerEntree(const EntreeListe& entree, GenreProbleme genre, EntreeListe& corrigee);

// ---- Writing the list file ---------------------------------------------------------------
// The list file's bytes: one entry a line, CR LF after each, Windows-1252 or UTF-8
// (without a mark: the game would read the mark as part of the first word). Both fields
// are trimmed of spaces and control bytes at their ends; a row with neither word nor
// definition is left out. Each line separates with ";", or with "," when the definition
// holds a comma (the loader lets a comma-separated line keep its later commas), or holds
// the word alone when there is no definition; it is read back through the loader's own
// line reading before it is kept. Throws ErreurTableau, with the checker's sentence, for
// an entry that no line can hold.
std::string EcrireListe(const std::vector<EntreeListe>& entrees, bool utf8);

// A list file's bytes opened in the workshop: the entries as the game reads them under
// the "tous" option (the UTF-8 mark left out of the first word), and the encoding to save
// it in again: UTF-8 when the file was well-formed UTF-8 with at least one non-ASCII
// character, or had the mark.
struct ListeOuverte {
    std::vector<EntreeListe> entrees;
    bool utf8 = false;
    bool marque_utf8 = false;
};
ListeOuverte LireFichierListe(std::string_view octets);

// UTF-8 text (a cell typed or pasted in the window) -> Windows-1252, with CARACTERE_PERDU
// for what Windows-1252 cannot spell and for each byte of a malformed sequence.
std::string EntreeDepuisUtf8(std::string_view utf8);
