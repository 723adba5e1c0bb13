// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A web page's side: no outside program can be started, so the list is shown in the
// game's own workshop; the page's packed files, where the default lists lie, are the
// program's folder, which nothing of the player's outlives a reload in, so the player's
// files always go to the folder kept in the browser's storage.

#include "ui/plateforme/plateforme_qt.h"

EditeurListe EditeurDeListe(const QString&)
{
    EditeurListe atelier;
    atelier.atelier = true;
    return atelier;
}

bool DansDossierDesProgrammes(const QString&) { return true; }

bool PlateformeQt::LancerProgramme(const QString&, const QStringList&) { return false; }
