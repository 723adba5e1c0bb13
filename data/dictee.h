// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Dictée": the game says the word aloud, so that a pupil who hears it must spell it. What
// is said, and when, is decided here and nowhere else: the window tells of each moment of
// the game and hands what comes back to the platform's French voice, and it tells of what
// the platform has learnt about that voice. No Qt; texts are Windows-1252.

#include <string>
#include <vector>

#include "rules/partie.h"

// The moments of a game that may say something.
enum class MomentDictee {
    Tirage,    // a new word is drawn
    Ecouter,   // "Écouter", or dictée just turned on
    Indice,    // a hint granted
    Fin,       // the game has ended
};

// What the platform knows of its French voice: not yet looked for (or still looking), there,
// or missing (none installed, or it failed to speak).
enum class EtatVoix { Inconnu, Disponible, Absente };

class Dictee {
public:
    // The option, as the settings' line 8 keeps it.
    bool Active() const { return active_; }
    void Activer(bool active) { active_ = active; }

    EtatVoix Voix() const { return voix_; }
    void DefinirVoix(EtatVoix voix) { voix_ = voix; }

    // The texts to say at that moment of the game `etat` holds, in order, the first cutting off
    // whatever is being said; empty when nothing is to be said (dictée off, the voice known to
    // be missing, no game). The word in lower case (FormeParlee), then its definition:
    // - Tirage: the word, and the definition when the game shows it from the start;
    // - Ecouter: the same, with the definition whenever it is on show (a hint paid for it);
    // - Indice: the definition;
    // - Fin: the word, then its definition.
    // While the voice is still unknown the texts are given: saying them is what looks for it.
    std::vector<std::string> ADire(MomentDictee moment, const EtatPartie& etat) const;

    // "Écouter": shown while dictée is on; it can be pressed unless the voice is known to be
    // missing.
    bool EcouterVisible() const { return active_; }
    bool EcouterPermis() const { return active_ && voix_ != EtatVoix::Absente; }

    // True the first time, and only the first time in the run, that dictée is on while the
    // voice is known to be missing: the player is told then, never again.
    bool SignalerAbsence();

private:
    bool active_ = false;
    EtatVoix voix_ = EtatVoix::Inconnu;
    bool absence_signalee_ = false;
};

// A word as it is said: in lower case, Windows-1252's accented capitals included, since a
// voice may spell a word in capitals letter by letter.
std::string FormeParlee(const std::string& mot);
