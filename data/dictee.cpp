// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/dictee.h"

#include <algorithm>

namespace {

// Windows-1252's capitals and their small letters: A-Z, the accented ones from C0 to DE
// (D7, the multiplication sign, is none), and Š, Œ, Ž, Ÿ.
char EnMinuscule(char c)
{
    const auto o = static_cast<unsigned char>(c);
    if ((o >= 'A' && o <= 'Z') || (o >= 0xC0 && o <= 0xDE && o != 0xD7)) return static_cast<char>(o + 0x20);
    switch (o) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
    }
}

}   // namespace

std::string FormeParlee(const std::string& mot)
{
    std::string parle = mot;
    std::transform(parle.begin(), parle.end(), parle.begin(), EnMinuscule);
    return parle;
}

std::vector<std::string> Dictee::ADire(MomentDictee moment, const EtatPartie& etat) const
{
    if (!active_ || voix_ == EtatVoix::Absente || etat.mot.empty()) return {};
    const bool definition = !etat.definition.empty();
    std::vector<std::string> textes;
    switch (moment) {
    case MomentDictee::Indice:
        if (definition) textes.push_back(etat.definition);
        break;
    case MomentDictee::Tirage:
    case MomentDictee::Ecouter:
    case MomentDictee::Fin:
        textes.push_back(FormeParlee(etat.mot));
        if (definition && (moment == MomentDictee::Fin || etat.definition_montree)) textes.push_back(etat.definition);
        break;
    }
    return textes;
}

bool Dictee::SignalerAbsence()
{
    if (!active_ || voix_ != EtatVoix::Absente || absence_signalee_) return false;
    absence_signalee_ = true;
    return true;
}
