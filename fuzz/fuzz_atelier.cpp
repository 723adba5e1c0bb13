// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's writer over random entries: what it writes, the game's loader reads back
// entry for entry, and what it refuses, the checker has flagged. The input's first byte
// picks the encoding; the rest, cut at each NUL, gives word, definition, word... The
// same bytes are also read as a spreadsheet table, and exported and read again.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/atelier_liste.h"
#include "data/liste_mots.h"
#include "fuzz_commun.h"

namespace {

// Trims the bytes of 32 or less from both ends but keeps CARACTERE_PERDU, giving the form each
// written entry is expected to have once loaded; " ab\r" gives "ab".
std::string_view Bords(std::string_view t)
{
    const auto bord = [](char c) { return static_cast<unsigned char>(c) <= 32 && c != CARACTERE_PERDU; };
    while (!t.empty() && bord(t.front())) t.remove_prefix(1);
    while (!t.empty() && bord(t.back())) t.remove_suffix(1);
    return t;
}

// Only these three kinds of problem excuse a refusal by the writer; any other kind the checker
// reports does not.
bool Bloquant(GenreProbleme g)
{
    return g == GenreProbleme::CaractereInjouable || g == GenreProbleme::TropCourt ||
           g == GenreProbleme::DefinitionCoupee;
}

void AllerRetourListe(const std::vector<EntreeListe>& entrees, bool utf8)
{
    bool signale = false;
    // One blocking problem anywhere in the list is enough to excuse an ErreurTableau.
    for (const ProblemeListe& p : VerifierListe(entrees)) signale |= Bloquant(p.genre);

    std::string octets;
    try {
        octets = EcrireListe(entrees, utf8);
    } catch (const ErreurTableau&) {
        // Either way no file was written, so there is nothing to read back.
        if (!signale) Echec("the writer refused a list the checker accepts");
        return;
    }
    // Built once per process; every run overwrites the same scratch file.
    static const std::string chemin = FichierDeTravail("atelier.txt");
    Ecrire(chemin, reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    ListeMots liste;
    EtatPartie etat;
    if (!ChargerListe(liste, etat, chemin, 1, SystemeFichiers::Systeme())) Echec("the written file must load");
    // k walks the loaded entries in step with the written ones; an entry whose word and definition
    // are both blank after trimming is expected to be dropped, so it does not advance k.
    std::size_t k = 0;
    for (const EntreeListe& e : entrees) {
        const std::string_view mot = Bords(e.mot), definition = Bords(e.definition);
        if (mot.empty() && definition.empty()) continue;
        if (k >= liste.mots.size()) Echec("an entry was not read back");
        if (liste.mots[k] != mot || liste.definitions[k] != definition) Echec("an entry read back changed");
        ++k;
    }
    // The loader must not produce entries beyond those written.
    if (k != liste.mots.size()) Echec("the game read more entries than were written");
}

// False when a field holds a control byte other than tab, CR or LF, DEL, or one of the five bytes
// the code page leaves undefined; tables holding such bytes skip the round trip.
bool Exportable(const EntreeListe& e)
{
    for (const std::string* champ : {&e.mot, &e.definition})
        for (char c : *champ) {
            const auto o = static_cast<unsigned char>(c);
            if ((o < 32 && c != '\t' && c != '\r' && c != '\n') || o == 127 || o == 0x81 || o == 0x8D || o == 0x8F ||
                o == 0x90 || o == 0x9D)
                return false;
        }
    return true;
}

void AllerRetourTableau(std::string_view octets)
{
    std::vector<EntreeListe> lues;
    try {
        lues = LireTableau(octets);
    } catch (const ErreurTableau&) {
        // Bytes the table reader refuses give nothing to export.
        return;
    }
    for (const EntreeListe& e : lues)
        if (!Exportable(e)) return;
    if (LireTableau(EcrireTableau(lues)) != lues) Echec("an exported table must read back whole");
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    // The low bit of the first byte picks the writer's encoding.
    const bool utf8 = donnees[0] & 1;
    const std::string_view reste(reinterpret_cast<const char*>(donnees + 1), taille - 1);

    std::vector<EntreeListe> entrees;
    std::size_t debut = 0;
    bool mot = true;
    // The <= reads one last piece after the final NUL, even when empty: "a\0b\0" gives word "a"
    // with definition "b", then an entry with an empty word and definition.
    while (debut <= reste.size()) {
        const std::size_t fin = std::min(reste.find('\0', debut), reste.size());
        if (mot) entrees.emplace_back().mot = reste.substr(debut, fin - debut);
        else entrees.back().definition = reste.substr(debut, fin - debut);
        mot = !mot;
        debut = fin + 1;
    }
    AllerRetourListe(entrees, utf8);
    // The same bytes, without the first byte, go through the table reader too.
    AllerRetourTableau(reste);
    return 0;
}
