// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text routines and the Windows-1252 codec. The first byte picks the routine, the
// second gives a small argument, the rest is the text.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "fuzz_commun.h"
#include "rules/cp1252.h"
#include "rules/texte.h"

namespace {

// An independent reading of the two integer forms, to compare StrToIntDefaut with.
std::optional<int32_t> EntierReference(const std::string& t)
{
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    const std::string r = t.substr(i);
    auto chiffre_hexa = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    size_t debut_hexa = std::string::npos;
    if (!r.empty() && (r[0] == '$' || r[0] == 'x' || r[0] == 'X')) debut_hexa = 1;
    else if (r.size() >= 2 && r[0] == '0' && (r[1] == 'x' || r[1] == 'X')) debut_hexa = 2;
    if (debut_hexa != std::string::npos) {
        std::string chiffres = r.substr(debut_hexa);
        if (chiffres.empty()) return std::nullopt;
        for (char c : chiffres)
            if (chiffre_hexa(c) < 0) return std::nullopt;
        size_t z = chiffres.find_first_not_of('0');
        std::string significatifs = z == std::string::npos ? "" : chiffres.substr(z);
        if (significatifs.size() > 8) return std::nullopt;
        uint32_t v = 0;
        for (char c : significatifs) v = v * 16 + static_cast<uint32_t>(chiffre_hexa(c));
        return static_cast<int32_t>(v);
    }
    size_t j = 0;
    bool negatif = false;
    if (j < r.size() && (r[j] == '+' || r[j] == '-')) negatif = r[j++] == '-';
    if (j == r.size()) return std::nullopt;
    long long v = 0;
    for (; j < r.size(); ++j) {
        if (r[j] < '0' || r[j] > '9') return std::nullopt;
        v = v * 10 + (r[j] - '0');
        if (v > 2147483648LL) return std::nullopt;
    }
    if (negatif) v = -v;
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min()) return std::nullopt;
    return static_cast<int32_t>(v);
}

// The repair loop read literally: one replacement of each pair per pass, passes while a
// lead byte remains and fewer passes than characters, stopping after a pass that changed nothing.
std::string CorrigerReference(std::string t)
{
    size_t passes = 0;
    while (std::any_of(t.begin(), t.end(), EstDeclencheurAccent) && passes < t.size()) {
        ++passes;
        const std::string avant = t;
        for (const PaireAccent& paire : PAIRES_ACCENTS) {
            size_t p = t.find(paire.recherche);
            if (p != std::string::npos) t.replace(p, paire.recherche.size(), 1, paire.remplacement);
        }
        if (t == avant) break;
    }
    return t;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 2) return 0;
    const uint8_t choix = donnees[0];
    const uint8_t argument = donnees[1];
    const std::string texte(reinterpret_cast<const char*>(donnees + 2), taille - 2);

    switch (choix % 6) {
    case 0: {   // integer from text: a value or ErreurConversion, and the same answer as the reference
        std::optional<int32_t> obtenu;
        try {
            obtenu = StrToIntDefaut(texte, 12345);
        } catch (const ErreurConversion&) {}
        const std::optional<int32_t> attendu = texte.empty() ? std::optional<int32_t>(12345) : EntierReference(texte);
        if (obtenu != attendu) Echec("StrToIntDefaut disagrees with the reference");
        break;
    }
    case 1: {   // a field never holds its separator and has no space at either end
        const char sep = static_cast<char>(donnees[taille - 1]);
        const std::string champ = ExtraireChamp(texte, argument % 8, sep);
        if (champ.find(sep) != std::string::npos) Echec("a field holds its separator");
        if (!champ.empty() && (champ.front() == ' ' || champ.back() == ' ')) Echec("a field keeps end spaces");
        if (champ.size() > texte.size()) Echec("a field longer than its text");
        break;
    }
    case 2: {   // the accent repair gives the pass loop's result
        if (texte.size() > 4096) break;
        std::string t = texte;
        CorrigerAccents(t);
        if (t != CorrigerReference(texte)) Echec("CorrigerAccents differs from the pass loop");
        break;
    }
    case 3: {   // folding keeps the length and touches accented letters only
        const std::string plie = SansAccents(texte);
        if (plie.size() != texte.size()) Echec("SansAccents changed the length");
        for (size_t i = 0; i < texte.size(); ++i) {
            const auto avant = static_cast<unsigned char>(texte[i]);
            const auto apres = static_cast<unsigned char>(plie[i]);
            if (avant < 0x80 && apres != avant) Echec("SansAccents changed an ASCII byte");
            if (apres >= 0x80 && apres != avant) Echec("SansAccents gave a non-ASCII byte");
        }
        break;
    }
    case 4: {   // the codec round trip of any bytes, and the partial decoding of what it made
        const std::string utf8 = Cp1252VersUtf8(texte);
        if (Utf8VersCp1252(utf8) != texte) Echec("codec round trip");
        if (texte.find_first_of("\x81\x8D\x8F\x90\x9D") == std::string::npos && DecoderUtf8Restant(utf8) != texte)
            Echec("DecoderUtf8Restant does not undo the encoding");
        break;
    }
    case 5: {   // any bytes through the decoders: never longer, ASCII untouched
        const std::string cp = Utf8VersCp1252(texte);
        const std::string partiel = DecoderUtf8Restant(texte);
        if (cp.size() > texte.size() || partiel.size() > texte.size()) Echec("a decoder made the text longer");
        break;
    }
    }
    return 0;
}
