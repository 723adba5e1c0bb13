// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Réviser": the words lost come back until they are learnt (data/revision.h), and the
// menu that holds every command of the game. The window only draws and shows: the queue,
// the review's draws and the mixing are the game's flow's (data/deroulement_jeu.h).

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "rules/cp1252.h"
#include "rules/options.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/resultats/resultats.h"
#include "ui/commun/texte_qt.h"

namespace {

const std::string TEXTE_MENU = "Menu";
const std::string NOM_ACCESSIBLE_MENU = "Menu des commandes";
const std::string DESCRIPTION_MENU = "F10 : toutes les commandes du jeu";
const std::string REVISION_TERMINEE = "Révision terminée."_w;
const std::string AUCUN_MOT_A_REVISER = "Aucun mot à réviser dans cette liste."_w;

std::string TexteEtatRevision(int restants)
{
    return "Révision : "_w + std::to_string(restants) + (restants > 1 ? " mots" : " mot");
}

}   // namespace

std::vector<FenetreJeu::CommandeMenu> FenetreJeu::CommandesDuMenu()
{
    return {
        {"Changer de mot", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NouveauMot(bouton_changer_mot_); }},
        // The key is the button's own (PreparerClavier): the row only shows it.
        {"Indice", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { Indice(bouton_indice_); }},
        {"Réviser"_w, QKeySequence(Qt::CTRL | Qt::Key_E), [this] { Reviser(bouton_menu_); }},
        {TITRE_RESULTATS, QKeySequence(Qt::CTRL | Qt::Key_R), [this] { AfficherResultats(bouton_menu_); }},
        {"Sélectionner une liste de mots…"_w,
         QKeySequence(Qt::CTRL | Qt::Key_O),
         [this] { ChoisirListe(bouton_liste_); }},
        {"Afficher les mots de la liste", {}, [this] { AfficherListeDansEditeur(bouton_afficher_liste_); }},
        {"Atelier de listes", QKeySequence(Qt::CTRL | Qt::Key_L), [this] { AfficherAtelier(bouton_menu_); }},
        {"Effacer les résultats"_w, {}, [this] { EffacerResultats(bouton_effacer_); }},
        {"Couleur du fond…"_w, {}, [this] { ChoisirCouleurFond(this); }},
        {"Mêler les révisions au jeu"_w,
         {},
         [this] { DefinirMelerRevisions(!MelerRevisions()); },
         [this] { return MelerRevisions(); }},
        {"Définition : à la fin"_w,
         {},
         [this] { DefinirModeDefinition(INDICE_DEFINITION_FIN); },
         [this] { return ModeDefinition() == INDICE_DEFINITION_FIN; }},
        {"Définition : indice"_w,
         {},
         [this] { DefinirModeDefinition(INDICE_DEFINITION_INDICE); },
         [this] { return ModeDefinition() == INDICE_DEFINITION_INDICE; }},
        {"Définition : dès le début"_w,
         {},
         [this] { DefinirModeDefinition(INDICE_DEFINITION_DEBUT); },
         [this] { return ModeDefinition() == INDICE_DEFINITION_DEBUT; }},
        {"Aide", QKeySequence(Qt::Key_F1), [this] { AfficherAide(bouton_menu_); }},
        {"À propos de Trivelle"_w, {}, [this] { AfficherAPropos(bouton_menu_); }},
        {"Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { QuitterLeJeu(bouton_quitter_); }},
    };
}

void FenetreJeu::PreparerMenu()
{
    if (menu_) return;
    bouton_menu_ = new QPushButton(VersQString(TEXTE_MENU), this);
    bouton_menu_->setObjectName(QStringLiteral("bouton_menu"));
    bouton_menu_->setAccessibleName(VersQString(NOM_ACCESSIBLE_MENU));
    bouton_menu_->setAccessibleDescription(VersQString(DESCRIPTION_MENU));
    bouton_menu_->setToolTip(VersQString(DESCRIPTION_MENU));
    // Reached by F10 and the mouse; the keyboard's Tab cycle stays the design's.
    bouton_menu_->setFocusPolicy(Qt::NoFocus);
    QFont police = bouton_menu_->font();
    police.setFamily(FamillePolice(Police::SansSerif));
    bouton_menu_->setFont(police);
    mise_en_page_.Ajouter(bouton_menu_, "bouton_menu", PIXELS_BOUTON_MENU);

    menu_ = new QMenu(bouton_menu_);
    menu_->setObjectName(QStringLiteral("MenuCommandes"));
    menu_->setAccessibleName(VersQString(NOM_ACCESSIBLE_MENU));
    for (CommandeMenu& c : CommandesDuMenu()) {
        // The shortcut shows in the menu's column; the keys themselves are one QShortcut
        // each, the controls' own where a control has it, so that no key is taken twice.
        QString texte = VersQString(c.texte);
        if (!c.raccourci.isEmpty()) texte += QLatin1Char('\t') + c.raccourci.toString(QKeySequence::NativeText);
        QAction* action = menu_->addAction(texte);
        const auto gestionnaire = c.gestionnaire;
        connect(action, &QAction::triggered, this, [this, gestionnaire] { Proteger(gestionnaire); });
        if (c.cochee) {
            action->setCheckable(true);
            connect(menu_, &QMenu::aboutToShow, action, [action, cochee = c.cochee] { action->setChecked(cochee()); });
        }
        if (c.raccourci.isEmpty()) continue;
        bool deja_pris = false;
        for (const QShortcut* r : findChildren<QShortcut*>()) deja_pris |= r->key() == c.raccourci;
        if (deja_pris) continue;
        auto* raccourci = new QShortcut(c.raccourci, this);
        raccourci->setContext(Qt::WindowShortcut);
        raccourci->setAutoRepeat(false);
        connect(raccourci, &QShortcut::activated, this, [this, gestionnaire] { Proteger(gestionnaire); });
    }
    // Drawn at the window's scale, as the rest of the game.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        QFont f = menu_->font();
        f.setFamily(FamillePolice(Police::SansSerif));
        f.setPixelSize(EchelleCourante().PixelsPolice(PIXELS_BOUTON_MENU));
        menu_->setFont(f);
    });
    // The focus goes back to play once the menu closes.
    connect(menu_, &QMenu::aboutToHide, this, [this] { RendreFocusAlphabet(); });
    bouton_menu_->setMenu(menu_);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    f10->setAutoRepeat(false);
    connect(f10, &QShortcut::activated, this, [this] {
        if (bouton_menu_->isVisible()) bouton_menu_->showMenu();
    });

    etat_revision_ = new QLabel(this);
    etat_revision_->setObjectName(QStringLiteral("etat_revision"));
    etat_revision_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont police_etat = etat_revision_->font();
    police_etat.setFamily(FamillePolice(Police::Arial));
    etat_revision_->setFont(police_etat);
    QPalette palette = etat_revision_->palette();
    palette.setColor(QPalette::WindowText, CouleurQt(clNavy));
    etat_revision_->setPalette(palette);
    mise_en_page_.Ajouter(etat_revision_, "etat_revision", PIXELS_ETAT_REVISION);
    etat_revision_->hide();
    bouton_menu_->show();
}

void FenetreJeu::AfficherEtatRevision(int restants)
{
    if (!etat_revision_) return;
    const QString texte = restants > 0 ? VersQString(TexteEtatRevision(restants)) : QString();
    etat_revision_->setText(texte);
    etat_revision_->setAccessibleName(texte);
    etat_revision_->setVisible(restants > 0);
    if (restants > 0 && QAccessible::isActive()) {
        QAccessibleEvent evenement(etat_revision_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evenement);
    }
}

DeroulementJeu::Tirage FenetreJeu::TirerPartie()
{
    const DeroulementJeu::Tirage tirage = flux_.TirerPartie();
    if (tirage.etat_revision) AfficherEtatRevision(tirage.restants);
    if (tirage.revision_terminee) plateforme().Information(VersQString(REVISION_TERMINEE));
    return tirage;
}

void FenetreJeu::Reviser(QObject*)
{
    switch (flux_.Reviser()) {
    case DeroulementJeu::DebutRevision::SansListe: return;   // no game to play a review in
    case DeroulementJeu::DebutRevision::AucunMot: plateforme().Information(VersQString(AUCUN_MOT_A_REVISER)); return;
    case DeroulementJeu::DebutRevision::Commencee: break;
    }
    // The game in progress is given up without a history line, as "changer de mot" does.
    NouveauMot(bouton_menu_);
}

void FenetreJeu::DefinirMelerRevisions(bool meler)
{
    if (flux_.DefinirMelerRevisions(meler)) session_.EnregistrerMelerRevisions(meler);
}
