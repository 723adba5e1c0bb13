// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the fuzz targets: a scratch file on a memory-backed folder when there is one,
// so that feeding whole files to the loaders does not wear the disk.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

inline std::string FichierDeTravail(const char* nom)
{
    const char* dossier = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dossier) + "/trivelle_fuzz_" + std::to_string(getpid()) + "_" + nom;
}

inline void Ecrire(const std::string& chemin, const uint8_t* donnees, size_t taille)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
}

[[noreturn]] inline void Echec(const char* quoi)
{
    std::fprintf(stderr, "invariant broken: %s\n", quoi);
    std::abort();
}
