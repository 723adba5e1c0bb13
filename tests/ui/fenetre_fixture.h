// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real window in a program folder of its own: a temporary folder that holds the
// program path "<tmp>/trivelle", its settings and history files and a "dictionnaires"
// folder. The window talks to a scripted platform, so the tests answer every box.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/data/fichiers_en_panne.h"
#include "tests/ui/plateforme_fixture.h"
#include "ui/jeu/fenetre_jeu.h"

class FenetreFixture : public PlateformeFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Paths of the program folder, as the window composes them.
    std::string Dossier() const;               // "<tmp>" without a final separator
    std::string CheminProgramme() const;       // "<tmp>/trivelle"
    std::string FichierParametres() const;     // "<tmp>/trivelle.ini"
    std::string FichierHistorique() const;     // "<tmp>//mem_1.txt"
    std::string DossierListesDefaut() const;   // "<tmp>//dictionnaires"
    std::string CheminListeDefaut() const;     // the default list inside it
    // The player's own folder, used when the program folder cannot be written: "<tmp>/joueur",
    // so that no test ever touches the real one.
    std::string DossierUtilisateur() const;

    // Files, written and read byte for byte.
    static void Ecrire(const std::string& chemin, const std::string& octets);
    static std::string Lire(const std::string& chemin);
    // The settings file from its lines: each followed by CR LF.
    void EcrireParametres(const std::vector<std::string>& lignes) const;
    // What the settings file holds once written by the program: 10 lines.
    static std::string DixLignes(const std::vector<std::string>& lignes);
    // A list file in the program folder (or at an absolute path), Windows-1252 lines.
    std::string EcrireListe(const std::string& nom, const std::vector<std::string>& lignes) const;
    // The default list, made of the given lines.
    void EcrireListeDefaut(const std::vector<std::string>& lignes) const;

    // Creates the window and runs its start-up as the program does, then shows it;
    // `avant` runs on the new window before its start-up (to choose its screen).
    FenetreJeu& Demarrer(const std::function<void(FenetreJeu&)>& avant = {});
    FenetreJeu& Fenetre() { return *fenetre_; }

    // Player's actions.
    void Cliquer(char lettre);                   // the letter panel with this caption
    void JouerMot(const std::string& lettres);   // each letter of the text, in order
    // Plays letters absent from the current word until the game ends lost.
    void PerdrePartie();
    void ChoisirOption(GroupeRadio* groupe, int index);

    // Every text the platform was asked to show under this kind, as Windows-1252.
    std::vector<std::string> Textes(const std::string& genre) const;

    // The scripted platform is PlateformeFixture's `plateforme`: at the end of each test, an
    // error shown by the platform's error box, or a prepared answer that the window never
    // asked for, fails the test unless the test said it expects them
    // (plateforme.erreurs_attendues, .reponses_en_trop_permises).
    // The window's files: the machine's, with the failures a test arms on them.
    FichiersEnPanne fichiers;

private:
    QTemporaryDir dossier_;
    std::unique_ptr<FenetreJeu> fenetre_;
};
