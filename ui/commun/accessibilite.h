// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader finds in the window. Every letter panel and "changer de mot" is a
// button named by its caption whose press action clicks it (a played letter reports
// itself unavailable); the alphabet is a group whose focused child is the marked letter;
// the mask reads as its found letters with "blanc" for each hidden one; each counter
// reads with its caption; a hidden label exposes no text at all, so the secret word and
// the definition of a game in progress stay unheard.

#include <QString>

// The dynamic property that holds a command's shortcut (a QKeySequence), read as the
// accessible key binding of its press action.
inline constexpr const char* PROPRIETE_RACCOURCI = "raccourci";

// Installs the window's accessible interfaces; once per program, later calls do nothing.
void InstallerAccessibilite();

// The mask as a person listens to it: each character of the word after its separating
// space, "blanc" for "_", "espace", "apostrophe" and "tiret" for the marks, joined by
// ", ". A text that is not a mask (the design text) reads as it is.
QString MasqueAEcouter(const QString& masque);
