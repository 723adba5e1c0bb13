// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX systems' side: the desktop opens the list (xdg-open), there is no Program
// Files, the account is its user id, and any program may come to the foreground.

#include <QString>

#include <unistd.h>

#include "ui/plateforme/plateforme_qt.h"

EditeurListe EditeurDeListe(const QString&) { return {}; }

bool DansDossierDesProgrammes(const QString&) { return false; }

QString IdentiteUtilisateur() { return QString::number(::getuid()); }

void CederPremierPlan(qint64) {}
