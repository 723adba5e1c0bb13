// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/data/dossier_temporaire.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "data/fichiers.h"

namespace fs = std::filesystem;

// Shared by every instance in the process and atomic, so two folders made at once, even from
// different threads, draw different numbers; with the clock read once, each try has a new name.
DossierTemporaire::DossierTemporaire()
{
    static std::atomic<unsigned> compteur{0};
    const auto horloge = std::chrono::steady_clock::now().time_since_epoch().count();
    // create_directory returns false when the name already exists, so a name taken by another run
    // costs one try; after 100 taken names the constructor throws.
    for (int essai = 0; essai < 100; ++essai) {
        const fs::path p =
            fs::temp_directory_path() / ("trivelle_test_" + std::to_string(horloge) + "_" + std::to_string(compteur++));
        if (fs::create_directory(p)) {
            dossier_ = p.string();
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

DossierTemporaire::~DossierTemporaire()
{
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left where it is.
    fs::remove_all(dossier_, ec);
}

std::string DossierTemporaire::Chemin(const std::string& nom) const { return dossier_ + SEPARATEUR + nom; }

std::string DossierTemporaire::Ecrire(const std::string& nom, const std::string& octets) const
{
    const std::string chemin = Chemin(nom);
    // trunc replaces any earlier file of that name; if opening fails, the stream is already
    // failed, write does nothing and the check below throws.
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f) throw std::runtime_error("cannot write " + chemin);
    return chemin;
}

std::string DossierTemporaire::Lire(const std::string& nom) const
{
    std::ifstream f(Chemin(nom), std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + Chemin(nom));
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::vector<std::string> DossierTemporaire::Noms() const
{
    std::vector<std::string> noms;
    // directory_iterator gives no set order, so the names are sorted to compare equal to a fixed
    // sorted list.
    for (const auto& entree : fs::directory_iterator(dossier_)) noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}
