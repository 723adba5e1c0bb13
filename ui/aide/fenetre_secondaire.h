// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of text over the main window ("À propos de Trivelle", "Aide"): a dialog for
// the window manager and for a screen reader, not modal, with the game's font at the
// main window's scale; Esc or "Fermer" hides it, and it is shown again as it was left.

#include <QDialog>

#include "ui/commun/echelle.h"

class QPushButton;
class QVBoxLayout;

class FenetreSecondaire : public QDialog {
    Q_OBJECT
public:
    // taille: the window's size at the design's scale (factor 1).
    FenetreSecondaire(QWidget* parent, const QString& titre, const QString& nom_objet, QSize taille);

    // Shows the window at the main window's scale: placed over it, inside its screen, the
    // first time; then brought forward and given the keyboard (its first stop, the first
    // time).
    void Afficher(const Echelle& echelle);

    QPushButton* BoutonFermer;

protected:
    // The window's parts go into this column; "Fermer" stays under them.
    QVBoxLayout* Colonne() const { return colonne_; }
    // Fonts at the scale; a derived window sizes its own parts after it.
    virtual void AppliquerEchelle(const Echelle& echelle);
    // The part that takes the keyboard at the first showing.
    virtual QWidget* PremierArret() = 0;

private:
    QVBoxLayout* colonne_;
    QSize taille_;
    bool placee_ = false;
    double facteur_ = 0;
};
