// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's side of the files, under data/fichiers.cpp: each platform's file
// (fichiers_posix.cpp, which a web page uses too, fichiers_windows.cpp, chosen by CMake)
// defines these, and the separators and the settings' form of a path declared in
// data/fichiers.h.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fichiers_plateforme {

// A UTF-8 path as the system takes it.
std::filesystem::path VersChemin(const std::string& chemin);
// fopen; nullptr for what is no file on the disk (Windows' device names).
std::FILE* Ouvrir(const std::filesystem::path& chemin, const char* mode);
// A new file, failing when anything is there already, so that nothing is written over.
std::FILE* CreerExclusivement(const std::filesystem::path& chemin);
// The open file's bytes on the disk.
bool VersLeDisque(std::FILE* f);
// Replaces cible by temporaire, on the disk when it returns true.
bool Remplacer(const std::filesystem::path& temporaire, const std::filesystem::path& cible);
// A rename or a new file in the folder on the disk (nothing to do where Remplacer did it).
void SynchroniserDossier(const std::filesystem::path& dossier);
// After a file was written whole: where the files live in memory (a web page), their
// copy in the lasting storage is brought up to date, in the background; nothing to do
// where the disk keeps them (conservation_disque.cpp, conservation_web.cpp).
void Conserver();
// Cuts the open file to taille bytes.
bool Tronquer(std::FILE* f, std::uintmax_t taille);

}   // namespace fichiers_plateforme
