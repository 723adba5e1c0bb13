// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/fichiers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>
#include <system_error>

#include "data/fichiers_plateforme.h"
#include "rules/cp1252.h"

namespace fs = std::filesystem;
using namespace fichiers_plateforme;

namespace {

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

ErreurFichier ErreurFichier::Suppression(const std::string& chemin)
{
    return ErreurFichier("Impossible de supprimer "_w + CheminEnTexte(chemin));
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

bool FichiersDuSysteme::EcrireSurLeDisque(std::FILE* f, const std::string& contenu)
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

    const bool ecrit = EcrireSurLeDisque(f.get(), contenu);
    const bool ferme = std::fclose(f.release()) == 0;
    if (ecrit && ferme) {
        if (existe) fs::permissions(temporaire, ancien.permissions(), fs::perm_options::replace, ec);
        if (Remplacer(temporaire, cible)) {
            SynchroniserDossier(cible.parent_path());
            Conserver();
            return;
        }
    }
    fs::remove(temporaire, ec);
    throw ErreurFichier::Creation(chemin);
}

void FichiersDuSysteme::Ajouter(const std::string& chemin, const std::string& contenu)
{
    const fs::path cible = VersChemin(chemin);
    std::error_code ec;
    const bool existait = fs::exists(cible, ec);
    if (existait && !fs::is_regular_file(cible, ec)) throw ErreurFichier::Creation(chemin);
    Fichier f(Ouvrir(cible, "ab"));
    if (!f) throw ErreurFichier::Creation(chemin);
    std::fseek(f.get(), 0, SEEK_END);
    const long avant = std::ftell(f.get());
    if (avant >= 0 && EcrireSurLeDisque(f.get(), contenu) && std::fclose(f.release()) == 0) {
        if (!existait) SynchroniserDossier(cible.parent_path());
        Conserver();
        return;
    }
    // Whatever reached the file is taken back: the file ends where it ended before.
    if (f) {
        std::fflush(f.get());
        if (avant >= 0) Tronquer(f.get(), static_cast<std::uintmax_t>(avant));
    } else if (avant >= 0) {
        fs::resize_file(cible, static_cast<std::uintmax_t>(avant), ec);
    }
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

bool FichiersDuSysteme::Supprimer(const std::string& chemin)
{
    std::error_code ec;
    const fs::path p = VersChemin(chemin);
    if (!fs::exists(fs::symlink_status(p, ec))) return true;
    const bool supprime = fs::remove(p, ec) && !ec;
    if (supprime) {
        SynchroniserDossier(p.parent_path());
        // A web page's lasting copy forgets it too, or it would come back at the next visit.
        Conserver();
    }
    return supprime;
}

std::string CheminEnTexte(const std::string& chemin) { return Utf8VersCp1252(chemin); }

std::string NomDeListeConservee(const std::string& nom)
{
    const std::size_t fin_dossier = nom.find_last_of("/\\");
    std::string propre;
    for (const char c : nom.substr(fin_dossier == std::string::npos ? 0 : fin_dossier + 1))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) propre += c;
    if (propre.empty() || propre == "." || propre == "..") return "liste.txt";
    return propre;
}
