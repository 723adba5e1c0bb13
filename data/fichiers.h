// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File helpers shared by the word list, the settings and the history.
//
// Paths are std::string in UTF-8 on every platform, with the platform's own separator.
// On POSIX systems they are the file system's bytes as they are (UTF-8 on any current
// desktop); on Windows they are turned into the system's wide-character paths here, at
// the one place where files are opened, so that any name Windows can hold (Hélène,
// Łukasz, 日本語) is reached whole. Texts shown to the player stay Windows-1252:
// CheminEnTexte converts, with '?' for what Windows-1252 cannot spell.

#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>

// The platform's path separator, used wherever paths are joined by concatenation, and
// every character that ends a folder's name in a path (Windows takes both slashes).
// Defined by the platform's file (data/fichiers_posix.cpp, data/fichiers_windows.cpp).
extern const char SEPARATEUR;
extern const char* const SEPARATEURS;

// A file that exists but cannot be read, or cannot be written. what() is Windows-1252:
// "Impossible d'ouvrir le fichier <path>", "Impossible de créer le fichier <path>" or
// "Impossible de supprimer <path>".
class ErreurFichier : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static ErreurFichier Ouverture(const std::string& chemin);
    static ErreurFichier Creation(const std::string& chemin);
    static ErreurFichier Suppression(const std::string& chemin);
};

// ---- The files, behind one interface ------------------------------------------------
// Everything the game reads or writes goes through a SystemeFichiers, so that a test can
// hand the data functions one that fails where the real system would not fail on demand
// (a full disk, a protected folder, a file that cannot be read, even for root).
// SystemeFichiers::Systeme() is the machine's own (POSIX or Windows): the program hands it
// to what it starts, the tests hand theirs; every data function takes one.
class SystemeFichiers {
public:
    virtual ~SystemeFichiers() = default;

    // True when a regular file exists at chemin (a folder of that name is no file).
    virtual bool Existe(const std::string& chemin) = 0;

    // The whole file as bytes. Throws ErreurFichier::Ouverture when it cannot be read, and
    // for what is no file on the disk (Windows' reserved names, such as nul.txt or con,
    // are devices: reading one would hang or give nothing).
    virtual std::string Lire(const std::string& chemin) = 0;

    // Replaces the file's content atomically: a temporary file in the same folder, then a
    // rename over the old one, both flushed to the disk, so a full disk, a crash or a
    // power cut leaves the previous file whole or the new one (Windows: MoveFileExW with
    // replace and write-through, after FlushFileBuffers).
    // A symbolic link is followed (its target is replaced, the link stays), and the old
    // file's permissions are carried over. A file that may not be written to stays as it
    // is. Throws ErreurFichier::Creation when it cannot be done; the old file is then
    // untouched and no temporary file is left behind.
    virtual void EcrireAtomique(const std::string& chemin, const std::string& contenu) = 0;

    // Adds contenu at the end of the file (made when missing), flushed to the disk. Throws
    // ErreurFichier::Creation when it cannot be done; the file is then cut back to its old
    // length, so that it never keeps half of what was added.
    virtual void Ajouter(const std::string& chemin, const std::string& contenu) = 0;

    // True when a new file can be made in the folder: one is created there and removed at
    // once (permissions alone do not say it: a read-only file system, an administrator).
    virtual bool DossierInscriptible(const std::string& dossier) = 0;

    // Makes the folder and its missing parents; false when it is not there afterwards.
    virtual bool CreerDossier(const std::string& dossier) = 0;

    // Removes the file, or the folder when it is empty; true when nothing is there
    // afterwards (also when nothing was), false when it is still there (a folder that is
    // not empty, a protected file).
    virtual bool Supprimer(const std::string& chemin) = 0;

    // The machine's own files, for the whole run.
    static SystemeFichiers& Systeme();
};

// The machine's files. A test may derive from it to make the one step fail that nothing
// else can: the write of a file's bytes to the disk.
class FichiersDuSysteme : public SystemeFichiers {
public:
    bool Existe(const std::string& chemin) override;
    std::string Lire(const std::string& chemin) override;
    void EcrireAtomique(const std::string& chemin, const std::string& contenu) override;
    void Ajouter(const std::string& chemin, const std::string& contenu) override;
    bool DossierInscriptible(const std::string& dossier) override;
    bool CreerDossier(const std::string& dossier) override;
    bool Supprimer(const std::string& chemin) override;

protected:
    // Writes the whole content into the open file (a temporary file, or the end of the
    // history) and flushes it to the disk; false on any failure, after which the write is
    // abandoned and the old file kept.
    virtual bool EcrireSurLeDisque(std::FILE* fichier, const std::string& contenu);
};

// A path shown inside a Windows-1252 message.
std::string CheminEnTexte(const std::string& chemin);

// The name that a file given from outside (a browser's file picker) is kept under in a
// folder of the game's: the given name's last part, whatever separator it uses, without
// control characters; "liste.txt" when nothing is left, or only "." or "..". UTF-8.
std::string NomDeListeConservee(const std::string& nom);

// A path as a line of the settings file, and back. On Windows the line is in
// Windows-1252, as the game has always written it there; a path that Windows-1252
// cannot spell is stored as UTF-8 behind a byte-order mark, which no Windows-1252 path
// starts with, so that it is read back exactly. Elsewhere the line is the path's own
// bytes.
std::string CheminVersLigne(const std::string& chemin);
std::string CheminDepuisLigne(const std::string& ligne);
