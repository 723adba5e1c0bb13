// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls as the tests reach them: by their object name (their role),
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
#include "ui/commun/controles.h"
#include "ui/jeu/fenetre_jeu.h"

// The one child of the window of type T named `nom`, at any depth.
template <class T>
T* Controle(const FenetreJeu& fenetre, const QString& nom)
{
    const QList<T*> trouves = fenetre.findChildren<T*>(nom);
    if (trouves.size() != 1)
        throw std::runtime_error((trouves.isEmpty() ? "no control named \"" : "more than one control named \"") +
                                 nom.toStdString() + "\" of type " + typeid(T).name() + " in the window");
    return trouves.front();
}

// ---- The controls under their role names ----------------------------------------------
// One line per control, as a table: the formatter leaves it so.
// clang-format off
inline Etiquette* Titre(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("titre")); }
inline Etiquette* Masque(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("masque")); }
inline Etiquette* MotSecret(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("mot_secret")); }
inline Etiquette* MotSansAccents(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("mot_sans_accents")); }
inline Etiquette* EssaisRestants(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("essais_restants")); }
inline Etiquette* LettresIncorrectes(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("lettres_incorrectes")); }
inline Etiquette* Bandeau(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("bandeau")); }
inline Etiquette* NombreReussis(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("nombre_reussis")); }
inline Etiquette* NombreRates(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("nombre_rates")); }
inline Etiquette* LegendeReussis(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("legende_reussis")); }
inline Etiquette* LegendeRates(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("legende_rates")); }
inline Etiquette* LegendeEssais(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("legende_essais")); }
inline Etiquette* NombreLettres(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("nombre_lettres")); }
inline Etiquette* Credit(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("credit")); }
inline Etiquette* NombreMots(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("nombre_mots")); }
inline Etiquette* ListeCourante(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("liste_courante")); }
inline Etiquette* LegendeListe(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("legende_liste")); }
inline Etiquette* AideHistorique(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("aide_historique")); }
inline Etiquette* AideCouleur(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("aide_couleur")); }
inline Etiquette* TexteDefinition(const FenetreJeu& f) { return Controle<Etiquette>(f, QStringLiteral("texte_definition")); }
inline QPushButton* BoutonListe(const FenetreJeu& f) { return Controle<QPushButton>(f, QStringLiteral("bouton_liste")); }
inline QPushButton* BoutonEffacer(const FenetreJeu& f) { return Controle<QPushButton>(f, QStringLiteral("bouton_effacer")); }
inline QPushButton* BoutonAfficherListe(const FenetreJeu& f) { return Controle<QPushButton>(f, QStringLiteral("bouton_afficher_liste")); }
inline QPushButton* BoutonQuitter(const FenetreJeu& f) { return Controle<QPushButton>(f, QStringLiteral("bouton_quitter")); }
inline QPushButton* BoutonWeb(const FenetreJeu& f) { return Controle<QPushButton>(f, QStringLiteral("bouton_web")); }
inline Panneau* BoutonChangerMot(const FenetreJeu& f) { return Controle<Panneau>(f, QStringLiteral("bouton_changer_mot")); }
inline Panneau* Alphabet(const FenetreJeu& f) { return Controle<Panneau>(f, QStringLiteral("alphabet")); }
inline Panneau* PanneauAttente(const FenetreJeu& f) { return Controle<Panneau>(f, QStringLiteral("panneau_attente")); }
inline Memo* HistoriqueDesParties(const FenetreJeu& f) { return Controle<Memo>(f, QStringLiteral("historique")); }
inline GroupeRadio* GroupeLongueur(const FenetreJeu& f) { return Controle<GroupeRadio>(f, QStringLiteral("groupe_longueur")); }
inline GroupeRadio* GroupeEssais(const FenetreJeu& f) { return Controle<GroupeRadio>(f, QStringLiteral("groupe_essais")); }
inline GroupeRadio* GroupeDefinition(const FenetreJeu& f) { return Controle<GroupeRadio>(f, QStringLiteral("groupe_definition")); }
inline QPushButton* BoutonIndice(const FenetreJeu& f) { return Controle<QPushButton>(f, QStringLiteral("bouton_indice")); }
// clang-format on

// ---- The letter panels ------------------------------------------------------------------
// CreerAlphabet makes them anew: look them up each time, never keep them across it.
// The panel of the i-th letter of the alphabet (0: "lettre_A"), whatever its caption's case.
inline Panneau* Lettre(const FenetreJeu& f, std::size_t i)
{
    if (i >= NB_PANNEAUX_LETTRES) throw std::out_of_range("no letter panel " + std::to_string(i));
    return Controle<Panneau>(f, QStringLiteral("lettre_") + QChar(static_cast<char16_t>(u'A' + i)));
}
// The 26 panels, A to Z.
inline std::vector<Panneau*> Lettres(const FenetreJeu& f)
{
    std::vector<Panneau*> r;
    for (std::size_t i = 0; i < NB_PANNEAUX_LETTRES; ++i) r.push_back(Lettre(f, i));
    return r;
}

// ---- The game's state, changed in place -----------------------------------------------
// For a test that puts the game in a state no click reaches quickly: the window's state,
// changed by `modifier`, then given back to the window as it stands.
template <class F>
void ModifierEtat(FenetreJeu& fenetre, F&& modifier)
{
    EtatPartie etat = fenetre.Etat();
    modifier(etat);
    fenetre.DefinirEtat(std::move(etat));
}
