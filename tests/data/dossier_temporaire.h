// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder under the system's temporary folder for one test, removed with
// everything in it when the test ends. Tests never touch the user's files.

#include <string>
#include <vector>

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    // The folder, without a final separator, and a path inside it.
    const std::string& Dossier() const { return dossier_; }
    std::string Chemin(const std::string& nom) const;

    // Writes / reads a file of the folder byte for byte; returns its path.
    std::string Ecrire(const std::string& nom, const std::string& octets) const;
    std::string Lire(const std::string& nom) const;

    // The names of everything in the folder, sorted.
    std::vector<std::string> Noms() const;

private:
    std::string dossier_;
};
