// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Plateforme of a web page: Qt's boxes and dialogs as on a desktop, but a list is
// picked from the device's own files and a copy kept in the page's storage, and lists are
// saved there too, since nothing else in the page's files outlives a reload.

#include <string>

#include "data/fichiers.h"
#include "ui/plateforme/plateforme_qt.h"

class PlateformeWeb : public PlateformeQt {
public:
    // dossier_listes: where the player's lists are kept (in the page's lasting storage).
    PlateformeWeb(SystemeFichiers& fichiers, std::string dossier_listes);

    // The browser's own file picker; the file chosen is copied, byte for byte, into the
    // lists' folder under its name (a list of that name is replaced), and that copy is
    // the answer. nullopt when the picker was closed without a file.
    std::optional<ChoixFichier> ChoisirFichier(const DemandeOuverture& demande) override;
    // Qt's save dialog, opened in the lists' folder.
    std::optional<QString> ChoisirFichierEnregistrement(const DemandeEnregistrement& demande) override;

    // The boxes' texts are also put in the page's live region (#annonce), which screen
    // readers read out: this Qt draws the whole game into one element that they cannot see
    // into. The boxes themselves are the desktop's.
    void BoiteErreur(const QString& texte) override;
    ReponseConfirmation Confirmer(const QString& texte) override;
    void Information(const QString& texte) override;
    void ErreurNonInterceptee(const QString& message) override;
    ChoixFinPartie DialogueFinPartie(const QString& message) override;
    void SignalerEchec(const QString& texte, const QString& a_copier) override;

private:
    SystemeFichiers& fichiers_;
    std::string dossier_listes_;
};
