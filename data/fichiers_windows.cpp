// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file system on Windows: wide-character paths, the device names that are no files,
// the atomic replacement by MoveFileExW, and the settings' Windows-1252 form of a path.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "data/fichiers.h"
#include "data/fichiers_plateforme.h"
#include "rules/cp1252.h"

namespace fs = std::filesystem;

const char SEPARATEUR = '\\';
const char* const SEPARATEURS = "\\/";

namespace fichiers_plateforme {

// UTF-8 inside; the wide-character form for the system (fs::path of char8_t is UTF-8
// with every compiler, where a narrow string would be the ANSI code page with some).
fs::path VersChemin(const std::string& chemin) { return fs::path(std::u8string(chemin.begin(), chemin.end())); }

std::wstring Large(const char* texte) { return std::wstring(texte, texte + std::char_traits<char>::length(texte)); }

std::FILE* Ouvrir(const fs::path& chemin, const char* mode)
{
    std::FILE* f = ::_wfopen(chemin.c_str(), Large(mode).c_str());
    // A reserved name (nul, con, com1...) opens the device, not a file.
    if (f && ::GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(f)))) != FILE_TYPE_DISK) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

// Fails when anything is there already, so that nothing is written over.
std::FILE* CreerExclusivement(const fs::path& chemin)
{
    const int fd = ::_wopen(chemin.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* f = ::_fdopen(fd, "wb");
    if (!f) ::_close(fd);
    return f;
}

bool VersLeDisque(std::FILE* f)
{
    return ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(f)))) != 0;
}

// Replaces an existing file, and returns only once the move is on the disk.
bool Remplacer(const fs::path& temporaire, const fs::path& cible)
{
    return ::MoveFileExW(temporaire.c_str(), cible.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void SynchroniserDossier(const fs::path&) {}   // MOVEFILE_WRITE_THROUGH did it

bool Tronquer(std::FILE* f, std::uintmax_t taille)
{
    return ::_chsize_s(::_fileno(f), static_cast<long long>(taille)) == 0;
}

}   // namespace fichiers_plateforme

namespace {
constexpr std::string_view MARQUE_UTF8 = "\xEF\xBB\xBF";
}

std::string CheminVersLigne(const std::string& chemin)
{
    std::string ligne = Utf8VersCp1252(chemin);
    if (Cp1252VersUtf8(ligne) == chemin) return ligne;
    return std::string(MARQUE_UTF8) + chemin;
}

std::string CheminDepuisLigne(const std::string& ligne)
{
    if (ligne.starts_with(MARQUE_UTF8)) return ligne.substr(MARQUE_UTF8.size());
    return Cp1252VersUtf8(ligne);
}
