// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aide/fenetre_secondaire.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "rules/cp1252.h"
#include "ui/commun/texte_qt.h"

namespace {
// Builds a non-modal dialog with a column for a derived window's parts above a right-aligned
// "Fermer" button, and shows it at the main window's scale. The constructor lays out the column
// and the button. Afficher sets the fonts again only when the scale factor has changed. On the
// first showing it also sizes and places the window. Each call then raises the window and hands
// the keyboard to the part the derived class names through PremierArret.
constexpr int PIXELS_TEXTE = 13;
}

FenetreSecondaire::FenetreSecondaire(QWidget* parent, const QString& titre, const QString& nom_objet, QSize taille)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint), taille_(taille)
{
    setObjectName(nom_objet);
    setWindowTitle(titre);
    if (parent) setWindowIcon(parent->windowIcon());
    setModal(false);
    // The game's pale window colour, whatever the player chose for the main window's.
    QPalette p = palette();
    p.setColor(QPalette::Window, CouleurQt(clBtnFace));
    setPalette(p);

    colonne_ = new QVBoxLayout;
    BoutonFermer = new QPushButton(VersQString("&Fermer"), this);
    BoutonFermer->setObjectName(QStringLiteral("fermer"));
    // Not auto-default, so Enter pressed in the window's parts does not press "Fermer" and hide
    // the window.
    BoutonFermer->setAutoDefault(false);
    connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::close);
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(BoutonFermer);
    auto* racine = new QVBoxLayout(this);
    racine->addLayout(colonne_, 1);
    racine->addLayout(bas);
}

void FenetreSecondaire::AppliquerEchelle(const Echelle& echelle)
{
    QFont police(FamillePolice(Police::Fenetre));
    police.setPixelSize(echelle.PixelsPolice(PIXELS_TEXTE));
    setFont(police);
}

void FenetreSecondaire::Afficher(const Echelle& echelle)
{
    // facteur_ starts at 0, so the first call always sets the fonts; later calls at the same scale
    // leave them alone.
    if (echelle.Facteur() != facteur_) {
        facteur_ = echelle.Facteur();
        AppliquerEchelle(echelle);
    }
    const bool premiere = !placee_;
    if (premiere) {
        placee_ = true;
        // Activating the layout first makes minimumSizeHint reflect the fonts just set, so the
        // window is never sized smaller than its parts need.
        layout()->activate();
        const QSize taille =
            QSize(echelle.Longueur(taille_.width()), echelle.Longueur(taille_.height())).expandedTo(minimumSizeHint());
        const QWidget* principale = parentWidget();
        const QScreen* ecran = principale ? principale->screen() : QGuiApplication::primaryScreen();
        // With no screen, the zone is only as big as the window grown by CadreConception(), and
        // the window is placed inside that.
        const QRect zone = ecran ? ecran->availableGeometry() : QRect(QPoint(0, 0), taille.grownBy(CadreConception()));
        const PlaceAuDessus place = PlacerAuDessus(taille, principale ? principale->frameGeometry() : zone, zone);
        resize(place.taille);
        move(place.position);
    }
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    // On later showings the focus stays where the player left it, unless it is no longer inside
    // this window.
    if (premiere || !isAncestorOf(focusWidget())) PremierArret()->setFocus(Qt::OtherFocusReason);
}
