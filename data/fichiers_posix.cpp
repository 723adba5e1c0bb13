// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file system on POSIX systems: paths are the file system's own bytes, fsync for
// the disk, rename for the atomic replacement.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "data/fichiers.h"
#include "data/fichiers_plateforme.h"

namespace fs = std::filesystem;

const char SEPARATEUR = '/';
const char* const SEPARATEURS = "/";

namespace fichiers_plateforme {

fs::path VersChemin(const std::string& chemin) { return fs::path(chemin); }

std::FILE* Ouvrir(const fs::path& chemin, const char* mode) { return std::fopen(chemin.c_str(), mode); }

std::FILE* CreerExclusivement(const fs::path& chemin) { return std::fopen(chemin.c_str(), "wbx"); }

bool VersLeDisque(std::FILE* f) { return ::fsync(::fileno(f)) == 0; }

bool Remplacer(const fs::path& temporaire, const fs::path& cible)
{
    std::error_code ec;
    fs::rename(temporaire, cible, ec);
    return !ec;
}

bool Tronquer(std::FILE* f, std::uintmax_t taille) { return ::ftruncate(::fileno(f), static_cast<off_t>(taille)) == 0; }

// The rename itself reaches the disk with its folder.
void SynchroniserDossier(const fs::path& dossier)
{
    const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}   // namespace fichiers_plateforme

std::string CheminVersLigne(const std::string& chemin) { return chemin; }
std::string CheminDepuisLigne(const std::string& ligne) { return ligne; }
