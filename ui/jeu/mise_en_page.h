// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's layout, in the role a QLayout plays elsewhere: it is given the window
// and its controls with their places in the design (ui/jeu/disposition.h), and draws them
// at the one scale the client area's size gives (ui/commun/echelle.h), in the first design
// or the upright one. It centres the labels that are centred, again at every scale, and
// sizes and places the window itself on a screen. Once a control is given to it, the
// control's geometry and font come from here alone.
//
// The window tells it of its own resizes and showing (MettreAEchelle, FenetreMontree), as
// a QWidget tells its layout.

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string_view>
#include <vector>

#include "ui/commun/controles.h"
#include "ui/commun/echelle.h"

class QProxyStyle;
class QScreen;

class MiseEnPage {
public:
    // fenetre: the window whose client area the controls lie in; it outlives this object.
    explicit MiseEnPage(QWidget& fenetre);
    MiseEnPage(const MiseEnPage&) = delete;
    MiseEnPage& operator=(const MiseEnPage&) = delete;

    // ---- The controls and their places --------------------------------------------------
    // Adds a control with its places in the first design and the upright one, and its font
    // height in design pixels; without a font of its own (police_propre false) it follows
    // the window's. It is placed at once, at the current scale.
    void Ajouter(QWidget* controle, const QRect& conception, const QRect& portrait, int pixels_police,
                 bool police_propre);
    // The same for a control of the design, under its design name (PlaceDe gives its places).
    void Ajouter(QWidget* controle, std::string_view nom, int pixels_police, bool police_propre = true);
    // A control inside another one already added (a letter panel in the alphabet): its place
    // is in the parent's design coordinates, the same in both designs, its font in points.
    // A control deleted is simply left out from then on.
    void AjouterDans(QWidget* controle, const QRect& conception, const QWidget* parent, int points_police);
    // New places for a control (added now when it was not, without a font of its own). Only
    // its own geometry follows at once; the controls inside it keep theirs until the next
    // change of scale or design.
    void Placer(QWidget* controle, const QRect& conception, const QRect& portrait);
    // The control's place in the design shown; empty for a control never given.
    QRect ConceptionDe(const QWidget* controle) const;
    // The control's font at the current scale, again.
    void AppliquerPolice(QWidget* controle);
    // The group's radio buttons draw their indicator, and the gap to their text, at the
    // window's scale, so that a group scaled down still holds its items one under the other.
    void SuivreEchelle(GroupeRadio* groupe);

    // ---- The scale and the design shown -------------------------------------------------
    // The one mapping from design coordinates to the window's, for the client area's
    // current size and the design shown: the first design at s = min(width / 1378,
    // height / 726), the upright one at s = min(width / 768, height / 1000), never below
    // the floor, centred.
    Echelle EchelleCourante() const;
    // The design shown: the first, or the upright one where allowed and the client area is
    // taller than wide (ui/jeu/disposition.h).
    Orientation OrientationCourante() const;
    // Allows the upright design (a web page: a tablet held upright), and lays the window
    // out again at once.
    void PermettrePortrait();
    // Lays every control out again for the client area's current size: their places and
    // fonts, the window's own font, the centred labels (nothing to do when neither the scale
    // nor the design shown has changed). The window runs it on each resize.
    void MettreAEchelle();

    // ---- Centring ---------------------------------------------------------------------
    // Centres a label across the client area, at its design row; a label of LabelsRetrecis
    // shrinks until its margins are wide enough, and the definition wraps in its zone when
    // even a readable size does not fit on one line. It is centred again at every scale.
    void Centrer(Etiquette* label);

    // ---- The window on a screen -------------------------------------------------------
    // Sizes and places the window on a screen: the design position, moved the least so
    // that the frame lies inside the available area, the whole design scaled down when
    // the area cannot hold it. `cadre` is the frame around the client area.
    void AjusterALEcran(const QRect& zone_disponible, const QRect& ecran, QMargins cadre);
    // The window's size and state for its first showing on a screen, under a platform (Qt's
    // platform name): AjusterALEcran in the area the window may take (ZoneFenetre), then
    // maximised where ChoisirOuverture says so. Restored, it gets that fitted size back.
    void OuvrirSurEcran(const QScreen& ecran, std::string_view plateforme);
    // The frame around the client area: the window manager's once it is known, else the
    // design's.
    QMargins Cadre() const;
    // The window has been shown: once its frame is known, it is placed again if it no
    // longer lies whole on its screen. The window runs it on each showing.
    void FenetreMontree();
    // The window has been placed once its frame was known (the last step of its showing).
    bool PlacementVerifie() const { return placement_verifie_; }

private:
    struct Place {
        QPointer<QWidget> controle;
        QRect conception;   // in the first design, or in the parent's
        QRect portrait;     // in the upright one
        int pixels;         // font height in design pixels, or
        int points;         // in points when not 0
        bool police_propre;
        const QWidget* parent = nullptr;   // places given inside that control's
        const QRect& Dans(Orientation o) const { return o == Orientation::Portrait ? portrait : conception; }
    };
    Place* Trouver(const QWidget* controle);
    void AppliquerPlace(const Place& place, const Echelle& echelle, Orientation orientation);
    // At the current scale, which may not be the one the others were last laid out at.
    void AppliquerMaintenant(const Place& place);
    void NoterEchelleDuMoment();
    void CentrerDefinition(Etiquette* label, const Echelle& echelle);
    void VerifierPlacement();

    QWidget& fenetre_;
    std::vector<Place> places_;   // in the order given; a later one may lie inside an earlier one
    Echelle echelle_appliquee_;
    Orientation orientation_appliquee_ = Orientation::Paysage;
    // A control was placed at a scale or in a design other than those last laid out (the
    // window resized while hidden, or given its controls at any size): the next
    // MettreAEchelle lays them all out even at that same scale.
    bool melangee_ = false;
    bool portrait_permis_ = false;
    std::vector<QPointer<Etiquette>> labels_centres_;   // centred once: centred again at every scale
    std::vector<QPointer<GroupeRadio>> groupes_;        // their buttons drawn through style_
    QProxyStyle* style_ = nullptr;                      // the window's child, made by the first SuivreEchelle
    bool placement_verifie_ = false;
    int essais_cadre_ = 0;
};
