// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/liste_du_lien.h"

#include <cstdint>
#include <optional>

#include "rules/cp1252.h"
#include "rules/texte.h"

namespace {

// The next character of a well-formed UTF-8 text, from `position` (moved past it); nullopt
// for a malformed, overlong or surrogate sequence. Names are short: only the forms that a
// name can hold matter, but every other one must be refused, not misread.
std::optional<char32_t> CaractereSuivant(std::string_view texte, std::size_t& position)
{
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char premier = octet(position);
    int suite = 0;
    char32_t c = 0;
    if (premier < 0x80) {
        c = premier;
    } else if (premier >= 0xC2 && premier <= 0xDF) {
        suite = 1;
        c = premier & 0x1F;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        suite = 2;
        c = premier & 0x0F;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        suite = 3;
        c = premier & 0x07;
    } else {
        return std::nullopt;
    }
    if (texte.size() - position <= static_cast<std::size_t>(suite)) return std::nullopt;
    for (int i = 1; i <= suite; ++i) {
        const unsigned char o = octet(position + static_cast<std::size_t>(i));
        if ((o & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (o & 0x3F);
    }
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < minimum[suite] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    position += static_cast<std::size_t>(suite) + 1;
    return c;
}

bool CaractereDeNom(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return true;
    if (c == U' ' || c == U'-' || c == U'_') return true;
    // Latin-1's letters and Latin Extended-A and -B: every letter that French and its
    // neighbours write, "é", "ç", "œ" among them.
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

}   // namespace

bool NomDeListeDuLienValide(std::string_view nom)
{
    std::size_t position = 0, caracteres = 0;
    while (position < nom.size()) {
        const std::optional<char32_t> c = CaractereSuivant(nom, position);
        if (!c || !CaractereDeNom(*c) || ++caracteres > LONGUEUR_MAX_NOM_LISTE_DU_LIEN) return false;
    }
    return caracteres > 0;
}

std::string FichierListeDuLien(std::string_view nom) { return std::string(nom) + ".txt"; }

std::string MessageListeDuLienIntrouvable(std::string_view nom)
{
    return "La liste « "_w + Utf8VersCp1252(nom) + " » est introuvable sur ce site."_w;
}

std::string TexteListeDuLien(std::string_view nom, int nombre_mots)
{
    return "Liste « "_w + Utf8VersCp1252(nom) + " » : "_w + TexteDecimal(nombre_mots) +
           (nombre_mots == 1 ? " mot." : " mots.");
}
