// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Réviser": the words lost come back until they are learnt (data/revision.h), and the
// menu that holds every command of the game. The window only draws and shows: the queue,
// the review's draws and the mixing are the game's flow's (data/deroulement_jeu.h).

#include <QAccessible>
#include <QLabel>
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "rules/cp1252.h"
#include "rules/options.h"
#include "ui/atelier/atelier.h"
#include "ui/jeu/actions_jeu.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/resultats/resultats.h"
#include "ui/commun/texte_qt.h"

namespace {

// Builds the game window's command menu and the line that counts a review's remaining words.
// CommandesDuMenu and OuvertureDuMenu describe each command as a CommandeJeu: text, key, French
// explanation, handler and, for some, the control it belongs to or a check state. PreparerMenu
// runs once and needs actions_ already built: it reads the menu command's tooltip from it and
// fills the QMenu with actions_->Commandes(). Drawing and review requests go to flux_; this code
// only reflects the answers in the label or a message, and DefinirMelerRevisions saves the option
// in session_ when flux_ accepts it.
const std::string TEXTE_MENU = "Menu";
const std::string NOM_ACCESSIBLE_MENU = "Menu des commandes";
const std::string INFOBULLE_MENU = "toutes les commandes du jeu";   // after its key
// The _w suffix from rules/cp1252.h is put on the texts here that carry accented letters; the
// plain ASCII ones go without it.
const std::string REVISION_TERMINEE = "Révision terminée."_w;
const std::string AUCUN_MOT_A_REVISER = "Aucun mot à réviser dans cette liste."_w;

// Singular for one word, plural above: 3 gives "Révision : 3 mots", 1 gives "Révision : 1 mot".
// AfficherEtatRevision only calls this with a positive count, so "0 mot" never shows.
std::string TexteEtatRevision(int restants)
{
    return "Révision : "_w + std::to_string(restants) + (restants > 1 ? " mots" : " mot");
}

}   // namespace

// Entries without .controle (Réviser, the list display, clearing results, background colour, help,
// about) are reached only by the menu or their key. On the results and workshop entries
// commande_du_controle is false, and the workshop's control, bouton_afficher_liste_, is the one
// the list-display entry's handler is given. Entries with .cochee are checkable: the mixing option
// toggles by negating MelerRevisions(), and the three definition entries each compare
// ModeDefinition() to one mode, so exactly one of them is checked at a time.
std::vector<CommandeJeu> FenetreJeu::CommandesDuMenu()
{
    // The handlers are those the controls run, with the same sender, so that a command
    // does the same thing from the menu, its key or its control.
    return {
        {.texte = "Changer de mot",
         .raccourci = QKeySequence(Qt::CTRL | Qt::Key_N),
         .explication = "Abandonne le mot en cours et en tire un autre. Le mot abandonné ne compte pas : "
                        "aucune ligne ne s'ajoute à l'historique."_w,
         .gestionnaire = [this] { NouveauMot(bouton_changer_mot_); },
         .controle = bouton_changer_mot_},
        {.texte = "Indice",
         .raccourci = QKeySequence(Qt::CTRL | Qt::Key_I),
         .explication = "Quand la définition est réglée sur « indice », montre la définition du mot pendant "
                        "la partie, en échange d'un essai (gratuit quand les essais sont illimités). "
                        "L'indice est refusé si le mot n'a pas de définition, si elle est déjà montrée ou "
                        "s'il ne reste qu'un essai."_w,
         .gestionnaire = [this] { Indice(bouton_indice_); },
         .controle = bouton_indice_},
        {.texte = "Réviser"_w,
         .raccourci = QKeySequence(Qt::CTRL | Qt::Key_E),
         .explication = "Les mots perdus reviennent jusqu'à ce qu'ils soient sus. Réviser abandonne la partie "
                        "en cours et fait rejouer aussitôt les mots à revoir de la liste, le plus en retard "
                        "d'abord ; « Révision : 3 mots », au-dessus de l'historique, dit combien il en reste. "
                        "Choisir une autre liste arrête la révision."_w,
         .gestionnaire = [this] { Reviser(bouton_menu_); }},
        {.texte = TITRE_RESULTATS,
         .raccourci = QKeySequence(Qt::CTRL | Qt::Key_R),
         .explication = "Ouvre une fenêtre avec vos chiffres, comptés d'après l'historique : parties jouées, "
                        "gagnées et perdues, séries, réussite selon la longueur des mots, progrès, et les "
                        "mots à revoir. Le clic droit sur l'historique l'ouvre aussi (Statistiques…)."_w,
         .gestionnaire = [this] { AfficherResultats(historique_); },
         .controle = historique_,
         .commande_du_controle = false},
        {.texte = "Sélectionner une liste de mots…"_w,
         .raccourci = QKeySequence(Qt::CTRL | Qt::Key_O),
         .explication = "Ouvre une autre liste de mots : un fichier texte, un mot par ligne, suivi si l'on "
                        "veut de « ; » et de sa définition. Une nouvelle partie commence avec cette liste."_w,
         .gestionnaire = [this] { ChoisirListe(bouton_liste_); },
         .controle = bouton_liste_},
        {.texte = "Afficher les mots de la liste",
         .explication = "Ouvre la liste en cours dans votre éditeur de texte."_w,
         .gestionnaire = [this] { AfficherListeDansEditeur(bouton_afficher_liste_); }},
        {.texte = TITRE_ATELIER,
         .raccourci = QKeySequence(Qt::CTRL | Qt::Key_L),
         .explication = "Ouvre une fenêtre où l'on crée ou corrige une liste sous forme de tableau, un mot et "
                        "sa définition par ligne. On peut y coller deux colonnes copiées d'un tableur ; ce "
                        "qui n'irait pas dans une partie est signalé à droite. Enregistrée, la liste en "
                        "cours est reprise aussitôt par le jeu."_w,
         .gestionnaire = [this] { AfficherAtelier(bouton_menu_); },
         .controle = bouton_afficher_liste_,
         .commande_du_controle = false},
        {.texte = "Effacer les résultats"_w,
         .explication = "Vide l'historique des parties, après confirmation."_w,
         .gestionnaire = [this] { EffacerResultats(bouton_effacer_); }},
        {.texte = "Couleur du fond…"_w,
         .explication = "Change la couleur du fond de la fenêtre, comme un double clic sur le fond."_w,
         .gestionnaire = [this] { ChoisirCouleurFond(this); }},
        {.texte = "Mêler les révisions au jeu"_w,
         .explication = "Quand cette option est cochée, un mot tiré sur quatre est un mot à revoir de la "
                        "liste, sans commencer de révision."_w,
         .gestionnaire = [this] { DefinirMelerRevisions(!MelerRevisions()); },
         .cochee = [this] { return MelerRevisions(); }},
        {.texte = "Définition : à la fin"_w,
         .explication = "La définition du mot s'affiche une fois la partie finie. Le choix de la définition "
                        "vaut à partir du mot suivant."_w,
         .gestionnaire = [this] { DefinirModeDefinition(INDICE_DEFINITION_FIN); },
         .cochee = [this] { return ModeDefinition() == INDICE_DEFINITION_FIN; }},
        {.texte = "Définition : indice"_w,
         .explication = "La définition reste cachée pendant la partie, mais le bouton Indice (ou Ctrl+I) la "
                        "montre en échange d'un essai."_w,
         .gestionnaire = [this] { DefinirModeDefinition(INDICE_DEFINITION_INDICE); },
         .cochee = [this] { return ModeDefinition() == INDICE_DEFINITION_INDICE; }},
        {.texte = "Définition : dès le début"_w,
         .explication = "La définition s'affiche dès le début : il faut trouver le mot qu'elle décrit. Seuls "
                        "les mots qui ont une définition sont tirés."_w,
         .gestionnaire = [this] { DefinirModeDefinition(INDICE_DEFINITION_DEBUT); },
         .cochee = [this] { return ModeDefinition() == INDICE_DEFINITION_DEBUT; }},
        {.texte = "Aide",
         .raccourci = QKeySequence(Qt::Key_F1),
         .explication = "Ouvre cette fenêtre : comment jouer, les touches, les commandes et l'endroit où le "
                        "jeu garde vos fichiers."_w,
         .gestionnaire = [this] { AfficherAide(bouton_menu_); }},
        {.texte = "À propos de Trivelle"_w,
         .explication = "Donne la version du jeu, sa licence et ses crédits."_w,
         .gestionnaire = [this] { AfficherAPropos(bouton_menu_); }},
        {.texte = "Quitter",
         .raccourci = QKeySequence(Qt::CTRL | Qt::Key_Q),
         .explication = "Ferme le jeu, après confirmation ; l'historique et les réglages sont enregistrés."_w,
         .gestionnaire = [this] { QuitterLeJeu(bouton_quitter_); },
         .controle = bouton_quitter_},
    };
}

// The F10 command is kept apart from the menu's own list: it is what opens that list. PreparerMenu
// copies the tooltip of actions_->OuvrirMenu() onto the Menu button.
CommandeJeu FenetreJeu::OuvertureDuMenu()
{
    return {.texte = TEXTE_MENU,
            .raccourci = QKeySequence(Qt::Key_F10),
            .explication = "Le bouton Menu, en haut à droite de la fenêtre, ouvre la liste de toutes les "
                           "commandes du jeu, chacune avec son raccourci."_w,
            .gestionnaire =
                [this] {
                    // Before PreparerMenu has run, or while the button is hidden, F10 does nothing
                    // instead of dereferencing a null button.
                    if (bouton_menu_ && bouton_menu_->isVisible()) bouton_menu_->showMenu();
                },
            .infobulle = INFOBULLE_MENU};
}

void FenetreJeu::PreparerMenu()
{
    // A second call returns at once, so the button, the menu and the review label are never
    // created twice.
    if (menu_) return;
    bouton_menu_ = new QPushButton(VersQString(TEXTE_MENU), this);
    bouton_menu_->setObjectName(QStringLiteral("bouton_menu"));
    bouton_menu_->setAccessibleName(VersQString(NOM_ACCESSIBLE_MENU));
    // actions_ is dereferenced without a check, so the actions must exist before this runs.
    bouton_menu_->setAccessibleDescription(actions_->OuvrirMenu()->toolTip());
    bouton_menu_->setToolTip(actions_->OuvrirMenu()->toolTip());
    // Reached by F10 and the mouse; the keyboard's Tab cycle stays the design's.
    bouton_menu_->setFocusPolicy(Qt::NoFocus);
    QFont police = bouton_menu_->font();
    police.setFamily(FamillePolice(Police::SansSerif));
    bouton_menu_->setFont(police);
    // Registered with the window's layout under its name and base size; the menu's font below is
    // scaled from the same PIXELS_BOUTON_MENU.
    mise_en_page_.Ajouter(bouton_menu_, "bouton_menu", PIXELS_BOUTON_MENU);

    // Parented to the button, so Qt deletes the menu along with it.
    menu_ = new QMenu(bouton_menu_);
    menu_->setObjectName(QStringLiteral("MenuCommandes"));
    menu_->setAccessibleName(VersQString(NOM_ACCESSIBLE_MENU));
    // The entries are the window's actions: their keys are already the window's.
    menu_->addActions(actions_->Commandes());
    // Qt calls aboutToShow slots in the order they were connected, so ActualiserCoches runs before
    // the font is reset, on every opening.
    connect(menu_, &QMenu::aboutToShow, actions_, &ActionsJeu::ActualiserCoches);
    // Drawn at the window's scale, as the rest of the game.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        QFont f = menu_->font();
        f.setFamily(FamillePolice(Police::SansSerif));
        // Recomputed at each opening, so a scale change since the last time is picked up before
        // the menu is drawn.
        f.setPixelSize(EchelleCourante().PixelsPolice(PIXELS_BOUTON_MENU));
        menu_->setFont(f);
    });
    // The focus goes back to play once the menu closes.
    connect(menu_, &QMenu::aboutToHide, this, [this] { RendreFocusAlphabet(); });
    // With the menu attached, a click on the button opens it, and showMenu in the F10 handler
    // opens the same menu.
    bouton_menu_->setMenu(menu_);

    // The review count label stays hidden from creation until AfficherEtatRevision receives a
    // positive count.
    etat_revision_ = new QLabel(this);
    etat_revision_->setObjectName(QStringLiteral("etat_revision"));
    etat_revision_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont police_etat = etat_revision_->font();
    police_etat.setFamily(FamillePolice(Police::Arial));
    etat_revision_->setFont(police_etat);
    QPalette palette = etat_revision_->palette();
    // Only WindowText is changed in the label's palette, giving navy text over the window's own
    // background.
    palette.setColor(QPalette::WindowText, CouleurQt(clNavy));
    etat_revision_->setPalette(palette);
    mise_en_page_.Ajouter(etat_revision_, "etat_revision", PIXELS_ETAT_REVISION);
    etat_revision_->hide();
    // A child created after its parent is already visible is not shown by Qt on its own, hence the
    // explicit show.
    bouton_menu_->show();
}

void FenetreJeu::AfficherEtatRevision(int restants)
{
    if (!etat_revision_) return;
    // Zero or a negative count empties the text; the accessible name is kept equal to the visible
    // text so screen readers read the same thing.
    const QString texte = restants > 0 ? VersQString(TexteEtatRevision(restants)) : QString();
    etat_revision_->setText(texte);
    etat_revision_->setAccessibleName(texte);
    etat_revision_->setVisible(restants > 0);
    // The name change is announced only when the label is shown and an accessibility client is
    // active; hiding it sends no event.
    if (restants > 0 && QAccessible::isActive()) {
        QAccessibleEvent evenement(etat_revision_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evenement);
    }
}

// Wraps the game flow's draw: the label is touched only when the draw says the review state
// changed, and the end of a review raises a message before the draw is handed back unchanged to
// the caller.
DeroulementJeu::Tirage FenetreJeu::TirerPartie()
{
    const DeroulementJeu::Tirage tirage = flux_.TirerPartie();
    if (tirage.etat_revision) AfficherEtatRevision(tirage.restants);
    if (tirage.revision_terminee) plateforme().Information(VersQString(REVISION_TERMINEE));
    return tirage;
}

void FenetreJeu::Reviser(QObject*)
{
    // Each of the three outcomes is handled; only Commencee goes on to drop the current word.
    switch (flux_.Reviser()) {
    // Without a list the request is ignored silently, with no message.
    case DeroulementJeu::DebutRevision::SansListe: return;   // no game to play a review in
    // When the list has nothing to review the player is told, and the game in progress is kept,
    // since NouveauMot is not reached.
    case DeroulementJeu::DebutRevision::AucunMot: plateforme().Information(VersQString(AUCUN_MOT_A_REVISER)); return;
    case DeroulementJeu::DebutRevision::Commencee: break;
    }
    // The game in progress is given up without a history line, as "changer de mot" does.
    NouveauMot(bouton_menu_);
}

// Called from the menu with the negation of the current value, so each use toggles the option.
void FenetreJeu::DefinirMelerRevisions(bool meler)
{
    // The session records the choice only when flux_ reports success; otherwise the saved setting
    // stays as it was.
    if (flux_.DefinirMelerRevisions(meler)) session_.EnregistrerMelerRevisions(meler);
}
