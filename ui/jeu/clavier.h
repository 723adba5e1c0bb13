// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing from the keyboard: which letter a key press plays, and the alphabet as one
// focusable control whose focus mark the arrow keys move over the available letters.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Panneau;
class QWidget;

// The letter a key press plays, A to Z: a typed ASCII letter, or an accented letter that
// the word's folding turns into one (é, Ç, ÿ ...), read from the event's text so that
// dead keys and compose sequences count. Nothing when Ctrl, Alt or Meta is held, or for
// any other text.
std::optional<char> LettreDeLaTouche(const QString& texte, Qt::KeyboardModifiers modificateurs);

// The alphabet frame as one keyboard stop. The arrows move a mark over the letters still
// available, Home and End go to the first and last of them, Space and Enter play the
// marked one. The mark shows only once the keyboard has reached the alphabet (Tab or an
// arrow), never after a mouse click, and leaves with the focus.
class NavigationAlphabet : public QObject {
    Q_OBJECT
public:
    // lettres: the letter panels in the order A to Z (null until they exist).
    // jouer: plays a panel exactly as its click does.
    NavigationAlphabet(QWidget* alphabet, std::function<std::vector<Panneau*>()> lettres,
                       std::function<void(Panneau*)> jouer);
    // The marked panel, null while the mark is hidden.
    Panneau* Marquee() const;
    bool MarqueVisible() const { return visible_; }
    // Makes sure the mark sits on an available letter after a play or a new game.
    void Actualiser();
protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
private:
    void Montrer();
    void Cacher();
    void Placer(int index);
    int Disponible(int depart, int pas) const;   // first available from depart by pas, -1 if none
    bool EstDisponible(int index) const;
    QWidget* alphabet_;
    std::function<std::vector<Panneau*>()> lettres_;
    std::function<void(Panneau*)> jouer_;
    int index_ = 0;
    bool visible_ = false;
    const Panneau* annoncee_ = nullptr;   // compared only, never dereferenced
};
