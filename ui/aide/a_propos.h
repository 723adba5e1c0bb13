// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "À propos de Trivelle": the version, the licence in one sentence with its whole text a
// click away, the credits, and the notices of the other software the program carries.
// The main window hands it what it shows (the version, where the notices are); the
// window reads nothing else.

#include <string>
#include <vector>

#include "ui/aide/fenetre_secondaire.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class SystemeFichiers;

extern const std::string TITRE_A_PROPOS;   // "À propos de Trivelle" (Windows-1252)
extern const std::string PHRASE_LICENCE;   // the licence in one sentence (Windows-1252)

// One piece of software the program carries or uses, and its notice.
struct AvisTiers {
    std::string nom;       // Windows-1252, as shown in the list
    std::string licence;   // Windows-1252, e.g. "LGPL-3.0-only"
    std::string texte;     // the notice's text, UTF-8 as its file holds it
};

// The notices in a folder (the Windows program's LICENCES): its index, composants.txt,
// holds one line per piece of software, "file;name;licence" in UTF-8; each file is read
// beside it. An index that cannot be read gives nothing; a file that cannot be read
// gives its line with an empty text.
std::vector<AvisTiers> LireAvisTiers(SystemeFichiers& fichiers, const std::string& dossier);

// The notice of what a program without that folder uses: the system's own Qt.
AvisTiers AvisQtDuSysteme();

struct InfosAPropos {
    std::string version;           // "1.3"
    std::string licence;           // the program's licence text (UTF-8)
    std::vector<AvisTiers> avis;   // what the program carries, in the order shown
};

class FenetreAPropos : public FenetreSecondaire {
    Q_OBJECT
public:
    FenetreAPropos(QWidget* parent, InfosAPropos infos);

    // Shows the whole licence text in the text pane and gives it the keyboard.
    void LireLicence();
    // Shows the notice at that row of the list in the text pane.
    void MontrerAvis(int ligne);

    QLabel* Titre;                // "Trivelle 1.3"
    QLabel* Licence;              // the licence in one sentence
    QPushButton* BoutonLicence;   // "Lire la licence"
    QLabel* Credits;
    QListWidget* Composants;   // one row per piece of software: "name — licence"
    QPlainTextEdit* Texte;     // the licence or the chosen notice, read-only

protected:
    void AppliquerEchelle(const Echelle& echelle) override;
    QWidget* PremierArret() override;

private:
    InfosAPropos infos_;
};
