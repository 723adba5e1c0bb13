// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/programme/programme.h"

#include <QStandardPaths>

#include "ui/plateforme/plateforme_qt.h"
#include "ui/commun/texte_qt.h"

void ChoisirDossierDonnees(SessionFichiers& session, const std::string& dossier_joueur)
{
    // Whether the program lies in a system folder of programs only the platform says.
    session.ChoisirDossierDonnees(
        dossier_joueur, DansDossierDesProgrammes(CheminVersQString(session.CheminsProgrammeSeul().dossier_programme)));
}

std::string DossierJoueurDuSysteme()
{
    return CheminDepuisQString(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
