#pragma once
// File helpers shared by the word list, the settings and the history. Paths are
// std::string in the platform's own encoding, with its own separator.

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
// rename over the old one, so a full disk or a crash leaves the previous file whole.
// Throws ErreurFichier::Creation when it cannot be done; the old file is then untouched.
void EcrireFichierAtomique(const std::string& chemin, const std::string& contenu);

// A path shown inside a Windows-1252 message.
std::string CheminEnTexte(const std::string& chemin);
