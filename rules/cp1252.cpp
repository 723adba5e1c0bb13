// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/cp1252.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace {

// Code points of the bytes 80-9F. The five bytes the code page leaves undefined keep the
// C1 control of the same value, so that every byte survives a round trip.
constexpr std::array<char32_t, 32> PLAGE_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t PointDeCode(unsigned char octet)
{
    if (octet >= 0x80 && octet <= 0x9F) return PLAGE_80_9F[octet - 0x80];
    return octet;
}

bool EstC1Indefini(char32_t cp) { return cp == 0x81 || cp == 0x8D || cp == 0x8F || cp == 0x90 || cp == 0x9D; }

// The byte for a code point, or -1 when the code page has no such character.
// The C1 controls other than the five undefined bytes have no byte.
int OctetPour(char32_t cp, bool avec_c1)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    if (cp <= 0x9F) return (avec_c1 && EstC1Indefini(cp)) ? static_cast<int>(cp) : -1;
    for (std::size_t i = 0; i < PLAGE_80_9F.size(); ++i)
        if (PLAGE_80_9F[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

void AjouterUtf8(std::string& sortie, char32_t cp)
{
    if (cp < 0x80) {
        sortie += static_cast<char>(cp);
    } else if (cp < 0x800) {
        sortie += static_cast<char>(0xC0 | (cp >> 6));
        sortie += static_cast<char>(0x80 | (cp & 0x3F));
    } else {   // every character of the code page lies in the basic plane
        sortie += static_cast<char>(0xE0 | (cp >> 12));
        sortie += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct Sequence {
    char32_t cp;
    std::size_t longueur;
};   // longueur 0: not well formed

// One well-formed UTF-8 sequence at pos: shortest form, no surrogates, at most U+10FFFF.
Sequence LireSequence(std::string_view texte, std::size_t pos)
{
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char tete = octet(pos);
    if (tete < 0x80) return {tete, 1};
    std::size_t longueur;
    char32_t cp;
    unsigned char bas = 0x80, haut = 0xBF;   // allowed range of the second byte
    if (tete >= 0xC2 && tete <= 0xDF) {
        longueur = 2;
        cp = tete & 0x1F;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        longueur = 3;
        cp = tete & 0x0F;
        if (tete == 0xE0) bas = 0xA0;
        if (tete == 0xED) haut = 0x9F;
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        longueur = 4;
        cp = tete & 0x07;
        if (tete == 0xF0) bas = 0x90;
        if (tete == 0xF4) haut = 0x8F;
    } else {
        return {0, 0};
    }
    if (texte.size() - pos < longueur) return {0, 0};
    for (std::size_t i = 1; i < longueur; ++i) {
        const unsigned char suite = octet(pos + i);
        const unsigned char min = i == 1 ? bas : 0x80, max = i == 1 ? haut : 0xBF;
        if (suite < min || suite > max) return {0, 0};
        cp = (cp << 6) | (suite & 0x3F);
    }
    return {cp, longueur};
}

}   // namespace

std::string Cp1252VersUtf8(std::string_view cp1252)
{
    std::string sortie;
    sortie.reserve(cp1252.size() + cp1252.size() / 4);
    for (char c : cp1252) AjouterUtf8(sortie, PointDeCode(static_cast<unsigned char>(c)));
    return sortie;
}

std::string Utf8VersCp1252(std::string_view utf8)
{
    std::string sortie;
    sortie.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const Sequence s = LireSequence(utf8, pos);
        if (s.longueur == 0) {
            sortie += '?';
            ++pos;
            continue;
        }
        const int octet = OctetPour(s.cp, true);
        sortie += octet < 0 ? '?' : static_cast<char>(octet);
        pos += s.longueur;
    }
    return sortie;
}

std::string DecoderUtf8Restant(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size());
    std::size_t pos = 0;
    while (pos < texte.size()) {
        const Sequence s = LireSequence(texte, pos);
        const int octet = s.longueur >= 2 ? OctetPour(s.cp, false) : -1;
        if (octet < 0) {
            sortie += texte[pos++];
        } else {
            sortie += static_cast<char>(octet);
            pos += s.longueur;
        }
    }
    return sortie;
}

std::string operator""_w(const char* utf8, std::size_t longueur)
{
    std::string sortie = Utf8VersCp1252(std::string_view(utf8, longueur));
#ifndef NDEBUG
    // A literal that gains a '?' holds a character the code page cannot write.
    std::size_t avant = 0, apres = 0;
    for (std::size_t i = 0; i < longueur; ++i) avant += utf8[i] == '?';
    for (char c : sortie) apres += c == '?';
    assert(avant == apres && "character outside Windows-1252 in a _w literal");
#endif
    return sortie;
}
