// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard: the alphabet first in the keyboard order and back in
// front after every dialog, typed letters, the shortcuts of the commands and the
// tooltips that show them. A mouse player sees none of it but the tooltips.

#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QToolTip>

#include "ui/commun/accessibilite.h"
#include "ui/atelier/atelier.h"
#include "ui/jeu/clavier.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/resultats/resultats.h"
#include "ui/commun/texte_qt.h"

namespace {

// A command's shortcut, shown under the tooltip that the design gives the control (the
// control keeps that text as its own) or alone when it has none; a shortcut that is not
// the control's own command also names it: "Ctrl+R : Mes résultats".
class InfobulleRaccourci : public QObject {
public:
    InfobulleRaccourci(QWidget* controle, const QKeySequence& raccourci, const QString& commande)
        : QObject(controle), raccourci_(raccourci), commande_(commande)
    {
        controle->installEventFilter(this);
    }
    static QString Texte(const QWidget* controle, const QKeySequence& raccourci, const QString& commande)
    {
        QString touches = raccourci.toString(QKeySequence::NativeText);
        if (!commande.isEmpty()) touches += QStringLiteral(" : ") + commande;
        return controle->toolTip().isEmpty() ? touches : controle->toolTip() + QLatin1Char('\n') + touches;
    }
protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::ToolTip) return false;
        auto* controle = static_cast<QWidget*>(objet);
        QToolTip::showText(
            static_cast<QHelpEvent*>(evenement)->globalPos(), Texte(controle, raccourci_, commande_), controle);
        return true;
    }
private:
    QKeySequence raccourci_;
    QString commande_;
};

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

    // The control whose tooltip shows the shortcut; the command's name when it is not that
    // control's own.
    struct Commande {
        QWidget* controle;
        QKeySequence touches;
        std::function<void()> gestionnaire;
        QString nom;
    };
    const Commande commandes[] = {
        {bouton_changer_mot_, QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NouveauMot(bouton_changer_mot_); }, {}},
        {bouton_liste_, QKeySequence(Qt::CTRL | Qt::Key_O), [this] { ChoisirListe(bouton_liste_); }, {}},
        {bouton_quitter_, QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { QuitterLeJeu(bouton_quitter_); }, {}},
        {historique_,
         QKeySequence(Qt::CTRL | Qt::Key_R),
         [this] { AfficherResultats(historique_); },
         VersQString(TITRE_RESULTATS)},
        {bouton_indice_, QKeySequence(Qt::CTRL | Qt::Key_I), [this] { Indice(bouton_indice_); }, {}},
        {bouton_afficher_liste_,
         QKeySequence(Qt::CTRL | Qt::Key_L),
         [this] { AfficherAtelier(bouton_afficher_liste_); },
         VersQString(TITRE_ATELIER)},
    };
    for (const Commande& c : commandes) {
        auto* raccourci = new QShortcut(c.touches, this);
        raccourci->setContext(Qt::WindowShortcut);
        raccourci->setAutoRepeat(false);
        connect(raccourci, &QShortcut::activated, this, [this, g = c.gestionnaire] { Proteger(g); });
        new InfobulleRaccourci(c.controle, c.touches, c.nom);
        // A screen reader reads the tooltip as the description: the same text, shortcut included.
        c.controle->setAccessibleDescription(InfobulleRaccourci::Texte(c.controle, c.touches, c.nom));
        c.controle->setProperty(PROPRIETE_RACCOURCI, c.touches);
    }
    // The help belongs to no control: its key is the one every program gives it.
    auto* aide = new QShortcut(QKeySequence(Qt::Key_F1), this);
    aide->setContext(Qt::WindowShortcut);
    aide->setAutoRepeat(false);
    connect(aide, &QShortcut::activated, this, [this] { Proteger([this] { AfficherAide(this); }); });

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
