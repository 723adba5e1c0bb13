// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jeu/actions_jeu.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "rules/cp1252.h"
#include "ui/commun/accessibilite.h"
#include "ui/commun/texte_qt.h"

namespace {

const std::string POINTS_DE_SUSPENSION = "…"_w;

// A command's shortcut, shown under the tooltip that the design gives the control (the
// control keeps that text as its own) or alone when it has none; a command that is not
// the control's own is named too, as its action's tooltip does.
class InfobulleRaccourci : public QObject {
public:
    InfobulleRaccourci(QWidget* controle, const QAction* action, bool commande_du_controle)
        : QObject(controle), action_(action), commande_du_controle_(commande_du_controle)
    {
        controle->installEventFilter(this);
    }
    static QString Texte(const QWidget* controle, const QAction& action, bool commande_du_controle)
    {
        const QString touches =
            commande_du_controle ? action.shortcut().toString(QKeySequence::NativeText) : action.toolTip();
        return controle->toolTip().isEmpty() ? touches : controle->toolTip() + QLatin1Char('\n') + touches;
    }
protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::ToolTip) return false;
        auto* controle = static_cast<QWidget*>(objet);
        QToolTip::showText(static_cast<QHelpEvent*>(evenement)->globalPos(),
                           Texte(controle, *action_, commande_du_controle_),
                           controle);
        return true;
    }
private:
    const QAction* action_;
    bool commande_du_controle_;
};

std::string SansPointsDeSuspension(std::string texte)
{
    if (texte.size() >= POINTS_DE_SUSPENSION.size() &&
        texte.compare(texte.size() - POINTS_DE_SUSPENSION.size(), std::string::npos, POINTS_DE_SUSPENSION) == 0)
        texte.resize(texte.size() - POINTS_DE_SUSPENSION.size());
    return texte;
}

}   // namespace

ActionsJeu::ActionsJeu(QWidget& fenetre, std::vector<CommandeJeu> commandes, CommandeJeu menu, Lanceur lancer)
    : QObject(&fenetre)
{
    for (const CommandeJeu& c : commandes) {
        QAction* action = Creer(fenetre, c);
        connect(action, &QAction::triggered, this, [lancer, g = c.gestionnaire] { lancer(g); });
        if (c.cochee) {
            action->setCheckable(true);
            options_.emplace_back(action, c.cochee);
        }
        commandes_.append(action);
    }
    ouvrir_menu_ = Creer(fenetre, menu);
    connect(ouvrir_menu_, &QAction::triggered, this, [g = menu.gestionnaire] { g(); });
}

QAction* ActionsJeu::Creer(QWidget& fenetre, const CommandeJeu& c)
{
    const QString nom = VersQString(SansPointsDeSuspension(c.texte));
    const QString touches = c.raccourci.toString(QKeySequence::NativeText);
    auto* action =
        new QAction(VersQString(c.texte) + (touches.isEmpty() ? QString() : QLatin1Char('\t') + touches), this);
    action->setIconText(nom);
    action->setWhatsThis(VersQString(c.explication));
    const QString quoi = c.infobulle.empty() ? nom : VersQString(c.infobulle);
    action->setToolTip(touches.isEmpty() ? quoi : touches + QStringLiteral(" : ") + quoi);
    if (!c.raccourci.isEmpty()) {
        action->setShortcut(c.raccourci);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(false);
        // On the window, the key works wherever the window has the keyboard (in the menu
        // alone, only while the menu is open).
        fenetre.addAction(action);
    }
    if (c.controle) {
        new InfobulleRaccourci(c.controle, action, c.commande_du_controle);
        // A screen reader reads the tooltip as the description: the same text, shortcut included.
        c.controle->setAccessibleDescription(InfobulleRaccourci::Texte(c.controle, *action, c.commande_du_controle));
        c.controle->setProperty(PROPRIETE_RACCOURCI, c.raccourci);
    }
    return action;
}

void ActionsJeu::ActualiserCoches()
{
    for (const auto& [action, cochee] : options_) action->setChecked(cochee());
}

std::string ActionsJeu::Nom(const QAction& action) { return DepuisQString(action.iconText()); }

std::vector<CommandeAide> ActionsJeu::PourAide() const
{
    std::vector<CommandeAide> lignes;
    const auto ajouter = [&lignes](const QAction* a) {
        lignes.push_back(
            {DepuisQString(a->shortcut().toString(QKeySequence::NativeText)), Nom(*a), DepuisQString(a->whatsThis())});
    };
    ajouter(ouvrir_menu_);
    for (const QAction* a : commandes_) ajouter(a);
    return lignes;
}
