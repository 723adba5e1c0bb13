// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/fichiers.h"

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>
#include <system_error>

#include "rules/cp1252.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// ---- The platform's side of a path and of an open file --------------------------------
// Everything below reaches the file system through these few functions.

#ifdef _WIN32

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

#else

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

// The rename itself reaches the disk with its folder.
void SynchroniserDossier(const fs::path& dossier)
{
    const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

#endif

// ---- Portable from here on ----------------------------------------------------------------

struct FermerFichier {
    void operator()(std::FILE* f) const
    {
        if (f) std::fclose(f);
    }
};
using Fichier = std::unique_ptr<std::FILE, FermerFichier>;

// The file the write really goes to: a link keeps pointing at the same file.
fs::path CibleEcriture(const std::string& chemin)
{
    fs::path cible = VersChemin(chemin);
    std::error_code ec;
    if (fs::is_symlink(cible, ec)) {
        fs::path resolu = fs::weakly_canonical(cible, ec);
        if (!ec) return resolu;
    }
    return cible;
}

std::string SuffixeAleatoire()
{
    static std::mt19937_64 generateur{std::random_device{}()};
    static const char chiffres[] = "0123456789abcdef";
    std::uint64_t v = generateur();
    std::string s;
    for (int i = 0; i < 12; ++i, v >>= 4) s += chiffres[v & 15];
    return s;
}

// Created exclusively so that nothing already there is ever written over.
Fichier CreerTemporaire(const fs::path& cible, fs::path& temporaire)
{
    for (int essai = 0; essai < 16; ++essai) {
        temporaire = cible;
        temporaire += ".~" + SuffixeAleatoire() + ".tmp";
        if (std::FILE* f = CreerExclusivement(temporaire)) return Fichier(f);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(temporaire, ec))) break;   // not a name clash: give up
    }
    return nullptr;
}

}   // namespace

ErreurFichier ErreurFichier::Ouverture(const std::string& chemin)
{
    return ErreurFichier("Impossible d'ouvrir le fichier " + CheminEnTexte(chemin));
}

ErreurFichier ErreurFichier::Creation(const std::string& chemin)
{
    return ErreurFichier("Impossible de créer le fichier "_w + CheminEnTexte(chemin));
}

SystemeFichiers& SystemeFichiers::Systeme()
{
    static FichiersDuSysteme systeme;
    return systeme;
}

bool FichiersDuSysteme::Existe(const std::string& chemin)
{
    std::error_code ec;
    return !chemin.empty() && fs::is_regular_file(VersChemin(chemin), ec);
}

std::string FichiersDuSysteme::Lire(const std::string& chemin)
{
    const fs::path p = VersChemin(chemin);
    Fichier f(Ouvrir(p, "rb"));
    if (!f) throw ErreurFichier::Ouverture(chemin);

    std::string contenu;
    std::error_code ec;
    const auto taille = fs::file_size(p, ec);
    if (!ec && taille > 0) {
        contenu.resize(static_cast<std::size_t>(taille));
        contenu.resize(std::fread(contenu.data(), 1, contenu.size(), f.get()));
    }
    // The size was only a hint: a file that grew, or one whose size is unknown.
    char tampon[1 << 16];
    while (!std::ferror(f.get()) && !std::feof(f.get())) {
        const std::size_t lus = std::fread(tampon, 1, sizeof tampon, f.get());
        contenu.append(tampon, lus);
    }
    if (std::ferror(f.get())) throw ErreurFichier::Ouverture(chemin);
    return contenu;
}

bool FichiersDuSysteme::EcrireTemporaire(std::FILE* f, const std::string& contenu)
{
    if (!contenu.empty() && std::fwrite(contenu.data(), 1, contenu.size(), f) != contenu.size()) return false;
    if (std::fflush(f) != 0) return false;
    // On the disk before the rename, so that a power cut leaves the old file or the new.
    return VersLeDisque(f);
}

void FichiersDuSysteme::EcrireAtomique(const std::string& chemin, const std::string& contenu)
{
    const fs::path cible = CibleEcriture(chemin);
    std::error_code ec;
    const fs::file_status ancien = fs::status(cible, ec);
    const bool existe = fs::exists(ancien);

    // A file that may not be written to keeps its content, as it would without the
    // temporary file: opening it to append writes nothing but asks the system.
    if (existe) {
        if (!fs::is_regular_file(ancien)) throw ErreurFichier::Creation(chemin);
        Fichier essai(Ouvrir(cible, "ab"));
        if (!essai) throw ErreurFichier::Creation(chemin);
    }

    fs::path temporaire;
    Fichier f = CreerTemporaire(cible, temporaire);
    if (!f) throw ErreurFichier::Creation(chemin);

    const bool ecrit = EcrireTemporaire(f.get(), contenu);
    const bool ferme = std::fclose(f.release()) == 0;
    if (ecrit && ferme) {
        if (existe) fs::permissions(temporaire, ancien.permissions(), fs::perm_options::replace, ec);
        if (Remplacer(temporaire, cible)) {
            SynchroniserDossier(cible.parent_path());
            return;
        }
    }
    fs::remove(temporaire, ec);
    throw ErreurFichier::Creation(chemin);
}

bool FichiersDuSysteme::DossierInscriptible(const std::string& dossier)
{
    if (dossier.empty()) return false;
    fs::path temporaire;
    Fichier f = CreerTemporaire(VersChemin(dossier) / ".trivelle", temporaire);
    if (!f) return false;
    f.reset();
    std::error_code ec;
    fs::remove(temporaire, ec);
    return true;
}

bool FichiersDuSysteme::CreerDossier(const std::string& dossier)
{
    std::error_code ec;
    const fs::path p = VersChemin(dossier);
    fs::create_directories(p, ec);
    return fs::is_directory(p, ec);
}

bool FichierExiste(const std::string& chemin) { return SystemeFichiers::Systeme().Existe(chemin); }
std::string LireFichierEntier(const std::string& chemin) { return SystemeFichiers::Systeme().Lire(chemin); }
void EcrireFichierAtomique(const std::string& chemin, const std::string& contenu)
{
    SystemeFichiers::Systeme().EcrireAtomique(chemin, contenu);
}
bool DossierInscriptible(const std::string& dossier) { return SystemeFichiers::Systeme().DossierInscriptible(dossier); }
bool CreerDossier(const std::string& dossier) { return SystemeFichiers::Systeme().CreerDossier(dossier); }

std::string CheminEnTexte(const std::string& chemin) { return Utf8VersCp1252(chemin); }

#ifdef _WIN32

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

#else

std::string CheminVersLigne(const std::string& chemin) { return chemin; }
std::string CheminDepuisLigne(const std::string& ligne) { return ligne; }

#endif
