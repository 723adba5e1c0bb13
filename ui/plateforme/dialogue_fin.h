// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end-of-game dialog: the message beside the information icon and three buttons,
// "Continuer", "Recherche WEB du mot" and "Quitter". Closing it by its window close
// command answers RechercheWeb; Esc does nothing.

#include <QDialog>
#include <QString>

#include "ui/plateforme/plateforme.h"

class QLabel;
class QPushButton;

class DialogueFin : public QDialog {
    Q_OBJECT
public:
    explicit DialogueFin(const QString& message, QWidget* parent = nullptr);
    // The answer once the dialog has closed.
    ChoixFinPartie Reponse() const { return reponse_; }
    QPushButton* Bouton(ChoixFinPartie reponse) const;
    QLabel* Message() const { return message_; }
    // The client height laid out for the message with room for a row of buttons.
    int HauteurMiseEnPage() const { return hauteur_; }

    // Shows the dialog modally, centred on the window `parent` (on the screen without
    // one), and returns the answer.
    static ChoixFinPartie Demander(const QString& message, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void Repondre(ChoixFinPartie reponse);
    static int CadreVertical(const QWidget* fenetre);   // frame and title bar, 0 when unknown
    void AjusterHauteur(int cadre);                     // outer height := laid-out client height + 20
    void Centrer();
    void VerifierCadre();
    QLabel* message_;
    QPushButton* boutons_[3];
    ChoixFinPartie reponse_ = ChoixFinPartie::RechercheWeb;
    int hauteur_ = 0;
    bool cadre_verifie_ = false;
    int essais_cadre_ = 0;
};
