// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop's side, on every desktop system: outside programs are processes of their own.

#include <QProcess>

#include "ui/plateforme/plateforme_qt.h"

bool PlateformeQt::LancerProgramme(const QString& programme, const QStringList& arguments)
{
    return QProcess::startDetached(programme, arguments);
}
