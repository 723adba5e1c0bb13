// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's design as data: every control with its place, size, text, font, colour,
// visibility, tooltip and keyboard order; the letter grid; the looks applied at start-up;
// the named colours. The window is built from these tables and the tests read them back.

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---- Colours ---------------------------------------------------------------------------
// The platform's colour value: red in the low byte, then green, then blue. Negative values
// are system colours whose index sits in the low byte.

constexpr int32_t CouleurRGB(int rouge, int vert, int bleu)
{
    return static_cast<int32_t>(rouge | (vert << 8) | (bleu << 16));
}
constexpr int32_t CouleurSysteme(int index) { return static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(index)); }

inline constexpr int32_t clBlue = CouleurRGB(0, 0, 255);
inline constexpr int32_t clGreen = CouleurRGB(0, 128, 0);
inline constexpr int32_t clRed = CouleurRGB(255, 0, 0);
inline constexpr int32_t clMaroon = CouleurRGB(128, 0, 0);
inline constexpr int32_t clTeal = CouleurRGB(0, 128, 128);
inline constexpr int32_t clNavy = CouleurRGB(0, 0, 128);
inline constexpr int32_t clLime = CouleurRGB(0, 255, 0);
inline constexpr int32_t clPurple = CouleurRGB(128, 0, 128);
inline constexpr int32_t clYellow = CouleurRGB(255, 255, 0);
inline constexpr int32_t clAqua = CouleurRGB(0, 255, 255);
inline constexpr int32_t clWindow = CouleurSysteme(5);
inline constexpr int32_t clWindowText = CouleurSysteme(8);
inline constexpr int32_t clBtnFace = CouleurSysteme(15);

inline constexpr int32_t COULEUR_LETTRE_JOUEE = CouleurRGB(253, 137, 88);
inline constexpr int32_t COULEUR_TEXTE_LETTRE = CouleurRGB(50, 50, 50);
inline constexpr int32_t COULEUR_MOT = CouleurRGB(254, 0, 91);   // mask, letter count, banner
inline constexpr int32_t COULEUR_LETTRES_INCORRECTES = CouleurRGB(253, 102, 102);

// A platform colour value as a QColor; a system colour takes the palette's nearest role,
// an unknown one the window's background.
QColor CouleurQt(int32_t couleur);
// A QColor as the platform's colour value (opaque RGB).
int32_t CouleurPlateforme(const QColor& couleur);

// ---- Fonts ----------------------------------------------------------------------------
// Both "Arial" and "MS Sans Serif" are drawn in Liberation Sans: Arial's metrics, and
// narrow enough for the captions the design fitted to MS Sans Serif.

enum class Police { Fenetre, SansSerif, Arial };
QString FamillePolice(Police police);

// ---- The window --------------------------------------------------------------------------

inline constexpr int LARGEUR_CLIENT = 1378, HAUTEUR_CLIENT = 726;
inline constexpr int LARGEUR_EXTERIEURE = 1394, HAUTEUR_EXTERIEURE = 765;
inline constexpr int TAILLE_POLICE_FENETRE = 11;    // pixels
inline constexpr int DECALAGE_HAUT_FENETRE = 100;   // the window sits this far above the screen's centre
extern const char* const TITRE_FENETRE;             // "Trivelle  v1.3"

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
// Place of letter i (0 for A) inside PanelAlphabet.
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

// The first design, or the upright one of a page taller than wide (below).
enum class Orientation { Paysage, Portrait };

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

inline constexpr int LARGEUR_PORTRAIT = 768, HAUTEUR_PORTRAIT = 1000;

// The design's client size in that orientation.
QSize TailleConception(Orientation orientation);
// Portrait where it is allowed and the client area is taller than wide, else the first design.
Orientation OrientationPour(QSize client, bool portrait_permis);

struct PlacePortrait {
    std::string nom;   // a row of Disposition(), "BoutonMenu" or "EtatRevision"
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

// ---- From the design to the window ---------------------------------------------------------
// The whole design is drawn at one factor, centred in the client area: every place, size,
// font, margin and step that the window shows comes from the design's numbers through one
// Echelle. At factor 1 in a client area of the design's size it changes nothing.

inline constexpr double FACTEUR_MINIMUM = 0.5;   // below this the window stops shrinking

class Echelle {
public:
    Echelle() = default;   // factor 1, no offset
    Echelle(double facteur, QPoint origine) : facteur_(facteur), origine_(origine) {}
    // The largest factor at which the design of that orientation fits a client area of
    // that size, never below the floor, with the design centred in it.
    static Echelle PourClient(QSize client, Orientation orientation = Orientation::Paysage);

    double Facteur() const { return facteur_; }
    QPoint Origine() const { return origine_; }   // where the design's corner lands

    int Longueur(double conception) const;   // a distance, to the nearest pixel
    QPoint Point(QPoint conception) const;
    // Both edges are mapped, so that controls that touch in the design still touch.
    QRect Rect(const QRect& conception) const;
    // A place given inside a parent whose design rectangle is `parent`.
    QRect RectDans(const QRect& conception, const QRect& parent) const;
    // Font heights: design pixels, or points at 96 dots per inch; never below 1 pixel.
    int PixelsPolice(double pixels_conception) const;
    int PixelsPoints(int points) const;
    // A point of the window back in design coordinates (the nearest design pixel).
    QPoint VersConception(QPoint fenetre) const;

    bool operator==(const Echelle& autre) const { return facteur_ == autre.facteur_ && origine_ == autre.origine_; }

private:
    double facteur_ = 1.0;
    QPoint origine_;
};

// The client size that shows the whole design at this factor.
QSize TailleClientPour(double facteur);
// The factor at which the window, frame included, fits an area: 1 when it fits at the
// design size, else the largest that fits, never below the floor.
double FacteurPourZone(QSize zone, QMargins cadre);
// The frame's position moved the least so that the frame lies inside the area; a frame
// larger than the area keeps its top-left corner (title bar and close button) inside.
QPoint PlacerDansZone(QPoint voulue, QSize exterieur, const QRect& zone);
// A window shown over the main one (the results, the workshop, help): its client size,
// bounded so that it fits the area with the design's frame, and its frame's top-left
// corner, centred over the main window's frame and moved the least to lie inside the area.
struct PlaceAuDessus {
    QPoint position;
    QSize taille;
};
PlaceAuDessus PlacerAuDessus(QSize taille, const QRect& principale, const QRect& zone);
// Where the window's frame goes on a screen of that geometry: centred, then 100 pixels up.
QPoint PositionConception(const QRect& ecran, QSize exterieur);
// The frame that the design's outer size leaves around the client, until the window
// manager gives the real one.
QMargins CadreConception();

// ---- Screens whose panels the program cannot see ----------------------------------------------
// Under Wayland a client learns neither where the desktop's panels are (Qt reports the
// whole screen as available) nor where its window goes (the compositor places it). The
// window then keeps clear of a reserve for the usual panels (a top bar, a bottom panel, a
// dock at one side): 10 % of the screen's height and 10 % of its width, to the nearest
// pixel. GNOME's top bar (32 pixels) or a KDE Plasma panel (44) fits in it from 440
// pixels of height on, both together from 760; a side dock of 70 pixels from 700 of width.
// Only the window's size follows from it: the compositor chooses the place.

inline constexpr double RESERVE_PANNEAUX = 0.10;
// True for a platform that cannot see the panels: Qt's platform name starts with "wayland".
bool PanneauxInvisibles(std::string_view plateforme);
// A screen less the reserve, centred on it.
QRect ZoneSansPanneaux(const QRect& ecran);
// Where the window may lie on a screen: its available area, or, where the panels cannot be
// seen, the screen less the reserve.
QRect ZoneFenetre(const QRect& disponible, const QRect& ecran, std::string_view plateforme);

// How the window opens. Conception: the design size, scaled down only where the area
// cannot hold it, as always on X11. Agrandie: maximised, so that the compositor gives it
// the real free area, the design scaled to that; restored, it takes the design scaled
// to fit the reserve.
enum class Ouverture { Conception, Agrandie };
// Maximised only where the panels cannot be seen and the design at scale 1, with the
// frame, does not fit the screen less the reserve.
Ouverture ChoisirOuverture(QSize ecran, std::string_view plateforme, QMargins cadre);
