// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/echelle.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

QColor CouleurQt(int32_t couleur)
{
    if (couleur >= 0) return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    struct Role {
        int index;
        QPalette::ColorRole role;
    };
    static const Role roles[] = {
        {4, QPalette::Window},   // menu
        {5, QPalette::Base},     // window (text-entry background)
        {7, QPalette::Text},     // menu text
        {8, QPalette::Text},     // window text
        {13, QPalette::Highlight},
        {14, QPalette::HighlightedText},
        {15, QPalette::Button},   // button face
        {16, QPalette::Dark},     // button shadow
        {18, QPalette::ButtonText},
        {20, QPalette::Light},   // button highlight
        {24, QPalette::ToolTipBase},
        {23, QPalette::ToolTipText},
    };
    const QPalette palette = QApplication::palette();
    for (const Role& r : roles)
        if (r.index == (couleur & 0xFF)) return palette.color(QPalette::Active, r.role);
    return palette.color(QPalette::Active, QPalette::Window);
}

int32_t CouleurPlateforme(const QColor& couleur)
{
    const QColor c = couleur.toRgb();
    return CouleurRGB(c.red(), c.green(), c.blue());
}

QString FamillePolice(Police)
{
    // Liberation Sans has Arial's metrics and stands close to MS Sans Serif's widths; the
    // desktop's usual sans font (DejaVu Sans on Debian) is so much wider that the fixed
    // buttons cut their captions ("Sélectionner une liste de mots").
    return QStringLiteral("Liberation Sans");
}

QSize TailleConception(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QSize(LARGEUR_PORTRAIT, HAUTEUR_PORTRAIT)
                                                : QSize(LARGEUR_CLIENT, HAUTEUR_CLIENT);
}

// ---- From the design to the window ---------------------------------------------------------

namespace {
int Arrondi(double v) { return static_cast<int>(std::lround(v)); }
}   // namespace

Echelle Echelle::PourClient(QSize client, Orientation orientation)
{
    const QSize conception = TailleConception(orientation);
    const double facteur = std::max(FACTEUR_MINIMUM,
                                    std::min(static_cast<double>(client.width()) / conception.width(),
                                             static_cast<double>(client.height()) / conception.height()));
    const QSize dessin(Arrondi(conception.width() * facteur), Arrondi(conception.height() * facteur));
    return Echelle(facteur,
                   QPoint(std::max(0, (client.width() - dessin.width()) / 2),
                          std::max(0, (client.height() - dessin.height()) / 2)));
}

int Echelle::Longueur(double conception) const { return Arrondi(conception * facteur_); }

QPoint Echelle::Point(QPoint conception) const
{
    return origine_ + QPoint(Longueur(conception.x()), Longueur(conception.y()));
}

QRect Echelle::Rect(const QRect& conception) const
{
    const QPoint haut_gauche = Point(conception.topLeft());
    const QPoint bas_droite = Point(conception.topLeft() + QPoint(conception.width(), conception.height()));
    return QRect(haut_gauche, QSize(bas_droite.x() - haut_gauche.x(), bas_droite.y() - haut_gauche.y()));
}

QRect Echelle::RectDans(const QRect& conception, const QRect& parent) const
{
    return Rect(conception.translated(parent.topLeft())).translated(-Point(parent.topLeft()));
}

int Echelle::PixelsPolice(double pixels_conception) const { return std::max(1, Longueur(pixels_conception)); }

int Echelle::PixelsPoints(int points) const { return PixelsPolice(points * 96.0 / 72.0); }

QPoint Echelle::VersConception(QPoint fenetre) const
{
    const QPoint p = fenetre - origine_;
    return QPoint(Arrondi(p.x() / facteur_), Arrondi(p.y() / facteur_));
}

QSize TailleClientPour(double facteur)
{
    return QSize(Arrondi(LARGEUR_CLIENT * facteur), Arrondi(HAUTEUR_CLIENT * facteur));
}

double FacteurPourZone(QSize zone, QMargins cadre)
{
    const double largeur = static_cast<double>(zone.width() - cadre.left() - cadre.right()) / LARGEUR_CLIENT;
    const double hauteur = static_cast<double>(zone.height() - cadre.top() - cadre.bottom()) / HAUTEUR_CLIENT;
    // A client size rounded from a factor that fits never exceeds the whole pixels it fits in.
    return std::max(FACTEUR_MINIMUM, std::min({1.0, largeur, hauteur}));
}

QPoint PlacerDansZone(QPoint voulue, QSize exterieur, const QRect& zone)
{
    // Right and bottom edges first, so that a frame too large for the area ends with its
    // top-left corner at the area's.
    int x = std::min(voulue.x(), zone.x() + zone.width() - exterieur.width());
    int y = std::min(voulue.y(), zone.y() + zone.height() - exterieur.height());
    x = std::max(x, zone.x());
    y = std::max(y, zone.y());
    return QPoint(x, y);
}

PlaceAuDessus PlacerAuDessus(QSize taille, const QRect& principale, const QRect& zone)
{
    const QMargins cadre = CadreConception();
    const QSize voulue = taille.boundedTo(zone.size().shrunkBy(cadre));
    const QSize exterieur = voulue.grownBy(cadre);
    const QPoint coin = principale.center() - QPoint(exterieur.width() / 2, exterieur.height() / 2);
    return {PlacerDansZone(coin, exterieur, zone), voulue};
}

QPoint PositionConception(const QRect& ecran, QSize exterieur)
{
    return ecran.topLeft() + QPoint((ecran.width() - exterieur.width()) / 2,
                                    (ecran.height() - exterieur.height()) / 2 - DECALAGE_HAUT_FENETRE);
}

QMargins CadreConception()
{
    // A frame as thick on the left, right and bottom; the title bar takes the rest.
    const int cote = (LARGEUR_EXTERIEURE - LARGEUR_CLIENT) / 2;
    return QMargins(cote, HAUTEUR_EXTERIEURE - HAUTEUR_CLIENT - cote, cote, cote);
}

// ---- Screens whose panels the program cannot see ----------------------------------------------

bool PanneauxInvisibles(std::string_view plateforme) { return plateforme.substr(0, 7) == "wayland"; }

QRect ZoneSansPanneaux(const QRect& ecran)
{
    const int reserve_largeur = Arrondi(ecran.width() * RESERVE_PANNEAUX);
    const int reserve_hauteur = Arrondi(ecran.height() * RESERVE_PANNEAUX);
    return QRect(ecran.x() + reserve_largeur / 2,
                 ecran.y() + reserve_hauteur / 2,
                 ecran.width() - reserve_largeur,
                 ecran.height() - reserve_hauteur);
}

QRect ZoneFenetre(const QRect& disponible, const QRect& ecran, std::string_view plateforme)
{
    return PanneauxInvisibles(plateforme) ? ZoneSansPanneaux(ecran) : disponible;
}

Ouverture ChoisirOuverture(QSize ecran, std::string_view plateforme, QMargins cadre)
{
    if (!PanneauxInvisibles(plateforme)) return Ouverture::Conception;
    const QSize zone = ZoneSansPanneaux(QRect(QPoint(0, 0), ecran)).size();
    return FacteurPourZone(zone, cadre) < 1.0 ? Ouverture::Agrandie : Ouverture::Conception;
}
