// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard: the alphabet first in the keyboard order and back in
// front after every dialog, typed letters, and the commands' actions, whose keys work
// wherever the window has the keyboard and whose tooltips show them. A mouse player sees
// none of it but the tooltips.

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include "ui/jeu/actions_jeu.h"
#include "ui/jeu/clavier.h"
#include "ui/jeu/fenetre_jeu.h"

namespace {

// "changer de mot" as a keyboard stop: its mark while the keyboard is on it, and Space
// or Enter for a click.
class ClavierPanneau : public QObject {
public:
    explicit ClavierPanneau(Panneau* panneau) : QObject(panneau), panneau_(panneau)
    {
        panneau->installEventFilter(this);
    }
protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        switch (evenement->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
            if (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason) panneau_->DefinirMarque(true);
            return false;
        }
        case QEvent::FocusOut: panneau_->DefinirMarque(false); return false;
        case QEvent::KeyPress: {
            auto* touche = static_cast<QKeyEvent*>(evenement);
            const bool activer =
                touche->key() == Qt::Key_Space || touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
            if (!activer || (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                return false;
            if (panneau_->isEnabled() && panneau_->surClic) panneau_->surClic(panneau_);
            return true;
        }
        default: return false;
        }
    }
private:
    Panneau* panneau_;
};

// Without a list the alphabet is disabled, and Qt hands its keyboard to the next stop,
// "changer de mot", which then does nothing: the keyboard goes to the list's choice
// instead, and back to the alphabet as soon as a list gives a game again.
class SuiviAlphabet : public QObject {
public:
    // nouveau_mot: "changer de mot"; choix_liste: the choice of a list.
    SuiviAlphabet(FenetreJeu& fenetre, QWidget* alphabet, const QWidget* nouveau_mot, const QWidget* choix_liste)
        : QObject(alphabet),
          fenetre_(fenetre),
          alphabet_(alphabet),
          nouveau_mot_(nouveau_mot),
          choix_liste_(choix_liste)
    {
        alphabet->installEventFilter(this);
    }
protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::EnabledChange) return false;
        const QWidget* focus = fenetre_.focusWidget();
        const bool actif = alphabet_->isEnabled();
        if ((!actif && (!focus || focus == nouveau_mot_)) || (actif && (!focus || focus == choix_liste_)))
            fenetre_.RendreFocusAlphabet();
        return false;
    }
private:
    FenetreJeu& fenetre_;
    const QWidget* alphabet_;
    const QWidget* nouveau_mot_;
    const QWidget* choix_liste_;
};

}   // namespace

void FenetreJeu::PreparerClavier()
{
    // The alphabet also takes the focus from a click on a letter, so that typing plays
    // right after; the other new stops take it from the keyboard only.
    alphabet_->setFocusPolicy(Qt::StrongFocus);
    alphabet_->setAccessibleName(QStringLiteral("alphabet"));
    navigation_alphabet_ = new NavigationAlphabet(
        alphabet_,
        [this] { return std::vector<Panneau*>(lettres_.begin(), lettres_.end()); },
        [](Panneau* p) {
            if (p->surClic) p->surClic(p);
        });
    new ClavierPanneau(bouton_changer_mot_);
    new SuiviAlphabet(*this, alphabet_, bouton_changer_mot_, bouton_liste_);
    historique_->setAccessibleName(QStringLiteral("historique des parties"));

    // The commands' keys, and the tooltips of the controls that show them, are their
    // actions', made once for the run.
    actions_ = new ActionsJeu(
        *this, CommandesDuMenu(), OuvertureDuMenu(), [this](const std::function<void()>& g) { Proteger(g); });

    RendreFocusAlphabet();
}

void FenetreJeu::RendreFocusAlphabet()
{
    if (!alphabet_) return;
    // With no game the alphabet is disabled: the keyboard waits on the list's choice, the
    // way out, rather than on the history pane.
    QWidget* cible = alphabet_->isEnabled() ? static_cast<QWidget*>(alphabet_) : bouton_liste_;
    cible->setFocus(Qt::OtherFocusReason);
}

bool FenetreJeu::ToucheDeJeu(QWidget* cible, const QKeyEvent& touche)
{
    const bool dans_historique = cible == historique_ || historique_->isAncestorOf(cible);
    if (dans_historique) {
        if (touche.key() != Qt::Key_Escape || touche.modifiers() != Qt::NoModifier) return false;
        RendreFocusAlphabet();
        return true;
    }
    const std::optional<char> lettre = LettreDeLaTouche(touche.text(), touche.modifiers());
    if (!lettre) return false;
    Panneau* p = lettres_[static_cast<std::size_t>(*lettre - 'A')];
    if (p && p->isEnabled() && p->surClic) p->surClic(p);
    return true;
}
