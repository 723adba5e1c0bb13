// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jeu/clavier.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "rules/partie.h"
#include "rules/texte.h"
#include "ui/commun/controles.h"
#include "ui/jeu/disposition.h"
#include "ui/commun/texte_qt.h"

// For example, "e" followed by a combining acute composes to "é", which stays "é" in lower case,
// loses its accent to "e" and becomes "E". Any text that does not end as a single byte from A to Z
// gives nothing.
std::optional<char> LettreDeLaTouche(const QString& texte, Qt::KeyboardModifiers modificateurs)
{
    if (modificateurs & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    // A compose sequence may deliver a base letter and a combining accent: one character
    // once composed. Lower case first, so that Ÿ and the other capitals fold like theirs.
    const QString t = texte.normalized(QString::NormalizationForm_C).toLower();
    if (t.size() != 1) return std::nullopt;
    const std::string octet = Majuscules(SansAccents(DepuisQString(t)));
    if (octet.size() != 1 || octet[0] < 'A' || octet[0] > 'Z') return std::nullopt;
    return octet[0];
}

// Parented to the alphabet frame, the navigation is deleted along with it.
NavigationAlphabet::NavigationAlphabet(QWidget* alphabet, std::function<std::vector<Panneau*>()> lettres,
                                       std::function<void(Panneau*)> jouer)
    : QObject(alphabet), alphabet_(alphabet), lettres_(std::move(lettres)), jouer_(std::move(jouer))
{
    alphabet_->installEventFilter(this);
}

// The panels are fetched on every call, so panels created or replaced later are seen. A null or
// disabled panel counts as unavailable.
bool NavigationAlphabet::EstDisponible(int index) const
{
    const std::vector<Panneau*> l = lettres_();
    return index >= 0 && index < static_cast<int>(l.size()) && l[static_cast<std::size_t>(index)] &&
           l[static_cast<std::size_t>(index)]->isEnabled();
}

// The walk stops at the array's ends without wrapping. With pas equal to COLONNES_LETTRES, Up and
// Down stay in one column and skip the unavailable letters in it.
int NavigationAlphabet::Disponible(int depart, int pas) const
{
    for (int i = depart; i >= 0 && i < NB_PANNEAUX_LETTRES; i += pas)
        if (EstDisponible(i)) return i;
    return -1;
}

Panneau* NavigationAlphabet::Marquee() const
{
    if (!visible_ || !EstDisponible(index_)) return nullptr;
    return lettres_()[static_cast<std::size_t>(index_)];
}

// The index is stored even when its panel is unavailable; in that case nothing is marked.
void NavigationAlphabet::Placer(int index)
{
    index_ = index;
    Panneau* marquee = nullptr;
    const std::vector<Panneau*> lettres = lettres_();
    for (std::size_t i = 0; i < lettres.size(); ++i) {
        Panneau* p = lettres[i];
        if (!p) continue;
        // Reinstalling on each placement also covers panels made since the last call.
        p->installEventFilter(this);   // a letter played by any means moves the mark on
        const bool marque = visible_ && static_cast<int>(i) == index_ && p->isEnabled();
        p->DefinirMarque(marque);
        if (marque) marquee = p;
    }
    // A screen reader hears the letter that the mark reaches, once.
    if (marquee && marquee != annoncee_ && alphabet_->hasFocus()) {
        QAccessibleEvent focus(marquee, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    // Hiding sets annoncee_ to null, so showing the mark again announces the letter again.
    annoncee_ = marquee;
}

void NavigationAlphabet::Actualiser()
{
    // For example, if the marked letter was just played and disabled, the mark goes forward to the
    // next available letter, back to the nearest one before it if none is left, and stays put if
    // none remains at all.
    int index = index_;
    if (!EstDisponible(index)) {
        // The next available letter, else the last one before it.
        index = Disponible(index_ + 1, 1);
        if (index < 0) index = Disponible(index_ - 1, -1);
        if (index < 0) index = index_;
    }
    Placer(index);
}

void NavigationAlphabet::Montrer()
{
    visible_ = true;
    Actualiser();
}

void NavigationAlphabet::Cacher()
{
    // With visible_ false, Placer clears every mark.
    visible_ = false;
    Placer(index_);
}

bool NavigationAlphabet::eventFilter(QObject* objet, QEvent* evenement)
{
    // These events come from the letter panels. A panel disabled by any means, mouse included,
    // moves the visible mark on, and the event still reaches the panel.
    if (objet != alphabet_) {
        if (evenement->type() == QEvent::EnabledChange && visible_) Actualiser();
        return false;
    }
    switch (evenement->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
        // Focus from a mouse click leaves the mark hidden; only Tab and Shift+Tab show it.
        if (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason) Montrer();
        return false;
    }
    case QEvent::FocusOut: Cacher(); return false;
    case QEvent::KeyPress: {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        // Keys held with these modifiers pass through, so window shortcuts keep working.
        if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        int cible = -2;
        switch (touche->key()) {
        case Qt::Key_Left: cible = Disponible(index_ - 1, -1); break;
        case Qt::Key_Right: cible = Disponible(index_ + 1, 1); break;
        case Qt::Key_Up: cible = Disponible(index_ - COLONNES_LETTRES, -COLONNES_LETTRES); break;
        case Qt::Key_Down: cible = Disponible(index_ + COLONNES_LETTRES, COLONNES_LETTRES); break;
        case Qt::Key_Home: cible = Disponible(0, 1); break;
        case Qt::Key_End: cible = Disponible(NB_PANNEAUX_LETTRES - 1, -1); break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Space and Enter are always consumed: with no marked letter, they show the mark
            // instead of playing.
            if (Panneau* p = Marquee()) {
                jouer_(p);
                // If playing disabled the letter, Actualiser moves the mark to an available one.
                if (visible_) Actualiser();
            } else {
                Montrer();
            }
            return true;
        default: return false;
        }
        // The first key only shows where the mark is; at an end the mark stays put.
        if (!visible_) {
            Montrer();
        } else if (cible >= 0) {
            Placer(cible);
        }
        return true;
    }
    default: return false;
    }
}
