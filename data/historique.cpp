/*
 * Turns the history file's bytes into the pane's text, with every break made CR LF, and writes
 * that text back atomically. A missing file gives nullopt, without calling Lire.
 */
#include "data/historique.h"

#include "rules/texte.h"

std::optional<std::string> LireHistorique(const std::string& fichier_historique, SystemeFichiers& fichiers)
{
    if (!fichiers.Existe(fichier_historique)) return std::nullopt;
    return TexteHistorique(fichiers.Lire(fichier_historique));
}

std::string TexteHistorique(const std::string& brut)
{
    std::string texte;
    // The extra sixteenth leaves room for lone LF breaks that grow into CR LF.
    texte.reserve(brut.size() + brut.size() / 16);
    for (std::size_t i = 0; i < brut.size() && brut[i] != '\0'; ++i) {
        const char c = brut[i];
        if (c == '\r' || c == '\n') {
            texte += "\r\n";
            // A CR LF pair makes one break: "a\r\nb" and "a\nb" both become "a\r\nb", while
            // "a\r\rb" gives two breaks.
            if (c == '\r' && i + 1 < brut.size() && brut[i + 1] == '\n') ++i;
        } else {
            texte += c;
        }
    }
    return texte;
}

void EcrireHistorique(const std::string& fichier_historique, const std::string& texte, SystemeFichiers& fichiers)
{
    fichiers.EcrireAtomique(fichier_historique, texte);
}

std::string MotDeLigneHistorique(const std::string& ligne) { return ExtraireChamp(SousTexte(ligne, 2, 255), 1, '>'); }
