#pragma once
// File helpers shared by the word list, the settings and the history. Paths are
// std::string in the platform's own encoding, with its own separator.

#include <cstddef>
#include <stdexcept>
#include <string>

// The platform's path separator, used wherever paths are joined by concatenation.
#ifdef _WIN32
inline constexpr char SEPARATEUR = '\\';
#else
inline constexpr char SEPARATEUR = '/';
#endif

// A file that exists but cannot be read, or cannot be written. what() is Windows-1252:
// "Impossible d'ouvrir le fichier <path>" or "Impossible de créer le fichier <path>".
class ErreurFichier : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static ErreurFichier Ouverture(const std::string& chemin);
    static ErreurFichier Creation(const std::string& chemin);
};

// True when a regular file exists at chemin (a folder of that name is no file).
bool FichierExiste(const std::string& chemin);

// The whole file as bytes. Throws ErreurFichier::Ouverture when it cannot be read.
std::string LireFichierEntier(const std::string& chemin);

// Replaces the file's content atomically: a temporary file in the same folder, then a
// rename over the old one, both flushed to the disk, so a full disk, a crash or a power
// cut leaves the previous file whole or the new one.
// A symbolic link is followed (its target is replaced, the link stays), and the old
// file's permissions are carried over. A file that may not be written to stays as it
// is. Throws ErreurFichier::Creation when it cannot be done; the old file is then
// untouched and no temporary file is left behind.
void EcrireFichierAtomique(const std::string& chemin, const std::string& contenu);

// True when a new file can be made in the folder: one is created there and removed at
// once (permissions alone do not say it: a read-only file system, an administrator).
bool DossierInscriptible(const std::string& dossier);

// Makes the folder and its missing parents; false when it is not there afterwards.
bool CreerDossier(const std::string& dossier);

// A path shown inside a Windows-1252 message (on Linux paths are UTF-8 and are
// converted; on Windows they already are in the system's code page).
std::string CheminEnTexte(const std::string& chemin);

// ---- Test seam ---------------------------------------------------------------------
// Failures that a test cannot cause otherwise (run as root, permissions stop nothing).
// Each call arms one failure of the next operation concerned, which then disarms it;
// AnnulerEchecsSimules disarms both. The program itself never calls them.

// The next LireFichierEntier fails as if the file could not be opened.
void SimulerEchecLecture();
// The next EcrireFichierAtomique stops after writing `octets` bytes of its temporary
// file and fails as a full disk would.
void SimulerEchecEcriture(std::size_t octets);
// Until AnnulerEchecsSimules, the folder behaves as one the player may not write: no new
// file in it and no file of it replaced.
void SimulerDossierProtege(const std::string& dossier);
void AnnulerEchecsSimules();
