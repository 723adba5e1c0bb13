// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's files, with the failures that a test cannot cause otherwise (it runs as
// root, where permissions stop nothing, and no disk fills on demand). Each failure is
// armed for the next operation concerned, which then disarms it; a protected folder stays
// protected until Reparer. Hand it to the data functions, or to the window, in
// place of SystemeFichiers::Systeme().

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "data/fichiers.h"

class FichiersEnPanne : public FichiersDuSysteme {
public:
    // The next read fails as if the file could not be opened.
    void EchouerLecture() { echec_lecture_ = true; }
    // The next write (atomic, or an addition to a file) stops after writing `octets` bytes
    // and fails as a full disk would (the whole content written, it fails at the flush).
    void EchouerEcriture(std::size_t octets) { echec_ecriture_apres_ = octets; }
    // The folder behaves as one the player may not write: no new file in it, no file of it
    // replaced or removed; reads still work.
    void ProtegerDossier(const std::string& dossier) { dossier_protege_ = FormeDossier(VersChemin(dossier)); }
    // Every failure disarmed: the machine's files as they are.
    void Reparer()
    {
        echec_lecture_ = false;
        echec_ecriture_apres_.reset();
        dossier_protege_.reset();
    }

    std::string Lire(const std::string& chemin) override
    {
        if (echec_lecture_) {
            echec_lecture_ = false;
            throw ErreurFichier::Ouverture(chemin);
        }
        return FichiersDuSysteme::Lire(chemin);
    }

    void EcrireAtomique(const std::string& chemin, const std::string& contenu) override
    {
        if (Protege(VersChemin(chemin).parent_path())) throw ErreurFichier::Creation(chemin);
        FichiersDuSysteme::EcrireAtomique(chemin, contenu);
    }

    void Ajouter(const std::string& chemin, const std::string& contenu) override
    {
        if (Protege(VersChemin(chemin).parent_path())) throw ErreurFichier::Creation(chemin);
        FichiersDuSysteme::Ajouter(chemin, contenu);
    }

    // Nothing in a protected folder is removed.
    bool Supprimer(const std::string& chemin) override
    {
        std::error_code ec;
        if (Protege(VersChemin(chemin).parent_path()) && std::filesystem::exists(VersChemin(chemin), ec)) return false;
        return FichiersDuSysteme::Supprimer(chemin);
    }

    bool DossierInscriptible(const std::string& dossier) override
    {
        return !Protege(VersChemin(dossier)) && FichiersDuSysteme::DossierInscriptible(dossier);
    }

protected:
    bool EcrireSurLeDisque(std::FILE* fichier, const std::string& contenu) override
    {
        if (!echec_ecriture_apres_) return FichiersDuSysteme::EcrireSurLeDisque(fichier, contenu);
        const std::size_t octets = std::min(contenu.size(), *echec_ecriture_apres_);
        echec_ecriture_apres_.reset();
        FichiersDuSysteme::EcrireSurLeDisque(fichier, contenu.substr(0, octets));
        return false;
    }

private:
    // Paths are UTF-8 on every system; char8_t says so to the library on Windows too.
    static std::filesystem::path VersChemin(const std::string& chemin)
    {
        return std::filesystem::path(std::u8string(chemin.begin(), chemin.end()));
    }
    // One spelling per folder, whatever separators, dots or links the path was composed with.
    static std::filesystem::path FormeDossier(const std::filesystem::path& dossier)
    {
        std::error_code ec;
        std::filesystem::path p = std::filesystem::weakly_canonical(dossier, ec);
        if (ec) p = dossier;
        return (p / "").lexically_normal();
    }
    bool Protege(const std::filesystem::path& dossier) const
    {
        return dossier_protege_ && FormeDossier(dossier) == *dossier_protege_;
    }

    bool echec_lecture_ = false;
    std::optional<std::size_t> echec_ecriture_apres_;
    std::optional<std::filesystem::path> dossier_protege_;
};
