// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/texte_qt.h"

#include <QByteArray>
#include <QDir>

#include "rules/cp1252.h"

QString VersQString(const std::string& cp1252)
{
    const std::string utf8 = Cp1252VersUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string DepuisQString(const QString& texte)
{
    const QByteArray utf8 = texte.toUtf8();
    return Utf8VersCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// Qt 6 spells file names in UTF-8 on Unix (QFile::encodeName), and the system's paths
// are UTF-8 on Windows too, so one conversion serves both.
QString CheminVersQString(const std::string& chemin)
{
    return QString::fromUtf8(chemin.data(), static_cast<qsizetype>(chemin.size()));
}

std::string CheminDepuisQString(const QString& chemin)
{
    const QByteArray octets = QDir::toNativeSeparators(chemin).toUtf8();
    return std::string(octets.constData(), static_cast<std::size_t>(octets.size()));
}
