// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one boundary between the system's texts and Qt's: Windows-1252 std::string on one
// side, QString on the other; paths (UTF-8, see data/fichiers.h) likewise.

#include <QString>
#include <string>

QString VersQString(const std::string& cp1252);
std::string DepuisQString(const QString& texte);   // '?' for what Windows-1252 lacks

QString CheminVersQString(const std::string& chemin);     // UTF-8 path -> QString
std::string CheminDepuisQString(const QString& chemin);   // QString -> UTF-8 path, native separators
