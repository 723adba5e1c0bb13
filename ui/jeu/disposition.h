// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's design as data: every control with its place, size, text, font, colour,
// visibility, tooltip and keyboard order; the letter grid; the looks applied at start-up;
// the upright design. The window is built from these tables and the tests read them back.

#include <QColor>
#include <QRect>
#include <string>
#include <string_view>
#include <vector>

#include "ui/commun/echelle.h"

extern const char* const TITRE_FENETRE;   // "Trivelle  v1.3"

// ---- Controls --------------------------------------------------------------------------

enum class GenreControle { Etiquette, BoutonRapide, Bouton, Panneau, Memo, GroupeRadio };

struct DescriptionControle {
    std::string nom;   // design name, also the widget's objectName
    GenreControle genre;
    QRect geometrie;     // in the client area; a label's size is its design text's
    std::string texte;   // Windows-1252; a radio group's frame caption
    Police police;
    int pixels;   // font height
    bool gras;
    int32_t couleur_texte;
    bool visible;
    std::string infobulle;            // Windows-1252, empty for none
    int tabulation;                   // keyboard order, -1 when the control is outside it
    std::vector<std::string> items;   // radio groups only; item i is option index i (rules/options.h);
                                      // a group much wider than high lays its items in a row
    int item_index;                   // radio groups only
};

// Every control, in creation order (a later control lies above an earlier one).
const std::vector<DescriptionControle>& Disposition();
// The row of a design name; throws std::out_of_range for an unknown name.
const DescriptionControle& DescriptionDe(std::string_view nom);

// ---- Letter panels -----------------------------------------------------------------------

inline constexpr int TAILLE_LETTRE = 60, PAS_LETTRES = 70, MARGE_LETTRES = 10, COLONNES_LETTRES = 9;
inline constexpr int POINTS_LETTRE = 25;
// Place of letter i (0 for A) inside alphabet.
QRect GeometrieLettre(int i);

// ---- Looks applied at start-up ----------------------------------------------------------------

inline constexpr QRect GEOMETRIE_PANEL_ALPHABET_DEMARRAGE{328, 376, 640, 220};
inline constexpr QRect GEOMETRIE_PANEL1_DEMARRAGE{230, 64, 1130, 600};

// ---- Added after the design: the menu button and the review's status ------------------------
// They sit in the design's free top-right corner, above the history pane, where no control of
// the design ever goes, so nothing else moves.

inline constexpr QRect PLACE_BOUTON_MENU{1253, 12, 100, 30};
inline constexpr int PIXELS_BOUTON_MENU = 16;
inline constexpr QRect PLACE_ETAT_REVISION{1008, 252, 345, 30};
inline constexpr int PIXELS_ETAT_REVISION = 20;

// The colour dialog's custom colours, as the program gives them: "ColorA=D0E8E8" ...,
// six hexadecimal digits for blue, green and red.
const std::vector<std::string>& TextesCouleursPersonnalisees();
// One such text as a colour; an invalid colour when the text is not of that form.
QColor CouleurDepuisTexte(const std::string& texte);

// ---- Centring --------------------------------------------------------------------------

inline constexpr int POINTS_MINIMUM = 6;    // the shrinking never goes below this size
inline constexpr int MARGE_CENTRAGE = 40;   // pixels left free on each side

struct Retrecissement {
    std::string nom;
    int points_depart;
    int pas;
    int marge = MARGE_CENTRAGE;   // design pixels kept free on each side
};
// The labels that shrink to fit, with their start size and step in points: the word, the
// banner and the definition. Upright, the narrower page also needs the wrong letters to
// shrink (up to 25 in a game without limit), and the banner keeps clear of the title and
// the menu button, which the first design's width leaves to either side of it.
const std::vector<Retrecissement>& LabelsRetrecis(Orientation orientation = Orientation::Paysage);

// The definition shrinks on one line down to a size still easy to read, then wraps at that
// size in the room between the banner and the word, shrinking further only when even the
// wrapped text would not fit there. Shown from the start of a game or as a hint, it then
// covers neither the word, nor the counters, nor the alphabet.
inline constexpr int POINTS_DEFINITION_LISIBLE = 12;
inline constexpr QRect ZONE_DEFINITION{MARGE_CENTRAGE, 61, LARGEUR_CLIENT - 2 * MARGE_CENTRAGE, 51};

// ---- A page held upright --------------------------------------------------------------------
// The design above is wider than high: on a tablet held upright it would shrink to about half
// its size. Where allowed (the web page), a client area taller than wide takes a second
// design instead, as tall as a tablet's page: the play area keeps its order on top, the
// options and the history pane go under the alphabet. Every control keeps its size, font and
// keyboard order; only places change, the history pane alone being shorter. The desktop
// window always shows the first design.

// Portrait where it is allowed and the client area is taller than wide, else the first design.
Orientation OrientationPour(QSize client, bool portrait_permis);

struct PlacePortrait {
    std::string nom;   // a row of Disposition(), "bouton_menu" or "etat_revision"
    QRect geometrie;
};
// Every control's upright place, in the order of Disposition(), then the menu's two.
const std::vector<PlacePortrait>& DispositionPortrait();
// A control's place in that orientation (the design's row, PLACE_BOUTON_MENU and
// PLACE_ETAT_REVISION for the first); throws std::out_of_range for an unknown name.
QRect PlaceDe(std::string_view nom, Orientation orientation);

inline constexpr QRect GEOMETRIE_PANEL_ALPHABET_DEMARRAGE_PORTRAIT{63, 376, 640, 220};
inline constexpr QRect GEOMETRIE_PANEL1_DEMARRAGE_PORTRAIT{30, 64, 708, 870};
inline constexpr QRect ZONE_DEFINITION_PORTRAIT{MARGE_CENTRAGE, 61, LARGEUR_PORTRAIT - 2 * MARGE_CENTRAGE, 51};
// The room of the definition's wrapped lines in that orientation.
QRect ZoneDefinition(Orientation orientation);
