// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What only Windows has: Notepad++ in Program Files, the Program Files rule, the
// account's name and the right to come to the foreground.

#include <QFileInfo>
#include <QString>
#include <QStringList>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "ui/plateforme/plateforme_qt.h"

namespace {
// Both Program Files folders: the 64-bit one and the 32-bit one.
QStringList DossiersDesProgrammes()
{
    return {qEnvironmentVariable("ProgramW6432"),
            qEnvironmentVariable("ProgramFiles"),
            qEnvironmentVariable("ProgramFiles(x86)")};
}
}   // namespace

EditeurListe EditeurDeListe(const QString& liste)
{
    return EditeurWindows(liste, DossiersDesProgrammes(), [](const QString& f) { return QFileInfo(f).isFile(); });
}

bool DansDossierDesProgrammes(const QString& dossier) { return DansUnDesDossiers(dossier, DossiersDesProgrammes()); }

QString IdentiteUtilisateur()
{
    return qEnvironmentVariable("USERDOMAIN") + QLatin1Char('\\') + qEnvironmentVariable("USERNAME");
}

void CederPremierPlan(qint64 pid) { ::AllowSetForegroundWindow(static_cast<DWORD>(pid)); }
