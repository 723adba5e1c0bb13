// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateforme/dialogue_fin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "ui/commun/echelle.h"

namespace {

struct BoutonFin {
    const char* texte;
    ChoixFinPartie reponse;
};
constexpr BoutonFin BOUTONS[] = {{"Continuer", ChoixFinPartie::Continuer},
                                 {"Recherche WEB du mot", ChoixFinPartie::RechercheWeb},
                                 {"Quitter", ChoixFinPartie::Quitter}};

constexpr int LARGEUR_BOUTON = 140, HAUTEUR_BOUTON = 25;
constexpr int MARGE_GAUCHE = 20, ECART = 10, MARGE_DROITE = 30;
constexpr int RANG_BOUTONS = 50;         // the button row's top, above the laid-out client bottom
constexpr int SUPPLEMENT_HAUTEUR = 20;   // outer height = laid-out client height + this
constexpr const char* TITRE = "Trivelle ";

// The message's own layout, in the manner of the platform's message boxes.
constexpr int MARGE = 12, TAILLE_ICONE = 32, ECART_ICONE = 12;
constexpr int LARGEUR_DIALOGUE = MARGE_GAUCHE + 3 * LARGEUR_BOUTON + 2 * ECART + MARGE_DROITE;   // 490

}   // namespace

DialogueFin::DialogueFin(const QString& message, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(TITRE));
    setModal(true);
    // The window's family, so that "Recherche WEB du mot" fits its 140 pixels.
    QFont police = font();
    police.setFamily(FamillePolice(Police::SansSerif));
    setFont(police);

    auto* icone = new QLabel(this);
    const QIcon information = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    icone->setPixmap(information.pixmap(TAILLE_ICONE, TAILLE_ICONE));
    icone->setGeometry(MARGE, MARGE, TAILLE_ICONE, TAILLE_ICONE);

    // The message wraps at the fixed width rather than being cut at the dialog's edge.
    message_ = new QLabel(this);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setText(message);
    const int gauche = MARGE + TAILLE_ICONE + ECART_ICONE;
    const int largeur = LARGEUR_DIALOGUE - gauche - MARGE;
    const int hauteur_texte = message_->heightForWidth(largeur);
    message_->setGeometry(gauche, MARGE, largeur, hauteur_texte);

    const int bas_message = std::max(MARGE + TAILLE_ICONE, MARGE + hauteur_texte);
    hauteur_ = bas_message + MARGE + RANG_BOUTONS;

    int x = MARGE_GAUCHE;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(BOUTONS[i].texte), this);
        b->setAutoDefault(true);   // Enter presses the button that has the focus
        b->setDefault(false);
        b->setGeometry(x, hauteur_ - RANG_BOUTONS, LARGEUR_BOUTON, HAUTEUR_BOUTON);
        const ChoixFinPartie reponse = BOUTONS[i].reponse;
        connect(b, &QPushButton::clicked, this, [this, reponse] { Repondre(reponse); });
        boutons_[i] = b;
        x += LARGEUR_BOUTON + ECART;
    }
    setTabOrder(boutons_[0], boutons_[1]);
    setTabOrder(boutons_[1], boutons_[2]);

    // The outer height counts the frame, which the window manager gives only once the
    // dialog is shown: until then, the frame of the window it belongs to stands for it.
    AjusterHauteur(parent ? CadreVertical(parent->window()) : 0);
    boutons_[0]->setFocus();
}

int DialogueFin::CadreVertical(const QWidget* fenetre)
{
    return fenetre && fenetre->isVisible() ? fenetre->frameGeometry().height() - fenetre->geometry().height() : 0;
}

void DialogueFin::AjusterHauteur(int cadre)
{
    // The buttons always stay inside, whatever frame the platform reports.
    const int client =
        std::max(hauteur_ + SUPPLEMENT_HAUTEUR - std::max(cadre, 0), hauteur_ - RANG_BOUTONS + HAUTEUR_BOUTON + 4);
    setFixedSize(LARGEUR_DIALOGUE, client);
}

void DialogueFin::Centrer()
{
    // On the window it belongs to when there is one, else on the screen; inside the
    // screen's available area either way.
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect zone = ecran->availableGeometry();
    const QRect autour = parentWidget() && parentWidget()->window()->isVisible()
                             ? parentWidget()->window()->frameGeometry()
                             : ecran->geometry();
    const QSize exterieur = frameGeometry().size();
    const QPoint voulue(autour.x() + (autour.width() - exterieur.width()) / 2,
                        autour.y() + (autour.height() - exterieur.height()) / 2);
    move(PlacerDansZone(voulue, exterieur, zone));
}

QPushButton* DialogueFin::Bouton(ChoixFinPartie reponse) const
{
    for (int i = 0; i < 3; ++i)
        if (BOUTONS[i].reponse == reponse) return boutons_[i];
    return nullptr;
}

ChoixFinPartie DialogueFin::Demander(const QString& message, QWidget* parent)
{
    DialogueFin dialogue(message, parent);
    dialogue.exec();
    return dialogue.Reponse();
}

void DialogueFin::Repondre(ChoixFinPartie reponse)
{
    reponse_ = reponse;
    accept();
}

void DialogueFin::keyPressEvent(QKeyEvent* evenement)
{
    switch (evenement->key()) {
    case Qt::Key_Escape: evenement->accept(); return;
    case Qt::Key_Left:
    case Qt::Key_Up: focusNextPrevChild(false); return;
    case Qt::Key_Right:
    case Qt::Key_Down: focusNextPrevChild(true); return;
    default: QDialog::keyPressEvent(evenement);
    }
}

void DialogueFin::closeEvent(QCloseEvent* evenement)
{
    reponse_ = ChoixFinPartie::RechercheWeb;
    QDialog::closeEvent(evenement);
}

void DialogueFin::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    const int cadre = frameGeometry().height() - geometry().height();
    if (cadre > 0) AjusterHauteur(cadre);
    Centrer();
    // Under a window manager the frame arrives after the dialog is mapped: once it is
    // known, the height and the centring are made right.
    cadre_verifie_ = cadre > 0;
    if (!cadre_verifie_) QTimer::singleShot(0, this, [this] { VerifierCadre(); });
}

void DialogueFin::VerifierCadre()
{
    if (cadre_verifie_ || !isVisible()) return;
    const int cadre = frameGeometry().height() - geometry().height();
    if (cadre <= 0) {
        if (++essais_cadre_ < 40) QTimer::singleShot(25, this, [this] { VerifierCadre(); });
        return;
    }
    cadre_verifie_ = true;
    if (height() + cadre != hauteur_ + SUPPLEMENT_HAUTEUR) AjusterHauteur(cadre);
    Centrer();
}
