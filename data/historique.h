#pragma once
// The history file: the history pane's text, read at start-up, added to as each game ends
// and written whole when the pane was edited.

#include <optional>
#include <string>

#include "data/fichiers.h"

// nullopt: no file. Otherwise the text with every line break made CR LF, cut at the
// first NUL. Throws ErreurFichier when the file exists but cannot be read; the caller
// must then not write over that file.
std::optional<std::string> LireHistorique(const std::string& fichier_historique, SystemeFichiers& fichiers);
// The pane's text from the file's bytes: every line break made CR LF, cut at the first NUL.
std::string TexteHistorique(const std::string& brut);

// The word of one line of the history pane, as the web lookup of a double-clicked line
// reads it: the line without its first character (the "<" of a game line), at most 255
// characters of it, up to the first ">", without the spaces at its ends. On a line that
// LigneHistorique built, the word as listed; on any other line, whatever that rule gives.
std::string MotDeLigneHistorique(const std::string& ligne);

// Replaces the file's content by texte, byte for byte (atomically). Throws ErreurFichier.
void EcrireHistorique(const std::string& fichier_historique, const std::string& texte, SystemeFichiers& fichiers);
