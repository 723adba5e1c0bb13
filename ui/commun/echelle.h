// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window of the game shares of its looks: the platform's colours, the fonts,
// the game window's design size and the one mapping from design to screen (Echelle), and
// where a window goes on a screen or over the game.

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string_view>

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

// The first design, or the upright one of a page taller than wide (ui/jeu/disposition.h).
enum class Orientation { Paysage, Portrait };

inline constexpr int LARGEUR_PORTRAIT = 768, HAUTEUR_PORTRAIT = 1000;

// The design's client size in that orientation.
QSize TailleConception(Orientation orientation);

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
