#pragma once
// The history file: the history pane's text, read at start-up and written at close.

#include <optional>
#include <string>

#include "data/fichiers.h"

// nullopt: no file. Otherwise the text with every line break made CR LF, cut at the
// first NUL. Throws ErreurFichier when the file exists but cannot be read; the caller
// must then not write over that file.
std::optional<std::string> LireHistorique(const std::string& fichier_historique);

// Replaces the file's content by texte, byte for byte (atomically). Throws ErreurFichier.
void EcrireHistorique(const std::string& fichier_historique, const std::string& texte);
