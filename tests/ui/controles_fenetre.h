// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls as the tests reach them: by their object name (the design name),
// typed, the way a screen reader or a player finds them, not through the window's members.
// A control that is not there, or is there twice, throws: the test stops with the name in
// its failure instead of a null dereference. Nothing here depends on GoogleTest, so the
// pilot and the preview tool use it as well.

#include <QPushButton>
#include <QString>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "rules/partie.h"
#include "ui/controles.h"
#include "ui/fenetre.h"

// The one child of the window of type T named `nom`, at any depth.
template <class T>
T* Controle(const TForm1& fenetre, const QString& nom)
{
    const QList<T*> trouves = fenetre.findChildren<T*>(nom);
    if (trouves.size() != 1)
        throw std::runtime_error((trouves.isEmpty() ? "no control named \"" : "more than one control named \"") +
                                 nom.toStdString() + "\" of type " + typeid(T).name() + " in the window");
    return trouves.front();
}

// ---- The controls under their design names --------------------------------------------
// One line per control, as a table: the formatter leaves it so.
// clang-format off
inline Etiquette* Label1(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label1")); }
inline Etiquette* Label_masque(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label_masque")); }
inline Etiquette* Label_mot_a_deviner(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label_mot_a_deviner")); }
inline Etiquette* Label2(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label2")); }
inline Etiquette* Label3(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label3")); }
inline Etiquette* Label4(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label4")); }
inline Etiquette* Label5(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label5")); }
inline Etiquette* Label6(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label6")); }
inline Etiquette* Label7(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label7")); }
inline Etiquette* Label8(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label8")); }
inline Etiquette* Label9(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label9")); }
inline Etiquette* Label10(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label10")); }
inline Etiquette* Label11(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label11")); }
inline Etiquette* Label13(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label13")); }
inline Etiquette* Label14(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label14")); }
inline Etiquette* Label15(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label15")); }
inline Etiquette* Label16(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label16")); }
inline Etiquette* Label17(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label17")); }
inline Etiquette* Label18(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label18")); }
inline Etiquette* Label_definition(const TForm1& f) { return Controle<Etiquette>(f, QStringLiteral("Label_definition")); }
inline QPushButton* SpeedButton1(const TForm1& f) { return Controle<QPushButton>(f, QStringLiteral("SpeedButton1")); }
inline QPushButton* Button1(const TForm1& f) { return Controle<QPushButton>(f, QStringLiteral("Button1")); }
inline QPushButton* Button2(const TForm1& f) { return Controle<QPushButton>(f, QStringLiteral("Button2")); }
inline QPushButton* Button_quitter(const TForm1& f) { return Controle<QPushButton>(f, QStringLiteral("Button_quitter")); }
inline QPushButton* Button_web_mot(const TForm1& f) { return Controle<QPushButton>(f, QStringLiteral("Button_web_mot")); }
inline Panneau* Panel_tirage_new_mot(const TForm1& f) { return Controle<Panneau>(f, QStringLiteral("Panel_tirage_new_mot")); }
inline Panneau* PanelAlphabet(const TForm1& f) { return Controle<Panneau>(f, QStringLiteral("PanelAlphabet")); }
inline Panneau* Panel1(const TForm1& f) { return Controle<Panneau>(f, QStringLiteral("Panel1")); }
inline Memo* Memo1(const TForm1& f) { return Controle<Memo>(f, QStringLiteral("Memo1")); }
inline GroupeRadio* RadioGroup_longueur_mot(const TForm1& f) { return Controle<GroupeRadio>(f, QStringLiteral("RadioGroup_longueur_mot")); }
inline GroupeRadio* RadioGroup_nb_essais(const TForm1& f) { return Controle<GroupeRadio>(f, QStringLiteral("RadioGroup_nb_essais")); }
inline GroupeRadio* RadioGroup_definition(const TForm1& f) { return Controle<GroupeRadio>(f, QStringLiteral("RadioGroup_definition")); }
inline QPushButton* Button_indice(const TForm1& f) { return Controle<QPushButton>(f, QStringLiteral("Button_indice")); }
// clang-format on

// ---- The letter panels ------------------------------------------------------------------
// CreerAlphabet makes them anew: look them up each time, never keep them across it.
// The panel of the i-th letter of the alphabet (0: "lettre_A"), whatever its caption's case.
inline Panneau* Lettre(const TForm1& f, std::size_t i)
{
    if (i >= NB_PANNEAUX_LETTRES) throw std::out_of_range("no letter panel " + std::to_string(i));
    return Controle<Panneau>(f, QStringLiteral("lettre_") + QChar(static_cast<char16_t>(u'A' + i)));
}
// The 26 panels, A to Z.
inline std::vector<Panneau*> Lettres(const TForm1& f)
{
    std::vector<Panneau*> r;
    for (std::size_t i = 0; i < NB_PANNEAUX_LETTRES; ++i) r.push_back(Lettre(f, i));
    return r;
}

// ---- The game's state, changed in place -----------------------------------------------
// For a test that puts the game in a state no click reaches quickly: the window's state,
// changed by `modifier`, then given back to the window as it stands.
template <class F>
void ModifierEtat(TForm1& fenetre, F&& modifier)
{
    EtatPartie etat = fenetre.Etat();
    modifier(etat);
    fenetre.DefinirEtat(std::move(etat));
}
