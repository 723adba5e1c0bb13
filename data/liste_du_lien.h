// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list opened from a link: the page's address names it (index.html?liste=NOM) and the
// page reads listes/NOM.txt beside it, on its own site. The name is the one part of the
// address that the program takes; it is checked before anything is fetched, so that it
// names one file of that folder and nothing else.

#include <cstddef>
#include <string>
#include <string_view>

// The longest name a link may give, in characters: with ".txt" it stays a file name that
// every system and web server takes.
inline constexpr std::size_t LONGUEUR_MAX_NOM_LISTE_DU_LIEN = 100;

// True when `nom` (UTF-8, as the address gives it once decoded) has 1 to 100 characters,
// each a letter (ASCII, or a Latin letter from U+00C0 to U+024F other than × and ÷), a
// digit, a space, "-" or "_". So no path: no "/", "\", ".", "%", nor any control; and no
// malformed UTF-8.
bool NomDeListeDuLienValide(std::string_view nom);

// The file that a valid name gives, beside the page and in the player's lists: "NOM.txt".
std::string FichierListeDuLien(std::string_view nom);

// What the page says (Windows-1252; `nom` in UTF-8):
// "La liste « NOM » est introuvable sur ce site." for a name refused, a file missing or
// one that cannot be read;
std::string MessageListeDuLienIntrouvable(std::string_view nom);
// "Liste « NOM » : 1 mot.", "Liste « semaine 12 » : 25 mots." once it is in play.
std::string TexteListeDuLien(std::string_view nom, int nombre_mots);
