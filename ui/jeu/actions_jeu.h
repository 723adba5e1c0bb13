// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's commands as actions: each one's name, shortcut, tooltip and explanation are
// given once, and the menu, the keyboard, the tooltips of the controls that show a key
// and Aide's keyboard table all read them from its action. The window makes the one
// ActionsJeu of the run, from the rows of FenetreJeu::CommandesDuMenu.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/aide/aide.h"

class QAction;
class QWidget;

// One command of the game (texts in Windows-1252).
struct CommandeJeu {
    std::string texte;              // its name, as the menu shows it
    QKeySequence raccourci = {};    // none: empty
    std::string explication = {};   // what it does, in a sentence or two, for Aide
    std::function<void()> gestionnaire = {};
    std::function<bool()> cochee = {};   // an option: ticked while it returns true
    // The control whose tooltip shows the shortcut, if any. When the command is not that
    // control's own, the tooltip also names it: "Ctrl+R : Mes résultats".
    QWidget* controle = nullptr;
    bool commande_du_controle = true;
    std::string infobulle = {};   // what the tooltip says after the keys; empty: the name
};

class ActionsJeu : public QObject {
    Q_OBJECT
public:
    // Runs a handler at the event boundary (FenetreJeu::Proteger).
    using Lanceur = std::function<void(const std::function<void()>&)>;

    // One action per command, in this order, and the menu's own (F10), all on `fenetre`:
    // each key works wherever the window has the keyboard, and belongs to one action
    // only, so that Qt never finds it ambiguous. The commands run through `lancer`; the
    // menu's does not, as the menu runs its own event loop and its entries are each run
    // through `lancer` already.
    ActionsJeu(QWidget& fenetre, std::vector<CommandeJeu> commandes, CommandeJeu menu, Lanceur lancer);

    // The menu's entries, in order. An entry's text carries its shortcut after a tab, so
    // that the menu (and a screen reader reading it) shows the key beside the name.
    const QList<QAction*>& Commandes() const { return commandes_; }
    QAction* OuvrirMenu() const { return ouvrir_menu_; }
    // Each option ticked as it stands (the menu runs it as it opens).
    void ActualiserCoches();

    // The name of an action's command, without its key or a final "…" (Windows-1252).
    static std::string Nom(const QAction& action);
    // Aide's rows: the menu's key first, then every command in the menu's order.
    std::vector<CommandeAide> PourAide() const;

private:
    QAction* Creer(QWidget& fenetre, const CommandeJeu& commande);
    QList<QAction*> commandes_;
    QAction* ouvrir_menu_ = nullptr;
    std::vector<std::pair<QAction*, std::function<bool()>>> options_;
};
